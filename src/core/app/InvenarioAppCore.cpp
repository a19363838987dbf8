/*
 * Carries the settings through a run: defaults first, stored values laid over them, everything
 * written back at exit. These steps share one in-memory store, and the values written into it
 * reach the disk when SaveAtExit saves it. ComputeRuntimeValues has to run before PrepareSettings,
 * because the defaults take the configuration folder from it.
 */
#include "app/InvenarioAppCore.h"

#include "base/StringTable.h"

#include "base/Platform.h"

// The file names are appended as they are, so settingsFolder must end with "/". The platform is
// kept by reference and must outlive this object.
CInvenarioAppCore::CInvenarioAppCore(const CPlatform& platform, const std::string& settingsFolder)
    : m_platform(platform),
      m_store(settingsFolder + "Invenario.ini"),
      m_protector(settingsFolder + "Invenario.key") {}

void CInvenarioAppCore::ComputeRuntimeValues() {
    m_runtime.Compute(m_platform);
}

void CInvenarioAppCore::SetDefaultSettings() {
    m_settings.SetDefaultSettings(m_runtime.configFolderDefault,
                                  m_commandLine.m_bNoLoad ? nullptr : &m_store);
}

void CInvenarioAppCore::PrepareSettings(const CMyCommandLineInfo& commandLine) {
    m_commandLine = commandLine;
    if (commandLine.m_bCleanup)
        m_store.Remove();
    // The replacement store keeps the path, so SaveAtExit still writes to the same file.
    if (!commandLine.m_bNoLoad && !m_store.Load()) {
        // An unreadable store: the run goes on with the defaults and does not read it again.
        m_store = CSettingsStore(m_store.Path());
    }
    SetDefaultSettings();
}

void CInvenarioAppCore::LoadStoredSettings() {
    if (!m_commandLine.m_bNoLoad)
        m_settings.LoadSettings(m_store, m_protector);
    if (m_commandLine.m_bNoAuto)
        m_settings.AutoOpenDocs = 0;
    // Must follow the load, or the stored values would replace the defaults again.
    if (m_commandLine.m_bRestore)
        SetDefaultSettings();
    m_runtime.testMode = m_commandLine.m_bTest;
}

void CInvenarioAppCore::WriteUpdatedRelease() {
    m_store.WriteString(SettingsSection(1), "updatedrelease", kReleaseText);
}

std::string CInvenarioAppCore::WindowLanguage(const std::string& settingsFolder, const CMyCommandLineInfo& commandLine) {
    std::string chosen;
    if (!commandLine.m_bNoLoad && !commandLine.m_bRestore && !commandLine.m_bCleanup) {
        CSettingsStore store(settingsFolder + "Invenario.ini");
        if (store.Load())
            chosen = store.GetString(SettingsSection(2), "Language", "");
    }
    return ChooseLanguage(SLanguageEnvironment::FromProcess(chosen));
}

std::vector<std::string> CInvenarioAppCore::ReopenList() const {
    if (!m_settings.AutoOpenDocs)
        return {};
    return ReadOpenFileList(m_store);
}

bool CInvenarioAppCore::CountDownUpdateCheck() {
    bool runCheck = false;
    // A store without the value starts the count at 1.
    const int next = CountDownCheckVersion(m_store.GetInt(SettingsSection(1), "CheckVersion", 1), runCheck);
    m_store.WriteInt(SettingsSection(1), "CheckVersion", next);
    return runCheck;
}

bool CInvenarioAppCore::SaveAtExit(const std::vector<std::string>& openDocumentPaths) {
    WriteOpenFileList(m_store, openDocumentPaths, m_settings.AutoOpenDocs != 0);
    m_settings.SaveSettings(m_store, m_protector);
    return m_store.Save();
}

namespace {

std::string ConfigFile(const std::string& configFolder, int nameString) {
    std::string folder = configFolder;
    // A folder with or without its final "/" gives the same path; an empty one gives the bare file
    // name.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + LoadString(nameString);
}

}  // namespace

std::string CInvenarioAppCore::BorrowersPath() const {
    return ConfigFile(m_settings.PathConfigFiles, 329);
}

CLinks CInvenarioAppCore::Links() const {
    return CLinks(ConfigFile(m_settings.PathConfigFiles, 399));
}

SLendContext CInvenarioAppCore::LendContext() {
    // Today is asked for at each call, so a context kept past midnight holds the old date. It also
    // points into this object and must not outlive it.
    return {m_settings, m_platform.Today(), m_pendingLateReturns, &m_lendLogHealth};
}
