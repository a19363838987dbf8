/*
 * Loads one section of the site description file into a plain structure and fills the address
 * templates it holds. Reading does no checks of its own: a missing key becomes an empty text, and
 * callers take an empty field to mean that the site lacks the feature. The user's key is not part
 * of the file and stays empty here until WithSiteKey sets it.
 */
#include "webquery/SiteDescription.h"

#include <algorithm>
#include <cstdio>

#include "text/TextHelpers.h"
#include "webquery/QueryDescriptions.h"

// Any other mode, an empty one included, means HTML.
EPageMode PageModeOf(std::string_view mode) {
    if (EqualsNoCase(mode, "xml"))
        return EPageMode::Xml;
    if (EqualsNoCase(mode, "json"))
        return EPageMode::Json;
    return EPageMode::Html;
}

const std::array<const char*, kResultKeyCount>& ResultKeyNames() {
    // The order must match EResultKey, which indexes this table. The array has a fixed size, so a
    // key added to the enumeration without a name here would leave a null pointer at the end.
    static const std::array<const char*, kResultKeyCount> names = {
        "result_title",   "result_type",     "result_brand",     "result_author",  "result_author2",
        "result_year",    "result_country",  "result_rating",    "result_length",  "result_date",
        "result_reference", "result_chapters", "result_format1", "result_format2", "result_value",
        "result_qtty",    "result_sumary",   "result_custom1",   "result_picture", "result_link"};
    return names;
}

SSiteDescription SSiteDescription::Read(const CQueryDescriptions& file, std::string_view section) {
    SSiteDescription site;
    site.section = ToUpperAscii(section);
    const auto read = [&](std::string_view key) { return file.Read(site.section, key); };
    site.desc = read("desc");
    site.icon = ParseLeadingInteger(read("icon"));
    site.urlquery = read("urlquery");
    site.urlcode = read("urlcode");
    site.apikey = read("apikey");
    // A negative delay counts as none.
    site.minDelayMs = std::max(0, ParseLeadingInteger(read("mindelayms")));
    site.needsContact = ParseLeadingInteger(read("contact")) != 0;
    site.mode = read("mode");
    site.pageMode = PageModeOf(site.mode);
    site.search = read("search");
    site.blank = read("blank");
    site.querynotfound = read("querynotfound");
    site.querylistfound = read("querylistfound");
    site.resultstart = read("resultstart");
    site.itemTitle = read("item_title");
    site.itemLink = read("item_link");
    site.itemLink2 = read("item_link2");
    site.root = read("root");
    site.resultPicture2 = read("result_picture2");
    // Reads option00 to option99 and stops at the first gap: with 00, 01 and 03 present, only two
    // options are kept.
    for (int n = 0; n < 100; ++n) {
        char key[16];
        std::snprintf(key, sizeof key, "option%02d", n);
        const std::string option = read(key);
        if (option.empty())
            break;
        site.options.emplace_back(GetField(option, 1), GetField(option, 2));
    }
    for (int key = 0; key < kResultKeyCount; ++key) site.results[static_cast<std::size_t>(key)] = read(ResultKeyNames()[static_cast<std::size_t>(key)]);
    return site;
}

std::vector<std::string> KnownErrorTexts(const SSiteDescription& site) {
    std::vector<std::string> texts;
    std::string_view rest = site.querynotfound;
    while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        // A bar at the front means an empty piece. "a||b" gives "a", then skips the piece between
        // the bars, then gives "b", where no bar is left and the rest is taken whole.
        if (bar != 0)
            texts.emplace_back(rest.substr(0, bar));
        rest.remove_prefix(bar == std::string_view::npos ? rest.size() : bar + 1);
    }
    return texts;
}

std::string FillTemplate(std::string_view pattern, std::string_view value, std::string_view key) {
    // Without a template the value is the address, and the key is not added to it.
    if (pattern.empty())
        return std::string(value);
    return FillPlaceholders(pattern, {{'1', value}, {'k', key}});
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::pair<char, std::string_view>> values) {
    std::string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A "%" that starts no listed placeholder, or that ends the pattern, is copied as it is.
        // With 1 as "a%kb" and k as "Z", the pattern "%1/%k%" gives "a%kb/Z%".
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            const auto value = std::find_if(values.begin(), values.end(),
                                            [&](const auto& placeholder) { return placeholder.first == pattern[i + 1]; });
            if (value != values.end()) {
                filled += value->second;
                // Skips the placeholder's letter, which would otherwise be copied behind the
                // value.
                ++i;
                continue;
            }
        }
        filled += pattern[i];
    }
    return filled;
}
