// Writes one small file of each kind the metadata readers take into a folder, or with
// --count N, N files of each kind (the benchmark's folder); with --compound, a compound file
// holding one stream read from a file (an older catalogue's "Contents").
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "MetadataFiles.h"

namespace {
bool Write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}
}  // namespace

int main(int argc, char** argv) {
    using namespace metadata_files;
    if (argc == 5 && std::string(argv[1]) == "--compound") {  // --compound OUT STREAM-NAME IN
        std::ifstream in(argv[4], std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return in && WriteCompoundFile(argv[2], {{argv[3], bytes}}) ? 0 : 1;
    }
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--count")) {
        std::fprintf(stderr, "usage: make_metadata_files FOLDER [--count N]\n"
                             "       make_metadata_files --compound OUT STREAM-NAME IN\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int count = argc == 4 ? std::atoi(argv[3]) : 1;
    bool ok = true;
    for (int i = 0; i < count && ok; ++i) {
        const std::string n = count == 1 ? "" : "_" + std::to_string(i);
        ok = Write(folder + "/camera" + n + ".jpg", Jpeg(64 + i % 7, 48, CameraTiff(i % 2 == 1))) &&
             Write(folder + "/song" + n + ".mp3", Mp3(200 + i % 50, true, 1 + i % 12, i % 148)) &&
             Write(folder + "/clip" + n + ".avi", Avi("XVID", 0x0055, 250 + static_cast<std::uint32_t>(i))) &&
             Write(folder + "/page" + n + ".html", HtmlPage("Page " + std::to_string(i), "A page of the test site")) &&
             Write(folder + "/library" + n + ".dll",
                   Dll(i % 2 == 1, {{"CompanyName", "Invenario Test Works"},
                                    {"FileDescription", "Test library"},
                                    {"LegalCopyright", "Copyright (C) 2026"},
                                    {"Comments", "Built for the readers"}})) &&
             WriteWordDocument(folder + "/letter" + n + ".doc", true);
    }
    if (!ok)
        std::fprintf(stderr, "make_metadata_files: cannot write into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
