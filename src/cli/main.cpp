// invenario-cli: runs the catalogue core on files without a window, for scripting and batch work.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/Version.h"

namespace {

void PrintUsage(std::FILE* out) {
    std::fputs(
        "Usage: invenario-cli [OPTION]\n"
        "Works on Invenario catalogue files (.invx) without opening a window.\n"
        "\n"
        "Options:\n"
        "  --help       show this help and exit\n"
        "  --version    show the program version and exit\n",
        out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(stderr);
        return 2;
    }
    const std::string option = argv[1];
    if (option == "--help" || option == "-h") {
        PrintUsage(stdout);
        return 0;
    }
    if (option == "--version") {
        std::printf("invenario-cli %s\n", GetProgramVersion().c_str());
        return 0;
    }
    std::fprintf(stderr, "invenario-cli: unknown option '%s'\n", option.c_str());
    PrintUsage(stderr);
    return 2;
}
