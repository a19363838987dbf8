/*
 * Starts the whole application object in a temporary home, works its window and dialogs, and
 * checks what it shows, opens and stores. A recording port stands between the program and the
 * user: it keeps each message and request and returns the answer the test has set. State passes
 * from one run to the next through the settings file and the recovery folder, which tests fill
 * before InitInstance and read again after the main window has closed. The environment has to
 * point into the temporary home before an application is built, which init does ahead of each
 * test. Handlers for modal dialogs are registered before the command that opens them.
 */
#include <QtTest/QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTabBar>
#include <QScreen>
#include <QTabWidget>
#include <QDockWidget>
#include <fstream>

#include "DialogDriver.h"
#include "app/InvenarioApp.h"
#include "commands/CommandActions.h"
#include "frame/SplashWindow.h"
#include "settings/SettingsStore.h"
#include "commands/CommandIds.h"
#include "catalog/CatalogueFile.h"
#include "catalog/RecoveryKeeper.h"
#include "catalog/RecoveryOffer.h"
#include "frame/RecoverySheet.h"

namespace {

// Records the messages the program shows and answers No.
class CRecordingUi : public CSilentUiPort {
public:
    std::vector<SMessage> messages;
    // Given to every message until the test changes it, so a test that needs different answers
    // sets this between two commands.
    EAnswer answer = EAnswer::No;
    // Empty means that no file name was chosen. A test that saves a new document has to set it
    // first.
    std::optional<std::string> saveAs;
    // Runs while the program still waits for its answer, so a test can look at the state of the
    // program at the moment of the message.
    std::function<void()> onMessage;
    EAnswer ShowMessage(const SMessage& message) override {
        // Stored before onMessage runs, so the hook already finds this message as the last one.
        messages.push_back(message);
        if (onMessage)
            onMessage();
        return answer;
    }
    std::vector<std::string> files;
    std::vector<std::string> ChooseFilesToOpen(const std::string&, const std::string&, const std::string&) override {
        return files;
    }
    std::optional<std::string> ChooseFileToSave(const std::string&, const std::string&, const std::string&,
                                                const std::string&) override {
        return saveAs;
    }
    std::vector<STaskDialog> tasks;
    STaskResult ShowTaskDialog(const STaskDialog& dialog) override {
        tasks.push_back(dialog);
        // A default result is returned, so the program goes on as if no particular button had been
        // reported.
        return {};
    }
    std::vector<std::string> opened;
    bool OpenWithDefaultProgram(const std::string& target) override {
        // Reports success without starting anything, so the help tests can compare the target and
        // no browser opens.
        opened.push_back(target);
        return true;
    }
    std::vector<int> filterSettings;  // the filters whose settings were opened
    bool ShowFilterProperties(int filterId, CAppSettings&, SWebQueryState*) override {
        // Only the number is noted. The settings handed in stay untouched and the result is false.
        filterSettings.push_back(filterId);
        return false;
    }
};

// Shows the real recovery sheet and hands it to the test, which clicks its buttons.
class CRecoverySheetUi : public CRecordingUi {
public:
    // Must be set before the application starts, since calling an empty std::function throws. It
    // has to decide about every row, because the sheet is expected to have closed itself when it
    // returns.
    std::function<void(CRecoverySheet&)> drive;
    int offers = 0;
    // The sheet is shown without a modal loop, so drive can click its buttons directly. It works
    // on the caller's candidates, and the choices are made before this method returns to the
    // program.
    void ChooseRecovery(std::vector<SRecoveryCandidate>& candidates) override {
        ++offers;
        CRecoverySheet sheet(candidates, nullptr);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        drive(sheet);
        QVERIFY(!sheet.isVisible());  // the last choice closed it
    }
};

QPushButton* SheetButton(CRecoverySheet& sheet, const char* name) {
    return sheet.findChild<QPushButton*>(QLatin1String(name));
}

// Compares the whole text of the first column and gives the first match, or null when there is
// none. The documents of one test therefore need different titles.
QTreeWidgetItem* RowTitled(CRecoverySheet& sheet, const QString& title) {
    auto* list = sheet.findChild<QTreeWidget*>(QStringLiteral("RecoveryList"));
    const QList<QTreeWidgetItem*> found = list->findItems(title, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.front();
}

}  // namespace

class CInvenarioAppTest : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of the class. init clears the settings and the state folder but not the
    // catalogues, which Catalogue writes again whenever a test asks for one.
    QTemporaryDir m_home;
    // Path of the settings file the program will use. It is set in init and must agree with the
    // XDG_CONFIG_HOME given there.
    QString m_settings;

    // Writes the smallest catalogue the tests need: one item, and the temporary home as its
    // pictures folder. An older file of that name is replaced. The title goes into the XML
    // unescaped, so it must not contain markup characters.
    QString Catalogue(const QString& name, const QString& title) {
        const QString path = m_home.filePath(name);
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when the path is returned. Binary mode keeps the \r\n as written.
        std::ofstream(path.toStdString(), std::ios::binary)
            << "<?xml version=\"1.0\" "
               "encoding=\"windows-1252\"?>\r\n<INVENARIO.DOCUMENT>\r\n<PROPERTIES>\r\n<TITLE>"
            << title.toStdString() << "</TITLE>\r\n<PICTUREPATH>" << m_home.path().toStdString()
            << "</PICTUREPATH>\r\n</PROPERTIES>\r\n<ITEMS>\r\n<item "
               "Title=\"x\"/>\r\n</ITEMS>\r\n</INVENARIO.DOCUMENT>\r\n";
        return path;
    }
    // Has to name the same folder the program derives from XDG_STATE_HOME, or the work left here
    // would not be found at the next start.
    std::string RecoveryFolder() const {
        return CRecoveryEntry::FolderIn(m_home.filePath("state/Invenario").toStdString());
    }

