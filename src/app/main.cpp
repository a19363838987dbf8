// invenario: the desktop program.
#include <QApplication>

#include "app/InvenarioApp.h"
#include "text/CodePages.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Invenario"));
    QApplication::setOrganizationName(QStringLiteral("Tallowby"));
    // Set before the application object is built, so its construction and start already run with
    // the platform's code page.
    CCodePages::SetSystem(CLinuxPlatform().SystemCodePage());

    CInvenarioApp::SOptions options;
    options.splash = true;
    CInvenarioApp app(options);
    QStringList arguments = QApplication::arguments();
    // Drops the program's own name; InitInstance gets only what follows it.
    arguments.removeFirst();
    if (!app.InitInstance(arguments))
        return 1;
    return QApplication::exec();
}
