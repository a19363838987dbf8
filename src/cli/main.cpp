// invenario-cli: runs the catalogue core on files without a window, for scripting and batch work.
// Each command lives in a file of its own and is dispatched from the table of CliCommands().
#include <cstdio>
#include <string>
#include <vector>

#include "CliSupport.h"
#include "TerminalGuard.h"
#include "app/Version.h"

namespace {

void PrintUsage(std::FILE* out) {
    std::fputs("Usage: invenario-cli COMMAND [ARGUMENTS]\n"
               "Works on Invenario catalogue files (.invx) without opening a window.\n\nCommands:\n",
               out);
    for (const SCliCommand& command : CliCommands()) std::fprintf(out, "  %s\n", command.usage);
    std::fputs("  --help\n      show this help and exit\n  --version\n      show the program version and exit\n",
               out);
}

}  // namespace

int main(int argc, char** argv) {
    GuardTerminalStreams();
    const std::vector<std::string> args(argv + 1, argv + argc);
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
        const int status = command.run(std::vector<std::string>(args.begin() + 1, args.end()));
        if (status == kExitUsage)
            std::fprintf(stderr, "Usage: invenario-cli %s\n", command.usage);
        return status;
    }
    std::fprintf(stderr, "invenario-cli: unknown command: %s\n", name.c_str());
    PrintUsage(stderr);
    return kExitUsage;
}
