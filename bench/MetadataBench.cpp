// Measures the file metadata readers over a generated folder of small files of every kind
// they take (JPEG with EXIF, MP3 with ID3v1.1, AVI, web page, 32- and 64-bit libraries with a
// version resource, Word documents with a summary), next to `exiftool -fast -r` on the same
// folder when exiftool is installed. Each file gets what the tool's metadata command gives it.
//   metadata_bench [FILES_OF_EACH_KIND]   (default 500, so 3000 files)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "MetadataFiles.h"
#include "metadata/MetadataReport.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

void Write(const std::string& path, const std::string& bytes) {
    if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
}

// A generated folder of `count` files of each kind; the names of its files.
std::vector<std::string> GenerateFolder(const std::string& folder, int count) {
    using namespace metadata_files;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const auto add = [&](const std::string& name, const std::string& bytes) {
            Write(folder + "/" + name, bytes);
            files.push_back(folder + "/" + name);
        };
        add("camera" + n + ".jpg", Jpeg(640 + i % 64, 480, CameraTiff(i % 2 == 1)));
        add("song" + n + ".mp3", Mp3(100 + i % 200, true, 1 + i % 20, i % 148));
        add("clip" + n + ".avi", Avi(i % 2 ? "XVID" : "DIV3", i % 3 ? 0x0055 : 0x2000, 250 + static_cast<std::uint32_t>(i)));
        add("page" + n + ".html", HtmlPage("Page " + n, "Generated page number " + n));
        add("library" + n + ".dll", Dll(i % 2 == 1, {{"CompanyName", "Bench Works"},
                                                     {"FileDescription", "Library " + n},
                                                     {"LegalCopyright", "(c) 2026"}}));
        WriteWordDocument(folder + "/letter" + n + ".doc", true);
        files.push_back(folder + "/letter" + n + ".doc");
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 500;
    const std::string folder = std::filesystem::temp_directory_path() / "invenario-metadata-bench";
    const std::vector<std::string> files = GenerateFolder(folder, count);
    std::uintmax_t bytes = 0;
    for (const std::string& file : files)
        bytes += std::filesystem::file_size(file);
    std::printf("folder: %zu files, %.1f MB\n", files.size(), double(bytes) / 1e6);

    const auto start = Clock::now();
    std::size_t reported = 0;
    for (const std::string& file : files)
        reported += MetadataReport(file).size();
    const double ours = Since(start);
    std::printf("our readers:      %.3f s (%.1f us a file, %zu bytes of report)\n", ours, ours * 1e6 / double(files.size()),
                reported);

    if (std::system("command -v exiftool >/dev/null 2>&1") != 0) {
        std::printf("exiftool:         not installed (Debian libimage-exiftool-perl)\n");
        return 0;
    }
    const std::string command = "exiftool -fast -r -q '" + folder + "' >/dev/null 2>&1";
    const auto toolStart = Clock::now();
    const int status = std::system(command.c_str());
    const double tool = Since(toolStart);
    std::printf("exiftool -fast -r: %.3f s (status %d)\n", tool, status);
    std::printf("ratio:            %.3f x exiftool (target <= 0.2)\n", ours / tool);
    return 0;
}
