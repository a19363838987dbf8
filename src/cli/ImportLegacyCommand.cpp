// invenario-cli import-legacy: a 6.4-6.6 catalogue (.Inv) into a new catalogue or an existing one.
#include <sys/stat.h>

#include <cstdio>

#include "CliSupport.h"
#include "filters/LegacyImportCommand.h"
#include "grid/ReportGrid.h"
#include "files/FileIo.h"

// Imports a legacy catalogue into a document that is either loaded from the target path or new,
// then saves it there. Unlike import-csv it needs no switch to extend an existing catalogue:
// whether the target exists decides. The items pass through a grid over the document, and the
// target is written only after the import has succeeded.
int RunImportLegacy(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2)
        return kExitUsage;
    const std::string& legacy = arguments[0];
    const std::string& catalogue = arguments[1];
    if (OutputIsAnInput(catalogue, {legacy}))
        return kExitFailure;
    // Tested first, so an unreadable source is reported before the settings are read or a target
    // is loaded.
    if (const int problem = FileReadProblem(legacy)) {
        std::fprintf(stderr, "invenario-cli: cannot read %s: %s\n", legacy.c_str(), FileErrorMessage(problem).c_str());
        return kExitFailure;
    }
    SEnvironment env;
    CConsoleUi ui;
    auto doc = env.NewDocument();
    struct stat st {};
    if (lstat(catalogue.c_str(), &st) == 0) {  // an existing catalogue is extended
        const SCatalogueResult loaded = LoadForCommand(env, *doc, catalogue, ui);
        if (!loaded.ok || !loaded.isCatalogue || loaded.endedEarly)
            return kExitFailure;
    } else {
        RememberCatalogueOnDisk(catalogue);
    }
    CReportGrid grid(*doc, {env.platform.Now(), env.platform.CurrencyDigits()});
    grid.ApplyDocumentHeaders();
    doc->SetLastImportFilter(0);
    const int items = ImportLegacyFile(legacy, grid, ui, env.platform.Today());
    // A negative count means failure and returns before the save; zero items is no failure and the
    // catalogue is still written.
    if (items < 0)
        return kExitFailure;
    if (!SaveForCommand(env, *doc, catalogue, ui))
        return kExitFailure;
    std::printf("%d items imported into %s\n", items, catalogue.c_str());
    return 0;
}
