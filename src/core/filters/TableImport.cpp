/*
 * Turns the rows of a parsed table into catalogue items. A header row is first matched to fields
 * by name, which gives a mapping with one field per column. CTableRowConverter then applies that
 * mapping to one row at a time, filling a set of field texts and counting the cells it could not
 * read. The preview and the real import both run every row through this converter, so an import
 * that is not stopped early reports the same counts as its preview. Those counts finally become
 * the lines of text shown to the user.
 */
#include "filters/TableImport.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/AppRuntime.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "filters/FilterRegistry.h"
#include "text/CaseMapping.h"
#include "text/TextHelpers.h"

namespace {

// A header as it is compared: folded, letters and digits only ("Year Published" and
// "year_published" are "yearpublished").
std::string NormalizedHeader(std::string_view header) {
    // Both sides of every header comparison go through here, so a name that skips this step will
    // not match. Bytes from 0x80 up are kept, so a header written in non-Latin letters does not
    // shrink to nothing. A header made of ASCII punctuation alone does become empty, and callers
    // treat that as no name.
    std::string folded = FoldCase(TrimBlanks(header));
    std::string out;
    for (const char c : folded)
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80)
            out += c;
    return out;
}

// The names other programs' exports give their columns.
const std::unordered_map<std::string, int>& CommonHeaderNames() {
    // Built once, on the first call. The keys are normalized as they are added, so lookups must
    // use a normalized header too. Spellings that normalize alike ("ISBN13" and "ISBN 13") share
    // one entry, and emplace keeps the field of the first one added.
    static const std::unordered_map<std::string, int> names = [] {
        std::unordered_map<std::string, int> table;
        const auto add = [&table](int field, std::initializer_list<const char*> headers) {
            for (const char* header : headers) table.emplace(NormalizedHeader(header), field);
        };
        add(kFieldTitle, {"Title", "Name", "Album", "Book Title", "Item Name"});
        add(kFieldAuthor, {"Author", "Authors", "Artist", "Artists", "Director", "Directors", "Creator", "Creators",
                           "Primary Author", "Band", "Composer"});
        add(kFieldCoauthor, {"Additional Authors", "Secondary Author", "Co-author", "Coauthor", "Co-authors",
                             "Actors", "Cast", "Illustrator", "Translator"});
        add(kFieldBrand, {"Publisher", "Publishers", "Label", "Labels", "Studio", "Studios", "Manufacturer", "Brand",
                          "Company", "Publisher Name"});
        add(kFieldYear, {"Year", "Year Published", "Original Publication Year", "Release Date", "Released",
                         "Publication Year", "Publication Date", "Date Published", "Release Year"});
        add(kFieldReference, {"ISBN", "ISBN13", "ISBN 13", "ISBN10", "EAN", "UPC", "Barcode", "EAN/UPC", "ASIN",
                              "Catalog#", "Catalog Number", "Reference"});
        add(kFieldRating, {"Rating", "My Rating", "Stars", "Score", "Your Rating"});
        add(kFieldDate, {"Date Added", "Acquired", "Date Acquired", "Entry Date", "Added", "Purchase Date",
                         "Date Purchased"});
        add(kFieldValue, {"Price", "Value", "Purchase Price", "List Price", "Cost", "Collection Media Value"});
        add(kFieldQuantity, {"Quantity", "Copies", "Owned Copies", "Count", "Number of Copies"});
        add(kFieldSummary, {"Notes", "Review", "My Review", "Description", "Summary", "Comments", "Comment",
                            "Plot", "Private Notes", "Collection Notes"});
        add(kFieldFormat1, {"Format", "Binding", "Media", "Medium", "Media Type"});
        add(kFieldType, {"Genre", "Genres", "Category", "Categories", "Shelf", "Bookshelves", "Exclusive Shelf",
                         "Collections", "Tags", "Style"});
        add(kFieldCountry, {"Country", "Country of Origin"});
        add(kFieldChapters, {"Pages", "Number of Pages", "Page Count", "Tracks", "Episodes", "Chapters"});
        add(kFieldLength, {"Length", "Runtime", "Running Time", "Duration"});
        add(kFieldPicture, {"Cover", "Image", "Picture", "Cover Image", "Thumbnail"});
        return table;
    }();
    return names;
}

// `wanted` must already be normalized; the headers are normalized here. The lowest field number
// wins when two fields carry the same header. An empty `wanted` matches nothing, as it would
// otherwise pair with a field whose header is blank.
int FieldInHeaders(const std::string& wanted, const std::array<std::string, kFieldCount>& headers) {
    for (int field = 0; field < kFieldCount; ++field)
        if (!wanted.empty() && NormalizedHeader(headers[static_cast<std::size_t>(field)]) == wanted)
            return field;
    return kIgnoredColumn;
}

