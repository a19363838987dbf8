// invenario-cli import-table: any spreadsheet's table into a new catalogue or an existing one,
// its columns mapped to fields as guessed from their headers, as saved under a name, or as given.
#include <algorithm>
#include <cstdio>
#include <optional>

#include "CliSupport.h"
#include "base/AppRuntime.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "filters/FilterRegistry.h"
#include "filters/TableImport.h"
#include "filters/TableMappings.h"
#include "filters/TextFilterCommands.h"
#include "grid/ReportGrid.h"
#include "text/TextHelpers.h"

namespace {

// Turns a table file into catalogue items in one pass. The options are parsed first, then the
// file's bytes and the catalogue are loaded, the table's format is detected and overridden by the
// options, and the text becomes an STable. A mapping holding one field number or kIgnoredColumn
// per column links that table to the document; printing, saving, preview and import all use the
// same one. A dry run stops after the preview, and the catalogue is saved only when at least one
// item was added.
constexpr std::size_t kDryRunItems = 10;

// An unknown word gives nullopt, so the option loop can test a value before consuming it and end
// in the usage error.
std::optional<EDateOrder> DateOrderNamed(const std::string& name) {
    if (name == "dmy")
        return EDateOrder::DayMonthYear;
    if (name == "mdy")
        return EDateOrder::MonthDayYear;
    if (name == "ymd")
        return EDateOrder::YearMonthDay;
    return std::nullopt;
}

void PrintMapping(const STable& table, const std::vector<int>& mapping, const CInvenarioDoc& doc) {
    std::printf("Mapping:\n");
    for (std::size_t column = 0; column < table.columns; ++column) {
        const std::string header = column < table.header.size() ? table.header[column] : "";
        // The mapping and the header row may both be shorter than the table: a column past their
        // end prints as ignored, with an empty header.
        const int field = column < mapping.size() ? mapping[column] : kIgnoredColumn;
        std::printf("  %zu \"%s\" -> %s\n", column + 1, header.c_str(),
                    field == kIgnoredColumn ? "(ignore)" : doc.Headers()[static_cast<std::size_t>(field)].c_str());
    }
}

void PrintPreview(const STablePreview& preview, const std::vector<int>& mapping, const CInvenarioDoc& doc) {
    std::vector<int> shown;
    // Several columns may map to one field, so each field is listed once, at the place of its
    // first column.
    for (const int field : mapping)
        if (field != kIgnoredColumn && std::find(shown.begin(), shown.end(), field) == shown.end())
            shown.push_back(field);
    std::printf("First items:\n");
    for (const auto& item : preview.items) {
        std::string line;
        for (const int field : shown) {
            if (!line.empty())
                line += " | ";
            std::string value = item[static_cast<std::size_t>(field)];
            // Keeps an item on one output line. CR LF counts as one break: in "a\r\nb" the search
            // stops at 1, two characters are replaced and the result is "a / b". The search can go
            // on from the same position because " / " holds no break itself.
            for (std::size_t at = value.find_first_of("\r\n"); at != std::string::npos; at = value.find_first_of("\r\n", at))
                value.replace(at, value[at] == '\r' && at + 1 < value.size() && value[at + 1] == '\n' ? 2 : 1, " / ");
            line += doc.Headers()[static_cast<std::size_t>(field)] + ": " + value;
        }
        std::printf("  %s\n", line.c_str());
    }
}

}  // namespace

