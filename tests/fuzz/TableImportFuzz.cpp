// Any bytes as a spreadsheet's table: the format found, the table read in that format and in
// every encoding, the mapping guessed, and the rows imported; the importer must take any input
// without reading past it, and every item it makes must hold a title.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "catalog/InvenarioDoc.h"
#include "filters/FilterRegistry.h"
#include "filters/TableImport.h"
#include "grid/ReportGrid.h"
#include "settings/AppSettings.h"

namespace {

const CDateTime kToday(2027, 1, 4);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CAppSettings settings;
    settings.ImportShowSummary = 0;
    CInvenarioDoc doc(settings, "EUR", "fuzz");
    const STableFormat found = DetectTableFormatFor(bytes, doc);
    for (const std::string& encoding : TableEncodings()) {
        STableFormat format = found;
        format.encoding = encoding;
        const STable table = ReadTable(DecodeTableText(bytes, encoding), format);
        for (const auto& row : table.rows)
            if (row.size() > table.columns)
                std::abort();
    }
    const STable table = ReadTable(DecodeTableText(bytes, found.encoding), found);
    STableImportOptions options;
    options.mapping = GuessTableMapping(table.header, doc);
    options.mapping.resize(table.columns, kIgnoredColumn);
    // Columns without a guess take fields in turn, so every kind of value is read.
    for (std::size_t column = 0; column < options.mapping.size(); ++column)
        if (options.mapping[column] == kIgnoredColumn)
            options.mapping[column] = static_cast<int>(column % kFieldCount);
    options.dateOrder = size > 0 && (data[0] & 1) ? EDateOrder::MonthDayYear : EDateOrder::DayMonthYear;
    options.today = kToday;
    CReportGrid grid(doc, {kToday, 2});
    CImportRun run(grid, kToday);
    const STableImportCounts counts = ImportTable(table, options, run);
    if (counts.items != doc.Items().size() || counts.items + counts.emptyTitles != counts.rows)
        std::abort();
    for (const auto& item : doc.Items())
        if (item->Text(kFieldTitle).empty())
            std::abort();
    return 0;
}
