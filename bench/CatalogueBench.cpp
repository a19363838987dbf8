// Measures loading a catalogue into a document (file -> records, windows-1252 -> UTF-8), saving
// it, and the memory both take, against reading the file's bytes (the floor), pugixml's parse of the same file and an ordinary
// pugixml-based loader. Each measurement runs in a child process of its own so that its peak
// resident memory is its own.
//   catalogue_bench [ITEMS ...]        (default: 1000 10000 100000 1000000)
//   catalogue_bench --load-only ITEMS  (one load and nothing else, for callgrind)
#include <iconv.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "CatalogueGenerator.h"
#include "settings/AppSettings.h"
#include "base/UiPort.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"

namespace {

using Clock = std::chrono::steady_clock;

// A child sends this to its parent as raw bytes through a pipe, so the members have to stay plain
// numbers. A string or vector here would arrive as pointers into the memory of a process that has
// ended. What a measurement does not fill in stays zero.
struct SMeasure {
    double seconds = 0;
    double saveSeconds = 0;
    long peakKb = 0;
    long keptKb = 0;
    std::uint64_t checksum = 0;
};

// ru_maxrss is in kilobytes on Linux and is a high-water mark: it does not fall when memory is
// freed. Two measurements in one process would therefore both report the larger peak, which is why
// InChild gives each its own.
long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// FNV-1a over the texts, so that two loaders can be seen to read the same characters.
void Mix(std::uint64_t& hash, std::string_view text) {
    // The bytes are taken as unsigned, because a signed char from 0x80 up would be sign-extended
    // and change the upper bits of the hash as well.
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    // Closes each text with a byte that UTF-8 does not use, so that "ab", "c" and "a", "bc" give
    // different hashes although their characters run together alike.
    hash = (hash ^ 0xFF) * 1099511628211ull;
}

// Both loaders hash these fields in this order. The constants are arguments to Text() in
// MeasureOurs and indexes into the 24 strings in MeasurePugixmlLoader, so their values have to
// match the positions in kNames there.
constexpr int kTextFields[] = {kFieldTitle,   kFieldType,      kFieldBrand,   kFieldAuthor,  kFieldCoauthor,
                               kFieldCountry, kFieldReference, kFieldFormat1, kFieldFormat2, kFieldLendedTo,
                               kFieldSummary, kFieldCustom1,   kFieldPicture};

SMeasure MeasureOurs(const std::string& path, const std::string& savePath) {
    SMeasure m;
    CAppSettings settings;
    settings.PathPictures = "/tmp/";
    CSilentUiPort ui;
    // Taken before the document exists, so that peak and kept memory count only what loading adds
    // to the process.
    const long before = CurrentRssKb();
    auto t = Clock::now();
    auto doc = std::make_unique<CInvenarioDoc>(settings, "€", "bench");
    LoadCatalogue(*doc, path, ui, CDateTime(2026, 12, 13));
    m.seconds = Since(t);
    // The memory is read before the hashing and the save below, since whatever those allocate
    // would otherwise count as the cost of loading.
    m.peakKb = PeakRssKb() - before;
    m.keptKb = CurrentRssKb() - before;
    // The start value has to equal the one in MeasurePugixmlLoader, or equal texts would be
    // reported as different.
    m.checksum = 1469598103934665603ull;
    for (const auto& item : doc->Items())
        for (int field : kTextFields) Mix(m.checksum, item->Text(field));
    // The clock starts again here, so the hashing counts neither as loading nor as saving.
    t = Clock::now();
    SaveCatalogue(*doc, savePath, ui, {"bench", "/bench/"});
    m.saveSeconds = Since(t);
    return m;
}

// Parses and converts nothing further, so it leaves the checksum at zero. The parsed tree is still
// alive when keptKb is read and is part of that figure.
SMeasure MeasurePugixmlParse(const std::string& path) {
    SMeasure m;
    const long before = CurrentRssKb();
    auto t = Clock::now();
    pugi::xml_document doc;
    doc.load_file(path.c_str());
    m.seconds = Since(t);
    m.peakKb = PeakRssKb() - before;
    m.keptKb = CurrentRssKb() - before;
    return m;
}

// The obvious loader on pugixml: parse, convert every value from windows-1252 to UTF-8 with a
// table, keep the 24 strings of every item.
SMeasure MeasurePugixmlLoader(const std::string& path) {
    // One UTF-8 string for each windows-1252 byte. The table is built before the memory and the
    // clock are first read, so its cost stays out of the loader's figures.
    std::array<std::string, 256> table;
    iconv_t cd = iconv_open("UTF-8", "CP1252");
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b), out[8];
        char* inPtr = &in;
        char* outPtr = out;
        // iconv lowers outLeft by the bytes it writes, so the length is the difference: byte 0x80,
        // the euro sign, becomes three bytes, outLeft goes from 8 to 5, and 8 - 5 = 3 bytes are
        // kept.
        size_t inLeft = 1, outLeft = sizeof out;
        // A call with null buffers puts the converter back in its initial state, so a byte that
        // failed cannot affect the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
            table[static_cast<std::size_t>(b)] = std::string(1, static_cast<char>(b));  // undefined: as is
        else
            table[static_cast<std::size_t>(b)] = std::string(out, sizeof out - outLeft);
    }
    iconv_close(cd);
    // The position of a name here is the index of its value in an item, and kTextFields reads the
    // items by the field constants. Reordering the names would make the checksums differ.
    static const char* const kNames[] = {
        "Icon",    "Lend_State", "Title",     "Type",      "Brand",     "Author",    "coauthor", "Year",
        "Country", "Rating",     "Length",    "Date",      "Chapters",  "Reference", "Format1",  "Format2",
        "Value",   "Quantity",   "Lended_To", "Lended_on", "Return_on", "Summary",   "Custom1",  "Picture"};
    SMeasure m;
    const long before = CurrentRssKb();
    auto t = Clock::now();
    std::vector<std::array<std::string, 24>> items;
    {
        // The tree lives only in this block. It is freed before keptKb is read, which then covers
        // the items, while the peak still includes tree and items together.
        pugi::xml_document doc;
        doc.load_file(path.c_str());
        // pugixml answers a missing element with an empty node and a missing attribute with an
        // empty string, so a file that failed to load gives no items here instead of a crash.
        for (pugi::xml_node node : doc.child("INVENARIO.DOCUMENT").child("ITEMS").children("item")) {
            std::array<std::string, 24>& item = items.emplace_back();
            for (int f = 0; f < 24; ++f) {
                const char* value = node.attribute(kNames[f]).value();
                std::string& out = item[static_cast<std::size_t>(f)];
                for (const char* p = value; *p; ++p) {
                    const auto b = static_cast<unsigned char>(*p);
                    // Below 0x80 both encodings have the same single byte, so the table is needed
                    // only for the rest.
                    if (b < 0x80)
                        out += *p;
                    else
                        out += table[b];
                }
            }
        }
    }
    m.seconds = Since(t);
    m.peakKb = PeakRssKb() - before;
    m.keptKb = CurrentRssKb() - before;
    m.checksum = 1469598103934665603ull;
    for (const auto& item : items)
        for (int field : kTextFields) Mix(m.checksum, item[static_cast<std::size_t>(field)]);
    return m;
}

