#include "app/InvenarioApp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStatusBar>

#include "app/ManualPages.h"
#include "app/PreferencesSheet.h"
#include "app/WindowLanguage.h"
#include "base/ShippedFiles.h"
#include "base/StringTable.h"
#include "commands/CommandActions.h"
#include "commands/CommandIds.h"
#include "frame/SplashWindow.h"
#include "mail/AutoReminders.h"
#include "mail/SmtpSender.h"
#include "net/UpdateCheck.h"
#include "print/PrintCommands.h"
#include "settings/AppSettings.h"
#include "text/TextHelpers.h"
#include "view/ReportSampleView.h"

namespace C = CommandId;

namespace {

// F1 while a dialog is open opens the manual at the section about it; in the main window the
// key is the Online help command's.
class CHelpKey : public QObject {
public:
    explicit CHelpKey(std::function<void(std::string_view)> open) : m_open(std::move(open)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
            static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return QObject::eventFilter(watched, event);
        m_open(ManualSectionOf(dialog->objectName().toStdString()));
        return true;
    }

private:
    std::function<void(std::string_view)> m_open;
};

}  // namespace

CInvenarioApp::CInvenarioApp(const CPlatform* platform, CUiPort* ui)
    : CInvenarioApp(SOptions{platform, ui, false}) {}

CInvenarioApp::CInvenarioApp(const SOptions& options)
    : m_platform(options.platform ? *options.platform : m_linux),
      m_ui(options.ui),
      m_splash(options.splash) {}

CInvenarioApp::~CInvenarioApp() = default;

bool CInvenarioApp::InitInstance(const QStringList& arguments) {
    CMyCommandLineInfo commandLine;
    for (const QString& argument : arguments) commandLine.ParseParam(argument.toStdString());
    // The language comes before the first text, the settings' defaults included.
    ApplyWindowLanguage(CInvenarioAppCore::WindowLanguage(m_platform.SettingsFolder(), commandLine));
    m_core = std::make_unique<CInvenarioAppCore>(m_platform, m_platform.SettingsFolder());
    m_core->ComputeRuntimeValues();

    // The splash shows while the window is built and the settings, borrowers and documents are
    // read; the window comes up once they are, after a second of the splash at least.
    QElapsedTimer splashShown;
    splashShown.start();
    if (m_splash) {
        // Timed once the window shows: a long load never leaves the screen with neither.
        CSplashWindow::Show(nullptr, CSplashWindow::kUntilTimed);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // painted before the work starts
    }
    m_frame = std::make_unique<CMainFrame>(*m_core, m_ui);
    CreateCommands();
    m_frame->SetApplicationCommands(&m_commands);
    m_core->PrepareSettings(commandLine);
    // A file named on the command line opens first; when it cannot be opened the program ends.
    if (!commandLine.m_strFileName.empty() &&
        !m_frame->OpenDocument(QString::fromStdString(commandLine.m_strFileName)))
        return false;
    m_core->LoadStoredSettings();
    ShowWebSiteEntry();
    InstallShippedFiles(m_core->Runtime().configFolderDefault);
    // The website descriptions are read from the configuration folder the user chose.
    if (WithSlash(m_core->Settings().PathConfigFiles) != m_core->Runtime().configFolderDefault)
        InstallShippedFiles(WithSlash(m_core->Settings().PathConfigFiles));
    if (!m_core->Settings().undecryptable.empty())
        m_frame->Ui().Message(60016, {m_core->ProtectedTextKeyPath()}, CUiPort::EButtons::Ok,
                              CUiPort::EIcon::Warning);
    m_core->Borrowers().Load(m_core->BorrowersPath());
    if (commandLine.m_bLegacy) {
        m_frame->Ui().Message(169, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Information);
        m_frame->close();
        return false;
    }

    m_frame->RestoreLayout(m_core->Store());
    m_frame->SetCloseHandler([this] { SaveAtExit(); });
    for (const std::string& path : m_core->ReopenList())
        m_frame->OpenDocument(QString::fromStdString(path));  // a failing one says why; the others go on
    while (m_splash && splashShown.elapsed() < 1000 && CSplashWindow::Current())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    m_frame->show();
    if (CSplashWindow* splash = CSplashWindow::Current()) {
        splash->raise();  // the splash stays in front of the window it announced
        splash->DismissAfter(CSplashWindow::kStartupMilliseconds - static_cast<int>(splashShown.elapsed()));
    }

    // Unsaved work a program left behind (a crash, a kill, a power cut) is offered once the
    // window is up, after the documents of the command line and the reopen list, whose places
    // the recovered ones take.
    QTimer::singleShot(0, m_frame.get(), [this] {
        m_frame->OfferRecovery();
        m_frame->OfferKeptCodes();
    });

    m_core->WriteUpdatedRelease();
    m_updateCheckDue = m_core->CountDownUpdateCheck();
    if (m_updateCheckDue)  // once the window is up; silent unless there is news or a failure
        QTimer::singleShot(0, m_frame.get(), [this] { CheckForUpdates(false); });
    QTimer::singleShot(0, m_frame.get(), [this] { SendAutomaticReminders(); });
    m_dayTimer = new QTimer(m_frame.get());
    QObject::connect(m_dayTimer, &QTimer::timeout, m_frame.get(), [this] { CheckDayChange(); });
    m_dayTimer->start(60 * 1000);
    return true;
}

