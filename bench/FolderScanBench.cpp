// Measures the folder scan import: a generated folder of mixed files (JPEG with EXIF, MP3,
// AVI, web page, libraries, Word documents) with the metadata readers on, next to
// `exiftool -fast -r` on the same folder; and a folder of empty files with the readers off, next
// to `find FOLDER -type f -printf '%s %T@ %p\n'` as the floor. The scan includes building the
// items and adding them to a document.
//   folder_scan_bench [MIXED_FILES] [EMPTY_FILES]   (default 10000 and 100000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "MetadataFiles.h"
#include "settings/AppSettings.h"
#include "base/Platform.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "filters/FolderScan.h"
#include "grid/ReportGrid.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// The machine facts the scan asks for; the type names come from the desktop's MIME database in
// the program, which this core-only benchmark leaves out.
class CBenchPlatform : public CPlatform {
public:
    CDateTime Now() const override { return CDateTime(2026, 12, 14, 12, 0, 0); }
    std::string UserName() const override { return "bench"; }
    std::string HostName() const override { return "bench"; }
    std::string CurrencySymbol() const override { return "EUR"; }
    std::string MonetaryDecimalSeparator() const override { return "."; }
    int CurrencyDigits() const override { return 2; }
    std::string ProgramFolder() const override { return "/"; }
    std::string DocumentsFolder() const override { return {}; }
    std::string SettingsFolder() const override { return {}; }
    std::string SystemVersionText() const override { return {}; }
    std::string FileTypeName(const std::string&) const override { return {}; }
    int SystemCodePage() const override { return 65001; }
};

void Write(const std::string& path, const std::string& bytes) {
    if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
}

void MakeMixedFolder(const std::string& folder, int files) {
    using namespace metadata_files;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (int i = 0; i < files; ++i) {
        const std::string n = folder + "/" + std::to_string(i / 500) + "/";
        if (i % 500 == 0)
            std::filesystem::create_directories(n);
        switch (i % 6) {
            case 0: Write(n + "photo" + std::to_string(i) + ".jpg", Jpeg(640, 480, CameraTiff(i % 12 == 0))); break;
            case 1: Write(n + "song" + std::to_string(i) + ".mp3", Mp3(100 + i % 200, true, 1 + i % 20, i % 148)); break;
            case 2: Write(n + "clip" + std::to_string(i) + ".avi", Avi("XVID", 0x0055, 250)); break;
            case 3: Write(n + "page" + std::to_string(i) + ".html", HtmlPage("Page", "Generated")); break;
            case 4: Write(n + "lib" + std::to_string(i) + ".dll", Dll(i % 2, {{"FileDescription", "Library"}})); break;
            default: WriteWordDocument(n + "letter" + std::to_string(i) + ".doc", true); break;
        }
    }
}

double Scan(const std::string& folder, bool metadata, int& items) {
    CAppSettings settings;
    settings.ImportShowSummary = 0;
    settings.ImpFolderRecursePath = 1;
    settings.ImpFolderFileMode = 0;
    settings.ImpFolderReadMetatags = metadata;
    settings.ImpFolderAddPath = 1;
    settings.ImpFolderAddLink = 0;
    CInvenarioDoc doc(settings, "EUR", "bench");
    CBenchPlatform platform;
    CReportGrid grid(doc, {platform.Now(), 2});
    CSilentUiPort ui;
    const auto start = Clock::now();
    items = ScanFolderInto(grid, folder + "/", settings, ui, platform, folder + "/Website.ini").items;
    return Since(start);
}

double Command(const std::string& command) {
    const auto start = Clock::now();
    const int status = std::system(command.c_str());
    const double seconds = Since(start);
    return status == 0 ? seconds : -1.0;
}

}  // namespace

int main(int argc, char** argv) {
    const int mixed = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int empty = argc > 2 ? std::atoi(argv[2]) : 100000;
    const std::string base = std::filesystem::temp_directory_path() / "invenario-scan-bench";
    const std::string mixedFolder = base + "/mixed", emptyFolder = base + "/empty";

    MakeMixedFolder(mixedFolder, mixed);
    int items = 0;
    Scan(mixedFolder, true, items);  // the page cache warmed for both readers alike
    const double ours = Scan(mixedFolder, true, items);
    std::printf("mixed folder, metadata on: %d items in %.3f s\n", items, ours);
    if (std::system("command -v exiftool >/dev/null 2>&1") == 0) {
        const double tool = Command("exiftool -fast -r -q '" + mixedFolder + "' >/dev/null 2>&1");
        std::printf("exiftool -fast -r:          %.3f s; ratio %.3f (target <= 0.2)\n", tool, ours / tool);
    } else {
        std::printf("exiftool:                   not installed (Debian libimage-exiftool-perl)\n");
    }

    std::filesystem::remove_all(emptyFolder);
    for (int i = 0; i < empty; ++i) {
        const std::string folder = emptyFolder + "/" + std::to_string(i / 1000);
        if (i % 1000 == 0)
            std::filesystem::create_directories(folder);
        Write(folder + "/file" + std::to_string(i) + ".txt", "");
    }
    Scan(emptyFolder, false, items);
    const double off = Scan(emptyFolder, false, items);
    const double find = Command("find '" + emptyFolder + "' -type f -printf '%s %T@ %p\\n' >/dev/null");
    std::printf("empty files, metadata off: %d items in %.3f s\n", items, off);
    std::printf("find -type f -printf:       %.3f s; ratio %.2f (target <= 3)\n", find, off / find);
    return 0;
}
