// invenario-cli import-tc and import-gcs: a collection of the Tellico program (.tc or its plain
// XML) or of GCstar (.gcs) into a new catalogue or an existing one, with its covers and loans.
#include <cstdio>

#include "CliSupport.h"
#include "filters/FilterRegistry.h"
#include "filters/GcstarFile.h"
#include "filters/TellicoImportCommand.h"
#include "grid/ReportGrid.h"
#include "lending/Borrowers.h"
#include "lending/LendLog.h"

namespace {

int ImportCollection(const std::vector<std::string>& arguments, CollectionReader read, int filter) {
    if (arguments.size() != 2)
        return kExitUsage;
    const std::string& in = arguments[0];
    const std::string& catalogue = arguments[1];
    if (OutputIsAnInput(catalogue, {in}))
        return kExitFailure;
    SEnvironment env;
    CConsoleUi ui;
    auto doc = LoadOrNewForAdding(env, catalogue, ui);
    if (!doc)
        return kExitFailure;
    env.app.Borrowers().Load(env.app.BorrowersPath());
    CReportGrid grid(*doc, {env.platform.Now(), env.platform.CurrencyDigits()});
    grid.ApplyDocumentHeaders();
    doc->SetLastImportFilter(filter);
    const SLendContext lending = env.app.LendContext();
    STellicoImportResult result;
    if (!ImportCollectionFile(in, read, grid, ui, &env.app.Borrowers(), &lending, env.platform.Today(), &result))
        return kExitFailure;
    if (!SaveForCommand(env, *doc, catalogue, ui))
        return kExitFailure;
    // The borrowers its loans named join the list the window uses.
    if (env.app.Borrowers().IsModified() &&
        !SaveBorrowers(env.app.Borrowers(), env.app.BorrowersPath(), ui, env.platform.Now()))
        return kExitFailure;
    std::printf("%d items imported into %s (%d covers, %d loans, %d borrowers added)\n", result.items,
                catalogue.c_str(), result.pictures, result.loans, result.borrowersAdded);
    return 0;
}

}  // namespace

int RunImportTellico(const std::vector<std::string>& arguments) {
    return ImportCollection(arguments, ReadTellicoFile, kTellicoImportFilter);
}

int RunImportGcstar(const std::vector<std::string>& arguments) {
    return ImportCollection(arguments, ReadGcstarFile, kGcstarImportFilter);
}