// The floor: reading the file's bytes and dropping them, as `cat FILE > /dev/null` does.
SMeasure MeasureRead(const std::string& path) {
    SMeasure m;
    const auto start = Clock::now();
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::vector<char> block(std::size_t{1} << 17);
        // A block that is not full means the end of the file or an error. A file of exactly 131072
        // bytes takes a second read, which returns 0.
        while (std::fread(block.data(), 1, block.size(), f) == block.size()) {
        }
        std::fclose(f);
    }
    m.seconds = Since(start);
    // This is the whole peak of the process, not the growth over a start value as in the other
    // measurements.
    m.peakKb = PeakRssKb();
    return m;
}

// Runs a measurement in a child process and returns what it found.
template <typename Measure>
SMeasure InChild(Measure measure) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    // The child works on a copy of the parent's memory. The references a measurement captured are
    // valid there, but what it changes through them does not reach the parent; only the struct in
    // the pipe does.
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        const SMeasure m = measure();
        (void)!write(pipeFds[1], &m, sizeof m);
        // Leaves without flushing stdio, since the child inherited any table lines still buffered
        // and they would be printed twice.
        _exit(0);
    }
    // With this end left open in the parent, the read below would wait forever for a child that
    // died before writing. Closed, the read sees the end of the pipe and the result stays all
    // zeros.
    close(pipeFds[1]);
    SMeasure m;
    (void)!read(pipeFds[0], &m, sizeof m);
    close(pipeFds[0]);
    waitpid(pid, nullptr, 0);
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    const auto folder = std::filesystem::temp_directory_path();
    auto fileFor = [&](int items) {
        const std::string path =
            (folder / ("invenario-catalogue-" + std::to_string(items) + ".invx")).string();
        // A file of that name is used as it is. After a change to the generator the old files have
        // to be deleted, or the old contents are measured.
        if (!std::filesystem::exists(path))
            GenerateCatalogue(path, items);
        return path;
    };
    // Loads in this process without a fork, so a profiler has just one process to follow. The exit
    // code is 0 if the load succeeded and 1 if not.
    if (argc == 3 && std::strcmp(argv[1], "--load-only") == 0) {
        const std::string path = fileFor(std::atoi(argv[2]));
        CAppSettings settings;
        settings.PathPictures = "/tmp/";
        CSilentUiPort ui;
        CInvenarioDoc doc(settings, "€", "bench");
        return LoadCatalogue(doc, path, ui, CDateTime(2026, 12, 13)).ok ? 0 : 1;
    }
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {1000, 10000, 100000, 1000000};
    std::printf("%9s %9s | %7s %9s %7s %9s %9s %7s %7s | %9s %7s | %9s %7s | %6s %s\n", "items", "file MB",
                "read ms", "load ms", "x read", "save ms", "MB/s", "peak x", "kept x", "pugi ms", "peak x",
                "loader ms", "peak x", "ratio", "checksums");
    for (int items : sizes) {
        const std::string path = fileFor(items);
        const double mb = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
        // Converted to units of 1024 bytes, as the memory figures are, so that their quotient is a
        // plain multiple: a file of 600000 bytes is 0.6 MB but 585.9 here.
        const double fileKb = mb * 1e6 / 1024;
        const std::string savePath = path + ".saved";
        InChild([&] { return MeasureRead(path); });  // the file in the cache, as for the rest
        const SMeasure read = InChild([&] { return MeasureRead(path); });
        const SMeasure ours = InChild([&] { return MeasureOurs(path, savePath); });
        const SMeasure pugi = InChild([&] { return MeasurePugixmlParse(path); });
        const SMeasure loader = InChild([&] { return MeasurePugixmlLoader(path); });
        std::filesystem::remove(savePath);
        // The x columns divide by the read time or the file's size, and ratio divides our load
        // time by the loader's, so 0.50 means half its time.
        std::printf(
            "%9d %9.1f | %7.1f %9.1f %7.1f %9.1f %9.0f %7.2f %7.2f | %9.1f %7.2f | %9.1f %7.2f | %6.2f %016llx %s\n",
            items, mb, read.seconds * 1e3, ours.seconds * 1e3, ours.seconds / read.seconds, ours.saveSeconds * 1e3, mb / ours.seconds, ours.peakKb / fileKb,
            ours.keptKb / fileKb, pugi.seconds * 1e3, pugi.peakKb / fileKb, loader.seconds * 1e3,
            loader.peakKb / fileKb, ours.seconds / loader.seconds,
            static_cast<unsigned long long>(ours.checksum),
            ours.checksum == loader.checksum ? "(same as the pugixml loader)"
                                             : "(DIFFERENT from the pugixml loader)");
    }
    return 0;
}
