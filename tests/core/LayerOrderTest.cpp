// The core's folders form layers: each may include only itself and the folders below it, so no
// circle can form between them. This reads every "#include" of src/core and fails on one that
// goes up, on a core file that reaches into the window, the drawing or the Linux platform, and
// on a core folder that has no place in the order yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Bottom to top: file input and output; text, code pages and XML; the string table, runtime
// folders, dates and the ports; the settings; the catalogue (record, document, file, undo,
// layout, lend rule); what works on a catalogue; what combines those; the application core.
const std::vector<std::string> kLayers = {
    "files",   "text",  "base",  "settings", "catalog",  "grid", "lending",  "editing", "pictures", "links",
    "stats",   "print", "net",   "webquery", "metadata", "cddb", "commands", "filters", "mail",     "storage",
    "app",
};

// Folders of other targets that the core must never include.
const std::vector<std::string> kOutside = {"desktop", "view", "frame", "render", "linux", "associations"};

int LayerOf(const std::string& folder) {
    const auto found = std::find(kLayers.begin(), kLayers.end(), folder);
    return found == kLayers.end() ? -1 : static_cast<int>(found - kLayers.begin());
}

struct SInclude {
    std::string file;     // relative to src/core
    std::string folder;   // of the including file
    std::string target;   // the included path
};

std::vector<SInclude> CoreIncludes(const fs::path& core) {
    std::vector<SInclude> includes;
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(core)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        const std::string relative = fs::relative(entry.path(), core).string();
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line))
            if (std::regex_search(line, match, include))
                includes.push_back({relative, relative.substr(0, relative.find('/')), match[1].str()});
    }
    return includes;
}

}  // namespace

TEST(LayerOrder, EveryCoreFolderHasItsPlace) {
    for (const auto& entry : fs::directory_iterator(fs::path(INVENARIO_SOURCE_DIR) / "src/core")) {
        if (entry.is_directory()) {
            EXPECT_GE(LayerOf(entry.path().filename().string()), 0)
                << entry.path().filename().string() << " needs its place in kLayers (and in docs/architecture.md)";
        }
    }
}

TEST(LayerOrder, NoCoreIncludeGoesUpOrOut) {
    const std::vector<SInclude> includes = CoreIncludes(fs::path(INVENARIO_SOURCE_DIR) / "src/core");
    ASSERT_GT(includes.size(), 500u);  // the sources were found
    for (const SInclude& include : includes) {
        const std::size_t slash = include.target.find('/');
        const std::string targetFolder = slash == std::string::npos ? std::string() : include.target.substr(0, slash);
        EXPECT_EQ(std::count(kOutside.begin(), kOutside.end(), targetFolder), 0)
            << include.file << " includes " << include.target << " outside the core";
        if (targetFolder.empty() || LayerOf(targetFolder) < 0)
            continue;  // a system or library header, or one of the same folder
        EXPECT_LE(LayerOf(targetFolder), LayerOf(include.folder))
            << include.file << " (" << include.folder << ") includes " << include.target << ", a layer above it";
    }
}
