/*
 * Runs the lending features of the whole application against a fake clock and a scripted user
 * interface, with real clicks and keys where the widgets matter. Qt Test calls init and cleanup
 * around each test slot, so a slot gets a newly built application on a fresh copy of the sample
 * catalogue, with Ann and Bob added as borrowers. A slot selects items in the grid, executes a
 * command and then reads the result from the records, the notification popup, the lend log or the
 * saved borrowers list. Dialogs are answered by callbacks that must be registered before the
 * command that opens them, and message boxes by answers queued in m_ui. Moving m_platform.now is
 * what makes a loan late.
 */
#include <QtTest/QtTest>

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QHeaderView>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QToolButton>
#include <deque>
#include <fstream>
#include <functional>

#include "../core/FakePlatform.h"
#include "../core/LocalServers.h"
#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "app/InvenarioApp.h"
#include "commands/CommandIds.h"
#include "commands/RibbonBar.h"
#include "frame/ChildFrame.h"
#include "lending/PeopleEditPage.h"
#include "view/GridWidget.h"
#include "view/ReportSampleView.h"

namespace {


// A missing label gives an empty string, so the caller's comparison fails with a readable message
// instead of dereferencing null.
QString PopupText(QWidget* popup, const char* name) {
    auto* label = popup->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QString();
}

}  // namespace

class CLendingViewTest : public QObject {
    Q_OBJECT

private:
    // One directory serves the whole run, so files written by one slot are still there for the
    // next unless init or cleanup removes them.
    QTemporaryDir m_home;
    CFakePlatform m_platform;
    CScriptUi m_ui;
    // Declared after the platform and the scripted interface because it is given pointers to both:
    // members are destroyed in reverse order, so the application goes first.
    std::unique_ptr<CInvenarioApp> m_app;

