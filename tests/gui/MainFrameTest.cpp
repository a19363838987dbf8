/*
 * Drives the program's main window through Qt Test, as a user would: simulated keys and clicks on
 * one side, checks of titles, actions, menus and documents on the other. A typical test builds a
 * CTestCore on the shared temporary folder, puts a CMainFrame on that core and sends commands
 * through ExecuteCommand or real input. Where a modal dialog or a menu will open, the test first
 * registers a handler that works it, because the call that opens it does not return until it has
 * closed. The tests of a restart save the layout of one frame to a settings store and restore it
 * into a second frame.
 */
#include <QtTest/QtTest>

#include "../core/LocalServers.h"
#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "net/WebGrab.h"
#include "desktop/TransferWindow.h"
#include "settings/SettingsStore.h"
#include "base/StringTable.h"
#include "commands/CommandActions.h"
#include "commands/CommandIds.h"
#include "commands/RibbonBar.h"
#include "frame/ChildFrame.h"
#include "view/FilterBar.h"
#include "frame/MainFrame.h"
#include "view/GridWidget.h"
#include "view/ReportSampleView.h"
#include "frame/SplashWindow.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

// Qt Test runs the private slots as tests in the order of their declaration, with init() before
// each of them. Core and user interface are declared before the frame that refers to them, so they
// are destroyed after it; keep that order in new tests.
class CMainFrameTest : public QObject {
    Q_OBJECT

private slots:
    // Points the configuration, documents and home variables into the temporary folder. This has
    // to come before a test builds its core, so that paths taken from these variables do not lead
    // to the real user's files.
    void init() {
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        qputenv("XDG_DOCUMENTS_DIR", m_home.filePath("Documents").toUtf8());
        qputenv("HOME", m_home.path().toUtf8());
    }

