// invenario-cli import-csv: a Text/CSV file's items into a new catalogue or an existing one.
#include <sys/stat.h>

#include <cstdio>
#include <optional>

#include "CliSupport.h"
#include "base/AppRuntime.h"
#include "filters/CsvUpdate.h"
#include "filters/FilterRegistry.h"
#include "filters/TextFilter.h"
#include "filters/TextFilterCommands.h"
#include "grid/ReportGrid.h"

// Brings the rows of a text file into a catalogue in one of three ways: into a new catalogue,
// added to an existing one, or as an update of items matched by reference or title. The arguments
// settle the way first, then the document is loaded or left new, and the text is read before a
// grid is set over the document. An update goes through a preview that is printed before it is
// applied, while the other two run the import filter. Changes are made in memory, and the
// catalogue is written only by the SaveForCommand call that ends each way.
int RunImportCsv(const std::vector<std::string>& arguments) {
    // IN.csv OUT.invx, or IN.csv --into EXISTING.invx; then --separator S, and for an existing
    // catalogue --update-by reference|title [--dry-run].
    if (arguments.size() < 2)
        return kExitUsage;
    const std::string& in = arguments[0];
    const bool into = arguments[1] == "--into";
    // Index of the first option; the catalogue's path stands just before it. "in.csv out.invx"
    // gives 2 and the path at 1, "in.csv --into cat.invx" gives 3 and the path at 2.
    std::size_t next = into ? 3 : 2;
    // Catches "in.csv --into" without a path: 3 is more than the 2 arguments, and reading index 2
    // would go past the end.
    if (next > arguments.size())
        return kExitUsage;
    const std::string& catalogue = arguments[next - 1];
    if (OutputIsAnInput(catalogue, {in}))
        return kExitFailure;
    SEnvironment env;
    STextFilterOptions options = STextFilterOptions::FromSettings(env.app.Settings());
    std::optional<EUpdateKey> updateBy;
    bool dryRun = false;
    for (std::size_t i = next; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        // An option lacking its value, or an --update-by key other than the two known ones, falls
        // through to the usage error.
        if (arguments[i] == "--separator" && hasValue)
            options.separator = arguments[++i];
        else if (arguments[i] == "--update-by" && hasValue && (arguments[i + 1] == "reference" || arguments[i + 1] == "title"))
            updateBy = arguments[++i] == "reference" ? EUpdateKey::Reference : EUpdateKey::Title;
        else if (arguments[i] == "--dry-run")
            dryRun = true;
        else
            return kExitUsage;
    }
    // Refuses --update-by without --into, and --dry-run without --update-by, as only an update has
    // a preview to show.
    if ((updateBy || dryRun) && (!into || !updateBy))
        return kExitUsage;  // an update needs the catalogue to update

    CConsoleUi ui;
    auto doc = env.NewDocument();
    struct stat st {};
    if (into) {
        const SCatalogueResult loaded = LoadForCommand(env, *doc, catalogue, ui);
        // A catalogue that ended early is refused too: saving it would replace the file with only
        // the part that was read.
        if (!loaded.ok || !loaded.isCatalogue || loaded.endedEarly)
            return kExitFailure;
    } else if (lstat(catalogue.c_str(), &st) == 0) {
        // lstat does not follow links, so even a symbolic link that points nowhere counts as
        // existing and is left alone.
        std::fprintf(stderr, "invenario-cli: %s exists; add to it with --into\n", catalogue.c_str());
        return kExitFailure;
    } else {
        // Notes that there is no file yet, so that SaveForCommand can tell if another program
        // creates one in the meantime.
        RememberCatalogueOnDisk(catalogue);
    }
    std::optional<std::string> read = ReadTextFileForImport(in, ui);
    if (!read)
        return kExitFailure;
    std::string bytes = std::move(*read);
    CReportGrid grid(*doc, {env.platform.Now(), env.platform.CurrencyDigits()});
    grid.ApplyDocumentHeaders();
    if (updateBy) {
        SUpdatePreview preview =
            PrepareCsvUpdate(*doc, std::move(bytes), *updateBy, options, env.app.Runtime().iconNames, env.platform.Today());
        std::fputs(DescribeCsvUpdate(*doc, preview).c_str(), stdout);
        // Leaves before ApplyCsvUpdate, so a dry run prints the preview and saves nothing.
        if (dryRun)
            return 0;
        if (ApplyCsvUpdate(grid, preview, env.platform.Today()) == 0)
            return 0;  // nothing to change: the catalogue stays as it was
        return SaveForCommand(env, *doc, catalogue, ui) ? 0 : kExitFailure;
    }
    doc->SetLastImportFilter(6);
    CImportRun run(grid, env.platform.Today());
    const std::vector<std::string> headers = ImportTextBytes(std::move(bytes), run, options, env.app.Runtime().iconNames);
    // The size test guards the copy below, which reads exactly kFieldCount titles. With --into the
    // existing catalogue keeps its own titles.
    if (!into && headers.size() >= kFieldCount) {
        // A new catalogue takes the column titles of the catalogue the file was exported from.
        std::array<std::string, kFieldCount> titles;
        std::copy_n(headers.begin(), kFieldCount, titles.begin());
        doc->SetHeaders(titles);
    }
    run.Finish(ui, true);
    return SaveForCommand(env, *doc, catalogue, ui) ? 0 : kExitFailure;
}
