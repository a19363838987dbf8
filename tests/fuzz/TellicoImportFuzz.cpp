// Any bytes as a collection file of the Tellico program (a zip archive or its XML) and of GCstar:
// read, then imported into a catalogue without a pictures folder (nothing is written); every
// item made has a title, and no loan comes without its borrower.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "catalog/InvenarioDoc.h"
#include "filters/FilterRegistry.h"
#include "filters/GcstarFile.h"
#include "filters/TellicoFile.h"
#include "filters/TellicoImport.h"
#include "grid/ReportGrid.h"
#include "settings/AppSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    STellicoCollection collection;
    std::string error;
    // Pictures are looked for beside a file that is not there.
    const bool read = ReadTellicoFile(bytes, "/nonexistent/fuzz.tc", collection, error) ||
                      ReadGcstarFile(bytes, "/nonexistent/fuzz.gcs", collection, error);
    if (!read) {
        if (error.empty() || !collection.entries.empty())
            std::abort();
        return 0;
    }
    CAppSettings settings;
    settings.ImportShowSummary = 0;
    const CDateTime today(2027, 1, 4);
    CInvenarioDoc doc(settings, "EUR", "fuzz");
    CReportGrid grid(doc, {today, 2});
    CImportRun run(grid, today);
    const STellicoImportResult result = ImportTellicoCollection(collection, run, {});
    if (static_cast<std::size_t>(result.items) != doc.Items().size() || result.pictures != 0)
        std::abort();
    for (const auto& item : doc.Items())
        if (item->Text(kFieldTitle).empty() || (!item->Text(kFieldLendedTo).empty() && result.loans == 0))
            std::abort();
    return 0;
}
