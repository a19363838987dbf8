/*
 * Runs the audio CD import as a chain in which each step can end the command: the filter start,
 * the acquisition callback, the server exchange, then one import run over the elements built.
 */
#include "filters/CddbImportCommand.h"

#include "settings/AppSettings.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "cddb/CddbClient.h"
#include "filters/FilterRegistry.h"
#include "grid/ReportGrid.h"

namespace {
constexpr int kCddbImport = 1;
}

int ImportCddbCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui, const CddbAcquire& acquire,
                      const std::string& userName, const std::string& hostName, const CDateTime& today) {
    if (!StartFilterCommand(grid.Document(), kCddbImport, settings, ui))
        return -1;
    const std::optional<std::vector<SCddbDisc>> discs = acquire(GetCdDrives());
    if (!discs || discs->empty()) {
        // Cancelled, or no disc memorized: nothing read, which the summary says ("0 items").
        CImportRun(grid, today).Finish(ui, true);
        return 0;
    }
    CCddbClient client(settings, userName, hostName);
    client.SetStatusWindow(&ui);
    const SCddbBuild build = BuildCddbItems(*discs, client, settings, today, ui);
    // The import run starts only after a completed exchange, so a pass that ended early puts none
    // of its elements into the grid.
    if (!build.completed)
        return -1;
    CImportRun run(grid, today);
    for (const std::string& element : build.elements) run.Add(element);
    run.Finish(ui, true);
    return run.Count();
}
