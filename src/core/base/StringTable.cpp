/*
 * Looks up program texts by number in a table parsed from bytes linked into the program. The first
 * Get or Has builds the map through Parse; later calls only search it. Parse keeps nothing itself
 * and hands each entry to a callback.
 */
#include "base/StringTable.h"

#include <charconv>
#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "text/TextHelpers.h"

extern const unsigned char kStringTableData[];
extern const std::size_t kStringTableSize;

namespace {

const std::unordered_map<int, std::string>& Table() {
    static const std::unordered_map<int, std::string> table = [] {
        std::unordered_map<int, std::string> entries;
        std::string_view source(reinterpret_cast<const char*>(kStringTableData), kStringTableSize);
        CStringTable::Parse(
            source,
            [](int id, std::string text, void* context) {
                // When an id occurs twice the last line wins. The map travels as `context` because
                // a lambda with captures does not convert to a plain function pointer.
                static_cast<std::unordered_map<int, std::string>*>(context)->insert_or_assign(
                    id, std::move(text));
            },
            &entries);
        return entries;
    }();
    return table;
}

}  // namespace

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