// Lets a second column of people move from the author field to the coauthor field when columns are
// guessed.
bool IsPeopleField(int field) {
    return field == kFieldAuthor || field == kFieldCoauthor;
}

// What one star is worth in a rating column: the scale its header names ("Stars (of 10)",
// "Score /100"), else the one its largest value shows (5 or less are stars already).
double RatingScale(const STable& table, std::size_t column) {
    // A table without a header row has no name to look at here, so its scale comes from the values
    // below.
    if (column < table.header.size()) {
        std::string header = NormalizedHeader(table.header[column]);
        // 100 is tested before 10 because "of100" also contains "of10". "Score /100" normalizes to
        // "score100" and gives 20, so 80 points become 4 stars.
        if (header.ends_with("100") || header.find("of100") != std::string::npos)
            return 20.0;
        if (header.ends_with("10") || header.find("of10") != std::string::npos)
            return 2.0;
        if (header.ends_with("5") || header.find("of5") != std::string::npos)
            return 1.0;
    }
    // Cells that are not numbers are passed over, and a column without any number keeps scale 1.
    // The limits belong to the smaller scale: a largest value of 10 gives 2, one of 10.5 gives 20.
    double largest = 0;
    for (const auto& row : table.rows)
        if (column < row.size())
            if (const std::optional<double> value = ReadTableNumber(row[column]))
                largest = std::max(largest, *value);
    return largest > 10 ? 20.0 : largest > 5 ? 2.0 : 1.0;
}

}  // namespace

// The order of the lookups decides what an ambiguous header means. The document's own headers come
// first, so a column the user has renamed wins over the built-in names.
int GuessFieldOfHeader(std::string_view header, const CInvenarioDoc& doc) {
    const std::string wanted = NormalizedHeader(header);
    if (wanted.empty())
        return kIgnoredColumn;
    if (const int field = FieldInHeaders(wanted, doc.Headers()); field != kIgnoredColumn)
        return field;
    if (const int field = FieldInHeaders(wanted, CInvenarioDoc::HeaderSet(kTypeDefault)); field != kIgnoredColumn)
        return field;
    if (const auto common = CommonHeaderNames().find(wanted); common != CommonHeaderNames().end())
        return common->second;
    // The default set was tried above and the custom type is left out. These sets come after the
    // common names, so a title used by one catalogue type cannot override the usual meaning of a
    // header.
    for (int type = kTypeDefault + 1; type < kTypeCustom; ++type)
        if (const int field = FieldInHeaders(wanted, CInvenarioDoc::HeaderSet(type)); field != kIgnoredColumn)
            return field;
    return kIgnoredColumn;
}

// Gives one entry per column, and no field is used twice. Columns are served from left to right:
// "Author", "Artist", "Director" become author, coauthor and ignored, provided the document's own
// headers do not say otherwise.
std::vector<int> GuessTableMapping(const std::vector<std::string>& header, const CInvenarioDoc& doc) {
    std::vector<int> mapping;
    std::vector<bool> taken(kFieldCount, false);
    for (const std::string& name : header) {
        int field = GuessFieldOfHeader(name, doc);
        if (field != kIgnoredColumn && taken[static_cast<std::size_t>(field)])
            field = IsPeopleField(field) && !taken[kFieldCoauthor] ? kFieldCoauthor : kIgnoredColumn;
        if (field != kIgnoredColumn)
            taken[static_cast<std::size_t>(field)] = true;
        mapping.push_back(field);
    }
    return mapping;
}

// Adds knowledge of the field names to the general format detection. It can turn the header flag
// on but does not turn off one that was already found.
STableFormat DetectTableFormatFor(std::string_view bytes, const CInvenarioDoc& doc) {
    STableFormat format = DetectTableFormat(bytes);
    if (format.header)
        return format;
    // Read as if there were no header, so that the first line arrives as an ordinary row whose
    // cells can be examined.
    STableFormat plain = format;
    plain.header = false;
    // One row is enough, so decoding stops at the first 64 KB even for a large file.
    const STable first = ReadTable(DecodeTableText(bytes.substr(0, 64 * 1024), format.encoding), plain, 1);
    if (first.rows.empty())
        return format;
    std::size_t cells = 0, named = 0;
    for (const std::string_view cell : first.rows[0]) {
        if (TrimBlanks(cell).empty())
            continue;
        ++cells;
        named += GuessFieldOfHeader(cell, doc) != kIgnoredColumn;
    }
    // At least half of the filled cells must be known names: 2 of 4 make a header, 1 of 3 does
    // not. Blank cells count for neither side, and a row of blanks alone is no header.
    format.header = cells > 0 && 2 * named >= cells;
    return format;
}

