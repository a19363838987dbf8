#include "filters/TableReader.h"

#include <algorithm>
#include <array>

#include "text/CodePages.h"
#include "text/TextHelpers.h"

namespace {

constexpr std::size_t kSampleBytes = 64 * 1024;
constexpr std::size_t kSampleLines = 20;

bool StartsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

// Valid UTF-8 kept, anything else replaced by U+FFFD.
std::string CleanUtf8(std::string_view text) {
    if (CCodePages::IsValidUtf8(text))
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CCodePages::Utf8SequenceLength(text, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

// Reads one row from `at` into `cells` (views into the text, or into `rebuilt` for a cell that
// quotes made other than the text), and `at` moved past its line end.
void ReadRow(std::string_view text, std::size_t& at, const STableFormat& format, std::vector<std::string_view>& cells,
             std::deque<std::string>& rebuilt) {
    cells.clear();
    const auto isBreak = [&](char c) { return c == '\n' || c == '\r' || c == format.separator; };
    for (;;) {
        if (format.quote != '\0' && at < text.size() && text[at] == format.quote) {
            // A quoted cell, to the quote that is not doubled; what follows it up to the next
            // separator belongs to the cell too (as spreadsheets read `"a"b`). A cell without
            // doubled quotes and nothing after them is a view of the text itself.
            const std::size_t start = ++at;
            std::string* built = nullptr;
            std::string_view plain;
            for (;;) {
                const std::size_t quote = std::min(text.find(format.quote, at), text.size());
                if (quote + 1 < text.size() && text[quote + 1] == format.quote) {
                    if (!built)
                        built = &rebuilt.emplace_back(text.substr(start, quote - start));
                    else
                        built->append(text.substr(at, quote - at));
                    *built += format.quote;
                    at = quote + 2;
                    continue;
                }
                if (built)
                    built->append(text.substr(at, quote - at));
                else
                    plain = text.substr(start, quote - start);
                at = std::min(quote + 1, text.size());
                break;
            }
            const std::size_t tail = at;
            while (at < text.size() && !isBreak(text[at])) ++at;
            if (at > tail) {
                if (!built)
                    built = &rebuilt.emplace_back(plain);
                built->append(text.substr(tail, at - tail));
            }
            cells.push_back(built ? std::string_view(*built) : plain);
        } else {
            const std::size_t start = at;
            while (at < text.size() && !isBreak(text[at])) ++at;
            cells.push_back(text.substr(start, at - start));
        }
        if (at == text.size())
            return;
        const char c = text[at++];
        if (c == format.separator)
            continue;
        if (c == '\r' && at < text.size() && text[at] == '\n')
            ++at;
        return;
    }
}

bool IsBlankRow(const std::vector<std::string_view>& cells) {
    return cells.size() == 1 && TrimBlanks(cells[0]).empty();
}

// How often each candidate separator stands outside quotes on each of the first lines.
char GuessSeparator(std::string_view text) {
    constexpr std::array<char, 4> kCandidates = {'\t', ';', ',', '|'};
    std::array<std::vector<std::size_t>, kCandidates.size()> counts;
    std::size_t at = 0;
    for (std::size_t line = 0; line < kSampleLines && at < text.size(); ++line) {
        std::array<std::size_t, kCandidates.size()> here{};
        bool quoted = false;
        for (; at < text.size(); ++at) {
            const char c = text[at];
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && (c == '\n' || c == '\r'))
                break;
            else if (!quoted)
                for (std::size_t k = 0; k < kCandidates.size(); ++k) here[k] += c == kCandidates[k];
        }
        while (at < text.size() && (text[at] == '\n' || text[at] == '\r')) ++at;
        for (std::size_t k = 0; k < kCandidates.size(); ++k) counts[k].push_back(here[k]);
    }
    // The separator stands as often on every line (a cut last line of the sample aside); of
    // those, the one found most. Else the one whose fewest on a line is the most.
    char best = ',';
    std::size_t bestScore = 0;
    bool bestSteady = false;
    for (std::size_t k = 0; k < kCandidates.size(); ++k) {
        std::vector<std::size_t> lines = counts[k];
        if (lines.size() > 1)
            lines.pop_back();
        if (lines.empty())
            continue;
        const auto [low, high] = std::minmax_element(lines.begin(), lines.end());
        const bool steady = *low == *high && *low > 0;
        const std::size_t score = *low;
        if (score == 0)
            continue;
        if ((steady && !bestSteady) || (steady == bestSteady && score > bestScore)) {
            best = kCandidates[k];
            bestScore = score;
            bestSteady = steady;
        }
    }
    return best;
}

// A sample cut from a longer file without the character the cut went through.
std::string_view WholeCharacters(std::string_view sample, std::size_t fileSize) {
    if (fileSize == sample.size() || sample.empty())
        return sample;
    std::size_t end = sample.size() - 1;
    for (int back = 0; back < 3 && end > 0 && (static_cast<unsigned char>(sample[end]) & 0xC0) == 0x80; ++back) --end;
    return static_cast<unsigned char>(sample[end]) >= 0xC0 ? sample.substr(0, end) : sample;
}

bool IsNumberCell(std::string_view cell) {
    return ParseDecimal(cell).has_value();
}

}  // namespace

const std::vector<std::string>& TableEncodings() {
    static const std::vector<std::string> encodings = {"UTF-8", "UTF-16LE", "UTF-16BE", "windows-1252"};
    return encodings;
}

std::string DecodeTableText(std::string_view bytes, const std::string& encoding) {
    if (encoding == "UTF-16LE" || encoding == "UTF-16BE") {
        const bool little = encoding == "UTF-16LE";
        if (StartsWith(bytes, little ? std::string_view("\xFF\xFE", 2) : std::string_view("\xFE\xFF", 2)))
            bytes.remove_prefix(2);
        std::u16string units(bytes.size() / 2, u'\0');
        for (std::size_t i = 0; i < units.size(); ++i) {
            const auto a = static_cast<unsigned char>(bytes[2 * i]), b = static_cast<unsigned char>(bytes[2 * i + 1]);
            units[i] = static_cast<char16_t>(little ? a | (b << 8) : (a << 8) | b);
        }
        return CleanUtf8(CCodePages::Utf16ToUtf8(units.data(), units.size(), nullptr));
    }
    if (encoding == "windows-1252")
        return CCodePages::Convert(bytes, kCodePageWindows1252, kCodePageUtf8);
    if (StartsWith(bytes, "\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return CleanUtf8(bytes);
}

STableFormat DetectTableFormat(std::string_view bytes) {
    STableFormat format;
    const std::string_view sample = bytes.substr(0, kSampleBytes);
    if (StartsWith(sample, "\xFF\xFE") || (sample.size() >= 4 && sample[1] == '\0' && sample[3] == '\0'))
        format.encoding = "UTF-16LE";
    else if (StartsWith(sample, "\xFE\xFF") || (sample.size() >= 4 && sample[0] == '\0' && sample[2] == '\0'))
        format.encoding = "UTF-16BE";
    else if (!StartsWith(sample, "\xEF\xBB\xBF") && !CCodePages::IsValidUtf8(WholeCharacters(sample, bytes.size())))
        format.encoding = "windows-1252";
    const std::string text = DecodeTableText(sample, format.encoding);
    format.separator = GuessSeparator(text);

    // A header: the first row's cells all filled and none a number, while the rows below have
    // a number or an empty cell somewhere (items rarely fill every field with words).
    const STable first = ReadTable(text, STableFormat{format.separator, format.quote, format.encoding, false},
                                   kSampleLines);
    if (first.rows.empty())
        return format;
    const TableRow top = first.rows.front();
    const bool names = std::all_of(top.begin(), top.end(), [](std::string_view cell) {
        return !TrimBlanks(cell).empty() && !IsNumberCell(TrimBlanks(cell));
    });
    bool itemLike = first.rows.size() == 1;
    for (std::size_t row = 1; row < first.rows.size() && !itemLike; ++row)
        for (std::size_t column = 0; column < first.rows[row].size() && !itemLike; ++column) {
            const std::string cell = TrimBlanks(first.rows[row][column]);
            itemLike = cell.empty() || IsNumberCell(cell);
        }
    format.header = names && itemLike;
    return format;
}

STable ReadTable(std::string text, const STableFormat& format, std::size_t maxRows) {
    auto storage = std::make_shared<STable::SStorage>();
    storage->text = std::move(text);
    const std::string_view all = storage->text;
    STable table;
    std::vector<std::string_view> cells;
    std::vector<std::pair<std::size_t, std::size_t>> places;  // each row's first cell and count
    std::size_t at = 0;
    bool headerDue = format.header;
    while (at < all.size() && places.size() < maxRows) {
        ReadRow(all, at, format, cells, storage->rebuilt);
        if (IsBlankRow(cells))
            continue;
        table.columns = std::max(table.columns, cells.size());
        if (headerDue) {
            table.header.assign(cells.begin(), cells.end());
            headerDue = false;
        } else {
            places.emplace_back(storage->cells.size(), cells.size());
            storage->cells.insert(storage->cells.end(), cells.begin(), cells.end());
        }
    }
    table.rows.reserve(places.size());
    for (const auto& [first, count] : places) table.rows.emplace_back(storage->cells.data() + first, count);
    table.storage = std::move(storage);
    return table;
}
