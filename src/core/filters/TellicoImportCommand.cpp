#include "filters/TellicoImportCommand.h"

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "files/FileIo.h"
#include "filters/FilterRegistry.h"
#include "filters/GcstarFile.h"
#include "filters/TellicoExport.h"
#include "grid/ReportGrid.h"
#include "settings/AppSettings.h"
#include "text/TextHelpers.h"

namespace {

constexpr std::size_t kMaxCollectionBytes = std::size_t{1} << 30;

}  // namespace

bool ImportCollectionFile(const std::string& path, CollectionReader read, CReportGrid& grid, CUiPort& ui,
                          CBorrowers* borrowers, const SLendContext* lending, const CDateTime& today,
                          STellicoImportResult* result) {
    std::string bytes;
    int readError = 0;
    if (!ReadWholeFile(path, bytes, &readError, 1, kMaxCollectionBytes)) {
        ui.Message(60091, {path, FileErrorMessage(readError)}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return false;
    }
    STellicoCollection collection;
    std::string error;
    if (!read(bytes, path, collection, error)) {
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
    run.KeepGivenReferences();  // an ISBN or a barcode is the item's own reference
    const STellicoImportResult imported =
        ImportTellicoCollection(collection, run, {pictures, borrowers, lending, doc.Properties().owner, today});
    run.AddToSummary(imported.pictures);
    run.Finish(ui, true);
    if (result)
        *result = imported;
    return true;
}

namespace {

bool ImportCollectionCommand(int filter, int title, int filterText, CollectionReader read, CReportGrid& grid,
                             CAppSettings& settings, CUiPort& ui, CBorrowers* borrowers, const SLendContext* lending,
                             const CDateTime& today) {
    CInvenarioDoc& doc = grid.Document();
    if (!StartFilterCommand(doc, filter, settings, ui))
        return false;
    const std::optional<std::string> path = ui.ChooseFileToOpen(LoadString(title), LoadString(filterText), settings.PathConfigFiles);
    return path && ImportCollectionFile(*path, read, grid, ui, borrowers, lending, today);
}

}  // namespace

bool ImportTellicoCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui, CBorrowers* borrowers,
                          const SLendContext* lending, const CDateTime& today) {
    return ImportCollectionCommand(kTellicoImportFilter, 60092, 60093, ReadTellicoFile, grid, settings, ui, borrowers,
                                   lending, today);
}

bool ImportGcstarCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui, CBorrowers* borrowers,
                         const SLendContext* lending, const CDateTime& today) {
    return ImportCollectionCommand(kGcstarImportFilter, 60097, 60098, ReadGcstarFile, grid, settings, ui, borrowers,
                                   lending, today);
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
