// invenario: the desktop program.
#include <QApplication>

#include <cstdio>
#include <string_view>

#include "app/InvenarioApp.h"
#include "base/Version.h"
#include "text/CodePages.h"

// The first --version or --help wins wherever it stands: "films.invx --help --version" prints the
// help, opens nothing and returns 0. Other arguments pass through this loop unchecked and are left
// to InitInstance.
int main(int argc, char** argv) {
    // Answered before any window system is needed.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") {
            std::printf("invenario %s\n", GetProgramVersion().c_str());
            return 0;
        }
        if (argument == "--help") {
            std::printf("Usage: invenario [OPTION...] [CATALOGUE.invx]\n"
                        "Opens the catalogue (or those of the last run) in the catalogue manager's window.\n\n"
                        "  --restore   put every setting back to its default\n"
                        "  --noauto    do not open the catalogues of the last run, from now on\n"
                        "  --cleanup   delete the settings file before anything is read\n"
                        "  --noload    do not read the settings file for this run\n"
                        "  --help      show this help and exit\n"
                        "  --version   show the program version and exit\n\n"
                        "See man invenario, and the manual behind F1.\n");
            return 0;
        }
    }
    QApplication qtApp(argc, argv);
    // Docks and task bars know the window by its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tallowby.Invenario"));
    QApplication::setApplicationName(QStringLiteral("Invenario"));
    QApplication::setOrganizationName(QStringLiteral("Tallowby"));
    // Set before the application object exists, the same order as in the command line tool, where
    // SEnvironment sets the code page before it touches the settings.
    CCodePages::SetSystem(CLinuxPlatform().SystemCodePage());

    CInvenarioApp::SOptions options;
    options.splash = true;
    CInvenarioApp app(options);
    // Taken from Qt and not from argv, because QApplication removes the options it handles itself,
    // such as -platform. The first entry is the program's name, which InitInstance must not take
    // for a catalogue.
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    // A false return ends the process with 1 before the event loop starts.
    if (!app.InitInstance(arguments))
        return 1;
    return QApplication::exec();
}