int RunImportTable(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2)
        return kExitUsage;
    const std::string& in = arguments[0];
    const std::string& catalogue = arguments[1];
    std::optional<std::string> mapList, mappingName, saveAs, encoding;
    std::optional<char> separator;
    std::optional<EDateOrder> dateOrder;
    bool dryRun = false, noHeader = false;
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        // An option that needs a value but stands last matches no branch and ends in the usage
        // error.
        const bool hasValue = i + 1 < arguments.size();
        const std::string& option = arguments[i];
        // Each ++i steps over the value just taken. For --separator the test against "tab"
        // advances i first, so arguments[i][0] then reads that same value: "tab" gives a tab
        // character, ";" gives ';'.
        if (option == "--map" && hasValue)
            mapList = arguments[++i];
        else if (option == "--mapping" && hasValue)
            mappingName = arguments[++i];
        else if (option == "--save-mapping" && hasValue)
            saveAs = arguments[++i];
        else if (option == "--separator" && hasValue && (arguments[i + 1].size() == 1 || arguments[i + 1] == "tab"))
            separator = arguments[++i] == "tab" ? '\t' : arguments[i][0];
        else if (option == "--encoding" && hasValue)
            encoding = arguments[++i];
        else if (option == "--date-order" && hasValue && DateOrderNamed(arguments[i + 1]))
            dateOrder = DateOrderNamed(arguments[++i]);
        else if (option == "--no-header")
            noHeader = true;
        else if (option == "--dry-run")
            dryRun = true;
        else
            return kExitUsage;
    }
    // Checked before any file is opened, so a misspelt name is a usage error and not a badly
    // decoded table.
    if (encoding && std::find(TableEncodings().begin(), TableEncodings().end(), *encoding) == TableEncodings().end()) {
        std::fprintf(stderr, "invenario-cli: unknown encoding %s (UTF-8, UTF-16LE, UTF-16BE, windows-1252)\n",
                     encoding->c_str());
        return kExitUsage;
    }
    if (OutputIsAnInput(catalogue, {in}))
        return kExitFailure;

    SEnvironment env;
    CConsoleUi ui;
    std::optional<std::string> bytes = ReadTextFileForImport(in, ui);
    if (!bytes)
        return kExitFailure;
    auto doc = LoadOrNewForAdding(env, catalogue, ui);
    if (!doc)
        return kExitFailure;
    // Detection comes first and each given option then replaces only its own part; a lone
    // --separator leaves the detected encoding and header setting in force.
    STableFormat format = DetectTableFormatFor(*bytes, *doc);
    if (separator)
        format.separator = *separator;
    if (encoding)
        format.encoding = *encoding;
    if (noHeader)
        format.header = false;
    const STable table = ReadTable(DecodeTableText(*bytes, format.encoding), format);

    STableImportOptions options;
    options.dateOrder = dateOrder.value_or(env.platform.DateOrder());
    options.iconNames = env.app.Runtime().iconNames;
    options.today = env.platform.Today();
    CTableMappings mappings(env.app.Settings().PathConfigFiles);
    if (mappingName) {
        const std::optional<SSavedMapping> saved = mappings.Find(*mappingName);
        if (!saved) {
            std::fprintf(stderr, "invenario-cli: no mapping named \"%s\"\n", mappingName->c_str());
            return kExitFailure;
        }
        options.mapping = ApplySavedMapping(*saved, table.header, *doc);
    } else {
        options.mapping = GuessTableMapping(table.header, *doc);
    }
    // Gives every column an entry, ignored by default, before --map or the import works on the
    // mapping.
    options.mapping.resize(table.columns, kIgnoredColumn);
    std::string error;
    // Works on top of the guessed or saved mapping, which is already in place. An error ends the
    // run before any mapping is saved.
    if (mapList && !ApplyMappingList(*mapList, table.header, *doc, options.mapping, error)) {
        std::fprintf(stderr, "invenario-cli: --map: %s\n", error.c_str());
        return kExitUsage;
    }
    // A mapping spelled out with --map is not echoed, except in a dry run, which shows what would
    // be used.
    if (!mapList || dryRun)
        PrintMapping(table, options.mapping, *doc);
    // Stands before the dry run's return, so --save-mapping also stores the mapping when no item
    // is imported.
    if (saveAs && !mappings.Save(MakeSavedMapping(*saveAs, table.header, options.mapping))) {
        std::fprintf(stderr, "invenario-cli: the mapping \"%s\" could not be saved\n", saveAs->c_str());
        return kExitFailure;
    }
    if (dryRun) {
        const STablePreview preview = PreviewTableImport(table, options, kDryRunItems);
        PrintPreview(preview, options.mapping, *doc);
        std::printf("%zu items from %zu rows\n", preview.counts.items, preview.counts.rows);
        std::fputs(DescribeTableImportProblems(preview.counts).c_str(), stdout);
        return 0;
    }
    CReportGrid grid(*doc, {env.platform.Now(), env.platform.CurrencyDigits()});
    grid.ApplyDocumentHeaders();
    doc->SetLastImportFilter(kTableImportFilter);
    CImportRun run(grid, env.platform.Today());
    run.KeepGivenReferences();  // a column mapped to Reference (an ISBN, a barcode) is the item's own
    const STableImportCounts counts = ImportTable(table, options, run);
    // Returning here skips the save, so an existing catalogue file stays as it was.
    if (counts.items == 0) {  // nothing was added: nothing is written
        std::fprintf(stderr, "invenario-cli: %s holds no row with a title; nothing was written\n", in.c_str());
        return kExitFailure;
    }
    // Has to follow the last imported row and precede the save, so that what it does to the
    // document reaches the file.
    run.Finish(ui, true);
    std::printf("%s\n", FormatText(LoadString(60085), {std::to_string(counts.items), std::to_string(counts.rows)}).c_str());
    std::fputs(DescribeTableImportProblems(counts).c_str(), stdout);
    // The counts are already printed by now; only the exit status tells whether the catalogue was
    // written.
    return SaveForCommand(env, *doc, catalogue, ui) ? 0 : kExitFailure;
}
