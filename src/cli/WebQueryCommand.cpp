// invenario-cli web-query: a website query from the command line. Without --pick it lists the
// results of the search; with --pick N it imports result N into a catalogue; with --check it
// reports, key by key, whether the site's pages still hold what its description looks for.
#include <cstdio>

#include "CliSupport.h"
#include "base/ShippedFiles.h"
#include "base/StringTable.h"
#include "filters/FilterRegistry.h"
#include "filters/WebsiteImportCommand.h"
#include "grid/ReportGrid.h"
#include "text/TextHelpers.h"
#include "webquery/SiteCheck.h"
#include "webquery/WebQuery.h"

namespace {

// A result as the listing shows it: its number, title and address.
void PrintResult(std::size_t index, const std::string& title, const std::string& link) {
    std::printf("%zu\t%s\t%s\n", index + 1, title.c_str(), link.c_str());
}

// Answers the search dialog with the keywords and the results choice with the picked result
// (every result when none is picked: they are only listed).
class CWebQueryConsole : public CConsoleUi {
public:
    CWebQueryConsole(std::string keywords, int pick) : m_keywords(std::move(keywords)), m_pick(pick) {}

    std::optional<SInputResult> AskInput(const SInputRequest&) override {
        SInputResult result;
        result.text = m_keywords;
        return result;
    }
    std::optional<std::vector<std::size_t>> ChooseRows(const SRowChoice& choice) override {
        listed = true;
        std::vector<std::size_t> rows;
        for (std::size_t i = 0; i < choice.rows.size(); ++i) {
            PrintResult(i, choice.rows[i].at(0), choice.rows[i].at(1));
            if (m_pick == 0 || static_cast<std::size_t>(m_pick) == i + 1)
                rows.push_back(i);
        }
        return rows;
    }

    bool listed = false;  // whether the search gave a results list

private:
    std::string m_keywords;
    int m_pick;
};

}  // namespace

int RunWebQuery(const std::vector<std::string>& arguments) {
    std::string section, keywords, catalogue, descriptions;
    bool haveKeywords = false, check = false;
    int pick = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--pick" && i + 1 < arguments.size())
            pick = ParseLeadingInteger(arguments[++i]);
        else if (a == "--descriptions" && i + 1 < arguments.size())
            descriptions = arguments[++i];
        else if (a == "--check")
            check = true;
        else if (a.rfind("--", 0) == 0)
            return kExitUsage;
        else if (section.empty())
            section = a;
        else if (!haveKeywords)
            keywords = a, haveKeywords = true;
        else if (catalogue.empty())
            catalogue = a;
        else
            return kExitUsage;
    }
    if (section.empty() || !haveKeywords || pick < 0 || (pick > 0 && !check && catalogue.empty()))
        return kExitUsage;

    SEnvironment env;
    CAppSettings settings = env.app.Settings();
    settings.ImpWebValidate = 0;  // the result was picked on the command line
    const std::string config = WithSlash(settings.PathConfigFiles);
    InstallShippedFiles(config);  // the shipped site descriptions when they are missing
    CWebQueryConsole ui(keywords, pick);
    const CDateTime now = env.platform.Now();
    CWebQuery query(settings, ui, config, SWebQueryState(), now);
    const std::string descriptionPath = descriptions.empty() ? CWebQuery::DescriptionPath(config) : descriptions;
    if (!query.LoadDescriptions(descriptionPath)) {
        std::fprintf(stderr, "invenario-cli: cannot read the site descriptions %s\n", descriptionPath.c_str());
        return kExitFailure;
    }
    if (check) {
        std::fputs(RunSiteCheck(query, section, keywords, pick == 0 ? 1 : pick, now.DatePart()).c_str(), stdout);
        return 0;
    }

    std::vector<std::string> titles, links;
    if (query.QueryList(section, titles, links, true) != CWebQuery::kListFilled)
        return kExitFailure;
    // A search that landed on an item's own page (message 870) is a list of that one result.
    if (!ui.listed)
        for (std::size_t i = 0; i < titles.size(); ++i) PrintResult(i, titles[i], links[i]);
    if (pick == 0)
        return 0;

    auto doc = LoadOrNewForAdding(env, catalogue, ui);
    if (!doc)
        return kExitFailure;
    doc->SetLastImportFilter(kWebsiteQueryFilter);
    CReportGrid grid(*doc, {now, env.platform.CurrencyDigits()});
    grid.ApplyDocumentHeaders();
    const CWebQuery::SDetail detail =
        query.QueryDetail(section, links.front(), doc->PicturesFolderPath(), config + LoadString(399), true);
    CImportRun run(grid, now.DatePart());
    if (detail.count == 0 || !run.Add(detail.element)) {
        std::fprintf(stderr, "invenario-cli: no item could be read from %s\n", links.front().c_str());
        return kExitFailure;
    }
    run.AddToSummary(detail.count - 1);
    run.Finish(ui, true);
    std::printf("added \"%s\"\n", detail.title.c_str());
    for (const std::string& link : detail.links) std::printf("link %s\n", link.c_str());
    return SaveForCommand(env, *doc, catalogue, ui) ? 0 : kExitFailure;
}