    CMainFrame& Frame() { return *m_app->Frame(); }
    CReportSampleView& View() { return Frame().findChild<CChildFrame*>()->View(); }
    // Takes an index into the document's items, not a grid row; a grid row is translated through
    // its index field first.
    CInvenarioRecord& Item(int index) { return *Frame().Document()->Items()[static_cast<std::size_t>(index)]; }
    // Reads the log afresh on each call. Binary mode keeps the \r\n line ends that the tests
    // search for, and a log that cannot be opened reads as an empty string.
    std::string Log() {
        std::ifstream file(m_app->Core().Settings().EventLogFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    // Two items that are not lent, selected.
    std::vector<int> SelectTwoFreeItems() {
        std::vector<int> free;
        const auto& rows = View().GridWidget().Rows();
        View().Grid().ClearSelection();
        // Group rows are passed over since they stand for no item, and Toggle adds the second row
        // to the selection where Only would replace the first. The result holds item indices,
        // which stay usable when the grid reorders its rows. It can hold fewer than two if the
        // catalogue has too few free items.
        for (std::size_t i = 0; i < rows.size() && free.size() < 2; ++i) {
            if (!rows[i].group && Item(rows[i].index).Text(kFieldLendedTo).empty()) {
                View().GridWidget().FocusRow(static_cast<int>(i), CGridWidget::ESelect::Toggle);
                free.push_back(rows[i].index);
            }
        }
        return free;
    }

private slots:
    void init() {
        // Due dates, log lines and late states below are all worked out from this fixed day, so
        // the tests do not depend on the real date.
        m_platform.now = CDateTime(2026, 12, 16, 10, 0, 0);  // a Wednesday
        m_platform.documentsFolder = m_home.filePath("Documents").toStdString() + "/";
        m_platform.settingsFolder = m_home.filePath("config").toStdString() + "/";
        QDir().mkpath(m_home.filePath("Documents"));
        const QString catalogue = m_home.filePath("Sample.invx");
        // The copy would fail on an existing file, and the previous slot may have left its own
        // catalogue here.
        QFile::remove(catalogue);
        QFile::copy(QStringLiteral(INVENARIO_SAMPLES "/Sample.invx"), catalogue);
        // QFile::copy carries the source's permissions over, so a read-only sample would otherwise
        // give a catalogue that cannot be written.
        QFile::setPermissions(catalogue, QFile::ReadOwner | QFile::WriteOwner);
        QDir(m_home.path()).mkpath(QStringLiteral("Pictures"));
        // Drops the answers, questions and opened paths recorded by the previous slot. The object
        // is assigned in place, so its address stays the same for the application built next.
        m_ui = CScriptUi();
        m_app = std::make_unique<CInvenarioApp>(CInvenarioApp::SOptions{&m_platform, &m_ui, false});
        QVERIFY(m_app->InitInstance({catalogue}));
        // Field 2 is the mail address, and naming a borrower not yet in the list adds one. Ann
        // becomes row 0 and Bob row 1, an order that the row numbers in the tests rely on.
        m_app->Core().Borrowers().SetField("Ann", 2, "ann@example.org");
        m_app->Core().Borrowers().SetField("Bob", 2, "bob@example.org");
    }
    void cleanup() {
        // With the modified flags cleared, closing the frame has no changes to ask about.
        for (int i = 0; i < Frame().DocumentCount(); ++i) Frame().Document(i)->SetModifiedFlag(false);
        // The path is read while the application still exists; the file itself is removed once the
        // application is gone and can no longer write it.
        const QString borrowers = QString::fromStdString(m_app->Core().BorrowersPath());
        Frame().close();
        m_app.reset();
        QFile::remove(borrowers);  // every test starts with Ann and Bob alone
    }

    void lendTwoItemsThroughTheSheetThenReturnThemLate() {
        const std::vector<int> items = SelectTwoFreeItems();
        QCOMPARE(items.size(), std::size_t{2});
        QVERIFY(Frame().CommandState(CommandId::LendItem).enabled);
        // Return is refused here because neither selected item is lent; the same check is made the
        // other way round after the lend.
        QVERIFY(!Frame().CommandState(CommandId::LendReturn).enabled);
        bool refusedEmpty = false;
        // The callback runs while ExecuteCommand is still inside the sheet, so what it sees is
        // carried out in refusedEmpty and checked afterwards.
        WhenDialogOpens([&](QDialog* sheet) {
            QCOMPARE(sheet->windowTitle(), QStringLiteral("Select Borrower"));
            PressOk(sheet);  // nothing chosen: the sheet stays
            refusedEmpty = sheet->isVisible();
            auto* page = sheet->findChild<CPeopleEditPage*>();
            page->SelectRow(1);  // Bob
            PressOk(sheet);
        });
        QVERIFY(Frame().ExecuteCommand(CommandId::LendItem));
        QVERIFY(refusedEmpty);
        for (int item : items) {
            QCOMPARE(Item(item).Text(kFieldLendedTo), std::string_view("Bob"));
            // The lend state icon is 2 for a loan that is not yet due and 3 once it is late; an
            // item not lent has 0.
            QCOMPARE(Item(item).IconCell(kFieldLendState).value, 2);
            QCOMPARE(Item(item).DateTime(kFieldReturnOn).DateText(), std::string("2026/12/28"));
        }
        // The log line is matched to its very end, including the space before \r\n, so a change of
        // format shows up here.
        QVERIFY(Log().find("lent to Bob on 2026/12/16 return scheduled on 2026/12/28 \r\n") != std::string::npos);
        QVERIFY(Frame().Document()->IsModified());

        // Days later the day-change check finds them late and shows the report.
        m_platform.now = CDateTime(2027, 1, 4, 9, 0, 0);
        // The clock has gone from 2026/12/16 to 2027/01/04, seven days past the return date of
        // 2026/12/28, so both loans now count as late.
        QVERIFY(m_app->CheckDayChange());
        QWidget* report = Frame().Notification();
        QVERIFY(report && report->objectName() == QStringLiteral("LendingReport"));
        const QString late = PopupText(report, "ReportLate");
        QVERIFY(late.endsWith(QStringLiteral(" items Late for return")));
        // Takes the first word of the label as the number: "5 items Late for return" would give 5.
        // Text that is not a number gives 0 and fails the check.
        QVERIFY(late.section(QLatin1Char(' '), 0, 0).toInt() >= 2);  // ours, and the sample's own late items
        QCOMPARE(Item(items[0]).IconCell(kFieldLendState).value, 3);

        // Returning them both gives the late-return notice with its link to the log.
        View().Grid().SetSelection({{false, 0, items[0]}, {false, 0, items[1]}});
        // The selection was set again from the item indices kept at the start, so it does not
        // matter where the rows now stand in the grid.
        QVERIFY(Frame().CommandState(CommandId::LendReturn).enabled);
        QVERIFY(Frame().ExecuteCommand(CommandId::LendReturn));
        QWidget* notice = Frame().Notification();
        QVERIFY(notice && notice->objectName() == QStringLiteral("LateReturnNotice"));
        QCOMPARE(PopupText(notice, "PopupMessage"), QStringLiteral("2 items were just returned late."));
        QVERIFY(Log().find("returned on 2027/01/04 (late:overdue)\r\n") != std::string::npos);
        QVERIFY(Item(items[0]).Text(kFieldLendedTo).empty());
        // Emits the label's signal directly, in place of finding and clicking the link inside the
        // rich text. The scripted interface records the path instead of opening it.
        emit notice->findChild<QLabel*>(QStringLiteral("PopupLink"))->linkActivated(QStringLiteral("log"));
        QCOMPARE(m_ui.opened.back(), m_app->Core().Settings().EventLogFile);
    }

    void theRowMenuListsTheBorrowersAndLendsToTheOneChosen() {
        const std::vector<int> items = SelectTwoFreeItems();
        // The caller owns the menu that BuildRowMenu returns, and the unique_ptr deletes it along
        // with its submenus when the slot ends.
        std::unique_ptr<QMenu> menu(Frame().BuildRowMenu(false));
        QMenu* borrowers = nullptr;
        for (QAction* action : menu->actions())
            if (action->menu() && action->text() == QStringLiteral("Lend Top Borrower"))
                borrowers = action->menu();
        QVERIFY(borrowers);
        // One action for each borrower, Ann and then Bob, so action 0 lends to Ann.
        QCOMPARE(borrowers->actions().size(), 2);
        borrowers->actions().at(0)->trigger();
        // The second item is the one checked, which shows that the command covers the whole
        // selection and not just one row.
        QCOMPARE(Item(items[1]).Text(kFieldLendedTo), std::string_view("Ann"));
        // Two borrowers make offsets 0 and 1 valid; offset 5 names nobody, and the command reports
        // that by returning false.
        QVERIFY(!Frame().ExecuteCommand(CommandId::LendTopBorrowerFirst + 5));  // beyond the list
    }

    void relendingALateItemShowsItsLateNoticeAtOnce() {
        const auto& rows = View().GridWidget().Rows();
        // Both stay at -1 until a matching row is found, and the first match is kept, so the check
        // after the loop tells a missing sample item apart from row 0.
        int late = -1, free = -1;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const CInvenarioRecord& item = Item(rows[i].index);
            if (late < 0 && item.IconCell(kFieldLendState).value == 3)
                late = static_cast<int>(i);
            if (free < 0 && item.Text(kFieldLendedTo).empty())
                free = static_cast<int>(i);
        }
        QVERIFY(late >= 0 && free >= 0);
        // Copied into a string of its own before the lend, since Text hands out a view into the
        // record.
        const QString title = QString::fromStdString(std::string(Item(rows[static_cast<std::size_t>(late)].index).Text(kFieldTitle)));
        View().GridWidget().FocusRow(late, CGridWidget::ESelect::Only);
        QVERIFY(Frame().ExecuteCommand(CommandId::LendTopBorrowerFirst));  // to Ann: returned first, late
        QWidget* notice = Frame().Notification();
        QVERIFY(notice && notice->objectName() == QStringLiteral("LateReturnNotice"));
        // For a single item the notice opens with the quoted title, unlike the "2 items were" form
        // used for several.
        QVERIFY(PopupText(notice, "PopupMessage").startsWith(QLatin1Char('"') + title + QLatin1Char('"')));
        // Closed here so that a notice seen after the next return can only come from that return.
        notice->close();

        // A later return that is on time says nothing about the earlier one.
        View().GridWidget().FocusRow(free, CGridWidget::ESelect::Only);
        QVERIFY(Frame().ExecuteCommand(CommandId::LendTopBorrowerFirst));
        // Lent and returned on the same fixed day, so this return cannot be late.
        QVERIFY(Frame().ExecuteCommand(CommandId::LendReturn));
        QWidget* after = Frame().Notification();
        // Passes with no notification, with a hidden one or with one of another kind; only a
        // visible late-return notice fails.
        QVERIFY(!after || !after->isVisible() || after->objectName() != QStringLiteral("LateReturnNotice"));
    }

    // The Home tab's "Loans" page: late loans first, a click on a header sorts by that column,
    // and Return acts on the row clicked.
    void theLoansPageListsLateLoansFirstAndReturnsTheRowChosen() {
        // Filled in by the callback and checked after the dialog has closed, because a failed
        // check inside the lambda would leave the dialog open. remindEnabled starts as true, so
        // the test also fails if the Parasite row is never found.
        QStringList firstRow, afterTitleClick, afterReturn;
        int rowsBefore = 0, rowsAfter = 0;
        bool remindEnabled = true;
        WhenModalOpens(QStringLiteral("LoansDialog"), [&](QDialog* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("LoansList"));
            // Copies the texts out of the row, so they remain valid after the list is sorted again
            // or rebuilt.
            const auto rowTexts = [list](int row) {
                QStringList texts;
                for (int column = 0; column < list->columnCount(); ++column) texts << list->topLevelItem(row)->text(column);
                return texts;
            };
            rowsBefore = list->topLevelItemCount();
            firstRow = rowTexts(0);
            QHeaderView* header = list->header();
            // The click lands 8 pixels inside the left edge of column 1 and at half height, clear
            // of the handle between sections. It goes to the viewport, the widget that receives
            // the header's mouse events.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(1) + 8, header->height() / 2));
            afterTitleClick = rowTexts(0);
            const int last = list->topLevelItemCount() - 1;  // by title, Parasite is reserved
            for (int row = 0; row <= last; ++row)
                if (list->topLevelItem(row)->text(1) == QStringLiteral("Parasite")) {
                    ClickRow(list, row);
                    remindEnabled = dialog->findChild<QPushButton*>(QStringLiteral("RemindLoans"))->isEnabled();
                }
            // Moves the selection from Parasite to the first row, which after the sort by title is
            // Abbey Road, so that is the loan returned.
            ClickRow(list, 0);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ReturnLoans")), Qt::LeftButton);
            rowsAfter = list->topLevelItemCount();
            afterReturn = rowTexts(0);
            // Ends the dialog; without it the modal loop would keep running.
            dialog->reject();
        });
        QToolButton* button = Frame().findChild<QToolButton*>(QStringLiteral("ribbon32916"));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        // rowsAfter is still 0 until the callback has run to its last steps, so this waits for it
        // before the captured values are compared.
        QTRY_VERIFY(rowsAfter > 0);
        QCOMPARE(rowsBefore, 9);
        QCOMPARE(firstRow.mid(0, 3), (QStringList{QStringLiteral("47"), QStringLiteral("Casablanca"), QStringLiteral("Marc Dubois")}));
        QCOMPARE(afterTitleClick.at(1), QStringLiteral("Abbey Road"));
        QVERIFY(!remindEnabled);  // a reserved item is not due: nothing to remind
        QCOMPARE(rowsAfter, 8);
        QVERIFY(afterReturn.at(1) != QStringLiteral("Abbey Road"));
        const auto& items = Frame().Document()->Items();
        // The list holds pointers to records, hence the double dereference below. The iterator is
        // used again after Undo, which works as long as the list itself does not change size.
        const auto abbey = std::find_if(items.begin(), items.end(), [](const auto& item) { return item->Text(kFieldTitle) == "Abbey Road"; });
        QVERIFY((*abbey)->Text(kFieldLendedTo).empty());
        QVERIFY(Log().find("Abbey Road") != std::string::npos);
        QVERIFY(Frame().Document()->IsModified());
        // The return is a step of its own, named after it; Undo on the command bar lends again.
        QToolButton* undo = Frame().findChild<QToolButton*>(QStringLiteral("ribbon57643"));
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo Lend Return 'Abbey Road'"));
        QTest::mouseClick(undo, Qt::LeftButton);
        QVERIFY(!(*abbey)->Text(kFieldLendedTo).empty());
        // The return was the one change made since loading, so undoing it brings the catalogue
        // back to its saved state and clears the mark.
        QVERIFY(!Frame().Document()->IsModified());
    }

