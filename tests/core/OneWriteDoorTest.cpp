// Every file the program writes goes through the safe writer (src/core/files/ and the Qt
// device over it). This reads the sources and fails on any other way of opening a file for
// writing, so a cut-short or special-file write cannot creep back in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The file-writing module: the only places allowed to open files for writing.
bool IsWriterModule(const std::string& relative) {
    // A search from position 0 is a test for the start of the path. It needs a path relative to
    // the project root with forward slashes.
    return relative.rfind("src/core/files/", 0) == 0 || relative == "src/render/SafeFileDevice.cpp";
}

// Ways of writing a file that bypass the safe writer.
const std::vector<std::pair<std::regex, const char*>>& ForbiddenWrites() {
    // Built once and kept, because the list is asked for again for each scanned line and regular
    // expressions are costly to compile. For the C streams a w, a or + inside the quotes decides,
    // so "rb" passes. For the Qt writers the first character after the bracket does: &device
    // passes, path does not. Blanks are excluded there too, or a space before the & would count as
    // a match.
    static const std::vector<std::pair<std::regex, const char*>> patterns = {
        {std::regex(R"(\bofstream\b|std::fstream\b)"), "a C++ output stream"},
        {std::regex(R"(\b(fopen|fdopen|freopen)\s*\([^;]*"[^"]*[wa+][^"]*")"), "a C stream for writing"},
        {std::regex(R"(\bO_WRONLY\b|\bO_RDWR\b|\bO_CREAT\b|\bO_APPEND\b|\bO_TRUNC\b)"), "open() for writing"},
        {std::regex(R"(\b(creat|truncate|ftruncate)\s*\()"), "a file made or cut"},
        {std::regex(R"(\b(QIODevice|QIODeviceBase|QFile|QFileDevice|QSaveFile)::(WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b)"),
         "a file opened for writing"},
        {std::regex(R"(\bQSaveFile\b|\bQTemporaryFile\b|\bQSettings\b)"), "a Qt class that writes files"},
        // Qt's writers may only get a device (the safe writer's): anything else names a file.
        {std::regex(R"(\bQPdfWriter\b\s*(\w+\s*)?[({]\s*[^&)}\s])"), "a PDF writer on a path"},
        {std::regex(R"(\bQImageWriter\b\s*(\w+\s*)?[({]\s*[^&)}\s])"), "a picture writer on a path"},
        {std::regex(R"(\bsetFileName\s*\(|\bsetOutputFileName\s*\()"), "a writer or printer given a file name"},
        {std::regex(R"(\.save\s*\(\s*[^)\s])"), "a picture or document saved to a path"},
        {std::regex(R"(\bQFile::copy\b|\bcopy_file\b|\bfs::copy\b|std::filesystem::copy\b)"), "a file copied around the writer"},
    };
    return patterns;
}

}  // namespace

TEST(OneWriteDoor, NoSourceOutsideTheWriterOpensAFileForWriting) {
    // The path comes from the build's definitions, so the test finds the sources from whatever
    // folder it is started in.
    const fs::path root = INVENARIO_SOURCE_DIR;
    std::vector<std::string> offences;
    // Counts the files really read, because a scan that found nothing would otherwise pass.
    std::size_t scanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        // Made relative to the root, so it starts with src/ as IsWriterModule expects.
        const std::string relative = fs::relative(entry.path(), root).string();
        if (IsWriterModule(relative))
            continue;
        ++scanned;
        std::ifstream in(entry.path());
        std::string line;
        // Each line is judged by itself, so a pattern has to match within one line. Numbers start
        // at 1, as editors count.
        for (int number = 1; std::getline(in, line); ++number) {
            // The part after // is cut off before matching, so a comment may mention ofstream
            // without being reported. The message still shows the full line.
            const std::size_t comment = line.find("//");
            const std::string code = comment == std::string::npos ? line : line.substr(0, comment);
            for (const auto& [pattern, what] : ForbiddenWrites())
                if (std::regex_search(code, pattern))
                    offences.push_back(relative + ":" + std::to_string(number) + ": " + what + ": " + line);
        }
    }
    // A floor well below the real number of files is enough to catch a wrong source folder.
    EXPECT_GT(scanned, 100u) << "the sources were not found under " << root;
    // The offences are collected first and shown together, so one run names them all.
    std::ostringstream list;
    for (const std::string& offence : offences)
        list << offence << "\n";
    EXPECT_TRUE(offences.empty()) << "files written around the safe writer:\n" << list.str();
}

// The scan itself finds what it is meant to find.
TEST(OneWriteDoor, ThePatternsCatchTheUsualWays) {
    // One-line samples of forbidden calls, among them the Qt writers with round and curly
    // brackets, with and without a variable name.
    const char* offending[] = {
        "std::ofstream out(path);",
        "FILE* f = fopen(name, \"w\");",
        "int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0644);",
        "file.open(QIODevice::WriteOnly);",
        "QSaveFile file(name);",
        "QPdfWriter writer(QString::fromStdString(path));",
        "QPdfWriter writer(path);",
        "QImageWriter writer(QString::fromStdString(path), format);",
        "printer.setOutputFileName(name);",
        "image.save(QString::fromStdString(path));",
        "image.save(target);",
        "file.open(QFile::WriteOnly | QFile::Truncate);",
        "file.open(QIODeviceBase::WriteOnly);",
        "auto* writer = new QPdfWriter(path);",
        "QPdfWriter writer{path};",
        "writer.setFileName(name);",
        "std::filesystem::copy_file(from, to);",
    };
    for (const char* code : offending) {
        // One matching pattern is enough; which one it was does not matter here.
        bool caught = false;
        for (const auto& [pattern, what] : ForbiddenWrites())
            caught = caught || std::regex_search(code, pattern);
        EXPECT_TRUE(caught) << code;
    }
    // Near misses of the patterns: save without an argument, writers on a device, files opened for
    // reading, and an include that names fstream without std:: in front.
    const char* harmless[] = {"painter.save();", "QPdfWriter writer(&device);", "QImageWriter writer(&device, format);",
                              "const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);",
                              "std::FILE* file = ::fdopen(fd, \"rb\");", "#include <fstream>"};
    // Here no pattern at all may match, so each pair is checked separately and the message names
    // the pattern that was too wide.
    for (const char* code : harmless)
        for (const auto& [pattern, what] : ForbiddenWrites())
            EXPECT_FALSE(std::regex_search(code, pattern)) << code << " taken for " << what;
}
