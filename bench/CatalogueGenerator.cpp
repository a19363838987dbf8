/*
 * Builds a catalogue as one UTF-8 string, converts it to windows-1252 in a single step and writes
 * it out. The varying values come from one random generator with a fixed seed, which is passed by
 * reference to the helpers for words and dates, so an added, removed or moved draw changes
 * everything after it in the file. The cached variant runs the same generation only when no file
 * of that size exists yet. The memory reading is separate and takes its figure from the Linux proc
 * file system.
 */
#include "CatalogueGenerator.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "text/CodePages.h"
#include "text/XmlNavigator.h"

namespace {

// A small linear congruential generator: the same file on every machine.
class CRandom {
public:
    // The multiplication wraps modulo 2^64, which is well defined for unsigned types. The low bits
    // of such a generator repeat after short periods, so the upper 31 are returned.
    std::uint32_t Next() {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(m_state >> 33);
    }
    // Gives 0 to n - 1; n has to be positive, as 0 would divide by zero.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint64_t m_state = 0x1D872B41C3F5A9E7ull;
};

// The words cover what a loader has to handle: accents, markup characters that need escaping, and
// the dash, curly quotes and euro sign, which windows-1252 keeps between 0x80 and 0x9F. A new word
// has to exist in that code page.
const char* kWords[] = {"Été",        "Noël",  "Café",       "naïve",      "Zoë",  "Björk",  "García",
                        "Müller",     "crème", "brûlée",     "façade",     "déjà", "vu",     "the",
                        "of",         "and",   "night",      "river",      "—",    "“best”", "€",
                        "edition",    "live",  "collection", "remastered", "vol.", "<II>",   "&",
                        "director's", "cut",   "Señor",      "Ångström"};

std::string Words(CRandom& random, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i)
            text += ' ';
        text += kWords[random.Below(static_cast<int>(std::size(kWords)))];
    }
    return text;
}

std::string Date(CRandom& random) {
    char buffer[16];
    // Days stop at 28 so that every month has them; the years run from 1990 to 2025.
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", 1990 + random.Below(36), 1 + random.Below(12),
                  1 + random.Below(28));
    return buffer;
}

}  // namespace

std::size_t GenerateCatalogue(const std::string& path, int items) {
    CRandom random;
    std::string utf8 =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<INVENARIO.DOCUMENT>\r\n"
        "<VERSIONINFO>\r\n<FILEVERSION>700</FILEVERSION>\r\n</VERSIONINFO>\r\n"
        "<PROPERTIES>\r\n<OWNER>Bench</OWNER>\r\n<NBITEMS>" +
        std::to_string(items) + "</NBITEMS>\r\n</PROPERTIES>\r\n<ITEMS>\r\n";
    // Room for about 600 bytes an item, to avoid repeated copying while the string grows. It is no
    // limit.
    utf8.reserve(static_cast<std::size_t>(items) * 600);
    auto attribute = [&](const char* name, const std::string& value) {
        utf8 += ' ';
        utf8 += name;
        utf8 += "=\"";
        // Without the escaping, words such as <II> and & would make the XML malformed.
        utf8 += CXmlNavigator::EscapeAttribute(value);
        utf8 += '"';
    };
    for (int i = 0; i < items; ++i) {
        utf8 += "<item";
        attribute("Icon", std::to_string(random.Below(98)));
        attribute("Lend_State", std::to_string(random.Below(4)));
        attribute("Title", Words(random, 2 + random.Below(5)));
        attribute("Type", Words(random, 1));
        attribute("Brand", Words(random, 2));
        attribute("Author", Words(random, 2));
        attribute("coauthor", Words(random, 2));
        attribute("Year", std::to_string(1950 + random.Below(76)));
        attribute("Country", Words(random, 1));
        attribute("Rating", std::to_string(random.Below(6)));
        char length[16];
        std::snprintf(length, sizeof length, "%02d:%02d:%02d", random.Below(4), random.Below(60),
                      random.Below(60));
        attribute("Length", length);
        attribute("Date", Date(random));
        attribute("Chapters", std::to_string(random.Below(40)));
        attribute("Reference", "REF-" + std::to_string(100000 + i));
        attribute("Format1", Words(random, 1));
        attribute("Format2", Words(random, 1));
        // The fraction is drawn from 10 to 99, so it has two digits without padding: draws of
        // 12345 and 7 give 123.17.
        attribute("Value",
                  std::to_string(random.Below(100000) / 100) + "." + std::to_string(10 + random.Below(90)));
        attribute("Quantity", std::to_string(1 + random.Below(3)));
        // Three items in four are not lent. The words are drawn only for the fourth, so the number
        // of draws varies from item to item.
        attribute("Lended_To", random.Below(4) ? "" : Words(random, 2));
        attribute("Lended_on", Date(random));
        attribute("Return_on", Date(random));
        attribute("Summary", Words(random, 15 + random.Below(13)));
        attribute("Custom1", Words(random, 3));
        attribute("Picture", "picture_" + std::to_string(i) + ".jpg");
        utf8 += "/>\r\n";
    }
    utf8 += "</ITEMS>\r\n<LISTS>\r\n</LISTS>\r\n</INVENARIO.DOCUMENT>\r\n";
    std::string bytes = CCodePages::Convert(utf8, kCodePageUtf8, kCodePageWindows1252);
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // the function returns. Binary mode keeps the CR LF pairs as they are.
    std::ofstream(path, std::ios::binary) << bytes;
    return bytes.size();
}

long CurrentRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // Looks for the line that begins with the label. atol then skips the blanks after it and stops
    // at the unit. Without such a line the result is 0.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

std::string CachedCatalogue(int items) {
    // catalogue_bench builds the same name for its own files, so the two share them; change both
    // together.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("invenario-catalogue-" + std::to_string(items) + ".invx")).string();
    if (!std::filesystem::exists(path))
        GenerateCatalogue(path, items);
    return path;
}
