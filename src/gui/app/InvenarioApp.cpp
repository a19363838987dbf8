#include "app/InvenarioApp.h"

#include <QByteArray>

#include "app/AppSettings.h"

namespace {

constexpr const char* kFrameSection = "Workspace";
constexpr const char* kFrameGeometry = "MainFrameGeometry";

}  // namespace

CInvenarioApp::CInvenarioApp(const CPlatform* platform, CUiPort* ui)
    : m_platform(platform ? *platform : m_linux), m_ui(ui) {}

CInvenarioApp::~CInvenarioApp() = default;

bool CInvenarioApp::InitInstance(const QStringList& arguments) {
    m_core = std::make_unique<CInvenarioAppCore>(m_platform, m_platform.SettingsFolder());
    m_core->ComputeRuntimeValues();
    CMyCommandLineInfo commandLine;
    for (const QString& argument : arguments) commandLine.ParseParam(argument.toStdString());

    m_frame = std::make_unique<CMainFrame>(*m_core, m_ui);
    m_core->PrepareSettings(commandLine);
    // A file named on the command line opens first; when it cannot be opened the program ends.
    if (!commandLine.m_strFileName.empty() &&
        !m_frame->OpenDocument(QString::fromStdString(commandLine.m_strFileName)))
        return false;
    m_core->LoadStoredSettings();
    if (commandLine.m_bLegacy) {
        m_frame->Ui().Message(169, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Information);
        m_frame->close();
        return false;
    }

    const std::string geometry = m_core->Store().GetString(kFrameSection, kFrameGeometry, "");
    if (!geometry.empty())
        m_frame->restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(geometry)));
    m_frame->SetCloseHandler([this] { SaveAtExit(); });
    m_frame->show();

    m_core->WriteUpdatedRelease();
    for (const std::string& path : m_core->ReopenList())
        m_frame->OpenDocument(QString::fromStdString(path));  // a failing one says why; the others go on
    m_updateCheckDue = m_core->CountDownUpdateCheck();
    m_dayTimer = new QTimer(m_frame.get());
    QObject::connect(m_dayTimer, &QTimer::timeout, m_frame.get(), [this] { CheckDayChange(); });
    m_dayTimer->start(60 * 1000);
    return true;
}

bool CInvenarioApp::CheckDayChange() {
    if (!m_core->Runtime().RefreshToday(m_platform))
        return false;
    m_frame->update();
    return true;
}

void CInvenarioApp::SaveAtExit() {
    m_core->Store().WriteString(kFrameSection, kFrameGeometry,
                                m_frame->saveGeometry().toBase64().toStdString());
    m_core->SaveAtExit(m_frame->DocumentPaths());
}