void CInvenarioApp::CreateCommands() {
    CMainFrame* frame = m_frame.get();
    m_commands.Add(C::FileNew, [frame](int) { frame->NewDocument(); });
    m_commands.Add(C::FileOpen, [this](int) { OpenFileCommand(); });
    m_commands.Add(C::AppAbout,
                   [frame](int) { CSplashWindow::Show(frame, CSplashWindow::kAboutMilliseconds); });
    m_commands.Add(C::CheckUpdates, [this](int) { CheckForUpdates(true); });
    m_commands.Add(C::FilePrintSetup, [frame](int) { ShowPrintSetup(frame); });
    m_commands.Add(C::WebSite, [this](int) { OpenAddressOrHelp(m_core->Settings().WebSiteAddress); });
    m_commands.Add(C::OnlineHelp, [this](int) { OpenAddressOrHelp(m_core->Settings().HelpAddress); });
    m_commands.Add(C::RestoreDefaults, [frame](int) { frame->RestoreDefaultSettings(); });
    m_commands.Add(C::OpenLendLog, [this](int) { OpenLendLog(); });
    m_commands.Add(C::Preferences, [this](int) {
        if (EditPreferences(m_frame.get(), *m_core, m_frame->Ui()).coloursChanged)
            for (CReportSampleView* view : m_frame->findChildren<CReportSampleView*>())
                view->Refresh();  // new lend colours
        ShowWebSiteEntry();
    });
    m_helpKey = std::make_unique<CHelpKey>(
        [this](std::string_view section) { OpenAddressOrHelp(m_core->Settings().HelpAddress, section); });
    qApp->installEventFilter(m_helpKey.get());
}

void CInvenarioApp::ShowWebSiteEntry() {
    m_frame->Actions()
        .Action(C::WebSite)
        ->setVisible(!IsPlaceholderAddress(m_core->Settings().WebSiteAddress));
}

void CInvenarioApp::OpenFileCommand() {
    if (auto path = m_frame->Ui().ChooseFileToOpen(QObject::tr("Open").toStdString(), LoadString(60004),
                                                   m_core->Settings().PathConfigFiles))
        m_frame->OpenDocument(QString::fromStdString(*path));
}

void CInvenarioApp::OpenAddressOrHelp(const std::string& address, std::string_view section) {
    if (!IsPlaceholderAddress(address)) {
        m_frame->Ui().OpenWithDefaultProgram(address);
        return;
    }
    const std::string manual = FindManualPage(QCoreApplication::applicationDirPath().toStdString());
    if (!manual.empty()) {
        m_frame->Ui().OpenWithDefaultProgram(ManualAddress(manual, section));
        return;
    }
    const std::string folder = m_core->Runtime().configFolderDefault;
    InstallShippedFiles(folder);  // put back when it was removed
    m_frame->Ui().OpenWithDefaultProgram(WithSlash(folder) + kHelpPageName);
}

void CInvenarioApp::OpenLendLog() {
    const std::string& path = m_core->Settings().EventLogFile;
    if (path.empty() || !QFileInfo::exists(QString::fromStdString(path)) ||
        !m_frame->Ui().OpenWithDefaultProgram(path))
        m_frame->Ui().Message(331, {path}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
}

bool CInvenarioApp::CheckDayChange() {
    if (!m_core->Runtime().RefreshToday(m_platform))
        return false;
    // A new day: every open document's lend states again, and the report when anything is due.
    m_frame->update();
    m_frame->ShowLendingReport(true, false);
    SendAutomaticReminders();
    return true;
}

int CInvenarioApp::SendAutomaticReminders() {
    const CAppSettings& settings = m_core->Settings();
    const SSmtpSettings smtp = SSmtpSettings::FromSettings(settings);
    if (!settings.LateRemindersAuto || !smtp.IsSet())
        return 0;
    const std::string log = m_core->Runtime().configFolderDefault + kReminderLogName;
    int sent = 0;
    std::vector<std::string> reminded;
    std::string failures;
    for (int i = 0; i < m_frame->DocumentCount(); ++i) {
        const CInvenarioDoc& doc = *m_frame->Document(i);
        if (doc.PathName().empty())
            continue;  // a new document that was never saved has no loans to remind yet
        const SAutoReminderReport report =
            ::SendAutomaticReminders(doc, doc.PathName(), settings, m_core->Borrowers(), log, smtp,
                                     m_core->Platform().Today(), false, m_frame->Ui());
        sent += report.sent;
        reminded.insert(reminded.end(), report.reminded.begin(), report.reminded.end());
        for (const std::string& problem : report.problems) failures += problem + "\n";
    }
    if (sent > 0) {
        m_frame->statusBar()->showMessage(QObject::tr("%n late reminder(s) sent", nullptr, sent), 15000);
        m_frame->ShowRemindersNotice(reminded);
    }
    if (!failures.empty())
        m_frame->Ui().Message(60043, {failures}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
    return sent;
}

void CInvenarioApp::SaveAtExit() {
    if (m_core->Borrowers().IsModified())  // a failure is told; the old file stays
        SaveBorrowers(m_core->Borrowers(), m_core->BorrowersPath(), m_frame->Ui(), m_platform.Now());
    m_frame->SaveLayout(m_core->Store());
    if (!m_core->SaveAtExit(m_frame->DocumentPaths()))
        m_frame->Ui().Message(60017, {m_core->Store().Path()}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
}

void CInvenarioApp::CheckForUpdates(bool userStarted) {
    RunUpdateCheck(m_frame->Ui(), m_core->Settings(), m_core->Store(), m_core->Runtime().programFolder,
                   m_core->Runtime().testMode, userStarted);
}
