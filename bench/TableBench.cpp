// Measures the table import of a spreadsheet against the Text/CSV import of the same rows: a
// generated catalogue exported as the program's own Text/CSV file with its header line, then
// read both ways into a new catalogue, in alternating rounds (the table import finds the format,
// reads the table, guesses the mapping from the headers and converts every cell).
//   table_bench [ITEMS] [ROUNDS]   (default 100000, 5)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "CatalogueGenerator.h"
#include "base/UiPort.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"
#include "files/FileIo.h"
#include "filters/FilterRegistry.h"
#include "filters/TableImport.h"
#include "filters/TextFilter.h"
#include "grid/ReportGrid.h"
#include "settings/AppSettings.h"

namespace {

const CDateTime kToday(2026, 12, 13);

}  // namespace

int main(int argc, char** argv) {
    const int items = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "invenario-table-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string catalogue = (folder / "catalogue.invx").string(), csv = (folder / "items.csv").string();
    GenerateCatalogue(catalogue, items);
    CAppSettings settings;
    settings.ImportShowSummary = 0;
    CSilentUiPort ui;
    STextFilterOptions options;  // the defaults: ";" after every field, a header line
    const std::vector<std::string> icons(98, "Icon");
    {
        CInvenarioDoc doc(settings, "EUR", "bench");
        LoadCatalogue(doc, catalogue, ui, kToday);
        CReportGrid grid(doc, {kToday, 2});
        grid.Populate();
        const std::vector<SViewRow> rows = grid.ViewRows();
        WriteFileAtomically(csv, [&](const WriteChunk& write) { return WriteTextExport(grid, rows, options, icons, write); });
    }

    std::vector<double> csvTimes, tableTimes;
    std::size_t csvItems = 0, tableItems = 0;
    for (int round = 0; round < rounds; ++round) {
        {
            CInvenarioDoc doc(settings, "EUR", "bench");
            CReportGrid grid(doc, {kToday, 2});
            const auto t = BenchClock::now();
            std::string bytes;
            ReadWholeFile(csv, bytes);
            CImportRun run(grid, kToday);
            ImportTextBytes(std::move(bytes), run, options, icons);
            run.Finish(ui, false);
            csvTimes.push_back(MsSince(t));
            csvItems = doc.Items().size();
        }
        {
            CInvenarioDoc doc(settings, "EUR", "bench");
            CReportGrid grid(doc, {kToday, 2});
            const auto t = BenchClock::now();
            std::string bytes;
            ReadWholeFile(csv, bytes);
            const STableFormat format = DetectTableFormatFor(bytes, doc);
            const STable table = ReadTable(DecodeTableText(bytes, format.encoding), format);
            STableImportOptions tableOptions;
            tableOptions.mapping = GuessTableMapping(table.header, doc);
            tableOptions.iconNames = icons;
            tableOptions.today = kToday;
            CImportRun run(grid, kToday);
            ImportTable(table, tableOptions, run);
            run.Finish(ui, false);
            tableTimes.push_back(MsSince(t));
            tableItems = doc.Items().size();
        }
    }
    const double csvMs = Median(csvTimes), tableMs = Median(tableTimes);
    std::printf("%d items (%zu by the Text/CSV import, %zu by the table import), CSV %.1f MB\n", items, csvItems,
                tableItems, static_cast<double>(std::filesystem::file_size(csv)) / (1 << 20));
    std::printf("Text/CSV import %.0f ms, table import %.0f ms (%.2f x)\n", csvMs, tableMs, tableMs / csvMs);
    std::filesystem::remove_all(folder);
    return 0;
}
