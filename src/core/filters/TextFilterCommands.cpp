/*
 * Runs the menu commands that write the view to a text file, read one in as new items, or update
 * items from one. Export and import first pass StartFilterCommand, and a refusal there ends them
 * with false; the update does not call it. Both reading commands get their bytes through
 * ReadTextFileForImport, which reports a failure itself, so they simply return. The options are
 * read from the settings after that start, because the sheet it may show edits the same settings
 * object.
 */
#include "filters/TextFilterCommands.h"

#include <algorithm>
#include <optional>

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "filters/CsvUpdate.h"
#include "filters/FilterRegistry.h"
#include "filters/TextFilter.h"
#include "grid/ReportGrid.h"
#include "files/FileIo.h"

namespace {

constexpr int kTextImport = 6;
constexpr int kTextExport = 8;
// Only more rows than this bring up the progress: 300 rows export without it, 301 show it. Group
// rows count too.
constexpr long long kExportProgressRows = 300;

// The bytes of a Text/CSV file the user chooses; nothing when cancelled or not importable.
std::optional<std::string> ChooseTextFile(const std::string& startAt, CUiPort& ui) {
    const std::optional<std::string> path = ui.ChooseFileToOpen(LoadString(835), LoadString(834), startAt);
    if (!path)
        return std::nullopt;
    return ReadTextFileForImport(*path, ui);
}

}  // namespace

std::optional<std::string> ReadTextFileForImport(const std::string& path, CUiPort& ui) {
    std::string bytes;
    int error = 0;
    if (!ReadWholeFile(path, bytes, &error)) {
        ui.Message(60053, {path, FileErrorMessage(error)}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return std::nullopt;
    }
    // Judged by content, not by extension, so a binary file renamed to .txt is turned away before
    // an import run exists.
    if (!IsImportableText(bytes)) {
        ui.Message(60052, {path}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return std::nullopt;
    }
    return bytes;
}

bool ExportTextCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui,
                       const std::vector<std::string>& iconNames) {
    CInvenarioDoc& doc = grid.Document();
    if (!StartFilterCommand(doc, kTextExport, settings, ui))
        return false;
    // Tested before the chooser, so that nobody is asked to name a file for an empty export.
    if (grid.ShownItemCount() == 0) {
        ui.Message(832, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
        return false;
    }
    const std::optional<std::string> path =
        ui.ChooseFileToSave(LoadString(831), LoadString(834), ".txt", ProposedExportPath(doc, ".txt"));
    if (!path || ExportWouldOverwriteInput(*path, doc, ui))
        return false;
    // The progress total and the rows written come from this one list, so the steps add up to the
    // total.
    const std::vector<SViewRow> rows = grid.ViewRows();
    const bool progress = static_cast<long long>(rows.size()) > kExportProgressRows;
    if (progress)
        ui.ProgressStart(static_cast<long long>(rows.size()));
    const STextFilterOptions options = STextFilterOptions::FromSettings(settings);
    std::string error;
    const bool written = WriteFileAtomically(
        *path,
        [&](const WriteChunk& write) {
            return WriteTextExport(grid, rows, options, iconNames, write,
                                   progress ? std::function<void()>([&ui] { ui.ProgressStep(); }) : nullptr);
        },
        &error);
    // Closed before the result is looked at, so that a failed export ends its progress too.
    if (progress)
        ui.ProgressEnd();
    if (!written) {
        ui.Message(60048, {*path, error}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return false;
    }
    if (settings.ExportOpenResult)
        ui.OpenWithDefaultProgram(*path);
    return true;
}

bool ImportTextCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui,
                       const std::vector<std::string>& iconNames, const CDateTime& today) {
    CInvenarioDoc& doc = grid.Document();
    if (!StartFilterCommand(doc, kTextImport, settings, ui))
        return false;
    std::optional<std::string> bytes = ChooseTextFile(settings.PathConfigFiles, ui);
    if (!bytes)
        return false;
    CImportRun run(grid, today);
    // The header fields it returns go unused here; they serve an import into a new catalogue.
    ImportTextBytes(std::move(*bytes), run, STextFilterOptions::FromSettings(settings), iconNames, &ui);
    run.Finish(ui, true);
    return true;
}

bool UpdateFromTextCommand(CReportGrid& grid, const CAppSettings& settings, CUiPort& ui,
                           const std::vector<std::string>& iconNames, const CDateTime& today,
                           const CsvUpdateReview& review) {
    // An update reads back an edited export: the chooser starts beside the catalogue, where the
    // export is proposed (a catalogue never saved has no folder: the import's).
    const std::string folder = CatalogueFolder(grid.Document());
    std::optional<std::string> bytes = ChooseTextFile(folder.empty() ? settings.PathConfigFiles : folder, ui);
    if (!bytes)
        return false;
    const CInvenarioDoc& doc = grid.Document();
    // One item with a reference is enough: a catalogue of 500 items of which one has a reference
    // proposes Reference.
    const bool byReference = std::any_of(doc.Items().begin(), doc.Items().end(),
                                         [](const auto& item) { return !item->Text(kFieldReference).empty(); });
    const STextFilterOptions options = STextFilterOptions::FromSettings(settings);
    // The bytes are passed on without being moved, because `review` may prepare again with the
    // other key. The lambda refers to locals of this function, so `review` must not keep it after
    // returning.
    const CsvUpdatePrepare prepare = [&](EUpdateKey key) {
        CWaitCursor wait(ui);
        return PrepareCsvUpdate(doc, *bytes, key, options, iconNames, today);
    };
    const std::optional<SUpdatePreview> preview =
        review(byReference ? EUpdateKey::Reference : EUpdateKey::Title, prepare);
    if (!preview)
        return false;
    // A result of 0 counts as nothing done, so the caller gets false even though a preview was
    // accepted.
    return ApplyCsvUpdate(grid, *preview, today) > 0;
}
