// Any bytes as a Text/CSV file: imported, exported, imported and exported again; the second and
// third exports must agree (the first import may read bytes that are not text differently).
// The first byte chooses the options.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "filters/FilterRegistry.h"
#include "filters/TextFilter.h"
#include "grid/ReportGrid.h"

namespace {

const CDateTime kToday(2026, 12, 13);
const std::vector<std::string> kIcons = {"None", "Video", "Audio", "Book"};

std::string RoundTrip(const CAppSettings& settings, const std::string& bytes, const STextFilterOptions& options) {
    CInvenarioDoc doc(settings, "EUR", "fuzz");
    CReportGrid grid(doc, {kToday, 2});
    CImportRun run(grid, kToday);
    ImportTextBytes(bytes, run, options, kIcons);
    grid.Populate();
    return BuildTextExport(grid, grid.ViewRows(), options, kIcons);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    STextFilterOptions options;
    options.quotes = data[0] & 1;
    options.headers = data[0] & 2;
    options.index = data[0] & 4;
    options.fixed = data[0] & 8;
    options.separator = (data[0] & 16) ? "," : ";";
    CAppSettings settings;
    settings.ImportShowSummary = 0;
    const std::string first = RoundTrip(settings, std::string(reinterpret_cast<const char*>(data) + 1, size - 1), options);
    const std::string second = RoundTrip(settings, first, options);
    const std::string third = RoundTrip(settings, second, options);
    if (second != third)
        std::abort();
    return 0;
}
