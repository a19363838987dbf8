// invenario-cli: runs the catalogue core on files without a window, for scripting and batch work.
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
        "  resave IN OUT    load a catalogue and save it again under another name\n"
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

// Loads a catalogue; prints why when it cannot be read.
bool Load(SEnvironment& env, CInvenarioDoc& doc, const std::string& path, CConsoleUi& ui, bool& isCatalogue) {
    const SCatalogueResult result = LoadCatalogue(doc, path, ui, env.platform.Today());
    if (!result.ok) {
        std::fprintf(stderr, "invenario-cli: cannot read %s: %s\n", path.c_str(), result.error.c_str());
        return false;
    }
    isCatalogue = result.isCatalogue;
    if (!isCatalogue)
        std::fprintf(stderr, "invenario-cli: warning: %s is not an Invenario catalogue\n", path.c_str());
    return true;
}

int Info(const std::string& path) {
    SEnvironment env;
    CConsoleUi ui;
    auto doc = env.NewDocument();
    bool isCatalogue = false;
    if (!Load(env, *doc, path, ui, isCatalogue))
        return kExitFailure;
    const SDocumentProperties& p = doc->Properties();
    std::printf("File: %s\n", path.c_str());
    std::printf("Owner: %s\nTitle: %s\nCurrency: %s\nFile version: %d\n", p.owner.c_str(), p.title.c_str(),
                p.currency.c_str(), p.fileVersion);
    std::printf("Items: %zu\nList entries: %zu", doc->Items().size(), doc->ListEntryCount());
    const char* separator = " (";
    for (int list = 0; list < kListCount; ++list) {
        if (doc->List(list).empty())
            continue;
        std::printf("%s%s %zu", separator, CInvenarioDoc::ListName(list), doc->List(list).size());
        separator = ", ";
    }
    std::printf("%s\n", separator[0] == ',' ? ")" : "");
    std::printf("Pictures folder: %s\n", p.picturesFolder.c_str());
    const auto defaults = CInvenarioDoc::HeaderSet(kTypeDefault);
    bool headerLine = false;
    for (int i = 0; i < kFieldCount; ++i) {
        const std::string& header = doc->Headers()[static_cast<std::size_t>(i)];
        if (header == defaults[static_cast<std::size_t>(i)])
            continue;
        if (!headerLine)
            std::printf("Headers that differ from \"Default\":\n");
        headerLine = true;
        std::printf("  %2d %s: %s\n", i, defaults[static_cast<std::size_t>(i)].c_str(), header.c_str());
    }
    return isCatalogue ? 0 : kExitFailure;
}

int Resave(const std::string& in, const std::string& out) {
    SEnvironment env;
    CConsoleUi ui;
    auto doc = env.NewDocument();
    bool isCatalogue = false;
    if (!Load(env, *doc, in, ui, isCatalogue))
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
        return Resave(args[1], args[2]);
    std::fprintf(stderr, "invenario-cli: unknown command or wrong arguments: %s\n", command.c_str());
    PrintUsage(stderr);
    return kExitUsage;
}