    void opensWithTheProgramTitleAndClosesCleanly() {
        CTestCore test(m_home);
        CInvenarioAppCore& core = test.core;
        // On the heap because WA_DeleteOnClose makes Qt delete the frame; a frame on the stack
        // would be destroyed twice.
        auto* frame = new CMainFrame(core);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        // QPointer turns null when the object is destroyed, so it can be asked after the close,
        // when the plain pointer dangles.
        QPointer<CMainFrame> guard(frame);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QCOMPARE(frame->windowTitle(), QStringLiteral("Invenario"));
        // The first window fits the screen, however small or scaled the screen is.
        const QRect available = frame->screen()->availableGeometry();
        QVERIFY2(frame->width() <= available.width() && frame->height() <= available.height(),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4").arg(frame->width()).arg(frame->height()).arg(available.width()).arg(available.height())));
        // Closing only schedules the deletion. The check after it therefore runs the event loop
        // until the pointer is null, where a plain QVERIFY would fail at once.
        QVERIFY(frame->close());
        QTRY_VERIFY(guard.isNull());
    }

    void aTransferShowsItsWindowAndItsCancelButtonEndsIt() {
        ClearProxyEnvironment();
        CTestHttpServer server;
        CTestCore test(m_home);
        CMainFrame frame(test.core);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The first round ends the transfer with a click on Cancel, the second with Escape; both
        // must have the same result.
        for (const bool escape : {false, true}) {
            // Declared before the timer whose lambda writes to it, so it outlives the timer. It
            // also serves as the sign that the user has already acted.
            QString status;
            QTimer user;  // a user who reads the window and presses Cancel, or Escape
            // GetPage below blocks this function, so the user has to act from inside it: the timer
            // ticks while the transfer keeps the events running. A tick does nothing until the
            // window is visible, and nothing more once a status has been read.
            connect(&user, &QTimer::timeout, &frame, [&] {
                auto* window = frame.findChild<CTransferWindow*>();
                if (!window || !window->isVisible() || !status.isEmpty())
                    return;
                // Read before the key or click, since the window and its label go away with the
                // transfer.
                status = window->findChild<QLabel*>(QStringLiteral("TransferStatus"))->text();
                if (escape)
                    QTest::keyClick(window, Qt::Key_Escape);
                else
                    QTest::mouseClick(window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                                      Qt::LeftButton);
            });
            user.start(50);
            CWebGrab grab;
            std::string page;
            // The call returns false for a cancelled transfer; WasCancelled tells this apart from
            // a failure of the network.
            QVERIFY(!grab.GetPage(page, server.Url("/trickle"), "", false, "Invenario 7.1", &frame.Ui()));
            QVERIFY(grab.WasCancelled());
            QVERIFY2(!status.isEmpty(), "the window never showed");
            // Two texts are right because a tick every 50 ms can fall before or after the first
            // byte is counted.
            QVERIFY(status.startsWith(QStringLiteral("Read 1 bytes")) || status.startsWith(QStringLiteral("Response")));
            QVERIFY(!frame.findChild<CTransferWindow*>());  // gone with the transfer
        }
    }

    void opensTheSampleCatalogue() {
        CTestCore test(m_home);
        CInvenarioAppCore& core = test.core;
        CMainFrame frame(core);
        QVERIFY(frame.OpenDocument(PrivateSample(m_home)));
        // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as it was set,
        // though the screen shows a mark or nothing there.
        QCOMPARE(frame.windowTitle(), QStringLiteral("Sample collection[*] - Invenario"));
        QVERIFY(frame.Document()->Items().size() > 30);
        // The second call succeeds as well, so the return value alone cannot show a duplicate; the
        // count of documents below does.
        QVERIFY(frame.OpenDocument(PrivateSample(m_home)));  // shown, not reopened
        QCOMPARE(frame.DocumentCount(), 1);
    }

    void translatesFileFilters() {
        // The input is pairs of label and patterns divided by "|". Qt wants one text per pair,
        // joined by ";;", with the patterns in brackets, and "*.*" becomes "*" so that files
        // without an extension match too.
        QCOMPARE(ToQtFileFilter("Invenario Documents (*.invx)|*.invx|All Files (*.*)|*.*||"),
                 QStringLiteral("Invenario Documents (*.invx);;All Files (*)"));
        // Several patterns are divided by ";" on the way in and by a space on the way out. A label
        // without brackets gets them added.
        QCOMPARE(ToQtFileFilter("Text files|*.txt;*.csv||"), QStringLiteral("Text files (*.txt *.csv)"));
        // Brackets already in the label are replaced, not doubled: "(JPEG)" gives way to "(*.jpg
        // *.jpeg)". The closing "||" may be absent.
        QCOMPARE(ToQtFileFilter("Pictures (JPEG)|*.jpg;*.jpeg"), QStringLiteral("Pictures (*.jpg *.jpeg)"));
        QCOMPARE(ToQtFileFilter(""), QString());
    }

    void sharesTheClipboard() {
        CTestCore test(m_home);
        CInvenarioAppCore& core = test.core;
        CMainFrame frame(core);
        // Markup is used as the text because it must come back character for character, with
        // quotes and angle brackets untouched.
        frame.Ui().SetClipboardText("<item Title=\"x\"/>");
        QCOMPARE(QString::fromStdString(frame.Ui().ClipboardText()), QStringLiteral("<item Title=\"x\"/>"));
    }

    void theRibbonHasItsTabsGroupsAndQuickAccessBar() {
        CTestCore test(m_home);
        CInvenarioAppCore& core = test.core;
        CMainFrame frame(core);
        QTabBar* tabs = frame.Ribbon().Tabs();
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("&Home"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("&View"));
        // No tab has been chosen yet, so these are the controls of the tab the ribbon starts on.
        const QList<QWidget*> home = frame.Ribbon().CurrentControls();
        QCOMPARE(home.first()->objectName(), QStringLiteral("ribbon57637"));  // Paste first
        auto* paste = qobject_cast<QToolButton*>(home.first());
        QCOMPARE(paste->text(), QStringLiteral("Paste"));
        QCOMPARE(paste->toolTip(), QStringLiteral("Insert the items of the Clipboard"));
        QCOMPARE(home[1]->property("keyTip").toString(), QStringLiteral("X"));  // Cut
        // Save and Print show on the quick access bar; New and Open wait until the user asks.
        QToolBar* quick = frame.Ribbon().QuickAccessBar();
        QVERIFY(!quick->actions().contains(frame.Actions().Action(CommandId::FileNew)));
        QVERIFY(quick->actions().contains(frame.Actions().Action(CommandId::FileSave)));
        // Collects what the user would see, in order, without separators and hidden entries. Qt
        // draws the part of a text after a tab character in the shortcut column, so names and keys
        // are compared together.
        QStringList menu;
        for (QAction* action : frame.Ribbon().SystemMenu()->actions())
            if (!action->isSeparator() && action->isVisible())
                menu << action->text();
        QCOMPARE(menu, (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...\tF12",
                                    "Save As &Web Page...", "&Print...\tCtrl+P", "Sen&d...", "&Versions...", "&Close", "Opt&ions",
                                    "E&xit"}));
    }