    // Leaves the unsaved work of a program that ended without closing its document: a copy of
    // the catalogue at `path` (a new document titled `title` when there is none) with one item
    // added.
    void LeaveUnsavedWork(const QString& path, const std::string& added, const std::string& title = {}) {
        CAppSettings settings;
        settings.PathPictures = m_home.path().toStdString();
        CSilentUiPort silent;
        const CDateTime today(2027, 1, 4);
        CInvenarioDoc doc(settings, "EUR", "tester");
        // An empty path stands for a document that was never saved. It gets only a title, and its
        // recovery entry has no file to belong to.
        if (!path.isEmpty())
            QVERIFY(LoadCatalogue(doc, path.toStdString(), silent, today).ok);
        else
            doc.SetUntitledTitle(title);
        doc.BeginUndoStep("Add");
        CInvenarioRecord record(today);
        record.SetText(kFieldTitle, added);
        doc.AddItem(std::move(record));
        doc.SetModifiedFlag(true);
        doc.EndUndoStep();
        CRecoveryKeeper keeper(RecoveryFolder(), {"test", "/"});
        keeper.Watch(doc, ReadFileStamp(path.toStdString()));
        // Tick is repeated for as long as it returns a zero duration, with a wait of 1 ms in
        // between. The limit of 10000 rounds turns a copy that never gets written into a failed
        // check below instead of an endless loop.
        for (int i = 0; i < 10000 && keeper.Tick(CRecoveryKeeper::Clock::now(), 1797206400).count() == 0; ++i)
            QTest::qWait(1);
        // The copy must exist before the helper returns. The keeper is never told that the
        // document was closed, so entry and copy stay in the folder as after a crash.
        QVERIFY(keeper.Entry(doc) && keeper.Entry(doc)->HasCopy());
    }

    // The files of the recovery folder.
    QStringList RecoveryFiles() const {
        // Gives bare file names, without the folder. A recovery folder that does not exist yields
        // an empty list too.
        return QDir(QString::fromStdString(RecoveryFolder())).entryList(QDir::Files);
    }

    // Reads the file anew on each call and gives back what it held at that moment. The program
    // stores its settings at exit, so call this after the main window has closed.
    CSettingsStore Store() {
        CSettingsStore store(m_settings.toStdString());
        store.Load();
        return store;
    }

private slots:
    // Qt Test calls this before each test function. With the settings file and the state folder
    // gone, a test begins like the first start of the program unless it writes a settings file of
    // its own.
    void init() {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        qputenv("XDG_STATE_HOME", m_home.filePath("state").toUtf8());
        // Removes recovery entries a previous test may have left, which would otherwise be offered
        // to the next one.
        QDir(m_home.filePath("state")).removeRecursively();
        m_settings = m_home.filePath("config/Tallowby/Invenario.ini");
        QFile::remove(m_settings);
    }

    void opensTheCommandLineFileThenTheReopenList() {
        const QString a = Catalogue("a.invx", "A"), b = Catalogue("b.invx", "B"),
                      c = Catalogue("c.invx", "C");
        {
            // The store lives in a block of its own and is saved there, so the list is on disk
            // before the application reads it.
            CSettingsStore store(m_settings.toStdString());
            store.WriteInt("Open File List", "Count", 5);
            store.WriteString("Open File List", "Open0", a.toStdString());
            // An empty entry is passed over without a message: of the five entries only the
            // missing file is reported.
            store.WriteString("Open File List", "Open1", "");
            store.WriteString("Open File List", "Open2", m_home.filePath("missing.invx").toStdString());
            store.WriteString("Open File List", "Open3", b.toStdString());
            store.WriteString("Open File List", "Open4", c.toStdString());  // already open
            QVERIFY(store.Save());
        }
        // Declared before the application, and so destroyed after it. The application is given a
        // pointer to this port and may use it until its own end.
        CRecordingUi ui;
        CInvenarioApp app(nullptr, &ui);
        QVERIFY(app.InitInstance({c}));
        // The command line gives C, then the list gives A and B. The empty, the missing and the
        // already open entry add nothing, so five entries and one argument make three documents.
        QCOMPARE(app.Frame()->DocumentCount(), 3);
        QCOMPARE(QString::fromStdString(app.Frame()->Document(0)->Properties().title), QStringLiteral("C"));
        QCOMPARE(QString::fromStdString(app.Frame()->Document(1)->Properties().title), QStringLiteral("A"));
        QCOMPARE(QString::fromStdString(app.Frame()->Document(2)->Properties().title), QStringLiteral("B"));
        QCOMPARE(ui.messages.size(), std::size_t{1});  // the missing file, and the loop went on
        QVERIFY(QString::fromStdString(ui.messages[0].text).contains(QStringLiteral("missing.invx")));
        QVERIFY(app.UpdateCheckDue());  // first start

        app.Frame()->close();
        CSettingsStore store = Store();
        // The list is written anew from the open documents in their order, so the count falls from
        // 5 to 3 and the empty and missing entries are gone.
        QCOMPARE(store.GetInt("Open File List", "Count", -1), 3);
        QCOMPARE(QString::fromStdString(store.GetString("Open File List", "Open0", "")), c);
        QCOMPARE(QString::fromStdString(store.GetString("Open File List", "Open2", "")), b);
        QCOMPARE(QString::fromStdString(store.GetString("Settings", "updatedrelease", "")),
                 QStringLiteral("7.1.0"));
        // After a start on which the check was due, the counter is stored as 10. The next start
        // counts it down to 9 and is not due, as the test of -noauto shows.
        QCOMPARE(store.GetInt("Settings", "CheckVersion", 0), 10);
    }

