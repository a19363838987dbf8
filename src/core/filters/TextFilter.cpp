#include "filters/TextFilter.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "settings/AppSettings.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "filters/FilterRegistry.h"
#include "text/CodePages.h"
#include "text/TextHelpers.h"
#include "text/XmlFileCodec.h"
#include "text/CaseMapping.h"

STextFilterOptions STextFilterOptions::FromSettings(const CAppSettings& settings) {
    STextFilterOptions options;
    options.separator = settings.ExpTxtSeparator;
    options.quotes = settings.ExpTxtUseQuotes != 0;
    options.headers = settings.ExpTxtIncHeaders != 0;
    options.index = settings.ExpTxtIncNumbers != 0;
    options.fixed = settings.ExpTxtFixedColumns != 0;
    return options;
}

namespace {

constexpr std::size_t kIndexWidth = 8;

// Whether a text must be quoted to read back whole: it holds the separator, a quote or a line break.
bool NeedsQuotes(std::string_view text, std::string_view separator) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\r' || c == '\n')
            return true;
        if (!separator.empty() && c == separator[0] && text.compare(i, separator.size(), separator) == 0)
            return true;
    }
    return false;
}

// A cell: the text padded to the width with spaces, then quoted when asked. A text that holds
// the separator, a quote or a line break is quoted with its quotes doubled, whatever the option.
void AppendCell(std::string& out, std::string_view text, std::size_t width, const STextFilterOptions& options) {
    const bool special = NeedsQuotes(text, options.separator);
    const bool quoted = options.quotes || special;
    if (quoted)
        out += '"';
    if (special) {
        for (char c : text) {
            if (c == '"')
                out += '"';
            out += c;
        }
    } else {
        out.append(text);
    }
    if (width > text.size())
        out.append(width - text.size(), ' ');
    if (quoted)
        out += '"';
    out += options.separator;
}

// A field's text as the export writes it; texts are read in place, others formatted into `scratch`.
std::string_view CellText(const CInvenarioRecord& record, int field, const std::vector<std::string>& iconNames,
                          std::string& scratch) {
    if (field == kFieldIcon) {
        const int icon = record.IconCell(kFieldIcon).value;
        return icon >= 0 && icon < static_cast<int>(iconNames.size()) ? std::string_view(iconNames[static_cast<std::size_t>(icon)])
                                                                      : std::string_view();
    }
    if (FieldKind(field) == EFieldKind::Text)
        return record.Text(field);
    scratch = record.GetFieldText(field);
    return scratch;
}

}  // namespace

std::string BuildTextExport(const CReportGrid& grid, const std::vector<SViewRow>& rows,
                            const STextFilterOptions& options, const std::vector<std::string>& iconNames) {
    std::string text;
    WriteTextExport(grid, rows, options, iconNames, [&text](std::string_view piece) {
        text.append(piece);
        return true;
    });
    return text;
}

bool WriteTextExport(const CReportGrid& grid, const std::vector<SViewRow>& rows, const STextFilterOptions& options,
                     const std::vector<std::string>& iconNames, const std::function<bool(std::string_view)>& write,
                     const std::function<void()>& rowDone) {
    constexpr std::size_t kPiece = 1 << 20;  // written a megabyte at a time, never held whole
    const CInvenarioDoc& doc = grid.Document();
    std::vector<std::size_t> widths(kFieldCount);
    std::string scratch;
    for (int field = 0; field < kFieldCount; ++field)
        widths[static_cast<std::size_t>(field)] = doc.Headers()[static_cast<std::size_t>(field)].size();
    if (options.fixed) {
        // The widths grow in view order: a longer value makes its column one wider than itself.
        for (const SViewRow& row : rows) {
            if (row.row.group)
                continue;
            const CInvenarioRecord& record = *doc.Items()[static_cast<std::size_t>(row.row.index)];
            for (int field = 0; field < kFieldCount; ++field) {
                const std::size_t length = CellText(record, field, iconNames, scratch).size();
                std::size_t& width = widths[static_cast<std::size_t>(field)];
                if (length > width)
                    width = length + 1;
            }
        }
    }
    std::string out;
    out.reserve(kPiece + 4096);
    if (options.headers) {
        if (options.index)
            AppendCell(out, "Index", kIndexWidth, options);
        for (int field = 0; field < kFieldCount; ++field)
            AppendCell(out, doc.Headers()[static_cast<std::size_t>(field)], widths[static_cast<std::size_t>(field)],
                       options);
        out += "\r\n";
    }
    for (const SViewRow& row : rows) {
        if (rowDone)
            rowDone();
        if (row.row.group)
            continue;
        const CInvenarioRecord& record = *doc.Items()[static_cast<std::size_t>(row.row.index)];
        if (options.index)
            AppendCell(out, std::to_string(row.position), kIndexWidth, options);
        for (int field = 0; field < kFieldCount; ++field)
            AppendCell(out, CellText(record, field, iconNames, scratch), widths[static_cast<std::size_t>(field)], options);
        out += "\r\n";
        if (out.size() >= kPiece) {
            if (!write(out))
                return false;
            out.clear();
        }
    }
    return write(out);
}

