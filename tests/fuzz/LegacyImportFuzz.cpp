// Any bytes as a legacy catalogue file: read as a compound file or as text, then imported with
// its sections, folders and item lines; the items must keep within what the text held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "filters/LegacyImport.h"
#include "grid/ReportGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CDateTime today(2026, 12, 14);
    CAppSettings settings;
    settings.ImportUpdateTypes = 1;
    CInvenarioDoc doc(settings, "EUR", "fuzz");
    CReportGrid grid(doc, {today, 2});
    const SLegacyText text = ReadLegacyBytes(std::string(reinterpret_cast<const char*>(data), size));
    if (text.failedStep != 0)
        return 0;
    const SLegacyImportResult result = ImportLegacyText(text.text, grid, today, nullptr);
    if (result.items > result.lines || static_cast<std::size_t>(result.items) != doc.Items().size())
        std::abort();
    grid.Populate();
    return 0;
}