    // A lend taken back with Ctrl+Z and done again with Ctrl+Y, the step named in the Undo
    // button's tooltip.
    void undoTakesBackTheLendAndRedoDoesItAgain() {
        CGridWidget& grid = View().GridWidget();
        // Free in the sample, as checked below, so the lend is a single step with no return in
        // front of it.
        QVERIFY(ClickItemTitled(Frame(), grid, *Frame().Document(), "Amélie"));
        const auto& items = Frame().Document()->Items();
        const auto amelie = std::find_if(items.begin(), items.end(), [](const auto& item) { return item->Text(kFieldTitle) == "Amélie"; });
        QVERIFY((*amelie)->Text(kFieldLendedTo).empty());
        QVERIFY(Frame().ExecuteCommand(CommandId::LendTopBorrowerFirst));  // to Ann
        QCOMPARE(std::string((*amelie)->Text(kFieldLendedTo)), std::string("Ann"));
        QToolButton* undo = Frame().findChild<QToolButton*>(QStringLiteral("ribbon57643"));
        QVERIFY(undo && undo->isEnabled());
        // Start and end are checked separately, leaving the wording of the step between them open.
        QVERIFY(undo->toolTip().startsWith(QStringLiteral("Undo ")));
        QVERIFY(undo->toolTip().endsWith(QStringLiteral("'Amélie'")));

        // Selects the item in the grid again, so that the shortcuts sent to the viewport arrive
        // with the grid in use.
        QVERIFY(ClickItemTitled(Frame(), grid, *Frame().Document(), "Amélie"));
        QTest::keyClick(grid.viewport(), Qt::Key_Z, Qt::ControlModifier);
        // The key is handled through the event loop, so the result is polled for and not read at
        // once.
        QTRY_VERIFY((*amelie)->Text(kFieldLendedTo).empty());
        QCOMPARE((*amelie)->IconCell(kFieldLendState).value, 0);
        QTest::keyClick(grid.viewport(), Qt::Key_Y, Qt::ControlModifier);
        QTRY_COMPARE(std::string((*amelie)->Text(kFieldLendedTo)), std::string("Ann"));
        QVERIFY(Frame().Document()->IsModified());
    }

