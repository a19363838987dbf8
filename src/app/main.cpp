// invenario: the desktop program.
#include <QApplication>

#include "frame/MainFrame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Invenario"));
    QApplication::setOrganizationName(QStringLiteral("Tallowby"));
    CMainFrame frame;
    frame.show();
    return QApplication::exec();
}
