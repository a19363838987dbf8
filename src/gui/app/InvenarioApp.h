#pragma once

#include <QStringList>
#include <QTimer>
#include <memory>

#include "LinuxPlatform.h"
#include "app/InvenarioAppCore.h"
#include "frame/MainFrame.h"

// The application: start-up in the program's order, the documents of the last run reopened,
// and the settings written back when the main window closes.
class CInvenarioApp {
public:
    // `platform` and `ui` may be given by tests; the Linux platform and Qt boxes otherwise.
    explicit CInvenarioApp(const CPlatform* platform = nullptr, CUiPort* ui = nullptr);
    ~CInvenarioApp();

    // Runs start-up with the program's arguments (without the program name); false ends the program.
    bool InitInstance(const QStringList& arguments);

    CInvenarioAppCore& Core() { return *m_core; }
    CMainFrame* Frame() { return m_frame.get(); }

    // The update check runs at the first start and every ninth one; the check itself comes with
    // the network transport.
    bool UpdateCheckDue() const { return m_updateCheckDue; }

    // The day-change check, run while the program idles: true when the date moved on (the late
    // returns are checked then, once lending is built).
    bool CheckDayChange();

private:
    void SaveAtExit();

    CLinuxPlatform m_linux;
    const CPlatform& m_platform;
    CUiPort* m_ui;
    std::unique_ptr<CInvenarioAppCore> m_core;
    std::unique_ptr<CMainFrame> m_frame;
    bool m_updateCheckDue = false;
    QTimer* m_dayTimer = nullptr;
};
