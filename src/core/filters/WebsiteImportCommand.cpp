/*
 * Runs a website query in two phases: a list query collects the links of the results, then the
 * detail page of each link is fetched and handed to an import run. ImportWebsiteCommand sets the
 * preset site for filters 2 and 3 and clears it after the run, so that it does not carry over to a
 * later query using the same state. That state is shared with the properties sheet and CWebQuery.
 */
#include "filters/WebsiteImportCommand.h"

#include "base/AppRuntime.h"
#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "filters/FilterRegistry.h"
#include "grid/ReportGrid.h"
#include "text/TextHelpers.h"
#include "webquery/WebQuery.h"

namespace {

constexpr int kDvdQuery = 2;
constexpr int kEbayQuery = 3;

// The verbose box after an item was imported: each field's attribute name and the record's text.
std::string FieldListing(const CInvenarioRecord& record) {
    std::string listing;
    for (int field = 0; field < kFieldCount; ++field)
        listing += FieldAttributeNames()[static_cast<std::size_t>(field)] + ":" + record.GetFieldText(field) + "\n";
    return listing;
}

int RunWebsiteQuery(CReportGrid& grid, CAppSettings& settings, CUiPort& ui, SWebQueryState& state,
                    const CDateTime& now) {
    CInvenarioDoc& doc = grid.Document();
    if (settings.AlwaysShowFilterProps) {
        if (!state.presetSection.empty())
            state.currentSection = state.presetSection;
        // Holds only while the sheet is open; it is reset before the answer is tested, so Cancel
        // leaves it false too.
        state.selectionRequired = true;
        const bool accepted = ui.ShowFilterProperties(kWebsiteQueryFilter, settings, &state);
        state.selectionRequired = false;
        if (!accepted)
            return -1;
    }
    // Without the sheet the site chosen last serves (an empty one stops at the first check).
    const std::string section = state.presetSection.empty() ? state.currentSection : state.presetSection;
    const std::string configFolder = WithSlash(settings.PathConfigFiles);
    CWebQuery query(settings, ui, configFolder, state, now);
    std::vector<std::string> titles, links;
    // The -1 is distinct from 0, which means that detail pages were tried but added nothing.
    if (query.QueryList(section, titles, links, true) != CWebQuery::kListFilled)
        return -1;

    CImportRun run(grid, now.DatePart());
    const bool progress = links.size() >= 2;
    if (progress)
        ui.ProgressStart(static_cast<long long>(links.size()));
    const std::string linksFile = configFolder + LoadString(399);
    for (const std::string& link : links) {
        const CWebQuery::SDetail detail = query.QueryDetail(section, link, doc.PicturesFolderPath(), linksFile, true);
        if (detail.count > 0 && run.Add(detail.element)) {
            // A count of 3 adds 2 to the summary, a count of 1 adds 0.
            run.AddToSummary(detail.count - 1);
            // The listing reads the document's last item, so it must come before the next link
            // adds another.
            if (state.verbose)
                ui.ShowMessage({0, FieldListing(*doc.Items().back()), CUiPort::EButtons::Ok, CUiPort::EIcon::Information});
        }
        // Pages that gave no item step as well, so the steps reach the number of links.
        if (progress)
            ui.ProgressStep();
    }
    if (progress)
        ui.ProgressEnd();
    run.Finish(ui, true);
    return run.Count();
}

}  // namespace

int ImportWebsiteCommand(int filterId, CReportGrid& grid, CAppSettings& settings, CUiPort& ui, SWebQueryState& state,
                         const CDateTime& now) {
    // Recorded before the query starts, so a cancelled run also counts as the last filter.
    grid.Document().SetLastImportFilter(filterId);
    if (filterId == kDvdQuery)
        state.presetSection = settings.ImpWebDVD;
    else if (filterId == kEbayQuery)
        state.presetSection = settings.ImpWebEbay;
    const int added = RunWebsiteQuery(grid, settings, ui, state, now);
    state.presetSection.clear();
    return added;
}