    void theQuickAccessBarShowsWhatItsMenuTicks() {
        CTestCore test(m_home);
        CMainFrame frame(test.core);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QToolBar* quick = frame.Ribbon().QuickAccessBar();
        auto* more = quick->findChild<QToolButton*>(QStringLiteral("QuickAccessMenuButton"));
        // Ticks or unticks one command as a user does. The handler must be in place before the
        // click, because the open menu holds up the click until an entry is chosen. Entries are
        // found by their object name, "quickAccessToggle" and the command's number.
        auto toggle = [&](int id) {
            WhenMenuOpens([id](QMenu* menu) {
                ClickEntry(menu, menu->findChild<QAction*>(QStringLiteral("quickAccessToggle%1").arg(id)));
            });
            QTest::mouseClick(more, Qt::LeftButton);
        };
        QAction* fileNew = frame.Actions().Action(CommandId::FileNew);
        QAction* save = frame.Actions().Action(CommandId::FileSave);
        toggle(CommandId::FileNew);
        QVERIFY(quick->actions().contains(fileNew));
        // The action joins the bar at once, but its button becomes visible only when the bar has
        // been laid out, hence the wait.
        QTRY_VERIFY(quick->widgetForAction(fileNew)->isVisible());
        toggle(CommandId::FileSave);
        QVERIFY(!quick->actions().contains(save));
        // A ticked command goes back to its place in the menu's order.
        QCOMPARE(frame.Ribbon().QuickAccessShown(),
                 (std::vector<int>{CommandId::FileNew, CommandId::EditUndo, CommandId::EditRedo, CommandId::FilePrint}));
    }

