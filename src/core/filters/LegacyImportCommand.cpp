/*
 * Takes an old catalogue from a chosen path to a regrouped grid: file to text, text to document
 * items, then the view. Reading and converting report through one step number, 0 for success, so a
 * single check decides between refusal and refresh.
 */
#include "filters/LegacyImportCommand.h"

#include <filesystem>

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "filters/LegacyImport.h"
#include "grid/ReportGrid.h"

namespace {

constexpr int kLegacyImport = 0;

int Refuse(CUiPort& ui, int step) {
    ui.Message(752, {std::to_string(step)}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
    return -1;
}

}  // namespace

int ImportLegacyFile(const std::string& path, CReportGrid& grid, CUiPort& ui, const CDateTime& today) {
    CInvenarioDoc& doc = grid.Document();
    SLegacyImportResult result;
    {
        // Scoped so that the wait cursor ends before either message box opens.
        CWaitCursor wait(ui);
        const SLegacyText text = ReadLegacyFile(path);
        result.failedStep = text.failedStep;
        // Replaces the whole result, so a step 4 from the conversion reaches the same check as a
        // read failure.
        if (result.failedStep == 0)
            result = ImportLegacyText(text.text, grid, today, &ui);
    }
    if (result.failedStep != 0)
        return Refuse(ui, result.failedStep);

    // The folders of the old catalogue become the Custom1 column's groups.
    doc.SetHeader(kFieldCustom1, LoadString(773));
    grid.ApplyDocumentHeaders();
    grid.SetGroupOrder({kFieldCustom1});
    grid.SortBy(kFieldCustom1, true);
    grid.Populate();
    doc.SetModifiedFlag();  // a text that passed holds a section line at least
    if (doc.Settings().ImportShowSummary)
        ui.Message(753, {std::to_string(result.lines)}, CUiPort::EButtons::Ok, CUiPort::EIcon::Information);
    return result.items;
}

bool ImportLegacyCommand(CReportGrid& grid, CUiPort& ui, const CDateTime& today) {
    // Set before the dialog, so it stays even when the user cancels.
    grid.Document().SetLastImportFilter(kLegacyImport);
    // Old catalogues are looked for beside the open one.
    const std::string folder = std::filesystem::path(grid.Document().PathName()).parent_path().string();
    const std::optional<std::string> path = ui.ChooseFileToOpen(LoadString(751), LoadString(750), folder);
    if (!path)
        return false;
    // An import that added 0 items still gives true; a refusal's -1 gives false.
    return ImportLegacyFile(*path, grid, ui, today) >= 0;
}