namespace {

// One line of an export file: its fields, quoted ones with their doubled quotes and line
// breaks restored. `raw` is the line as written, for the header and empty-line rules.
struct SLine {
    std::string_view raw;
    std::vector<std::string> fields;
    bool firstQuoted = false;
};

// The line breaks in a piece of text as an editor counts them: CR LF, LF, and a CR alone.
std::size_t LineBreaks(std::string_view text) {
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        breaks += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    return breaks;
}

// Reads the line starting at `at` into `line` and moves `at` past its line end. The line's field
// strings are reused from one line to the next, and runs without quotes or breaks are copied
// whole: a large file is read without a string made for every field.
void ReadLine(std::string_view text, std::size_t& at, char separator, SLine& line) {
    const std::size_t start = at;
    std::size_t count = 0;
    auto nextField = [&]() -> std::string& {
        if (count == line.fields.size())
            line.fields.emplace_back();
        std::string& field = line.fields[count++];
        field.clear();
        return field;
    };
    line.firstQuoted = false;
    std::string* field = &nextField();
    bool fieldStart = true;
    while (at < text.size()) {
        if (fieldStart && text[at] == '"') {
            // A quoted field: to the quote that is not doubled; line breaks belong to the field.
            line.firstQuoted = line.firstQuoted || count == 1;
            ++at;
            while (at < text.size()) {
                const std::size_t quote = std::min(text.find('"', at), text.size());
                field->append(text.substr(at, quote - at));
                at = quote;
                if (at == text.size())
                    break;
                if (at + 1 < text.size() && text[at + 1] == '"') {
                    *field += '"';
                    at += 2;
                    continue;
                }
                ++at;
                break;
            }
            fieldStart = false;
            continue;
        }
        fieldStart = false;
        std::size_t runEnd = at;
        while (runEnd < text.size() && text[runEnd] != '\n' && text[runEnd] != '\r' &&
               (separator == '\0' || text[runEnd] != separator))
            ++runEnd;
        field->append(text.substr(at, runEnd - at));
        at = runEnd;
        if (at == text.size())
            break;
        const char c = text[at];
        if (c == '\n' || (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n')) {
            line.raw = text.substr(start, at - start);
            at += c == '\r' ? 2 : 1;
            line.fields.resize(count);
            return;
        }
        ++at;
        if (separator != '\0' && c == separator) {
            field = &nextField();
            fieldStart = true;
            continue;
        }
        *field += c;  // a carriage return alone
    }
    line.raw = text.substr(start, at - start);
    line.fields.resize(count);
}

// Each icon name, folded, with its places in the list of names (ascending).
using FoldedIconPlaces = std::unordered_map<std::string, std::vector<std::size_t>>;

FoldedIconPlaces PlacesOfIconNames(const std::vector<std::string>& iconNames) {
    FoldedIconPlaces places;
    for (std::size_t icon = 0; icon < iconNames.size(); ++icon) places[FoldCase(iconNames[icon])].push_back(icon);
    return places;
}

// An icon given by name becomes its number. The names are tried in order, each against the value
// as it stands: a match makes the value that name's number, and the last match wins.
void ReplaceIconName(std::string& value, const FoldedIconPlaces& places) {
    std::size_t from = 0;
    for (;;) {
        const auto named = places.find(FoldCase(value));
        if (named == places.end())
            return;
        const auto next = std::lower_bound(named->second.begin(), named->second.end(), from);
        if (next == named->second.end())
            return;
        value = std::to_string(*next);
        from = *next + 1;
    }
}

std::string TrimTrailingBlanks(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    return text;
}

// The header line of an export made without its index column: its fields are the importing
// document's headers or one of the built-in header sets (they would otherwise come back as an
// item named after the headers).
bool IsHeaderLine(const std::vector<std::string>& fields, const CInvenarioDoc& doc) {
    if (fields.size() < kFieldCount)
        return false;
    auto matches = [&fields](const auto& headers) {
        for (int field = 0; field < kFieldCount; ++field)
            if (TrimTrailingBlanks(fields[static_cast<std::size_t>(field)]) != headers[static_cast<std::size_t>(field)])
                return false;
        return true;
    };
    if (matches(doc.Headers()))
        return true;
    for (int type = kTypeDefault; type < kTypeCustom; ++type)
        if (matches(CInvenarioDoc::HeaderSet(type)))
            return true;
    // The headers of another catalogue, renamed there: every field filled, and no digit in the
    // columns every exported item fills with numbers.
    const auto digitless = [&fields](int field) {
        const std::string& text = fields[static_cast<std::size_t>(field)];
        return std::none_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const bool filled = std::all_of(fields.begin(), fields.begin() + kFieldCount,
                                    [](const std::string& field) { return !TrimBlanks(field).empty(); });
    return filled && digitless(kFieldYear) && digitless(kFieldRating) && digitless(kFieldValue) &&
           digitless(kFieldQuantity);
}

}  // namespace

void ReadTextRecords(std::string bytes, const CInvenarioDoc& doc, const STextFilterOptions& options,
                     const std::vector<std::string>& iconNames, CUiPort* progress, const TextRecordSink& take,
                     std::vector<std::string>* headerLine) {
    std::string text;
    CXmlResult decoding;
    CXmlFileCodec::Decode(std::move(bytes), text, decoding);  // byte order marks, UTF-16, NULs
    if (!CCodePages::IsValidUtf8(text) && CCodePages::System() == kCodePageUtf8)
        text = CCodePages::Convert(text, kCodePageWindows1252, kCodePageUtf8);  // an older program's file
    const char separator = options.separator.empty() ? '\0' : options.separator[0];
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    const bool showProgress = progress && lines > 100;
    if (showProgress)
        progress->ProgressStart(static_cast<long long>(lines));
    std::size_t offset = 1;
    bool first = true;
    std::size_t nextLine = 1;  // the file's line the next record starts on
    const FoldedIconPlaces iconPlaces = PlacesOfIconNames(iconNames);
    SLine line;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at, fileLine = nextLine;
        ReadLine(text, at, separator, line);
        nextLine += LineBreaks(std::string_view(text).substr(start, at - start));
        if (showProgress)
            progress->ProgressStep();
        if (line.raw.empty())
            break;  // the first empty line ends the file
        if (line.raw.substr(0, 5 + std::string_view("Index").size()).find("Index") <= 4) {
            if (headerLine && first && !line.fields.empty())
                headerLine->assign(line.fields.begin() + 1, line.fields.end());
            continue;  // the header line
        }
        if (first && IsHeaderLine(line.fields, doc)) {
            if (headerLine)
                *headerLine = line.fields;
            continue;
        }
        first = false;
        // An index column shows as a number first (also inside quotes).
        if (offset == 1 && !line.fields.empty() &&
            ParseLeadingInteger(line.firstQuoted ? std::string_view(line.fields[0]) : line.raw) != 0)
            offset = 2;
        std::array<std::string, kFieldCount> values;
        std::array<std::string_view, kFieldCount> texts;
        for (int field = 0; field < kFieldCount; ++field) {
            const std::size_t position = static_cast<std::size_t>(field) + offset - 1;
            std::string& value = values[static_cast<std::size_t>(field)];
            if (position < line.fields.size())
                value = TrimTrailingBlanks(line.fields[position]);
            if (field == kFieldValue && value.find(',') != std::string::npos && ParseDecimal(value))
                std::replace(value.begin(), value.end(), ',', '.');  // "12,50" of a comma-decimal spreadsheet
            if (field == kFieldIcon)
                ReplaceIconName(value, iconPlaces);
            texts[static_cast<std::size_t>(field)] = value;
        }
        // Each field is followed by the separator: the empty piece after the last one is no field.
        std::size_t held = line.fields.size();
        if (held > 0 && line.fields.back().empty() && !line.raw.empty() && line.raw.back() == separator)
            --held;
        take(texts, held >= offset - 1 ? held - (offset - 1) : 0, fileLine);
    }
    if (showProgress)
        progress->ProgressEnd();
}

std::vector<std::string> ImportTextBytes(std::string bytes, CImportRun& run, const STextFilterOptions& options,
                                         const std::vector<std::string>& iconNames, CUiPort* progress) {
    std::vector<std::string> headerLine;
    ReadTextRecords(
        std::move(bytes), run.Document(), options, iconNames, progress,
        [&run](const std::array<std::string_view, kFieldCount>& texts, std::size_t, std::size_t) { run.AddFields(texts); },
        &headerLine);
    for (std::string& field : headerLine)
        field = TrimTrailingBlanks(field);
    return headerLine;
}

bool IsImportableText(std::string_view bytes) {
    const auto starts = [bytes](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    if (starts("\xFF\xFE") || starts("\xFE\xFF"))
        return true;  // UTF-16 or UTF-32: the decoding tells the rest
    if (bytes.find('\0') != std::string_view::npos)
        return false;
    // Counted through a table of the control bytes: the whole file passes.
    static constexpr std::array<unsigned char, 256> kControl = [] {
        std::array<unsigned char, 256> table{};
        for (int u = 0; u < 256; ++u)
            table[static_cast<std::size_t>(u)] =
                (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != 0x1A) || u == 0x7F;
        return table;
    }();
    std::size_t controls = 0;
    for (const char c : bytes) controls += kControl[static_cast<unsigned char>(c)];
    return controls * 100 <= bytes.size();  // a stray one in a title is still text
}