// Tells two outcomes apart: kIgnoredColumn when the name is empty or "ignore", so the column is to
// be skipped, and no value when the name is unknown, which the caller can report. Visible headers
// are tried before the fixed field keys.
std::optional<int> FieldByName(std::string_view name, const CInvenarioDoc& doc) {
    const std::string wanted = NormalizedHeader(name);
    if (wanted == "ignore" || wanted.empty())
        return kIgnoredColumn;
    if (const int field = FieldInHeaders(wanted, doc.Headers()); field != kIgnoredColumn)
        return field;
    if (const int field = FieldInHeaders(wanted, CInvenarioDoc::HeaderSet(kTypeDefault)); field != kIgnoredColumn)
        return field;
    for (int field = 0; field < kFieldCount; ++field)
        if (NormalizedHeader(FieldKey(field)) == wanted)
            return field;
    return std::nullopt;
}

// A field number out of range gives the first or last name instead of reading outside the list.
const std::string& FieldKey(int field) {
    return FieldAttributeNames()[static_cast<std::size_t>(std::clamp(field, 0, kFieldCount - 1))];
}

// Does the work that depends on the whole table once, so that Convert can handle each row alone.
// The rating scales are kept per column, not per field, because two rating columns may use
// different scales.
CTableRowConverter::CTableRowConverter(const STable& table, const STableImportOptions& options)
    : m_options(options), m_todayText(options.today.IsValid() ? options.today.DateText() : std::string()),
      m_ratingScale(options.mapping.size(), 1.0) {
    std::vector<int> uses(kFieldCount, 0);
    for (std::size_t column = 0; column < options.mapping.size(); ++column) {
        const int field = options.mapping[column];
        if (field == kIgnoredColumn || field < 0 || field >= kFieldCount)
            continue;
        // Becomes true when some field receives its second column. Counting stops after that,
        // since one such field is enough.
        m_joined = m_joined || ++uses[static_cast<std::size_t>(field)] == 2;
        if (field == kFieldRating)
            m_ratingScale[column] = RatingScale(table, column);
    }
}

// `texts` is overwritten completely, so callers can reuse one array for all rows. The counts are
// added to, not reset, and problems found in a row stay counted even when the row is then refused.
bool CTableRowConverter::Convert(TableRow row, std::array<std::string, kFieldCount>& texts,
                                 STableImportCounts& counts) const {
    for (std::string& text : texts) text.clear();
    // Defaults for fields that no column fills. They also remain when the column's cell is empty
    // or cannot be read, so a bad date leaves today's date in place.
    texts[kFieldIcon].push_back('5');
    texts[kFieldQuantity].push_back('1');
    texts[kFieldDate].append(m_todayText);
    // Marks fields filled from this row, which a default is not. Without it a column's first value
    // could not be told from a default already in place.
    std::array<bool, kFieldCount> given{};
    const auto put = [&](int field, std::string_view value) {
        std::string& text = texts[static_cast<std::size_t>(field)];
        if (value.empty())
            return;
        // Text values are joined, "Ann" and "Bob" giving "Ann; Bob". For the other kinds a joined
        // text would not be a valid value, so the last readable column wins.
        if (given[static_cast<std::size_t>(field)] && FieldKind(field) == EFieldKind::Text) {
            text += "; ";  // two columns in one field
            text += value;
        } else {
            text.assign(value);
        }
        given[static_cast<std::size_t>(field)] = true;
    };
    // A row may be shorter than the mapping; its missing cells count as empty, not as errors.
    // Cells beyond the mapping are not read.
    for (std::size_t column = 0; column < m_options.mapping.size() && column < row.size(); ++column) {
        const int field = m_options.mapping[column];
        if (field < 0 || field >= kFieldCount)
            continue;
        const std::string_view cell = TableCellText(row[column]);
        if (cell.empty())
            continue;
        switch (FieldKind(field)) {
            case EFieldKind::Text:
                put(field, cell);
                break;
            case EFieldKind::Date:
                if (const auto date = ReadTableDate(cell, m_options.dateOrder))
                    put(field, date->DateText());
                else
                    ++counts.badDates;
                break;
            case EFieldKind::Time:
                if (const auto length = ReadTableLength(cell))
                    put(field, length->TimeText());
                else
                    ++counts.badLengths;
                break;
            case EFieldKind::Number:
                // Headers such as "Release Date" map to the year, so the cell is read with the
                // date order in hand rather than as a plain number.
                if (field == kFieldYear) {
                    if (const auto year = ReadTableYear(cell, m_options.dateOrder))
                        put(field, std::to_string(*year));
                    else
                        ++counts.badNumbers;
                } else if (const auto number = ReadTableNumber(cell); number && *number >= 0 && *number < 1e9) {
                    // The range was checked before rounding, which keeps llround within its
                    // limits. 2.5 is stored as 3.
                    put(field, std::to_string(static_cast<long long>(std::llround(*number))));
                } else {
                    ++counts.badNumbers;
                }
                break;
            case EFieldKind::Amount:
                if (const auto amount = ReadTableNumber(cell); amount && IsStorableAmount(*amount))
                    put(field, FormatFixed(*amount, 2));
                else
                    ++counts.badNumbers;
                break;
            // On a scale of 20, a score of 87 gives 4.35 and is stored as 4. The clamp keeps a
            // value above the named scale at 5: 12 in a column "of 10" would otherwise give 6.
            case EFieldKind::Rating:
                if (const auto rating = ReadTableNumber(cell); rating && *rating >= 0 && *rating <= 1000)
                    put(field, std::to_string(std::clamp<long long>(std::llround(*rating / m_ratingScale[column]), 0, 5)));
                else
                    ++counts.badNumbers;
                break;
            // Names are tried before numbers, so an icon whose name is a number is found by its
            // name. What is stored is the position in iconNames, from 0. A plain number loses its
            // fraction: 7.9 becomes 7.
            case EFieldKind::Icon: {
                const auto named = std::find_if(m_options.iconNames.begin(), m_options.iconNames.end(),
                                                [&](const std::string& name) { return EqualsFoldingCase(name, cell); });
                if (named != m_options.iconNames.end())
                    put(field, std::to_string(named - m_options.iconNames.begin()));
                else if (const auto number = ReadTableNumber(cell); number && *number >= 0 && *number < 1000)
                    put(field, std::to_string(static_cast<long long>(*number)));
                else
                    ++counts.badNumbers;
                break;
            }
            case EFieldKind::LendState:
                if (const auto number = ReadTableNumber(cell); number && *number >= 0 && *number <= 3)
                    put(field, std::to_string(std::llround(*number)));
                else
                    ++counts.badNumbers;
                break;
        }
    }
    // Tested after all columns, since the title may stand in any of them or be joined from
    // several.
    if (texts[kFieldTitle].empty()) {
        ++counts.emptyTitles;
        return false;
    }
    return true;
}

