// Pastes any text into a small catalogue: items that come in get titles no other item has, and
// the automatic references keep counting.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "grid/ItemClipboard.h"
#include "grid/ReportGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CDateTime today(2026, 12, 13);
    CAppSettings settings;
    settings.AutoCalcReference = 1;
    CInvenarioDoc doc(settings, "EUR", "fuzz");
    doc.SetReferencePattern("REF-0000");
    CReportGrid grid(doc, {today, 2});
    for (const char* title : {"Alien", "Alien (2)", ""}) {
        CInvenarioRecord record(today);
        record.SetText(kFieldTitle, title);
        grid.AddItemRecord(record, today);
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int added = PasteItems(grid, text, today);
    const int again = PasteItems(grid, text, today, EPastedLoans::Keep);
    if (added != again || doc.Items().size() != static_cast<std::size_t>(3 + added + again))
        std::abort();
    // Pasted titles are unique among all items (the three first ones were distinct already).
    std::set<std::string> titles;
    for (const auto& item : doc.Items()) titles.emplace(item->Text(kFieldTitle));
    if (titles.size() != doc.Items().size())
        std::abort();
    return 0;
}
