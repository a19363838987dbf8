#include "base/StringTable.h"

#include <charconv>
#include <cstdlib>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "text/TextHelpers.h"

struct SEmbeddedStringTable {
    const char* language;
    const unsigned char* data;
    std::size_t size;
};
extern const SEmbeddedStringTable kStringTables[];
extern const std::size_t kStringTableCount;

namespace {

using CEntries = std::unordered_map<int, std::string>;

CEntries ParseEntries(std::string_view source) {
    CEntries entries;
    CStringTable::Parse(
        source,
        [](int id, std::string text, void* context) { static_cast<CEntries*>(context)->insert_or_assign(id, std::move(text)); },
        &entries);
    return entries;
}

// The English table, read once; the chosen translation's texts are put over it by SetLanguage
// before any text is handed out, so a reference once given stays the text it was.
CEntries& Table() {
    static CEntries table = ParseEntries(CStringTable::Source("en"));
    return table;
}

std::string& ChosenLanguage() {
    static std::string language = "en";
    return language;
}

}  // namespace

bool CStringTable::IsData(int id) {
    // Texts that are data, not words for the user: the settings' section names, file names, the
    // catalogue's attribute names and the HTML templates' tags, the lend log's keywords, the
    // legacy import's sections and icon map, file extensions,
    // the default site sections, number and date formats, the User-Agent, the CD import's item
    // template, and the type names, states and sound and picture formats stored in catalogues.
    static const std::unordered_set<int> kData = {128, 138, 140, 149, 236, 247, 329, 399, 462, 489, 501, 550, 553, 601,
                                                  602, 755, 757, 758, 759, 830, 843, 849, 865, 866, 884, 905, 906};
    return kData.count(id) != 0;
}

std::string_view CStringTable::Source(std::string_view language) {
    for (std::size_t i = 0; i < kStringTableCount; ++i)
        if (language == kStringTables[i].language)
            return {reinterpret_cast<const char*>(kStringTables[i].data), kStringTables[i].size};
    return {};
}

std::vector<std::string> CStringTable::Languages() {
    std::vector<std::string> languages;
    for (std::size_t i = 0; i < kStringTableCount; ++i) languages.emplace_back(kStringTables[i].language);
    return languages;
}

const std::string& CStringTable::Language() {
    return ChosenLanguage();
}

bool CStringTable::SetLanguage(std::string_view language) {
    if (language == ChosenLanguage())
        return true;
    const std::string_view source = language == "en" ? std::string_view() : Source(language);
    if (source.empty() && language != "en")
        return false;
    CEntries& table = Table();
    // Back to English first (each text in its place, so references stay valid), then the
    // translation over it.
    if (ChosenLanguage() != "en")
        for (auto& [id, text] : ParseEntries(Source("en"))) table[id] = std::move(text);
    for (auto& [id, text] : ParseEntries(source)) {
        const auto english = table.find(id);
        // Only numbers the English table has; an empty translation keeps the English text, and
        // data stays as it is.
        if (english != table.end() && !text.empty() && !IsData(id))
            english->second = std::move(text);
    }
    ChosenLanguage() = std::string(language);
    return true;
}

SLanguageEnvironment SLanguageEnvironment::FromProcess(std::string chosen) {
    const auto read = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    return {std::move(chosen), read("LANGUAGE"), read("LC_ALL"), read("LC_MESSAGES"), read("LANG")};
}

std::string ChooseLanguage(const SLanguageEnvironment& environment, const std::vector<std::string>& carried) {
    // "de_DE.UTF-8@euro" -> "de"; "C" and "POSIX" are English.
    const auto languageOf = [](std::string_view locale) {
        const std::size_t end = locale.find_first_of("_.@");
        return ToLowerAscii(locale.substr(0, end));
    };
    const auto carriedOne = [&](std::string_view locale) -> std::string {
        const std::string language = languageOf(locale);
        for (const std::string& one : carried)
            if (one == language)
                return one;
        return {};
    };
    if (!environment.chosen.empty()) {
        const std::string one = carriedOne(environment.chosen);
        return one.empty() ? "en" : one;
    }
    std::string locale;
    for (const std::string* value : {&environment.lcAll, &environment.lcMessages, &environment.lang})
        if (locale.empty() && !value->empty())
            locale = *value;
    // The C library leaves LANGUAGE aside in the C locale.
    if (locale != "C" && locale != "POSIX" && locale.rfind("C.", 0) != 0) {
        std::string_view list = environment.language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            if (const std::string one = carriedOne(list.substr(0, colon)); !one.empty())
                return one;
            list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
        }
    }
    const std::string one = carriedOne(locale);
    return one.empty() ? "en" : one;
}

void CStringTable::Parse(std::string_view source, void (*add)(int, std::string, void*), void* context) {
    while (!source.empty()) {
        std::size_t end = source.find('\n');
        std::string_view line = source.substr(0, end);
        source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            continue;
        int id = 0;
        auto [ptr, ec] = std::from_chars(line.data(), line.data() + tab, id);
        // The number has to end exactly at the tab: "12x", an empty id or a value too large for
        // int drops the line.
        if (ec != std::errc() || ptr != line.data() + tab)
            continue;
        add(id, UnescapeBackslashes(line.substr(tab + 1)), context);
    }
}

const std::string& CStringTable::Get(int id) {
    static const std::string empty;
    const auto& table = Table();
    auto it = table.find(id);
    // An unknown id gives the same empty text as an empty entry; Has tells the two apart.
    return it == table.end() ? empty : it->second;
}

bool CStringTable::Has(int id) {
    return Table().count(id) != 0;
}
