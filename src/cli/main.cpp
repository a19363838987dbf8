// invenario-cli: runs the catalogue core on files without a window, for scripting and batch work.
// Each command lives in a file of its own and is dispatched from the table of CliCommands().
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CliSupport.h"
#include "TerminalGuard.h"
#include "base/StringTable.h"
#include "base/Version.h"

namespace {

void PrintUsage(std::FILE* out) {
    std::fputs("Usage: invenario-cli COMMAND [ARGUMENTS]\n"
               "Works on Invenario catalogue files (.invx) without opening a window.\n\nCommands:\n",
               out);
    for (const SCliCommand& command : CliCommands()) std::fprintf(out, "  %s\n", command.usage);
    std::fputs("  --help\n      show this help and exit\n  --version\n      show the program version and exit\n"
               "  --lang LANGUAGE COMMAND [ARGUMENTS]\n      the messages in LANGUAGE (de, fr, es; or INVENARIO_LANG), instead of\n"
               "      the Language setting of Preferences or the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n",
               out);
    std::fputs("\nA catalogue that another program changed while import-csv, import-legacy, cddb, scan or\n"
               "web-query ran is not written over unless --force is given.\n",
               out);
}

}  // namespace

int main(int argc, char** argv) {
    GuardTerminalStreams();
    std::vector<std::string> args(argv + 1, argv + argc);
    // The language of the messages, before any is read: --lang, INVENARIO_LANG, the window's
    // Language setting, the desktop's (the templates it installs follow the same choice).
    std::string chosen;
    if (const char* fromEnvironment = std::getenv("INVENARIO_LANG"))
        chosen = fromEnvironment;
    if (args.size() >= 2 && args[0] == "--lang") {
        chosen = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    CStringTable::SetLanguage(chosen.empty()
                                  ? CInvenarioAppCore::WindowLanguage(CLinuxPlatform().SettingsFolder(), CMyCommandLineInfo())
                                  : ChooseLanguage(SLanguageEnvironment::FromProcess(chosen)));
    if (args.empty()) {
        PrintUsage(stderr);
        return kExitUsage;
    }
    const std::string& name = args[0];
    if (name == "--help" || name == "-h") {
        PrintUsage(stdout);
        return 0;
    }
    if (name == "--version") {
        std::printf("invenario-cli %s\n", GetProgramVersion().c_str());
        return 0;
    }
    for (const SCliCommand& command : CliCommands()) {
        if (name != command.name)
            continue;
        std::vector<std::string> arguments(args.begin() + 1, args.end());
        // The commands that add to a catalogue take --force: write over it even when another
        // program changed it while the command ran.
        static const std::string adding[] = {"import-csv", "import-legacy", "cddb", "scan", "web-query"};
        if (std::find(std::begin(adding), std::end(adding), name) != std::end(adding) &&
            std::erase(arguments, std::string("--force")) > 0)
            AllowOverwritingChangedCatalogues();
        const int status = command.run(arguments);
        if (status == kExitUsage)
            std::fprintf(stderr, "Usage: invenario-cli %s\n", command.usage);
        return status;
    }
    std::fprintf(stderr, "invenario-cli: unknown command: %s\n", name.c_str());
    PrintUsage(stderr);
    return kExitUsage;
}
