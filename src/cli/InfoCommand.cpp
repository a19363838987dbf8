// invenario-cli info: a catalogue's properties, counts and customised headers.
#include <cstdio>

#include "CliSupport.h"

// Loads one catalogue into a fresh document and prints its properties, the sizes of its non-empty
// lists and the headers that differ from the default set. The document is only read, never saved.
int RunInfo(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1)
        return kExitUsage;
    const std::string& path = arguments[0];
    SEnvironment env;
    CConsoleUi ui;
    auto doc = env.NewDocument();
    const SCatalogueResult loaded = LoadForCommand(env, *doc, path, ui);
    if (!loaded.ok || !loaded.isCatalogue)
        return kExitFailure;  // no properties of a file that is no catalogue (the reason went to standard error)
    const SDocumentProperties& p = doc->Properties();
    std::printf("File: %s\n", path.c_str());
    std::printf("Owner: %s\nTitle: %s\nCurrency: %s\nFile version: %d\n", p.owner.c_str(),
                p.title.c_str(), p.currency.c_str(), p.fileVersion);
    std::printf("Items: %zu\nList entries: %zu", doc->Items().size(), doc->ListEntryCount());
    // Also records whether a list was printed: it is " (" before the first non-empty list and ", "
    // after it, so a closing bracket is due only if it now starts with a comma.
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
    // Delays the heading until the first differing header, so a catalogue with default headers
    // prints none.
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
    // A catalogue cut short is still described in full, but the exit status reports the failure.
    return loaded.endedEarly ? kExitFailure : 0;
}
