#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How a table file (a spreadsheet's CSV, TSV or semicolon-separated export) is written.
struct STableFormat {
    char separator = ',';
    char quote = '"';            // '\0': fields are never quoted
    std::string encoding = "UTF-8";  // "UTF-8", "UTF-16LE", "UTF-16BE" or "windows-1252"
    bool header = true;          // the first row names the columns
};

// The encodings a table may be read in, as the import offers them.
const std::vector<std::string>& TableEncodings();

// What the file's first bytes say: the encoding (its byte order mark, else UTF-8 when the bytes
// are valid UTF-8, else windows-1252), the separator (of tab, ";", "," and "|", the one found the
// same number of times, and most often, on the first lines outside quotes), the quote and
// whether the first row is a header (its cells all filled, none a number, while a column of the
// rows below holds numbers, or there is a single row with nothing but such names).
STableFormat DetectTableFormat(std::string_view bytes);

// The file's bytes as UTF-8 text in the given encoding (a byte order mark dropped; bytes that are
// not of the encoding replaced), so that any bytes read as some text.
std::string DecodeTableText(std::string_view bytes, const std::string& encoding);

// A table: its header (empty without one) and its rows of cells, blank lines skipped. Quoted
// cells may hold separators, doubled quotes and line breaks; a quote left open ends at the end
// of the text. `maxRows` bounds the rows read (a preview). The cells are views into the table's
// own storage (the text, and the cells that quotes made other than the text), shared by its
// copies, so a table of a million cells is not a million strings.
using TableRow = std::span<const std::string_view>;
struct STable {
    std::vector<std::string> header;
    std::vector<TableRow> rows;
    std::size_t columns = 0;  // the most cells of any row, the header included

    struct SStorage {
        std::string text;
        std::deque<std::string> rebuilt;
        std::vector<std::string_view> cells;
    };
    std::shared_ptr<const SStorage> storage;
};
STable ReadTable(std::string text, const STableFormat& format, std::size_t maxRows = static_cast<std::size_t>(-1));
