#pragma once

#include <QStringList>
#include <QTimer>
#include <memory>

#include "LinuxPlatform.h"
#include "app/InvenarioAppCore.h"
#include "commands/CommandRouter.h"
#include "frame/MainFrame.h"

// The application: start-up in the program's order, the documents of the last run reopened,
// its own commands (new, open, about, web pages, default settings), and the settings written
// back when the main window closes.
class CInvenarioApp {
public:
    struct SOptions {
        const CPlatform* platform = nullptr;  // the Linux platform when null
        CUiPort* ui = nullptr;                // the frame's Qt boxes when null
        bool splash = false;                  // the start-up splash (the desktop program shows it)
    };
    explicit CInvenarioApp(const CPlatform* platform = nullptr, CUiPort* ui = nullptr);
    explicit CInvenarioApp(const SOptions& options);
    ~CInvenarioApp();

    // Runs start-up with the program's arguments (without the program name); false ends the program.
    bool InitInstance(const QStringList& arguments);

    CInvenarioAppCore& Core() { return *m_core; }
    CMainFrame* Frame() { return m_frame.get(); }
    const CCommandMap& Commands() const { return m_commands; }

    // The update check runs at the first start and every ninth one, once the window shows.
    bool UpdateCheckDue() const { return m_updateCheckDue; }

    // The day-change check, run while the program idles: true when the date moved on (the late
    // returns are checked then, once lending is built).
    bool CheckDayChange();
    // With LateRemindersAuto on and a mail server set: the late loans of the open documents that
    // were not reminded yet get their reminder (at start and at each day change). The number sent.
    int SendAutomaticReminders();

private:
    void CreateCommands();
    void OpenFileCommand();
    // "Open Lend log": the log file with the user's program, or message 331.
    void OpenLendLog();
    // "Invenario Website" and "Online help": the address set in the options, or the user
    // manual (the help page shipped inside the program where no manual is installed) when none
    // is: no placeholder address is ever opened.
    void OpenAddressOrHelp(const std::string& address, std::string_view section = {});
    // "Invenario Website" shows only while its address is set.
    void ShowWebSiteEntry();
    void SaveAtExit();
    // "Check software updates", or the start-up check (silent unless there is news).
    void CheckForUpdates(bool userStarted);

    CLinuxPlatform m_linux;
    const CPlatform& m_platform;
    CUiPort* m_ui;
    bool m_splash;
    std::unique_ptr<CInvenarioAppCore> m_core;
    std::unique_ptr<CMainFrame> m_frame;
    CCommandMap m_commands;
    bool m_updateCheckDue = false;
    QTimer* m_dayTimer = nullptr;
    std::unique_ptr<QObject> m_helpKey;  // F1 in a dialog: the manual at that dialog's section
};
