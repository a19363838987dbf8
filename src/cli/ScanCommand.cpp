// invenario-cli scan: a folder's files as items of a catalogue (the folder scan import), with
// the options on the command line instead of the filter's settings page.
#include <cstdio>
#include <sys/stat.h>

#include "CliSupport.h"
#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "filters/FolderScan.h"
#include "grid/ReportGrid.h"
#include "text/TextHelpers.h"

// Each option only sets a local variable here; the settings are filled from them once the
// catalogue has been loaded. Options and the two names may come in any order.
int RunScan(const std::vector<std::string>& arguments) {
    std::vector<std::string> positional;
    bool recurse = false, metadata = false, addPath = false, link = false;
    std::string extensions;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--recurse")
            recurse = true;
        else if (argument == "--metadata")
            metadata = true;
        else if (argument == "--add-path")
            addPath = true;
        else if (argument == "--link")
            link = true;
        else if (argument == "--extensions" && i + 1 < arguments.size())
            extensions = arguments[++i];
        else if (argument.rfind("--", 0) == 0)
            return kExitUsage;
        else
            positional.push_back(argument);
    }
    // The folder and the catalogue are both required. An --extensions that ends the line has no
    // value to take, so it falls through to the "--" test and also ends in the usage exit.
    if (positional.size() != 2)
        return kExitUsage;
    const std::string& folder = positional[0];
    const std::string& catalogue = positional[1];
    struct stat status {};
    // stat follows symbolic links, so a link to a folder is accepted.
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        std::fprintf(stderr, "invenario-cli: %s is not a folder\n", folder.c_str());
        return kExitFailure;
    }
    SEnvironment env;
    CConsoleUi ui;
    // The catalogue is loaded before the folder is scanned, so one that cannot be used ends the
    // run before any scanning is done.
    auto doc = LoadOrNewForAdding(env, catalogue, ui);
    if (!doc)
        return kExitFailure;
    // The options of this run only; the user's stored settings are not changed.
    CAppSettings& settings = env.app.Settings();
    settings.ImpFolderRecursePath = recurse;
    settings.ImpFolderReadMetatags = metadata;
    settings.ImpFolderAddPath = addPath;
    settings.ImpFolderAddLink = link;
    settings.ImpFolderExtension = extensions;
    // Mode 1 goes with an extension list; without --extensions the mode is 0 and the list stays
    // empty.
    settings.ImpFolderFileMode = extensions.empty() ? 0 : 1;
    CReportGrid grid(*doc, {env.platform.Now(), env.platform.CurrencyDigits()});
    const SFolderScanResult result = ScanFolderInto(grid, WithSlash(folder), settings, ui, env.platform,
                                                    WithSlash(settings.PathConfigFiles) + LoadString(399));
    std::printf("%zu files found, %d items added, %d links stored\n", result.filesFound, result.items, result.links);
    // An unreadable subfolder does not cancel the import: what was found elsewhere is still saved,
    // and the exit status then depends on the save alone.
    for (const std::string& unreadable : result.unreadableFolders)
        std::fprintf(stderr, "invenario-cli: cannot read the folder %s\n", unreadable.c_str());
    // With no item added the catalogue is not written at all. A folder that simply held nothing to
    // add gives 0; one that could not be fully read gives a failure.
    if (result.items == 0)
        return result.unreadableFolders.empty() ? 0 : kExitFailure;
    return SaveForCommand(env, *doc, catalogue, ui) ? 0 : kExitFailure;
}
