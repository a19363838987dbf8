// invenario-cli export-csv: a catalogue's items as a Text/CSV file.
#include <cstdio>

#include "CliSupport.h"
#include "base/AppRuntime.h"
#include "filters/TextFilter.h"
#include "grid/ReportGrid.h"
#include "files/FileIo.h"

namespace {

// The options after the two paths, over the user's settings; false for an unknown one.
bool ReadTextOptions(const std::vector<std::string>& arguments, std::size_t from, STextFilterOptions& options) {
    // Each match simply assigns, so of two contradicting options the later one wins: "--quotes
    // --no-quotes" leaves quotes off. Settings no option names keep the value the caller put in.
    for (std::size_t i = from; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // A "--separator" at the very end has no value to take; it then matches no other branch
        // and the result is false.
        if (a == "--separator" && i + 1 < arguments.size())
            options.separator = arguments[++i];
        else if (a == "--quotes" || a == "--no-quotes")
            options.quotes = a == "--quotes";
        else if (a == "--headers" || a == "--no-headers")
            options.headers = a == "--headers";
        else if (a == "--index" || a == "--no-index")
            options.index = a == "--index";
        else if (a == "--fixed" || a == "--no-fixed")
            options.fixed = a == "--fixed";
        else
            return false;
    }
    return true;
}

}  // namespace

// Arguments and options are checked in full before the catalogue is loaded, so a usage error
// leaves no output behind.
int RunExportCsv(const std::vector<std::string>& arguments) {
    // rfind with position 0 tests only the start of the string, so an option given where a path
    // belongs is a usage error and not a file name.
    if (arguments.size() < 2 || arguments[0].rfind("--", 0) == 0 || arguments[1].rfind("--", 0) == 0)
        return kExitUsage;
    SEnvironment env;
    STextFilterOptions options = STextFilterOptions::FromSettings(env.app.Settings());
    if (!ReadTextOptions(arguments, 2, options))
        return kExitUsage;
    if (OutputIsAnInput(arguments[1], {arguments[0]}))
        return kExitFailure;
    CConsoleUi ui;
    const std::optional<SExportSource> source = LoadForExport(env, arguments[0], ui);
    if (!source)
        return kExitFailure;
    const CReportGrid& grid = *source->grid;
    const std::vector<SViewRow> rows = grid.ViewRows();
    std::string error;
    // The rows are handed over piece by piece through the write callback instead of being built as
    // one string first. The lambda's result tells whether the export went through.
    if (!WriteFileAtomically(
            arguments[1],
            [&](const WriteChunk& write) {
                return WriteTextExport(grid, rows, options, env.app.Runtime().iconNames, write);
            },
            &error)) {
        ui.Message(833, {arguments[1]}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        std::fprintf(stderr, "invenario-cli: %s\n", error.c_str());
        return kExitFailure;
    }
    return 0;
}
