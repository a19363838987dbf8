// invenario: the desktop program.
#include <QApplication>

#include "LinuxPlatform.h"
#include "frame/MainFrame.h"
#include "text/CodePages.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const CLinuxPlatform platform;
    CCodePages::SetSystem(platform.SystemCodePage());
    QApplication::setApplicationName(QStringLiteral("Invenario"));
    QApplication::setOrganizationName(QStringLiteral("Tallowby"));
    CMainFrame frame;
    frame.show();
    return QApplication::exec();
}
