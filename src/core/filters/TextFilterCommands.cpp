#include "filters/TextFilterCommands.h"

#include "app/AppSettings.h"
#include "app/StringTable.h"
#include "app/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "filters/FilterRegistry.h"
#include "filters/TextFilter.h"
#include "grid/ReportGrid.h"
#include "platform/FileIo.h"
#include "text/TextHelpers.h"

namespace {

constexpr int kTextImport = 6;
constexpr int kTextExport = 8;
constexpr long long kExportProgressRows = 300;

// The common start of a filter command: the id recorded, then the properties sheet when asked.
bool StartFilter(CInvenarioDoc& doc, int id, CAppSettings& settings, CUiPort& ui) {
    if (FindFilter(id)->direction == SFilterInfo::EDirection::Import)
        doc.SetLastImportFilter(id);
    else
        doc.SetLastExportFilter(id);
    // Read at this moment: an automatic start may have switched it off for its run.
    return !settings.AlwaysShowFilterProps || ui.ShowFilterProperties(id, settings);
}

}  // namespace

bool ExportTextCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui,
                       const std::vector<std::string>& iconNames) {
    CInvenarioDoc& doc = grid.Document();
    if (!StartFilter(doc, kTextExport, settings, ui))
        return false;
    if (grid.ShownItemCount() == 0) {
        ui.Message(832, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
        return false;
    }
    // Proposed: the document's title as a name, beside the catalogue.
    const std::string& catalogue = doc.PathName();
    const std::size_t slash = catalogue.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : catalogue.substr(0, slash + 1);
    const std::optional<std::string> path = ui.ChooseFileToSave(
        LoadString(831), LoadString(834), ".txt", folder + ProposedFileName(doc.WindowTitle(), ".txt"));
    if (!path)
        return false;
    const std::vector<SViewRow> rows = grid.ViewRows();
    const bool progress = static_cast<long long>(rows.size()) > kExportProgressRows;
    if (progress)
        ui.ProgressStart(static_cast<long long>(rows.size()));
    const STextFilterOptions options = STextFilterOptions::FromSettings(settings);
    const bool written = WriteFileAtomically(*path, [&](const WriteChunk& write) {
        return WriteTextExport(grid, rows, options, iconNames, write);
    });
    if (progress)
        ui.ProgressEnd();
    if (!written) {
        ui.Message(833, {*path}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return false;
    }
    if (settings.ExportOpenResult)
        ui.OpenWithDefaultProgram(*path);
    return true;
}

bool ImportTextCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui,
                       const std::vector<std::string>& iconNames, const CDateTime& today) {
    CInvenarioDoc& doc = grid.Document();
    if (!StartFilter(doc, kTextImport, settings, ui))
        return false;
    const std::optional<std::string> path =
        ui.ChooseFileToOpen(LoadString(835), LoadString(834), settings.PathConfigFiles);
    if (!path)
        return false;
    std::string bytes;
    if (!ReadWholeFile(*path, bytes)) {
        ui.Message(833, {*path}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return false;
    }
    CImportRun run(grid, today);
    ImportTextBytes(std::move(bytes), run, STextFilterOptions::FromSettings(settings), iconNames, &ui);
    run.Finish(ui, true);
    return true;
}