    // Any command can join the quick access bar, in the user's order, and any command can be
    // given keys; both work at once and come back after a restart. Alt shows the bar's tips.
    void customizeChoosesTheBarsCommandsAndTheKeys() {
        CTestCore test(m_home);
        CSettingsStore store(m_home.filePath("customized.ini").toStdString());
        // Stands in for the user and counts the questions for a text. The count is how the test
        // knows that a key has run Find; the empty answer ends the command there.
        struct CCountingUi : CScriptUi {
            int inputs = 0;  // Find asks for the text to find
            std::optional<SInputResult> AskInput(const SInputRequest&) override {
                ++inputs;
                return std::nullopt;
            }
        } ui;
        {
            // The inner block ends the first frame before the second is built, like a program that
            // is closed and started again.
            CMainFrame frame(test.core, &ui);
            frame.show();
            frame.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&frame));
            QVERIFY(frame.OpenDocument(PrivateSample(m_home)));
            // Runs when Options opens the dialog below. It adds Statistics to the bar, moves it up
            // one place, then gives Find the key Ctrl+M and presses OK.
            WhenModalOpens(QStringLiteral("CustomizeDialog"), [](QDialog* dialog) {
                auto* commands = dialog->findChild<QListWidget*>(QStringLiteral("CommandList"));
                const QList<QListWidgetItem*> found = commands->findItems(QStringLiteral("Statistics"), Qt::MatchExactly);
                QCOMPARE(found.size(), 1);
                // The click below is aimed at the item's rectangle in the viewport, which is of
                // use only when the item is scrolled into view.
                commands->scrollToItem(found[0]);
                QTest::mouseClick(commands->viewport(), Qt::LeftButton, {}, commands->visualItemRect(found[0]).center());
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("AddQuickAccess")), Qt::LeftButton);
                // The new command goes to the end, index 4 behind the four already there; one
                // press of Up brings it to index 3.
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("QuickAccessUp")), Qt::LeftButton);
                QTest::keyClick(dialog, Qt::Key_K, Qt::AltModifier);  // the Keyboard page
                auto* keys = dialog->findChild<QTableWidget*>(QStringLiteral("KeysTable"));
                QTableWidgetItem* find = keys->findItems(QStringLiteral("Find"), Qt::MatchExactly).value(0);
                QVERIFY(find);
                keys->scrollToItem(find);
                QTest::mouseClick(keys->viewport(), Qt::LeftButton, {}, keys->visualItemRect(find).center());
                // The table shows keys in the platform's own notation, so the expected text is
                // built through NativeText instead of being written out.
                QCOMPARE(keys->item(find->row(), 1)->text(), QKeySequence(QStringLiteral("Ctrl+F")).toString(QKeySequence::NativeText));
                QWidget* field = dialog->findChild<QLineEdit*>(QStringLiteral("NewKeys"));
                QTest::mouseClick(field, Qt::LeftButton);
                // The field takes the key combination itself as its input, so the key is pressed
                // here and not typed as text.
                QTest::keyClick(field, Qt::Key_M, Qt::ControlModifier);  // Properties' key
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("AssignKeys")), Qt::LeftButton);
                // Ctrl+M belonged to another command. The assignment goes through, and the note
                // names the command concerned.
                QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("KeysNote"))->text().contains(QStringLiteral("Properties")));
                PressOkToClose(dialog);
            });
            QVERIFY(frame.ExecuteCommand(CommandId::Options));
            const std::vector<int> shown = frame.Ribbon().QuickAccessShown();
            QCOMPARE(shown.size(), std::size_t{5});
            QCOMPARE(shown[3], CommandId::StatisticsAndCharts);  // moved up above Print
            QVERIFY(frame.Ribbon().QuickAccessBar()->actions().contains(frame.Actions().Action(CommandId::StatisticsAndCharts)));
            // Shortcuts work in the active window only, and the dialog took the activation away.
            frame.activateWindow();  // back from the dialog
            QVERIFY(QTest::qWaitForWindowActive(&frame));
            // Keys go to the widget with the focus, as from a real keyboard, or to the frame when
            // none has it. One question for a text shows that Ctrl+M now runs Find.
            QTest::keyClick(frame.focusWidget() ? frame.focusWidget() : &frame, Qt::Key_M, Qt::ControlModifier);
            QCOMPARE(ui.inputs, 1);
            QTest::keyClick(frame.focusWidget() ? frame.focusWidget() : &frame, Qt::Key_F, Qt::ControlModifier);
            // The count stays at 1 after Ctrl+F: the new key replaced the old one instead of
            // joining it.
            QCOMPARE(ui.inputs, 1);  // Find's old key is gone
            const QString findText = frame.Actions().Action(CommandId::Find)->text();  // the menus show the new key
            QVERIFY2(findText.endsWith(QLatin1Char('\t') + QKeySequence(QStringLiteral("Ctrl+M")).toString(QKeySequence::NativeText)),
                     qPrintable(findText));

            // Alt: the bar's buttons take 1, 2, ... in their order; disabled ones show none.
            QTest::keyPress(&frame, Qt::Key_Alt, Qt::AltModifier);
            // Alt is pressed and released with no other key in between, which is what brings up
            // the tips.
            QTest::keyRelease(&frame, Qt::Key_Alt);
            const QStringList tips = frame.Ribbon().KeyTipTexts();
            // The numbers follow the places on the bar: Statistics is the fourth button and Print
            // the fifth. A disabled button keeps its number to itself, so the others do not move
            // up.
            QVERIFY2(tips.contains(QStringLiteral("4")) && tips.contains(QStringLiteral("5")), qPrintable(tips.join(u' ')));
            QVERIFY(!tips.contains(QStringLiteral("1")));  // Save: nothing to save
            // Leaves the key tips, so that the frame is back in its normal state when its layout
            // is saved.
            QTest::keyClick(&frame, Qt::Key_Escape);
            frame.SaveLayout(store);
        }
        CMainFrame again(test.core);
        // The bar and the keys both come back through this one call on the same store.
        again.RestoreLayout(store);
        QCOMPARE(again.Ribbon().QuickAccessShown()[3], CommandId::StatisticsAndCharts);
        std::vector<SKeyBinding> findKeys = again.Actions().KeyBindings().KeysOf(CommandId::Find);
        // Exactly one key: the default Ctrl+F must not return beside the chosen one after a
        // restart.
        QCOMPARE(findKeys.size(), std::size_t{1});
        // The bindings hold the key in a fixed notation, unlike the menu text above, which follows
        // the platform.
        QCOMPARE(findKeys[0].keys, std::string("Ctrl+M"));
    }

    void keyTipsChooseATabThenAControl() {
        CTestCore test(m_home);
        CInvenarioAppCore& core = test.core;
        CMainFrame frame(core);
        frame.show();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QTest::keyPress(&frame, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(&frame, Qt::Key_Alt);
        QCOMPARE(frame.Ribbon().KeyTipTexts(), (QStringList{"F", "H", "T", "V"}));  // the tabs first
        // On the first level a letter chooses a tab; the tips then change to those of the controls
        // on that tab. View is the third tab, index 2.
        QTest::keyClick(&frame, Qt::Key_V);  // the View tab
        QCOMPARE(frame.Ribbon().Tabs()->currentIndex(), 2);
        // Counted rather than written down, because a disabled control shows no tip and many
        // commands depend on an open document.
        int usable = 0;  // now the tips of its controls, and only those
        for (QWidget* control : frame.Ribbon().CurrentControls()) usable += control->isEnabled() ? 1 : 0;
        QCOMPARE(frame.Ribbon().KeyTipTexts().size(), usable);
        // One Escape from the second level closes the tips altogether; it does not step back to
        // the tabs.
        QTest::keyClick(&frame, Qt::Key_Escape);
        QVERIFY(!frame.Ribbon().KeyTipsShown());
    }

    void commandsFollowTheRoutingOfTheCurrentDocument() {
        CTestCore test(m_home);
        CInvenarioAppCore& core = test.core;
        CSilentUiPort ui;
        CMainFrame frame(core, &ui);
        // Without a document: the document's and the view's commands have no handler.
        QVERIFY(!frame.CommandState(CommandId::FileSave).enabled);
        QVERIFY(!frame.CommandState(CommandId::Find).enabled);
        QVERIFY(!frame.CommandState(CommandId::WindowTile).enabled);
        // Importing pictures needs no document, so the frame itself answers for this command.
        QVERIFY(frame.CommandState(CommandId::ImportPictures).enabled);
        // The state asked by number and the state of the action that menus and buttons share must
        // agree.
        QVERIFY(!frame.Actions().Action(CommandId::FileSave)->isEnabled());

        QVERIFY(frame.OpenDocument(PrivateSample(m_home)));
        // NewDocument shows this sheet before it returns, so the handler is registered first.
        WhenDialogOpens([](QDialog* sheet) {  // the new document's properties
            sheet->findChild<QLineEdit*>(QStringLiteral("CurrencyEdit"))->setText(QStringLiteral("EUR"));
            PressOkToClose(sheet);
        });
        QVERIFY(frame.NewDocument());
        // Documents are counted from zero: the sample is 0 and the new one, now current, is 1.
        QCOMPARE(frame.CurrentDocument(), 1);
        QVERIFY(frame.Actions().Action(CommandId::FileClose)->isEnabled());
        QVERIFY(frame.CommandState(CommandId::WindowTile).enabled);
        QVERIFY(!frame.CommandState(CommandId::Properties).enabled);  // not built yet: disabled

        // Tiling leaves the tabs; maximising a window brings them back.
        QVERIFY(frame.ExecuteCommand(CommandId::WindowTile));
        QCOMPARE(frame.DocumentArea().viewMode(), QMdiArea::SubWindowView);
        // The switch back to tabs follows from the window's state; no command is given for it.
        frame.DocumentArea().currentSubWindow()->showMaximized();
        QCOMPARE(frame.DocumentArea().viewMode(), QMdiArea::TabbedView);

        // Close goes to the current document; the other stays and becomes current.
        QVERIFY(frame.ExecuteCommand(CommandId::FileClose));
        // processEvents alone does not carry out deferred deletions outside a running event loop.
        // They are sent here by hand, so that the closed window is gone before the documents are
        // counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCOMPARE(frame.DocumentCount(), 1);
        QCOMPARE(frame.CurrentDocument(), 0);
        QCOMPARE(frame.windowTitle(), QStringLiteral("Sample collection[*] - Invenario"));

        // The status bar toggle is checked while the bar shows.
        QVERIFY(frame.CommandState(CommandId::ViewStatusBar).checked);
        QVERIFY(frame.ExecuteCommand(CommandId::ViewStatusBar));
        // isHidden() asks about the bar itself. The frame is not shown in this test, so
        // isVisible() would be false whatever the command did.
        QVERIFY(frame.statusBar()->isHidden());
        QVERIFY(!frame.Actions().Action(CommandId::ViewStatusBar)->isChecked());
    }

    // New Window: a second window on the same document, whose edits show in the first; closing
    // one of them asks nothing, closing the last one closes the document. Arrange Icons lines
    // the minimised windows up along the bottom.
    void newWindowShowsTheSameDocumentAndArrangeIconsLinesUpTheMinimised() {
        CTestCore test(m_home);
        CScriptUi ui;
        CMainFrame frame(test.core, &ui);
        // A fixed size gives the document area room for two minimised windows side by side, which
        // the check of their places needs.
        frame.resize(1000, 700);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(frame.OpenDocument(CopySample(m_home, QStringLiteral("Two.invx"))));
        QVERIFY(!frame.CommandState(CommandId::WindowArrange).enabled);
        QVERIFY(frame.ExecuteCommand(CommandId::WindowNew));
        QCOMPARE(frame.DocumentArea().subWindowList().size(), 2);
        QCOMPARE(frame.DocumentCount(), 1);
        auto* second = qobject_cast<CChildFrame*>(frame.DocumentArea().currentSubWindow());
        // subWindowList() is in order of creation by default, so the front one is the window that
        // opened with the document.
        auto* first = qobject_cast<CChildFrame*>(frame.DocumentArea().subWindowList().front());
        QVERIFY(second && first && first != second);
        // The addresses are compared: both windows hold the same document object, not equal
        // copies.
        QCOMPARE(&first->Document(), &second->Document());
        QVERIFY(first->windowTitle().endsWith(QStringLiteral(":1")) && second->windowTitle().endsWith(QStringLiteral(":2")));

        // A command in the second window is one undo step that ends; choosing a window's tab makes
        // it the one commands act on.
        QVERIFY(frame.ExecuteCommand(CommandId::ShowFilterBar));
        // A recording left open would take later edits into the same undo step.
        QVERIFY(!frame.Document()->History().Recording());
        // The filter bar belongs to the window, not to the document. isVisibleTo asks whether a
        // bar would show inside its own window, which works even for the window behind the other
        // tab.
        QVERIFY(second->FilterBar().isVisibleTo(second) != first->FilterBar().isVisibleTo(first));
        frame.DocumentArea().setActiveSubWindow(first);
        QVERIFY(frame.ExecuteCommand(CommandId::ShowFilterBar));
        // One toggle in each window makes the two equal again, which proves that the second
        // command went to the first window.
        QCOMPARE(first->FilterBar().isVisibleTo(first), second->FilterBar().isVisibleTo(second));
        frame.DocumentArea().setActiveSubWindow(second);

        // Delete in the second window: the first lists one item less, with nothing selected that
        // its rows no longer show.
        test.core.Settings().ConfirmDeletion = 0;
        // Gives the first window a selection, so that the later check for an empty one has
        // something to clear.
        QVERIFY(ClickItemTitled(frame, first->View().GridWidget(), first->Document(), "Seven Samurai"));
        frame.DocumentArea().setActiveSubWindow(second);
        // Taken before the deletion; the first window must lose one row though the key goes to the
        // grid of the second.
        const std::size_t rows = first->View().GridWidget().Rows().size();
        CGridWidget& grid = second->View().GridWidget();
        QVERIFY(ClickItemTitled(frame, grid, second->Document(), "Casablanca"));
        QTest::keyClick(&grid, Qt::Key_Delete);
        QCOMPARE(first->View().GridWidget().Rows().size(), rows - 1);
        QVERIFY(first->View().Grid().Selection().empty());
        // The change is left unsaved on purpose: the closing steps at the end depend on it.
        QVERIFY(frame.Document()->IsModified());

        // Arrange Icons, in the cascade: the minimised windows along the bottom, side by side.
        QVERIFY(frame.ExecuteCommand(CommandId::WindowCascade));
        // Minimising is what enables Arrange Icons; the command was disabled earlier, with no
        // minimised window.
        first->showMinimized();
        second->showMinimized();
        QVERIFY(frame.CommandState(CommandId::WindowArrange).enabled);
        QVERIFY(frame.ExecuteCommand(CommandId::WindowArrange));
        const int bottom = frame.DocumentArea().viewport()->height();
        // QRect::bottom() is the last row inside the rectangle, top plus height minus 1. A window
        // at top 580 with height 20 has bottom 599, and adding 1 gives the edge, 600.
        QCOMPARE(first->geometry().bottom() + 1, bottom);
        QCOMPARE(second->geometry().bottom() + 1, bottom);
        QCOMPARE(first->geometry().left(), 0);
        // The same rule for right(): the second window starts in the column after the last one of
        // the first, without a gap or an overlap.
        QCOMPARE(second->geometry().left(), first->geometry().right() + 1);
        second->showMaximized();  // back to tabs

        // The first window closes without a question; the document stays, modified, untitled
        // by number; closing its last window asks about the unsaved change.
        ui.asked.clear();
        QVERIFY(first->close());
        // Lets the events that follow the close run before the questions and documents are
        // counted.
        QCoreApplication::processEvents();
        QVERIFY(ui.asked.empty());
        QCOMPARE(frame.DocumentCount(), 1);
        QVERIFY(frame.Document()->IsModified());
        // With one window left the title needs no number, so ":2" goes.
        QVERIFY(!second->windowTitle().endsWith(QStringLiteral(":2")));
        QVERIFY(frame.ExecuteCommand(CommandId::FileClose));
        // The one question is about the unsaved change. The scripted answer lets the close go on,
        // so no document is left.
        QCOMPARE(ui.asked.size(), std::size_t{1});
        QCOMPARE(frame.DocumentCount(), 0);
    }

    // A new document has a currency whatever the locale; an empty one is named and focused.
    void aNewDocumentHasACurrencyAndAnEmptyFieldIsNamed() {
        CTestCore test(m_home);
        CScriptUi ui;
        CMainFrame frame(test.core, &ui);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        bool refused = false;
        // Works the sheet twice: an OK with the currency emptied, which must be refused, and one
        // with a currency typed in.
        WhenDialogOpens([&refused](QDialog* sheet) {
            auto* currency = sheet->findChild<QLineEdit*>(QStringLiteral("CurrencyEdit"));
            QVERIFY(!currency->text().isEmpty());
            currency->setFocus();
            QTest::keyClick(currency, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(currency, Qt::Key_Delete);
            // PressOk is used because the sheet is expected to stay; PressOkToClose further down
            // expects it to go.
            PressOk(sheet);
            // Noted before the next keys. A refusal means both that the sheet is still open and
            // that the focus is on the empty field.
            refused = sheet->isVisible() && sheet->focusWidget() == currency;
            QTest::keyClicks(currency, QStringLiteral("CHF"));
            PressOkToClose(sheet);
        });
        QVERIFY(frame.NewDocument());
        QVERIFY(refused);
        // The whole list is compared, so the message came once: the second OK raised none.
        QCOMPARE(ui.asked, std::vector<int>{60059});
        QCOMPARE(frame.Document(0)->Properties().currency, std::string("CHF"));
    }

    // A save dialog starts with the filter of the kind it proposes.
    void aSaveDialogChoosesTheFilterOfItsProposal() {
        CTestCore test(m_home);
        CMainFrame frame(test.core);
        QString chosenFilter;
        // The filter has to be read while the dialog is open. Rejecting it then makes
        // ChooseFileToSave return nothing, which the call below expects.
        WhenDialogOpens([&chosenFilter](QDialog* dialog) {
            chosenFilter = qobject_cast<QFileDialog*>(dialog)->selectedNameFilter();
            dialog->reject();
        });
        QVERIFY(!frame.Ui().ChooseFileToSave("Save the chart", LoadString(665), "png", "chart.png"));
        // The proposed extension "png" decides the filter, wherever it stands in the list.
        QVERIFY2(chosenFilter.contains(QStringLiteral("*.png")), qPrintable(chosenFilter));
    }

    void thePreviewTitleFollowsTheItem() {
        CTestCore test(m_home);
        CInvenarioAppCore& core = test.core;
        CMainFrame frame(core);
        // Takes a title, a file name and the folder, which ends in a slash, so that folder and
        // name join to the path checked below.
        frame.ShowPreviewPicture("Alien", "alien.jpg", INVENARIO_SAMPLES "/Pictures/", true);
        QCOMPARE(frame.PreviewPane()->windowTitle(), QStringLiteral("Alien"));
        QCOMPARE(frame.PreviewPicturePath(), std::string(INVENARIO_SAMPLES "/Pictures/alien.jpg"));
        frame.ShowPreviewPicture("", "none.jpg", "/nowhere/", false);
        // An empty title falls back to the pane's own name.
        QCOMPARE(frame.PreviewPane()->windowTitle(), QStringLiteral("Preview"));
        QVERIFY(!frame.CommandState(CommandId::ViewPicture).enabled);  // the file does not exist
        // A name that leads out of the pictures folder names no picture.
        frame.ShowPreviewPicture("Alien", "../Sample.invx", INVENARIO_SAMPLES "/Pictures/", true);
        // Joined as it stands, the name would lead to Sample.invx one level above the pictures.
        // The path is left empty instead, and View Picture is disabled with it.
        QVERIFY(frame.PreviewPicturePath().empty());
        QVERIFY(!frame.CommandState(CommandId::ViewPicture).enabled);
    }

    // One long name must not make the File menu wider than the screen: the middle of the path
    // gives way, its start and the file name stay, and the whole path is the entry's tip.
    void aLongRecentPathIsShortenedInTheMiddle() {
        CTestCore test(m_home);
        CMainFrame frame(test.core);
        // 16 characters in front, 300 in the middle and 11 for the file name: 327 in all, far more
        // than a menu can show.
        const QString path = QStringLiteral("/home/collector/") + QString(300, QLatin1Char('x')) + QStringLiteral("/Films.invx");
        frame.Ribbon().SetRecentFiles({path});
        QAction* recent = frame.Actions().Action(CommandId::FileMruFirst);
        // "&1" makes the digit the entry's access key; the path begins after it.
        QVERIFY(recent->text().startsWith(QStringLiteral("&1 /home/collector/")));
        QVERIFY(recent->text().endsWith(QStringLiteral("/Films.invx")));
        // U+2026 is the ellipsis that stands for the part left out.
        QVERIFY(recent->text().contains(QChar(0x2026)));
        QCOMPARE(recent->statusTip(), path);
        // The size hint gives the menu's width without opening it.
        QVERIFY(frame.Ribbon().SystemMenu()->sizeHint().width() < 700);
    }

    void layoutRecentFilesAndBarsSurviveARestart() {
        CTestCore test(m_home);
        CInvenarioAppCore& core = test.core;
        CSettingsStore store(m_home.filePath("layout.ini").toStdString());
        {
            CMainFrame frame(core);
            QVERIFY(frame.OpenDocument(PrivateSample(m_home)));
            // Differs from the default bar, so finding it again below proves that it was restored.
            frame.Ribbon().SetQuickAccessShown({CommandId::FileOpen});  // a vector: the bar's order
            frame.statusBar()->hide();
            frame.SaveLayout(store);
        }
        CMainFrame again(core);
        again.RestoreLayout(store);
        QCOMPARE(again.Ribbon().QuickAccessShown(), std::vector<int>{CommandId::FileOpen});
        QVERIFY(again.statusBar()->isHidden());
        QAction* recent = again.Actions().Action(CommandId::FileMruFirst);
        QVERIFY(recent->isVisible());
        // Only the end is compared, since the entry starts with its number and a long path loses
        // its middle.
        QVERIFY(recent->text().endsWith(QStringLiteral("Sample.invx")));
        // The entry must work and not just show: running it opens the file in the new frame.
        QVERIFY(again.ExecuteCommand(CommandId::FileMruFirst));
        QCOMPARE(again.DocumentCount(), 1);
    }

    void theProgressPaneShowsOnlyWhileWorkRuns() {
        CTestCore test(m_home);
        CInvenarioAppCore& core = test.core;
        CMainFrame frame(core);
        auto* pane = frame.findChild<QProgressBar*>(QStringLiteral("ProgressBarPane"));
        frame.Ui().ProgressStart(3);
        // isHidden() again, because the frame is not shown and its children would not count as
        // visible.
        QVERIFY(!pane->isHidden());
        QCOMPARE(pane->width(), 250);
        // Ends the work though none of the three announced steps was reported; the pane must go
        // even then.
        frame.Ui().ProgressEnd();
        QVERIFY(pane->isHidden());
        QVERIFY(frame.OpenDocument(PrivateSample(m_home)));
        // Opening a document must leave the pane hidden, whatever progress it reported on the way.
        QVERIFY(pane->isHidden());
    }

    void theAboutSplashClosesAtTheFirstKey() {
        CTestCore test(m_home);
        CInvenarioAppCore& core = test.core;
        CMainFrame frame(core);
        frame.show();
        CSplashWindow* splash = CSplashWindow::Show(&frame, CSplashWindow::kAboutMilliseconds);
        // The raw pointer is not usable once the second Show has replaced this splash.
        QPointer<CSplashWindow> guard(splash);
        QCOMPARE(splash->size(), QSize(550, 342));
        // A second call brings a new window and retires the first, which disappears later through
        // the event loop; hence the wait on the guard.
        QVERIFY(CSplashWindow::Show(&frame, CSplashWindow::kAboutMilliseconds) == CSplashWindow::Current());  // one at a time
        QTRY_VERIFY(guard.isNull());
        QPointer<CSplashWindow> second(CSplashWindow::Current());
        QVERIFY(!second.isNull());
        // The key goes to the frame, not to the splash, and still closes it: a user does not have
        // to click the splash first.
        QTest::keyClick(&frame, Qt::Key_A);
        QTRY_VERIFY(second.isNull());
    }

private:
    // One folder for the whole run, removed with this object. Files stay from test to test, so
    // those that write settings use names of their own, such as customized.ini and layout.ini.
    QTemporaryDir m_home;
};

// Supplies main() with a QApplication and runs the class. The include after it is needed because a
// Q_OBJECT class defined in a .cpp file has its generated code in that .moc file.
QTEST_MAIN(CMainFrameTest)
#include "MainFrameTest.moc"
