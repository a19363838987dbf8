// invenario-cli: runs the catalogue core on files without a window, for scripting and batch work.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ConsoleUi.h"
#include "LinuxPlatform.h"
#include "app/InvenarioAppCore.h"
#include "app/Version.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"
#include "text/CodePages.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitFailure = 1;

void PrintUsage(std::FILE* out) {
    std::fputs(
        "Usage: invenario-cli COMMAND [ARGUMENTS]\n"
        "Works on Invenario catalogue files (.invx) without opening a window.\n"
        "\n"
        "Commands:\n"
        "  info FILE        show the catalogue's properties, counts and customised headers\n"
        "  resave [--force] IN OUT\n"
        "                   load a catalogue and save it again under another name (a catalogue\n"
        "                   that ended early is saved only with --force)\n"
        "  --help           show this help and exit\n"
        "  --version        show the program version and exit\n",
        out);
}

// The user's settings as the program reads them at start; the tool never writes them back.
struct SEnvironment {
    CLinuxPlatform platform;
    CInvenarioAppCore app{platform, platform.SettingsFolder()};
    SEnvironment() {
        CCodePages::SetSystem(platform.SystemCodePage());
        app.ComputeRuntimeValues();
        app.StartSettings(CMyCommandLineInfo());
    }
    std::unique_ptr<CInvenarioDoc> NewDocument() {
        return std::make_unique<CInvenarioDoc>(app.Settings(), app.Runtime().currencySymbol,
                                               platform.UserName());
    }
};

// Catalogue text as a terminal shows it: control characters (escape sequences among them) as
// "?", so a file cannot drive the terminal. Text going to a file or a pipe stays as it is.
std::string Shown(const std::string& text) {
    static const bool terminal = isatty(fileno(stdout)) != 0;
    if (!terminal)
        return text;
    std::string shown = text;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return shown;
}

// Loads a catalogue; prints why when it cannot be read, is no catalogue or ended early.
SCatalogueResult Load(SEnvironment& env, CInvenarioDoc& doc, const std::string& path, CConsoleUi& ui) {
    const SCatalogueResult result = LoadCatalogue(doc, path, ui, env.platform.Today());
    if (!result.ok)
        std::fprintf(stderr, "invenario-cli: cannot read %s: %s\n", path.c_str(), result.error.c_str());
    else if (!result.isCatalogue)
        std::fprintf(stderr, "invenario-cli: %s is not an Invenario catalogue\n", path.c_str());
    else if (result.endedEarly)
        std::fprintf(stderr, "invenario-cli: warning: %s ended early; %zu items were read\n", path.c_str(),
                     doc.Items().size());
    return result;
}

int Info(const std::string& path) {
    SEnvironment env;
    CConsoleUi ui;
    auto doc = env.NewDocument();
    const SCatalogueResult loaded = Load(env, *doc, path, ui);
    if (!loaded.ok)
        return kExitFailure;
    const SDocumentProperties& p = doc->Properties();
    std::printf("File: %s\n", Shown(path).c_str());
    std::printf("Owner: %s\nTitle: %s\nCurrency: %s\nFile version: %d\n", Shown(p.owner).c_str(),
                Shown(p.title).c_str(), Shown(p.currency).c_str(), p.fileVersion);
    std::printf("Items: %zu\nList entries: %zu", doc->Items().size(), doc->ListEntryCount());
    const char* separator = " (";
    for (int list = 0; list < kListCount; ++list) {
        if (doc->List(list).empty())
            continue;
        std::printf("%s%s %zu", separator, CInvenarioDoc::ListName(list), doc->List(list).size());
        separator = ", ";
    }
    std::printf("%s\n", separator[0] == ',' ? ")" : "");
    std::printf("Pictures folder: %s\n", Shown(p.picturesFolder).c_str());
    const auto defaults = CInvenarioDoc::HeaderSet(kTypeDefault);
    bool headerLine = false;
    for (int i = 0; i < kFieldCount; ++i) {
        const std::string& header = doc->Headers()[static_cast<std::size_t>(i)];
        if (header == defaults[static_cast<std::size_t>(i)])
            continue;
        if (!headerLine)
            std::printf("Headers that differ from \"Default\":\n");
        headerLine = true;
        std::printf("  %2d %s: %s\n", i, defaults[static_cast<std::size_t>(i)].c_str(), Shown(header).c_str());
    }
    return loaded.isCatalogue && !loaded.endedEarly ? 0 : kExitFailure;
}

int Resave(const std::string& in, const std::string& out, bool force) {
    SEnvironment env;
    CConsoleUi ui;
    auto doc = env.NewDocument();
    const SCatalogueResult loaded = Load(env, *doc, in, ui);
    // Nothing is written for a file that is no catalogue; one cut short only when asked to.
    if (!loaded.ok || !loaded.isCatalogue || (loaded.endedEarly && !force))
        return kExitFailure;
    const SCatalogueResult saved =
        SaveCatalogue(*doc, out, ui, {env.app.Runtime().systemVersionText, env.app.Runtime().programFolder});
    if (!saved.ok) {
        std::fprintf(stderr, "invenario-cli: cannot write %s: %s\n", out.c_str(), saved.error.c_str());
        return kExitFailure;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintUsage(stderr);
        return kExitUsage;
    }
    const std::string& command = args[0];
    if (command == "--help" || command == "-h") {
        PrintUsage(stdout);
        return 0;
    }
    if (command == "--version") {
        std::printf("invenario-cli %s\n", GetProgramVersion().c_str());
        return 0;
    }
    if (command == "info" && args.size() == 2)
        return Info(args[1]);
    if (command == "resave" && args.size() == 3)
        return Resave(args[1], args[2], false);
    if (command == "resave" && args.size() == 4 && args[1] == "--force")
        return Resave(args[2], args[3], true);
    std::fprintf(stderr, "invenario-cli: unknown command or wrong arguments: %s\n", command.c_str());
    PrintUsage(stderr);
    return kExitUsage;
}
