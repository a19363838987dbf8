#pragma once

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "base/AppRuntime.h"
#include "lending/Borrowers.h"
#include "lending/LendLog.h"
#include "links/Links.h"
#include "settings/AppSettings.h"
#include "settings/ProtectedText.h"
#include "settings/SettingsStore.h"
#include "webquery/WebQueryState.h"

class CPlatform;

// What the application object does at start and exit that is not a window: the folders and
// run-time values, the settings with their store, and the command-line options that act on
// them. The desktop program calls these steps in its start-up order; tests drive them directly.
class CInvenarioAppCore {
public:
    static constexpr const char* kReleaseText = INVENARIO_VERSION;  // the release written as updatedrelease

    // settingsFolder holds Invenario.ini and the key file of protected values.
    CInvenarioAppCore(const CPlatform& platform, const std::string& settingsFolder);

    const CPlatform& Platform() const { return m_platform; }
    CAppSettings& Settings() { return m_settings; }
    const CAppSettings& Settings() const { return m_settings; }
    CAppRuntime& Runtime() { return m_runtime; }
    const CAppRuntime& Runtime() const { return m_runtime; }
    CSettingsStore& Store() { return m_store; }
    const CMyCommandLineInfo& CommandLine() const { return m_commandLine; }
    // The borrowers list (People.xml in the configuration folder) and the late returns that the
    // next late-return notice announces.
    CBorrowers& Borrowers() { return m_borrowers; }
    std::string BorrowersPath() const;
    // The links of items, in the configuration folder's Website.ini.
    CLinks Links() const;
    std::string& PendingLateReturns() { return m_pendingLateReturns; }
    SLendLogHealth& LendLogHealth() { return m_lendLogHealth; }
    // What lend and return need: the settings, today, the pending late returns.
    SLendContext LendContext();
    // The run-time state of the website queries (the site chosen last, the verbose flags).
    SWebQueryState& WebQuery() { return m_webQuery; }
    // The key file that protects the proxy password.
    const std::string& ProtectedTextKeyPath() const { return m_protector.KeyPath(); }

    // The run-time values (folders, today, names, locale facts).
    void ComputeRuntimeValues();

    // The settings part of start-up comes in two steps, with the file named on the command line
    // opened between them. First: "cleanup" deletes the store, then the defaults are set.
    void PrepareSettings(const CMyCommandLineInfo& commandLine);
    // Then: unless "noload" the stored values are read; "noauto" clears AutoOpenDocs; "restore"
    // sets the defaults again; "test" sets test mode. A store that cannot be read leaves the
    // defaults.
    void LoadStoredSettings();
    // Both steps at once, for callers that open no file in between.
    void StartSettings(const CMyCommandLineInfo& commandLine) {
        PrepareSettings(commandLine);
        LoadStoredSettings();
    }

    // Restores every setting to its default (the command "Restore default settings").
    void SetDefaultSettings();

    // Writes updatedrelease as "7.1.0".
    void WriteUpdatedRelease();

    // The language of a run's window, chosen before anything else so that the settings'
    // defaults made of words (the lend log's formats, the print footer) are in it too: the
    // Language setting stored in the folder (unless the command line cleans the settings up,
    // leaves them unread or restores them), else the desktop's.
    static std::string WindowLanguage(const std::string& settingsFolder, const CMyCommandLineInfo& commandLine);

    // The documents to reopen: none when AutoOpenDocs is off.
    std::vector<std::string> ReopenList() const;

    // Counts CheckVersion down; true when the update check runs now.
    bool CountDownUpdateCheck();

    // Exit: the open-file list from the paths of the open documents, every setting, then the
    // store is written. False when the store could not be written.
    bool SaveAtExit(const std::vector<std::string>& openDocumentPaths);

private:
    const CPlatform& m_platform;
    CSettingsStore m_store;
    CProtectedText m_protector;
    CAppSettings m_settings;
    SWebQueryState m_webQuery;
    CAppRuntime m_runtime;
    CMyCommandLineInfo m_commandLine;
    CBorrowers m_borrowers;
    std::string m_pendingLateReturns;
    SLendLogHealth m_lendLogHealth;
};