    void theSelectBorrowerSheetAddsAndChoosesByDoubleClick() {
        const std::vector<int> items = SelectTwoFreeItems();
        // The Add button asks for a name through the scripted interface, which hands back this
        // one.
        m_ui.typed = SInputResult{"Dee"};
        WhenDialogOpens([&](QDialog* sheet) {
            QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("AddBorrower")), Qt::LeftButton);
            auto* page = sheet->findChild<CPeopleEditPage*>();
            // Ann and Bob are rows 0 and 1, so the new borrower is row 2, and adding also selects
            // it.
            QCOMPARE(page->SelectedRows(), std::vector<int>{2});
            QTableWidget* table = page->Table();
            const QRect cell = table->visualItemRect(table->currentItem());
            // A double-click as the window system sends it: a click, then the second press.
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
            // A sheet that stayed open would keep ExecuteCommand waiting for ever, so it is
            // dismissed before the failure is recorded.
            if (sheet->isVisible()) {
                sheet->reject();
                QFAIL("the double-click did not choose");
            }
        });
        QVERIFY(Frame().ExecuteCommand(CommandId::LendItem));
        QCOMPARE(Item(items[0]).Text(kFieldLendedTo), std::string_view("Dee"));
        // A second list loaded from disk shows that the new borrower was saved and not just held
        // in memory. Field 1 is the name and the second argument is the row, so Dee is row 2 of 3.
        CBorrowers saved;
        QCOMPARE(saved.Load(m_app->Core().BorrowersPath()), 3);
        QCOMPARE(saved.GetField(1, 2), std::string("Dee"));
    }

    void renamingABorrowerOffersToMoveTheItemsAndAFailedSaveIsTold() {
        const std::vector<int> items = SelectTwoFreeItems();
        QVERIFY(Frame().ExecuteCommand(CommandId::LendTopBorrowerFirst));  // both to Ann
        bool typingEdits = false;
        WhenDialogOpens([&](QDialog* sheet) {
            auto* page = sheet->findChild<CPeopleEditPage*>();
            QTableWidget* table = page->Table();
            QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("AddEntry")), Qt::LeftButton);
            // The in-place editor of a table cell is a child of its viewport, so finding it there
            // with the placeholder text proves that the new row opened for typing.
            auto* editor = table->viewport()->findChild<QLineEdit*>();  // typing goes to the new name
            typingEdits = editor && editor->isVisible() && editor->text() == QStringLiteral("click to edit");
            for (int row = 0; row < table->rowCount(); ++row)
                if (table->item(row, 0)->text() == QStringLiteral("Ann"))
                    table->item(row, 0)->setText(QStringLiteral("Anne"));
            PressOkToClose(sheet);
        });
        // Used up in the order asked: Ok for the message about the failed save, 60007, then Yes to
        // moving the items to the new name, 60009.
        m_ui.answers = {CUiPort::EAnswer::Ok, CUiPort::EAnswer::Yes};
        std::string& folder = m_app->Core().Settings().PathConfigFiles;
        // The setting is changed through a reference, and std::exchange returns the old folder so
        // that it can be put back after the command.
        const std::string kept = std::exchange(folder, m_home.filePath("gone").toStdString() + "/");  // cannot be written
        QVERIFY(Frame().ExecuteCommand(CommandId::BorrowersManagement));
        folder = kept;
        QVERIFY(typingEdits);
        QCOMPARE(m_ui.asked, (std::vector<int>{60007, 60009}));
        // The items follow the rename even though the list could not be saved.
        for (int item : items) QCOMPARE(Item(item).Text(kFieldLendedTo), std::string_view("Anne"));
        QCOMPARE(m_app->Core().Borrowers().GetField(1, 0), std::string("Anne"));  // kept in memory
        QVERIFY(m_app->Core().Borrowers().IsModified());  // and saved again later
    }

    // Renaming from another tab: the items lent under the old name follow it in every open
    // catalogue, each as an undo step there, with what could be undone before still undoable,
    // and every changed catalogue marked and asked about at exit.
    void aRenameIsAnUndoStepInEveryCatalogueItChanges() {
        SelectTwoFreeItems();
        QVERIFY(Frame().ExecuteCommand(CommandId::LendTopBorrowerFirst));  // to Ann, in Sample
        // Kept to show later that undoing the rename uncovers this step again.
        const std::string lendStep = Frame().Document(0)->History().UndoName();
        QVERIFY(Frame().OpenDocument(CopySample(m_home, QStringLiteral("Other.invx"))));
        QCOMPARE(Frame().CurrentDocument(), 1);
        CInvenarioDoc& other = *Frame().Document(1);
        CInvenarioRecord& lentThere = *other.Items()[0];
        // Lower case on purpose: the rename has to match names without regard to case, and Undo
        // must bring back "ann" exactly as it was, not "Ann".
        lentThere.SetText(kFieldLendedTo, "ann");
        // Marks the present step as the saved one, which is what lets the Undo at the end clear
        // the modified state.
        other.SetModifiedFlag(false);  // as saved
        WhenDialogOpens([&](QDialog* sheet) {
            QTableWidget* table = sheet->findChild<CPeopleEditPage*>()->Table();
            for (int row = 0; row < table->rowCount(); ++row)
                if (table->item(row, 0)->text() == QStringLiteral("Ann"))
                    table->item(row, 0)->setText(QStringLiteral("Anne"));
            PressOkToClose(sheet);
        });
        m_ui.answers = {CUiPort::EAnswer::Yes};
        QVERIFY(Frame().ExecuteCommand(CommandId::BorrowersManagement));
        // One question covers both catalogues, so a single answer is enough.
        QCOMPARE(m_ui.asked, std::vector<int>{60009});
        QCOMPARE(lentThere.Text(kFieldLendedTo), std::string_view("Anne"));
        auto* tabs = Frame().DocumentArea().findChild<QTabBar*>();
        for (int index : {0, 1}) {
            CInvenarioDoc& doc = *Frame().Document(index);
            QVERIFY(doc.IsModified());
            QVERIFY(tabs->tabText(index).endsWith(QLatin1Char('*')));
            QCOMPARE(doc.History().UndoName(), std::string("Borrowers management"));
        }
        // The histories are separate: this takes back the rename in the first catalogue, and the
        // second needs an Undo of its own.
        QVERIFY(Frame().Document(0)->Undo());
        QCOMPARE(Frame().Document(0)->History().UndoName(), lendStep);  // the lend before it stays
        QVERIFY(Frame().Document(1)->Undo());
        QCOMPARE(lentThere.Text(kFieldLendedTo), std::string_view("ann"));
        QVERIFY(!other.IsModified());  // back at the step the file holds
        Frame().Document(0)->SetModifiedFlag(false);
        QVERIFY(Frame().CloseDocument(1));  // the next test starts with Sample alone
    }

    // Late reminders that go out by themselves are not silent: a notice says how many went and
    // to whom, and the lend log has a line for each.
    void automaticRemindersShowANoticeAndWriteTheLendLog() {
        QTemporaryDir inbox;
        // Listens on this machine and keeps what it receives in inbox. It is declared after the
        // directory, so it is destroyed before the directory is deleted.
        CTestSmtpServer server(inbox.path().toStdString());
        CAppSettings& settings = m_app->Core().Settings();
        settings.LateRemindersAuto = 1;
        settings.SmtpServer = "127.0.0.1";
        // The port comes from the running server, so no fixed number has to be free.
        settings.SmtpPort = server.Port();
        settings.SmtpSecurity = 0;
        settings.SenderMail = "me@example.org";
        // Init gives addresses to Ann and Bob alone, and the late loans are Marc's, so without
        // this there would be nowhere to send the reminders.
        m_app->Core().Borrowers().SetField("Marc Dubois", 2, "marc@example.org");
        QCOMPARE(m_app->SendAutomaticReminders(), 3);  // the sample's three late loans, all Marc's
        QWidget* notice = Frame().Notification();
        QVERIFY(notice && notice->objectName() == QStringLiteral("RemindersNotice"));
        QCOMPARE(PopupText(notice, "RemindersCount"), QStringLiteral("3 late reminder(s) sent automatically:"));
        QVERIFY(PopupText(notice, "RemindersList").contains(QStringLiteral("Marc Dubois: Casablanca")));
        const std::string log = Log();
        std::size_t lines = 0;
        // Counts the matches by searching on from one character past the last hit; the loop ends
        // when find returns npos.
        for (std::size_t at = log.find("late reminder sent on 2026/12/16\r\n"); at != std::string::npos;
             at = log.find("late reminder sent on 2026/12/16\r\n", at + 1))
            ++lines;
        QCOMPARE(lines, std::size_t{3});
        QVERIFY(log.find("\"Casablanca\" lent to Marc Dubois on ") != std::string::npos);
        QCOMPARE(m_app->SendAutomaticReminders(), 0);  // each loan once
    }

    void theQuickReportShowsEvenWithNothingOpen() {
        Frame().Document()->SetModifiedFlag(false);
        QVERIFY(Frame().CloseDocument(0));
        // Closing a window leaves its deletion to a posted event. Sending those events now makes
        // sure that the document's widgets are really gone before the report is asked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Frame().ExecuteCommand(CommandId::QuickLendReport));
        QWidget* report = Frame().Notification();
        QVERIFY(report);
        // With no catalogue open the counts are zero, and the report still shows them.
        QCOMPARE(PopupText(report, "ReportLent"), QStringLiteral("0 items borrowed"));
        QCOMPARE(PopupText(report, "ReportDueToday"), QStringLiteral("0 items to be returned today"));
    }

    void theManagementPageEditsAndSavesTheList() {
        // Makes the removal below ask first, which is question 704.
        m_app->Core().Settings().ConfirmDeletion = 1;
        WhenDialogOpens([&](QDialog* sheet) {
            QCOMPARE(sheet->windowTitle(), QStringLiteral("Associations"));
            auto* page = sheet->findChild<CPeopleEditPage*>();
            QTableWidget* table = page->Table();
            table->sortByColumn(0, Qt::DescendingOrder);  // Bob above Ann on screen only
            QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Bob"));
            page->findChild<QToolButton*>(QStringLiteral("AddEntry"))->click();
            // SelectedRows and SelectRow count in the order of the list, not of the screen: the
            // new entry is 2 after Ann and Bob, however the table is sorted.
            QCOMPARE(page->SelectedRows(), std::vector<int>{2});
            QTableWidgetItem* added = nullptr;
            // The sorted table may show the new entry at any position, so it is looked up by its
            // placeholder text.
            for (int row = 0; row < table->rowCount(); ++row)
                if (table->item(row, 0)->text() == QStringLiteral("click to edit"))
                    added = table->item(row, 0);
            QVERIFY(added);
            added->setText(QStringLiteral("Cy"));
            page->SelectRow(0);  // Ann
            // Queued before the click, because the question is asked and answered inside it.
            m_ui.answers = {CUiPort::EAnswer::Yes};
            page->findChild<QToolButton*>(QStringLiteral("RemoveEntries"))->click();
            QCOMPARE(m_ui.asked.back(), 704);
            PressOk(sheet);
        });
        QVERIFY(Frame().ExecuteCommand(CommandId::BorrowersManagement));
        const CBorrowers& list = m_app->Core().Borrowers();
        // Two borrowers, one added and one removed, leaves two: Bob moves up to row 0 and Cy
        // follows as row 1.
        QCOMPARE(list.Count(), 2);
        QCOMPARE(list.GetField(1, 0), std::string("Bob"));
        QCOMPARE(list.GetField(1, 1), std::string("Cy"));
        CBorrowers saved;
        QCOMPARE(saved.Load(m_app->Core().BorrowersPath()), 2);
    }
};

// Supplies main, creates the application object that the widgets need and runs the private slots
// in the order they are declared.
QTEST_MAIN(CLendingViewTest)
#include "LendingViewTest.moc"
