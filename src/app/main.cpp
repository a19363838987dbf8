// invenario: the desktop program.
#include <QApplication>

#include "LinuxPlatform.h"
#include "app/InvenarioAppCore.h"
#include "frame/MainFrame.h"
#include "text/CodePages.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Invenario"));
    QApplication::setOrganizationName(QStringLiteral("Tallowby"));

    const CLinuxPlatform platform;
    CCodePages::SetSystem(platform.SystemCodePage());
    CInvenarioAppCore core(platform, platform.SettingsFolder());
    core.ComputeRuntimeValues();
    CMyCommandLineInfo commandLine;
    for (int i = 1; i < argc; ++i) commandLine.ParseParam(argv[i]);
    core.StartSettings(commandLine);

    CMainFrame frame(core);
    frame.show();
    if (!commandLine.m_strFileName.empty())
        frame.OpenDocument(QString::fromLocal8Bit(commandLine.m_strFileName.c_str()));
    return QApplication::exec();
}
