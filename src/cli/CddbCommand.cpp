// invenario-cli cddb: an audio CD (its TOC given as text, or read from a drive) looked up on a
// CDDB server and added as an item to a catalogue.
#include <cinttypes>
#include <cstdio>

#include "CliSupport.h"
#include "cddb/CdDrive.h"
#include "cddb/CddbClient.h"
#include "cddb/CddbImport.h"
#include "filters/FilterRegistry.h"
#include "grid/ReportGrid.h"

// Checks the arguments, gets the TOC, opens the catalogue, asks the server and only then adds and
// saves. Wrong usage returns kExitUsage, a step that fails kExitFailure.
int RunCddb(const std::vector<std::string>& arguments) {
    std::string tocText, drive, server, catalogue;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // An option without a value after it matches none of these branches and ends as a usage
        // error, as does a second catalogue name.
        if (a == "--toc" && i + 1 < arguments.size())
            tocText = arguments[++i];
        else if (a == "--drive" && i + 1 < arguments.size())
            drive = arguments[++i];
        else if (a == "--server" && i + 1 < arguments.size())
            server = arguments[++i];
        else if (a.rfind("--", 0) != 0 && catalogue.empty())
            catalogue = a;
        else
            return kExitUsage;
    }
    // The two emptiness tests are equal when both --toc and --drive are given or neither is;
    // exactly one source is accepted.
    if (catalogue.empty() || tocText.empty() == drive.empty())
        return kExitUsage;
    SEnvironment env;
    CConsoleUi ui;
    std::string error;
    const std::optional<CddbToc> toc = drive.empty() ? ParseTocText(tocText, &error) : ReadDiscToc(drive, error);
    if (!toc) {
        std::fprintf(stderr, "invenario-cli: %s\n", error.c_str());
        return kExitFailure;
    }
    const SCddbDisc disc{ComputeDiscId(*toc), *toc};
    // The last TOC entry is the lead-out and not a track, so 13 entries mean 12 tracks.
    std::printf("disc id %08" PRIx32 ", %zu tracks\n", disc.discId, toc->size() - 1);

    // Done before the server is asked, so an unreadable catalogue ends the command without a
    // lookup.
    auto doc = LoadOrNewForAdding(env, catalogue, ui);
    if (!doc)
        return kExitFailure;
    CCddbClient client(env.app.Settings(), env.platform.UserName(), env.platform.HostName());
    if (!server.empty())
        client.SetServerUrl(server);
    const SCddbBuild build = BuildCddbItems({disc}, client, env.app.Settings(), env.platform.Today(), ui);
    if (!build.completed)
        return kExitFailure;
    // One disc was passed in, so its matches are the front entry. They are listed for the user;
    // what gets added comes from build.elements.
    for (const SCddbMatch& match : build.matches.front())
        std::printf("match %s %08" PRIx32 " %s / %s\n", match.category.c_str(), match.discId,
                    match.artist.c_str(), match.title.c_str());
    doc->SetLastImportFilter(1);
    CReportGrid grid(*doc, {env.platform.Now(), env.platform.CurrencyDigits()});
    grid.ApplyDocumentHeaders();
    CImportRun run(grid, env.platform.Today());
    for (const std::string& element : build.elements) run.Add(element);
    run.Finish(ui, true);
    if (build.elements.empty())
        return kExitFailure;  // the disc is unknown and no placeholder item was asked for
    // Reached only with at least one element, so an unknown disc leaves the catalogue file
    // untouched.
    return SaveForCommand(env, *doc, catalogue, ui) ? 0 : kExitFailure;
}
