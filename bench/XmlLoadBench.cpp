// Measures CXmlNavigator::LoadFile (read, windows-1252 -> UTF-8 conversion, indexing) on a
// generated catalogue and, in the same run, pugixml's default parse of the same bytes.
//   xml_load_bench [--items N] [--runs R] [--file PATH] [--only ours|pugixml]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "CatalogueGenerator.h"
#include "text/XmlNavigator.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Takes its own copy to sort, so the caller's samples keep their order. Seven samples give index
// 3, the middle one; four give index 2, the upper of the two middle ones. The vector must not be
// empty, which main ensures by raising --runs to at least 1.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Walks down with the navigator's cursor: find the root, enter it, find ITEMS, enter it, then step
// from item to item. When the root or ITEMS is not found the count is 0, and without items
// firstTitle keeps the value it came with.
int CountOurItems(const std::string& path, std::string& firstTitle) {
    CXmlNavigator xml;
    xml.LoadFile(path);
    int count = 0;
    if (xml.FindNextElement("INVENARIO.DOCUMENT")) {
        xml.EnterElement();
        if (xml.FindNextElement("ITEMS")) {
            xml.EnterElement();
            while (xml.FindNextElement("item")) {
                // The post-increment compares the old count, so the title is read at the first
                // item only while every item is counted.
                if (count++ == 0)
                    firstTitle = xml.GetAttribute("Title");
            }
        }
    }
    return count;
}

// A missing child yields a null node in pugixml, and its children are an empty range, so an absent
// root or ITEMS gives 0 without a check.
int CountPugiItems(const pugi::xml_document& doc) {
    int count = 0;
    for (pugi::xml_node item : doc.child("INVENARIO.DOCUMENT").child("ITEMS").children("item")) {
        (void)item;
        ++count;
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    int items = 100000, runs = 7;
    std::string file, only;
    // Options are read in pairs of name and value. With "--items 5 --runs" the loop ends at the
    // last word, which has no value, and runs stays 7; a pair with an unknown name is skipped.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--items"))
            items = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--runs"))
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--file"))
            file = argv[i + 1];
        else if (!std::strcmp(argv[i], "--only"))
            only = argv[i + 1];
    }
    // The item count is part of the name, so catalogues of different sizes do not replace one
    // another in the temporary folder.
    if (file.empty())
        file =
            (std::filesystem::temp_directory_path() / ("invenario-bench-" + std::to_string(items) + ".xml"))
                .string();
    // An existing file is reused as it is. A --file path that does not exist yet is generated
    // there with the requested number of items.
    if (!std::filesystem::exists(file)) {
        std::size_t bytes = GenerateCatalogue(file, items);
        std::printf("generated %s: %d items, %zu bytes\n", file.c_str(), items, bytes);
    }
    // One load and nothing else, for instruction counts under callgrind.
    if (only == "ours") {
        CXmlNavigator xml;
        return xml.LoadFile(file) ? 0 : 1;
    }
    if (only == "pugixml") {
        pugi::xml_document doc;
        return doc.load_file(file.c_str()) ? 0 : 1;
    }

    // Held in memory for the load_buffer rounds, whose times therefore contain no file reading.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});

    std::string firstTitle;
    const int ourCount = CountOurItems(file, firstTitle);
    pugi::xml_document check;
    check.load_buffer(bytes.data(), bytes.size());
    std::printf("items found: ours %d, pugixml %d; first title (UTF-8): %s\n", ourCount,
                CountPugiItems(check), firstTitle.c_str());
    // Guards against timing a load that missed items. With --file, --items must state that file's
    // item count, since the default of 100000 is compared as well; pugixml's count is only
    // printed.
    if (ourCount != items)
        return 1;

    std::vector<double> ours, pugiFile, pugiBuffer;
    // Each round times all three loads one after the other, so a slow spell of the machine tends
    // to touch them alike. Every load gets a new object, constructed before the clock starts and
    // destroyed after the time is taken.
    for (int r = 0; r < runs; ++r) {
        {
            CXmlNavigator xml;
            auto t = Clock::now();
            xml.LoadFile(file);
            ours.push_back(Seconds(t));
        }
        {
            pugi::xml_document doc;
            auto t = Clock::now();
            doc.load_file(file.c_str());
            pugiFile.push_back(Seconds(t));
        }
        {
            pugi::xml_document doc;
            auto t = Clock::now();
            // load_buffer parses a private copy of the bytes, so the same buffer serves every
            // round unchanged.
            doc.load_buffer(bytes.data(), bytes.size());
            pugiBuffer.push_back(Seconds(t));
        }
    }
    // Here a megabyte is 1e6 bytes. All three rates divide by this one size: 50 MB in a median of
    // 0.1 s prints 500 MB/s.
    const double mb = static_cast<double>(bytes.size()) / 1e6;
    std::printf("file: %.1f MB, %d runs, median times\n", mb, runs);
    std::printf("  CXmlNavigator::LoadFile (read + 1252->UTF-8 + index): %7.1f ms  %6.0f MB/s\n",
                Median(ours) * 1e3, mb / Median(ours));
    std::printf("  pugixml load_file (read + parse_default)            : %7.1f ms  %6.0f MB/s\n",
                Median(pugiFile) * 1e3, mb / Median(pugiFile));
    std::printf("  pugixml load_buffer (parse_default of the bytes)    : %7.1f ms  %6.0f MB/s\n",
                Median(pugiBuffer) * 1e3, mb / Median(pugiBuffer));
    // Below 1 means LoadFile was the faster: 80 ms against 100 ms prints 0.80.
    std::printf("  ratio LoadFile / pugixml load_file   : %.2f\n", Median(ours) / Median(pugiFile));
    std::printf("  ratio LoadFile / pugixml load_buffer : %.2f\n", Median(ours) / Median(pugiBuffer));
    return 0;
}
