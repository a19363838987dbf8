#include "filters/TellicoImportCommand.h"

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "files/FileIo.h"
#include "filters/FilterRegistry.h"
#include "filters/TellicoExport.h"
#include "grid/ReportGrid.h"
#include "settings/AppSettings.h"
#include "text/TextHelpers.h"

namespace {

constexpr std::size_t kMaxCollectionBytes = std::size_t{1} << 30;

}  // namespace

bool ImportTellicoFile(const std::string& path, CReportGrid& grid, CUiPort& ui, CBorrowers* borrowers,
                       const SLendContext* lending, const CDateTime& today, STellicoImportResult* result) {
    std::string bytes;
    int readError = 0;
    if (!ReadWholeFile(path, bytes, &readError, 1, kMaxCollectionBytes)) {
        ui.Message(60091, {path, FileErrorMessage(readError)}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return false;
    }
    STellicoCollection collection;
    std::string error;
    if (!ReadTellicoFile(bytes, path, collection, error)) {
        ui.Message(60091, {path, error}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return false;
    }
    CInvenarioDoc& doc = grid.Document();
    // The covers go to the catalogue's pictures folder, made when missing; none without one.
    std::string pictures = doc.PicturesFolderPath();
    if (!pictures.empty() && CreateFolders(pictures))
        pictures = WithSlash(pictures);
    else
        pictures.clear();
    CImportRun run(grid, today);
    const STellicoImportResult imported =
        ImportTellicoCollection(collection, run, {pictures, borrowers, lending, doc.Properties().owner});
    run.AddToSummary(imported.pictures);
    run.Finish(ui, true);
    if (result)
        *result = imported;
    return true;
}

bool ImportTellicoCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui, CBorrowers* borrowers,
                          const SLendContext* lending, const CDateTime& today) {
    CInvenarioDoc& doc = grid.Document();
    if (!StartFilterCommand(doc, kTellicoImportFilter, settings, ui))
        return false;
    const std::optional<std::string> path = ui.ChooseFileToOpen(LoadString(60092), LoadString(60093), settings.PathConfigFiles);
    return path && ImportTellicoFile(*path, grid, ui, borrowers, lending, today);
}

bool ExportTellicoCommand(CInvenarioDoc& doc, CAppSettings& settings, CUiPort& ui) {
    if (!StartFilterCommand(doc, kTellicoExportFilter, settings, ui))
        return false;
    const std::optional<std::string> path =
        ui.ChooseFileToSave(LoadString(60094), LoadString(60095), ".tc", ProposedExportPath(doc, ".tc"));
    if (!path || ExportWouldOverwriteInput(*path, doc, ui))
        return false;
    STellicoExportResult result;
    std::string error;
    if (!WriteTellicoFile(doc, *path, true, result, error)) {
        ui.Message(60096, {*path, error}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return false;
    }
    return true;
}
