#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/InvenarioRecord.h"
#include "filters/TableReader.h"
#include "filters/TableValues.h"

class CImportRun;
class CInvenarioDoc;

// Importing any spreadsheet: each column of a table file goes to a field of the catalogue (or
// nowhere), chosen by the user or guessed from the column's header.

constexpr int kIgnoredColumn = -1;

// The field a column's header names: the document's own headers (renamed ones too) first, then
// the default headers, then the names other programs' exports use (Title/Name, Author/Artist/
// Director, ISBN/EAN/UPC/Barcode, My Rating, Date Added, Pages, Runtime, Cover, ...), then the
// headers of the other document types; kIgnoredColumn for a header that names none.
int GuessFieldOfHeader(std::string_view header, const CInvenarioDoc& doc);
// A mapping guessed for every column: each field is taken by the first column that names it; a
// second column of people (a second Author, "Additional Authors") goes to the co-author.
std::vector<int> GuessTableMapping(const std::vector<std::string>& header, const CInvenarioDoc& doc);

// The format DetectTableFormat finds, where a first row of words only is also taken for the
// header when at least half of its cells name fields as GuessFieldOfHeader knows them.
STableFormat DetectTableFormatFor(std::string_view bytes, const CInvenarioDoc& doc);

// A field by a name a user gives it (a header of the document, a default header or the file
// format's attribute name, without regard to case), kIgnoredColumn for "ignore" and nothing for
// a name of no field.
std::optional<int> FieldByName(std::string_view name, const CInvenarioDoc& doc);
// The name the file format gives a field ("Title", "Lended_To"): what saved mappings store.
const std::string& FieldKey(int field);

struct STableImportOptions {
    std::vector<int> mapping;  // a field (or kIgnoredColumn) for each column
    EDateOrder dateOrder = EDateOrder::DayMonthYear;
    std::vector<std::string> iconNames;  // an Icon column may name the icon
    CDateTime today;                     // an item's Date (when it was added) without a date of its own
};

// What an import did, or would do: rows read, items made, rows skipped for an empty title, and
// values that could not be read (left empty, never guessed).
struct STableImportCounts {
    std::size_t rows = 0;
    std::size_t items = 0;
    std::size_t emptyTitles = 0;
    std::size_t badDates = 0;
    std::size_t badNumbers = 0;
    std::size_t badLengths = 0;
    bool joined = false;  // two columns or more went to one field: their texts joined with "; "
};

// Turns the rows of a table into the 24 field texts of its items by a mapping. Ratings are
// scaled to 0-5 stars by the scale the column's header names ("My Stars (of 10)", "Score /100"),
// else by the column's largest rating (over 5: a 10-point scale, over 10: a 100-point one).
class CTableRowConverter {
public:
    CTableRowConverter(const STable& table, const STableImportOptions& options);
    // False (counted) for a row whose title is empty: a blank line of a spreadsheet, a total.
    bool Convert(TableRow row, std::array<std::string, kFieldCount>& texts, STableImportCounts& counts) const;
    bool Joined() const { return m_joined; }

private:
    const STableImportOptions& m_options;
    std::string m_todayText;
    std::vector<double> m_ratingScale;  // per column: what one star is worth
    bool m_joined = false;
};

// The first items as they would be added, with the counts of the whole table.
struct STablePreview {
    std::vector<std::array<std::string, kFieldCount>> items;
    STableImportCounts counts;
};
STablePreview PreviewTableImport(const STable& table, const STableImportOptions& options, std::size_t items = 50);

// Adds the table's items to the run. `rowDone` hears of each row and may stop the import
// (false: cancelled; the items added so far stay).
STableImportCounts ImportTable(const STable& table, const STableImportOptions& options, CImportRun& run,
                               const std::function<bool()>& rowDone = nullptr);

// The summary's lines about values that could not be read, and columns joined ("7 dates could
// not be read"); empty when there is nothing to say.
std::string DescribeTableImportProblems(const STableImportCounts& counts);