    void recoversTheUnsavedWorkOfAProgramThatDidNotClose() {
        const QString a = Catalogue("a.invx", "A");
        // Needs the catalogue on disk first, since it loads that file. The file itself keeps its
        // single item; the added one exists only in the recovery copy.
        LeaveUnsavedWork(a, "Added before the crash");
        {
            CSettingsStore store(m_settings.toStdString());
            store.WriteInt("Open File List", "Count", 1);
            store.WriteString("Open File List", "Open0", a.toStdString());  // reopened first, then replaced
            QVERIFY(store.Save());
        }
        CRecoverySheetUi ui;
        ui.drive = [&](CRecoverySheet& sheet) {
            QTreeWidgetItem* row = RowTitled(sheet, QStringLiteral("A"));
            QVERIFY(row);
            QCOMPARE(row->text(1), a);
            QCOMPARE(row->text(3), QStringLiteral("1"));
            QCOMPARE(row->treeWidget()->topLevelItemCount(), 1);
            // While this program offers it, another one started now is not offered it too.
            QVERIFY(CRecoveryEntry::ClaimLeftOver(RecoveryFolder()).empty());
            QTest::mouseClick(SheetButton(sheet, "Recover"), Qt::LeftButton);
        };
        CInvenarioApp app(nullptr, &ui);
        QVERIFY(app.InitInstance({}));
        // Polled, because the offer need not be made within InitInstance and may wait for the
        // event loop.
        QTRY_COMPARE(ui.offers, 1);
        CMainFrame* frame = app.Frame();
        // The recovered document takes the place of the reopened one, so there is one document and
        // not two. It holds the item of the file and the added one, and counts as modified because
        // the file still lacks the second.
        QCOMPARE(frame->DocumentCount(), 1);
        const CInvenarioDoc& doc = *frame->Document(0);
        QCOMPARE(QString::fromStdString(doc.PathName()), a);
        QVERIFY(doc.IsModified());
        QCOMPARE(doc.Items().size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(doc.WindowTitle()), QStringLiteral("A"));

        // Keyboard shortcuts work only in the active window, so the test waits for activation
        // before it sends Ctrl+S.
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);  // written where it belongs
        QVERIFY(!doc.IsModified());
        CAppSettings settings;
        CSilentUiPort silent;
        // A second document is loaded from the file, so the checks below prove what was written
        // and not what the first one holds in memory.
        CInvenarioDoc saved(settings, "EUR", "tester");
        QVERIFY(LoadCatalogue(saved, a.toStdString(), silent, CDateTime(2027, 1, 4)).ok);
        QCOMPARE(saved.Items().size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(std::string(saved.Items()[1]->Text(kFieldTitle))),
                 QStringLiteral("Added before the crash"));
        QVERIFY(!RecoveryFiles().filter(QStringLiteral(".invx")).size());  // the save took the copy away
        QVERIFY(frame->close());
        QVERIFY(RecoveryFiles().isEmpty());  // and the clean close the entry
    }

    void keepsForLaterOrDiscardsAsChosenAfterARestoreOfTheSettingsToo() {
        const QString b = Catalogue("b.invx", "B");
        LeaveUnsavedWork(b, "Discarded");
        // The empty path makes this a document that was never saved, so its row shows a note where
        // the other has a path.
        LeaveUnsavedWork({}, "Kept", "Invenario9");
        CRecoverySheetUi ui;
        ui.drive = [&](CRecoverySheet& sheet) {
            QTreeWidgetItem* discarded = RowTitled(sheet, QStringLiteral("B"));
            QTreeWidgetItem* kept = RowTitled(sheet, QStringLiteral("Invenario9"));
            QVERIFY(discarded && kept);
            QCOMPARE(kept->text(1), QStringLiteral("(never saved)"));
            QTreeWidget* list = discarded->treeWidget();
            // An item view takes its mouse events in the viewport, so the click goes there and not
            // to the list. With two rows present, the selection decides which one Discard acts on.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(discarded).center());
            QCOMPARE(list->selectedItems().size(), 1);
            // Discarding asks once more; No keeps the row, Yes discards it.
            for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
                // Registered anew for each round, since each click on Discard opens a new
                // question. The order matters as well: No must come first, while the row is still
                // there to be kept.
                WhenModalOpens(QStringLiteral("QMessageBox"), [answer](QDialog* box) {
                    QTest::mouseClick(static_cast<QMessageBox*>(box)->button(answer), Qt::LeftButton);
                });
                QTest::mouseClick(SheetButton(sheet, "Discard"), Qt::LeftButton);
                if (answer == QMessageBox::No)
                    QCOMPARE(list->topLevelItemCount(), 2);
            }
            QVERIFY(sheet.isVisible());
            QCOMPARE(list->topLevelItemCount(), 1);
            // Settles the one row that is left, after which the sheet closes by itself, as
            // ChooseRecovery expects.
            QTest::mouseClick(SheetButton(sheet, "KeepForLater"), Qt::LeftButton);
        };
        CInvenarioApp app(nullptr, &ui);
        QVERIFY(app.InitInstance({QStringLiteral("-restore")}));
        QTRY_COMPARE(ui.offers, 1);
        // One copy was discarded and the other only kept, so neither was opened. The settings file
        // was removed in init, so there was no list to reopen either.
        QCOMPARE(app.Frame()->DocumentCount(), 0);
        // The window has to close before the folder is searched: while a running program offers an
        // entry, it is not offered a second time.
        QVERIFY(app.Frame()->close());
        // Only the one kept for later is offered again.
        std::vector<SRecoveryCandidate> left = GatherRecoveryCandidates(RecoveryFolder(), CAppSettings(), "EUR", "tester",
                                                                        CDateTime(2027, 1, 4));
        QCOMPARE(left.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(left[0].entry->Note().title), QStringLiteral("Invenario9"));
    }

    void theStartUpReadsTheDocumentsUnderTheSplashThenShowsTheWindow() {
        const QString a = Catalogue("a.invx", "A"), c = Catalogue("c.invx", "C");
        {
            CSettingsStore store(m_settings.toStdString());
            store.WriteInt("Open File List", "Count", 2);
            // The missing file comes first so that the program has to show a message in the middle
            // of the start. That message is the moment at which the hook below looks at the splash
            // and the window.
            store.WriteString("Open File List", "Open0", m_home.filePath("missing.invx").toStdString());
            store.WriteString("Open File List", "Open1", a.toStdString());
            QVERIFY(store.Save());
        }
        CRecordingUi ui;
        CInvenarioApp::SOptions options;
        options.ui = &ui;
        options.splash = true;
        CInvenarioApp app(options);
        // Both start with the opposite of what is expected, so a hook that never ran makes the
        // test fail.
        bool splashUp = false, windowShown = true;
        ui.onMessage = [&] {
            splashUp = CSplashWindow::Current() != nullptr;
            windowShown = app.Frame()->isVisible();
        };
        QVERIFY(app.InitInstance({c}));
        // The reopened documents were read while the splash was up and before the window showed.
        QCOMPARE(ui.messages.size(), std::size_t{1});
        QVERIFY(splashUp);
        QVERIFY(!windowShown);
        QVERIFY(app.Frame()->isVisible());
        QCOMPARE(app.Frame()->DocumentCount(), 2);
        // The splash may be gone already, in which case Current gives null. One still up is closed
        // so that it does not reach into the next test.
        if (CSplashWindow* splash = CSplashWindow::Current())
            splash->close();
        app.Frame()->close();
    }

    void aMessageWhileTheSplashIsUpIsNotHiddenBehindIt() {
        // The QPointer turns null when the splash object is deleted, so the wait below is for its
        // end and not just for its hiding.
        QPointer<CSplashWindow> splash(CSplashWindow::Show(nullptr, CSplashWindow::kAboutMilliseconds));
        QVERIFY(splash->isVisible());
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Invenario"), QStringLiteral("A question"));
        box.setWindowModality(Qt::ApplicationModal);
        // show is used and not exec, so the test keeps control while the modal box is up and can
        // watch the splash.
        box.show();
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 2000);  // long before the splash's own time is up
        box.close();
    }

    void aDamagedPasswordKeyAndAFailedSettingsSaveAreTold() {
        {
            CInvenarioApp first(nullptr, nullptr);
            QVERIFY(first.InitInstance({}));
            // A password in the settings makes the exit store something that needs the key. The
            // key file must exist after this block, which the removal below checks.
            first.Core().Settings().ProxyPwd = "secret";
            first.Frame()->close();
        }
        const QString key = m_home.filePath("config/Tallowby/Invenario.key");
        QVERIFY(QFile::remove(key));
        // A folder can be found under the key's path but not read as a file, which makes the start
        // report 60016.
        QVERIFY(QDir().mkpath(key));  // a folder where the key was
        CRecordingUi ui;
        CInvenarioApp app(nullptr, &ui);
        QVERIFY(app.InitInstance({}));
        QCOMPARE(ui.messages.size(), std::size_t{1});
        QCOMPARE(ui.messages[0].id, 60016);
        // The settings file cannot be replaced (a folder took its place): the exit says so.
        QVERIFY(QFile::remove(m_settings));
        QVERIFY(QDir().mkpath(m_settings));
        app.Frame()->close();
        // Only the last message is looked at, since the one from the start is still in the list.
        QCOMPARE(ui.messages.back().id, 60017);
        // The folders must be removed here: init uses QFile::remove, which does not delete a
        // folder, and the later tests share the same home.
        QDir(m_settings).removeRecursively();
        QDir(key).removeRecursively();
    }

    void theUpdateCheckInTestModeReadsTheFileBesideTheProgram() {
        // The start-up check (first start) and the command both find a newer release.
        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/version7_en.xml");
        // Removes the file even when a check fails and leaves the function early, so that no later
        // run finds it. After the removal further down it has nothing left to do.
        const auto removeFile = qScopeGuard([&] { QFile::remove(file); });
        std::ofstream(file.toStdString())
            << "<INVENARIO><MsgType>UPDATE</MsgType><MsgID>t1</MsgID><Download>https://maker.example/</Download>"
               "<Title>Invenario 7.2</Title><Message>Faster</Message><Version>7.2.0</Version></INVENARIO>\n";
        CRecordingUi ui;
        CInvenarioApp app(nullptr, &ui);
        QVERIFY(app.InitInstance({QStringLiteral("--test")}));
        // The check made at the start is waited for. The one made by the command is complete when
        // ExecuteCommand returns, so it is compared without a wait.
        QTRY_COMPARE(ui.tasks.size(), std::size_t{1});
        QVERIFY(QString::fromStdString(ui.tasks[0].mainText).startsWith(QStringLiteral("Invenario 7.2\n")));
        QVERIFY(app.Frame()->ExecuteCommand(CommandId::CheckUpdates));
        QCOMPARE(ui.tasks.size(), std::size_t{2});
        QFile::remove(file);
        // The same command with the file gone: no task dialog but a message, so a check the user
        // asked for does not end in silence.
        QVERIFY(app.Frame()->ExecuteCommand(CommandId::CheckUpdates));
        QCOMPARE(ui.messages.back().id, 145);  // no file: said
        app.Frame()->close();
    }

    // Help and the web site open the help page shipped with the program until real addresses
    // are set: no placeholder address is ever opened.
    // The manual built beside the program (here the build tree's) until a help address is set;
    // F1 in a dialog opens it at that dialog's section; the Website entry shows only with its
    // address.
    void helpOpensTheManualUntilAnAddressIsSet() {
        CRecordingUi ui;
        CInvenarioApp app(nullptr, &ui);
        QVERIFY(app.InitInstance({QStringLiteral("--test")}));
        QVERIFY(!app.Frame()->Actions().Action(CommandId::WebSite)->isVisible());
        // Even with this address stored, the Website command in the loop below opens the local
        // manual.
        app.Core().Settings().WebSiteAddress = "https://invenario.example/";  // stored by an older build
        for (const int command : {CommandId::OnlineHelp, CommandId::WebSite}) {
            QVERIFY(app.Frame()->ExecuteCommand(command));
            // A stored target is parsed as a URL, and isLocalFile accepts it only with the file
            // scheme. The manual must have been built, as its existence is checked too.
            const QUrl opened(QString::fromStdString(ui.opened.back()));
            QVERIFY2(opened.isLocalFile() && opened.toLocalFile().endsWith(QStringLiteral("/manual/index.html")),
                     ui.opened.back().c_str());
            QVERIFY(QFile::exists(opened.toLocalFile()));
        }
        bool sheetOpen = false;
        WhenModalOpens(QStringLiteral("PreferencesSheet"), [&](QDialog* sheet) {
            sheetOpen = true;
            // The key goes to the widget with the focus, as it would from the keyboard. Without a
            // focused widget the sheet itself receives it.
            QTest::keyClick(sheet->focusWidget() ? sheet->focusWidget() : sheet, Qt::Key_F1);
            // Closing the sheet lets ExecuteCommand return. The flag sheetOpen then proves that
            // the handler ran, as its checks would be skipped unnoticed otherwise.
            sheet->reject();
        });
        QVERIFY(app.Frame()->ExecuteCommand(CommandId::Preferences));
        QVERIFY(sheetOpen);
        QVERIFY2(QString::fromStdString(ui.opened.back()).endsWith(QStringLiteral("/manual/at/preferences.html")),
                 ui.opened.back().c_str());
        app.Core().Settings().HelpAddress = "https://docs.collectors.org/invenario/";
        QVERIFY(app.Frame()->ExecuteCommand(CommandId::OnlineHelp));
        // An address set by the user is opened as it stands and replaces the manual.
        QCOMPARE(ui.opened.back(), std::string("https://docs.collectors.org/invenario/"));
        app.Frame()->close();
    }

    // Preferences' filter list: each row with its filter's image; one click selects a row, a
    // double click or Enter opens that filter's settings.
    void preferencesFilterRowsOpenByDoubleClickOrEnter() {
        CRecordingUi ui;
        CInvenarioApp app(nullptr, &ui);
        QVERIFY(app.InitInstance({}));
        bool sheetOpen = false;
        WhenModalOpens(QStringLiteral("PreferencesSheet"), [&](QDialog* sheet) {
            sheetOpen = true;
            auto* tabs = sheet->findChild<QTabWidget*>();
            // The page at index 3 is the import and export page, which holds the filter list. It
            // has to be current before its rows can be clicked.
            tabs->setCurrentIndex(3);
            auto* list = sheet->findChild<QTreeWidget*>(QStringLiteral("FilterList"));
            QVERIFY(list && list->isVisible());
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                QVERIFY2(!list->topLevelItem(i)->icon(0).isNull(), qPrintable(list->topLevelItem(i)->text(0)));
            // Measured once and used for both the single and the double click, so both hit the
            // same row.
            const QRect second = list->visualItemRect(list->topLevelItem(1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
            QCOMPARE(list->currentItem(), list->topLevelItem(1));
            // Checked between the two clicks: the single click has only moved the selection, and
            // no filter was opened by it.
            QVERIFY(ui.filterSettings.empty());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
            QCOMPARE(ui.filterSettings, std::vector<int>{2});
            // Moves from the second row to the third, so Enter opens filter 3 and the record
            // becomes 2, 3.
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
            QCOMPARE(ui.filterSettings, (std::vector<int>{2, 3}));
            QVERIFY(sheet->isVisible());  // Enter opened the filter, it did not close the sheet
            sheet->reject();
        });
        QVERIFY(app.Frame()->ExecuteCommand(CommandId::Preferences));
        QVERIFY(sheetOpen);
        app.Frame()->close();
    }

    // Print Setup chooses the printer for the whole program: it is there with no catalogue open,
    // and its button does not promise to print.
    void printSetupNeedsNoCatalogue() {
        CRecordingUi ui;
        CInvenarioApp app(nullptr, &ui);
        QVERIFY(app.InitInstance({}));
        QCOMPARE(app.Frame()->DocumentCount(), 0);
        QVERIFY(app.Frame()->CommandState(CommandId::FilePrintSetup).enabled);
        QVERIFY(!app.Frame()->CommandState(CommandId::FilePrint).enabled);
        QString label;
        WhenModalOpens(QStringLiteral("PrintSetup"), [&](QDialog* dialog) {
            // The dialog's button may still read &Print when the handler gets it, so the test
            // waits for the new text and only then takes the label to compare.
            QTRY_VERIFY(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text() != QStringLiteral("&Print"));
            label = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text();
            dialog->reject();
        });
        QVERIFY(app.Frame()->ExecuteCommand(CommandId::FilePrintSetup));
        QCOMPARE(label, QStringLiteral("OK"));
        app.Frame()->close();
    }

    void noAutoReopensNothingAndPersists() {
        const QString a = Catalogue("a.invx", "A");
        {
            // The first run leaves a.invx in the list of files to reopen and the update counter at
            // 10. Without that list, the second run would open nothing even without the switch.
            CInvenarioApp first(nullptr, nullptr);
            QVERIFY(first.InitInstance({a}));
            first.Frame()->close();
        }
        CRecordingUi ui;
        {
            CInvenarioApp second(nullptr, &ui);
            QVERIFY(second.InitInstance({QStringLiteral("-noauto")}));
            QCOMPARE(second.Frame()->DocumentCount(), 0);
            QVERIFY(!second.UpdateCheckDue());  // 10 counted down to 9
            second.Frame()->close();
        }
        CSettingsStore store = Store();
        // The switch is stored as a setting and so holds for later starts too. The list is empty
        // because no document was open when the second run closed.
        QCOMPARE(store.GetInt("Settings", "AutoOpenDocs", -1), 0);
        QCOMPARE(store.GetInt("Open File List", "Count", -1), 0);
        QCOMPARE(store.GetInt("Settings", "CheckVersion", 0), 9);
    }

    void aCommandLineFileThatCannotBeReadEndsTheProgram() {
        CRecordingUi ui;
        CInvenarioApp app(nullptr, &ui);
        // A file named on the command line has to open, or InitInstance returns false. A missing
        // entry of the reopen list is only reported and the start goes on.
        QVERIFY(!app.InitInstance({m_home.filePath("nowhere.invx")}));
        QCOMPARE(ui.messages.size(), std::size_t{1});
        QCOMPARE(app.Frame()->DocumentCount(), 0);
    }

    void newSaveAndTheSaveQuestion() {
        CRecordingUi ui;
        CInvenarioApp app(nullptr, &ui);
        QVERIFY(app.InitInstance({}));
        CMainFrame* frame = app.Frame();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        QVERIFY(!frame->CommandState(CommandId::FileSave).enabled);  // no document: nothing to save
        // Registered before the key press, because Ctrl+N opens the sheet modally and the key
        // press does not return until it is closed.
        WhenDialogOpens([](QDialog* sheet) { sheet->reject(); });
        QTest::keyClick(frame, Qt::Key_N, Qt::ControlModifier);  // the accelerator reaches the application
        QCOMPARE(frame->DocumentCount(), 0);  // the properties sheet was cancelled: no document
        // The sheet has taken the activation away, so the main window is activated again or the
        // second Ctrl+N would not reach its shortcut.
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        WhenDialogOpens([](QDialog* sheet) {
            QCOMPARE(sheet->windowTitle(), QStringLiteral("New Invenario Document"));
            sheet->findChild<QLineEdit*>(QStringLiteral("CurrencyEdit"))->setText(QStringLiteral("EUR"));
            PressOkToClose(sheet);
        });
        QTest::keyClick(frame, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(frame->DocumentCount(), 1);
        QVERIFY(frame->CommandState(CommandId::FileSave).enabled);
        // The [*] is Qt's place for the mark of a modified window. windowTitle returns it as
        // written, so it is part of the text compared.
        QCOMPARE(frame->windowTitle(),
                 QString::fromStdString(frame->Document(0)->Properties().title) + QStringLiteral("[*] - Invenario"));
        QVERIFY(frame->windowTitle().contains(QStringLiteral("'s Invenario")));

        frame->Document(0)->SetModifiedFlag();
        ui.answer = CUiPort::EAnswer::Cancel;
        QVERIFY(!frame->close());  // Cancel keeps the window and the document
        QCOMPARE(ui.messages.back().id, 60001);
        QCOMPARE(frame->DocumentCount(), 1);

        ui.answer = CUiPort::EAnswer::Yes;
        // The document has never been saved and has no path, so Yes leads to the question for a
        // file name, answered with this value.
        ui.saveAs = m_home.filePath("new.invx").toStdString();
        QVERIFY(frame->close());  // Yes saves under the chosen name, then the window goes
        QVERIFY(QFileInfo::exists(m_home.filePath("new.invx")));
        // A document saved during the close still enters the list of files to reopen, under its
        // new name.
        QCOMPARE(QString::fromStdString(Store().GetString("Open File List", "Open0", "")),
                 m_home.filePath("new.invx"));
    }

    void restoresDefaultsAfterAskingAndHasItsPanes() {
        CRecordingUi ui;
        CInvenarioApp app(nullptr, &ui);
        QVERIFY(app.InitInstance({}));
        // A value other than the default of 10, so the test can tell kept settings from restored
        // ones: No leaves 30, Yes brings back 10.
        app.Core().Settings().LendDaysDelay = 30;
        ui.answer = CUiPort::EAnswer::No;
        app.Frame()->RestoreDefaultSettings();
        QCOMPARE(app.Core().Settings().LendDaysDelay, 30);
        ui.answer = CUiPort::EAnswer::Yes;
        app.Frame()->RestoreDefaultSettings();
        QCOMPARE(app.Core().Settings().LendDaysDelay, 10);
        QCOMPARE(ui.messages.back().id, 261);
        QVERIFY(app.Frame()->findChild<QWidget*>(QStringLiteral("ApplicationLogoPane")));
        QCOMPARE(app.Frame()->PreviewPane()->windowTitle(), QStringLiteral("Preview"));
        QVERIFY(!app.CheckDayChange());  // same day
        app.Frame()->close();
    }

    void importsPicturesIntoTheDocumentsFolder() {
        CRecordingUi ui;
        CInvenarioApp app(nullptr, &ui);
        QVERIFY(app.InitInstance({Catalogue("a.invx", "A")}));
        // The sources lie in a folder below the pictures folder. A p8.png directly in the home can
        // therefore only come from the import, as Catalogue names the home as pictures folder.
        QDir(m_home.path()).mkpath(QStringLiteral("chosen"));
        for (int i = 0; i < 9; ++i) {
            const QString path = m_home.filePath(QStringLiteral("chosen/p%1.png").arg(i));
            // The content is no real picture. The test looks only at the copied files and their
            // number.
            std::ofstream(path.toStdString()) << "png";
            ui.files.push_back(path.toStdString());
        }
        QVERIFY(app.Frame()->ExecuteCommand(CommandId::ImportPictures));
        // The files are numbered from 0 to 8, so p8.png is the last of the nine and shows that the
        // import reached the end of the list.
        QVERIFY(QFileInfo::exists(m_home.filePath("p8.png")));
        QCOMPARE(ui.messages.back().id, 772);
        QVERIFY(QString::fromStdString(ui.messages.back().text).contains(QStringLiteral("9 files")));
        // The pane still exists after the import but must be hidden again.
        QVERIFY(app.Frame()->findChild<QWidget*>(QStringLiteral("ProgressBarPane"))->isHidden());
        app.Frame()->close();
    }

    void preferencesAreBoundStoredAndCancelledAsAWhole() {
        const QString config = m_home.filePath(QStringLiteral("cfg"));
        {
            CRecordingUi ui;
            CInvenarioApp app(nullptr, &ui);
            QVERIFY(app.InitInstance({}));
            bool edited = false;
            WhenModalOpens(QStringLiteral("PreferencesSheet"), [&](QDialog* sheet) {
                auto* tabs = sheet->findChild<QTabWidget*>();
                QCOMPARE(tabs->currentIndex(), 0);
                // The sheet fits the screen with OK in sight; a long page scrolls.
                const QRect screen = sheet->screen()->availableGeometry();
                QVERIFY2(sheet->height() <= screen.height(),
                         qPrintable(QStringLiteral("%1 high on %2").arg(sheet->height()).arg(screen.height())));
                QWidget* ok = sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
                // The button's position is mapped into the sheet's coordinates, so its whole
                // rectangle is tested and not only its top left corner.
                QVERIFY(sheet->rect().contains(QRect(ok->mapTo(sheet, QPoint(0, 0)), ok->size())));
                // Every page opens with a click on its tab.
                const char* pages[] = {"PrefMain", "PrefLending", "PrefConnectivity", "PrefImportExport"};
                // Goes from the last page to the first. The sheet opens on page 0, so each click
                // has to change the page, and the loop ends on the page that holds the folder
                // edited next.
                for (int i = 3; i >= 0; --i) {
                    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
                    QCOMPARE(tabs->currentWidget()->objectName(), QLatin1String(pages[i]));
                }
                auto* folder = sheet->findChild<QLineEdit*>(QStringLiteral("PathConfigFiles"));
                // Selects the present text so that the typing replaces it instead of adding to it.
                folder->selectAll();
                QTest::keyClicks(folder, config);  // without the final "/"
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
                auto* server = sheet->findChild<QLineEdit*>(QStringLiteral("SmtpServer"));
                QTest::keyClicks(server, QStringLiteral("mail.example.org"));
                auto* password = sheet->findChild<QLineEdit*>(QStringLiteral("SmtpPwd"));
                QCOMPARE(password->echoMode(), QLineEdit::Password);
                QTest::keyClicks(password, QStringLiteral("s3cret"));
                // The update folder and the network's bounds can be set here, where messages send the user.
                auto* update = sheet->findChild<QLineEdit*>(QStringLiteral("UpdateAddress"));
                QVERIFY(update && update->isVisibleTo(sheet));
                QTest::keyClicks(update, QStringLiteral("https://updates.collectors.org/invenario/"));
                auto* longest = sheet->findChild<QSpinBox*>(QStringLiteral("NetTransferTimeout"));
                QVERIFY(longest);
                longest->selectAll();
                QTest::keyClicks(longest, QStringLiteral("300"));
                QVERIFY(sheet->findChild<QSpinBox*>(QStringLiteral("NetConnectTimeout")));
                QVERIFY(sheet->findChild<QSpinBox*>(QStringLiteral("NetStallTimeout")));
                auto* automatic = sheet->findChild<QCheckBox*>(QStringLiteral("LateRemindersAuto"));
                // Clicks near the left edge, where the box itself is drawn. The widget can be
                // wider than its text, and a click in the middle could then miss.
                QTest::mouseClick(automatic, Qt::LeftButton, {}, QPoint(8, automatic->height() / 2));
                edited = true;
                PressOkToClose(sheet);
            });
            QVERIFY(app.Frame()->ExecuteCommand(CommandId::Preferences));
            QVERIFY(edited);
            app.Frame()->close();  // the settings are stored at exit
        }
        const CSettingsStore store = Store();
        // The folder was typed without its final slash and is stored with one.
        QCOMPARE(store.GetString("Settings", "PathConfigFiles", ""), (config + QLatin1Char('/')).toStdString());
        QCOMPARE(store.GetString("Application", "SmtpServer", ""), std::string("mail.example.org"));
        QCOMPARE(store.GetString("Application", "UpdateAddress", ""), std::string("https://updates.collectors.org/invenario/"));
        QCOMPARE(store.GetInt("Application", "NetTransferTimeout", 0), 300);
        // rfind with position 0 finds the text only at the very start, so this tests the prefix of
        // the stored value.
        QVERIFY(store.GetString("Application", "SmtpPwd", "").rfind("protected:", 0) == 0);  // never in clear text
        QCOMPARE(store.GetInt("Application", "LateRemindersAuto", 0), 1);

        // The next run shows them, opens on the page shown last, and Cancel changes nothing.
        CRecordingUi ui;
        CInvenarioApp app(nullptr, &ui);
        QVERIFY(app.InitInstance({}));
        // Both rounds end with reject. The flag only tells the first opening, expected on page 0,
        // from the second, expected on page 1 where the first round left the sheet.
        for (const bool cancel : {false, true}) {
            WhenModalOpens(QStringLiteral("PreferencesSheet"), [&](QDialog* sheet) {
                auto* tabs = sheet->findChild<QTabWidget*>();
                QCOMPARE(tabs->currentIndex(), cancel ? 1 : 0);  // Main at a new start, then the page shown last
                QCOMPARE(sheet->findChild<QLineEdit*>(QStringLiteral("SmtpServer"))->text(),
                         QStringLiteral("mail.example.org"));
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
                auto* days = sheet->findChild<QSpinBox*>(QStringLiteral("LendDaysDelay"));
                days->selectAll();
                // Typed in both rounds and rejected in both, so the stored value at the end must
                // still be 10 and not 21.
                QTest::keyClicks(days, QStringLiteral("21"));
                sheet->reject();
            });
            QVERIFY(app.Frame()->ExecuteCommand(CommandId::Preferences));
        }
        // A closed sheet must not stay behind as a hidden child of the window, where it could be
        // found in place of the next one.
        QCOMPARE(app.Frame()->findChild<QDialog*>(QStringLiteral("PreferencesSheet")), nullptr);
        app.Frame()->close();
        QCOMPARE(Store().GetInt("Lending", "LendDaysDelay", 0), 10);
    }

    void legacyShowsItsMessageAndEnds() {
        CRecordingUi ui;
        CInvenarioApp app(nullptr, &ui);
        // With this switch the start ends with false after one message, and no main window has to
        // be closed here.
        QVERIFY(!app.InitInstance({QStringLiteral("-legacy")}));
        QCOMPARE(ui.messages.size(), std::size_t{1});
        QCOMPARE(ui.messages[0].id, 169);
    }
};

QTEST_MAIN(CInvenarioAppTest)
#include "InvenarioAppTest.moc"