// Converts every row although it keeps at most `items` of them, because the counts must cover the
// whole table. With `items` at 0 it gives the counts alone.
STablePreview PreviewTableImport(const STable& table, const STableImportOptions& options, std::size_t items) {
    STablePreview preview;
    const CTableRowConverter converter(table, options);
    preview.counts.joined = converter.Joined();
    std::array<std::string, kFieldCount> texts;
    for (const auto& row : table.rows) {
        ++preview.counts.rows;
        if (!converter.Convert(row, texts, preview.counts))
            continue;
        ++preview.counts.items;
        if (preview.items.size() < items)
            preview.items.push_back(texts);
    }
    return preview;
}

// `rowDone` may be empty. It is called before each row, and when it returns false the import
// stops: the items already added stay in the run, and the counts cover just the rows handled so
// far.
STableImportCounts ImportTable(const STable& table, const STableImportOptions& options, CImportRun& run,
                               const std::function<bool()>& rowDone) {
    STableImportCounts counts;
    const CTableRowConverter converter(table, options);
    counts.joined = converter.Joined();
    std::array<std::string, kFieldCount> texts;
    std::array<std::string_view, kFieldCount> views;
    for (const auto& row : table.rows) {
        if (rowDone && !rowDone())
            break;
        ++counts.rows;
        if (!converter.Convert(row, texts, counts))
            continue;
        // The views point into `texts`, which the next Convert rewrites and may reallocate, so
        // they are set again for each row and must not be used after it.
        for (std::size_t field = 0; field < texts.size(); ++field) views[field] = texts[field];
        run.AddFields(views);
        ++counts.items;
    }
    return counts;
}

// Gives one line per kind of problem that occurred, and an empty text when there was none, so a
// caller can test for that.
std::string DescribeTableImportProblems(const STableImportCounts& counts) {
    std::string text;
    const auto line = [&text](std::size_t count, int id) {
        if (count > 0)
            text += FormatText(LoadString(id), {std::to_string(count)}) + "\n";
    };
    line(counts.badDates, 60080);
    line(counts.badNumbers, 60081);
    line(counts.badLengths, 60082);
    line(counts.emptyTitles, 60083);
    if (counts.joined)
        text += LoadString(60084) + "\n";
    return text;
}
