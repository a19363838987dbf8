/*
 * Tests a site description against live pages and writes a text report. A run fetches the search
 * page, checks its keys, chooses a detail address and does the same for that page. The state of a
 * key comes from a probe that looks for its marker, element or path, while the value comes from
 * the regular page readers. The two can therefore differ: "found" beside an empty value means that
 * the marker is there but the reader got nothing from it.
 */
#include "webquery/SiteCheck.h"

#include <nlohmann/json.hpp>

#include "base/StringTable.h"
#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"
#include "webquery/JsonPath.h"
#include "webquery/PageText.h"
#include "webquery/WebQuery.h"

namespace {

// The most of a value that a report line shows.
constexpr std::size_t kShownValue = 120;

// Returns string literals, which live as long as the program, so SKeyCheck can keep the bare
// pointer.
const char* State(bool found) {
    return found ? "found" : "MISSING";
}

// Whether the page holds a key's marker ("start|end": the start, and the end after it), its
// element or its path.
class CPageProbe {
public:
    // Prepares the page once for all the lookups that follow. HTML loses its line breaks and tabs
    // just as in ReadHtmlResults, so that a marker spanning a line break is judged as the reader
    // sees it. The text is kept in the other modes too, because HoldsMarker searches it whatever
    // the mode.
    CPageProbe(const SSiteDescription& site, std::string page) : m_mode(site.pageMode), m_page(std::move(page)) {
        if (m_mode == EPageMode::Html)
            RemoveLineBreaksAndTabs(m_page);
        else if (m_mode == EPageMode::Xml)
            m_xml.LoadBytes(m_page);
        else
            m_json = ParseJsonReply(m_page);
    }

    bool HoldsMarker(const std::string& marker) const { return !marker.empty() && m_page.find(marker) != std::string::npos; }

    // The markerPair flag matters only for HTML, where it says that the key holds a start and an
    // end rather than one marker. An empty key counts as not held.
    bool Holds(const std::string& key, bool markerPair) const {
        if (key.empty())
            return false;
        switch (m_mode) {
            case EPageMode::Html: {
                if (!markerPair)
                    return HoldsMarker(key);
                // The end marker must follow when the key names one; a key without "|" reads to
                // the page's end when its "*" is absent.
                const std::string start = GetField(key, 1), end = GetField(key, 2);
                // Only the first start marker is tried, and the end is searched behind it. For
                // "<b>|</b>" and the page "</b><b>x" the start is at 4 and the search for the end
                // begins at 7, so the key is not held although "</b>" occurs earlier.
                const std::size_t at = m_page.find(start);
                return at != std::string::npos &&
                       (key.find('|') == std::string::npos || end.empty() || m_page.find(end, at + start.size()) != std::string::npos);
            }
            case EPageMode::Xml: {
                const CXmlName name(key);
                for (int element = 1; element < m_xml.ElementCount(); ++element)
                    if (name.Matches(m_xml.ElementName(element)))
                        return true;
                return false;
            }
            case EPageMode::Json:
                // A reply that is not valid JSON holds no path; otherwise one matching node is
                // enough.
                return !m_json.is_discarded() && !CJsonPath(key).Nodes(m_json).empty();
        }
        return false;
    }

private:
    EPageMode m_mode;
    std::string m_page;
    CXmlNavigator m_xml;
    nlohmann::json m_json;
};

}  // namespace

std::vector<SKeyCheck> CheckSearchPage(const SSiteDescription& site, const std::string& page,
                                       const SResultList& results) {
    const CPageProbe probe(site, page);
    std::vector<SKeyCheck> checks;
    std::string errors;
    // Gathers every error text the page holds, joined by "|" as in the description file, to show
    // which of them matched.
    for (const std::string& known : KnownErrorTexts(site))
        if (probe.HoldsMarker(known))
            errors += (errors.empty() ? "" : "|") + known;
    if (!site.querynotfound.empty())  // found here is bad news: the site reported an error
        checks.push_back({"querynotfound", errors.empty() ? "clear" : "PRESENT", errors});
    if (!site.querylistfound.empty())
        checks.push_back({"querylistfound", State(probe.HoldsMarker(site.querylistfound)), {}});
    // These three keys get a line even when the description leaves them empty, and then show as
    // MISSING; the two optional ones above are left out.
    checks.push_back({"resultstart", State(probe.Holds(site.resultstart, false)), std::to_string(results.titles.size()) + " results"});
    checks.push_back({"item_title", State(probe.Holds(site.itemTitle, true)), results.titles.empty() ? "" : results.titles.front()});
    checks.push_back({"item_link", State(probe.Holds(site.itemLink, false)), results.links.empty() ? "" : results.links.front()});
    return checks;
}

std::vector<SKeyCheck> CheckDetailPage(const SSiteDescription& site, const std::string& page, const SWebItem& item) {
    const CPageProbe probe(site, page);
    std::vector<SKeyCheck> checks;
    for (int key = 0; key < kResultKeyCount; ++key) {
        const std::string& setting = site.results[static_cast<std::size_t>(key)];
        // A key the site does not set is no fault of the page, so it gets no line.
        if (setting.empty())
            continue;
        // The settings, the raw values and the key names share the order of EResultKey, so one
        // index serves all three. The picture is the exception: its value is taken from the item's
        // own field.
        std::string value = item.raw[static_cast<std::size_t>(key)];
        if (key == kResultPicture)
            value = item.picture;
        checks.push_back({ResultKeyNames()[static_cast<std::size_t>(key)], State(probe.Holds(setting, true)), value});
    }
    return checks;
}

std::string FormatKeyChecks(const std::vector<SKeyCheck>& checks) {
    std::string report;
    for (const SKeyCheck& check : checks) {
        std::string line = check.key;
        // Pads to fixed columns, the state at 18 and the value at 27, but with at least one blank
        // after a longer text. For "resultstart" (11 characters) the line grows to 18, "found"
        // makes it 23, and the value starts at 27.
        line.resize(std::max<std::size_t>(line.size() + 1, 18), ' ');
        line += check.state;
        line.resize(std::max<std::size_t>(line.size() + 1, 27), ' ');
        if (!check.value.empty())
            line += "\"" + CutText(check.value, kShownValue) + (check.value.size() > kShownValue ? "...\"" : "\"");
        // Removes the padding left at the end when there is no value.
        report += line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
    }
    return report;
}

// The report grows step by step, and each early return hands back what was gathered so far with
// the reason added, so a failed run still shows the steps before it.
std::string RunSiteCheck(CWebQuery& query, const std::string& section, const std::string& keywords, int pick,
                         const CDateTime& today) {
    SSiteDescription site = SSiteDescription::Read(query.Descriptions(), section);
    std::string report = "[" + site.section + "] " + site.desc + "\n";
    if (site.urlquery.empty())
        return report + "urlquery          MISSING  (the section has no search address)\n";
    // Comes before the first fetch, so a site that may not be asked yet ends the check here.
    if (!query.UseSite(site, true))
        return report + "The site cannot be asked yet.\n";
    const std::string url = SearchAddress(site, keywords, -1);
    report += "search            " + url + '\n';
    std::string page;
    if (!query.Fetch(WebQueryRunTitle(section), url, {}, page, true))
        return report + "The search page could not be fetched.\n";
    // Case fixing is off, so that the report shows titles as the page writes them. The page is
    // copied because the checks below still need it.
    const SResultList results = ReadResultList(site, page, false);
    report += FormatKeyChecks(CheckSearchPage(site, page, results));
    std::string detailUrl = url;  // a site that answers with the detail page itself
    // Applies only to sites that name a list marker. The address stays that of the search, so the
    // same page is fetched a second time below and read as a detail page.
    if (!site.querylistfound.empty() && page.find(site.querylistfound) == std::string::npos) {
        report += "(no result list: the search page is read as the detail page)\n";
    } else if (pick >= 1 && static_cast<std::size_t>(pick) <= results.links.size()) {
        detailUrl = results.links[static_cast<std::size_t>(pick - 1)];
    } else {
        return report + "No result " + std::to_string(pick) + " to read its detail page.\n";
    }
    report += "detail            " + detailUrl + '\n';
    std::string detailPage;
    if (!query.Fetch(WebQueryRunTitle(section), detailUrl, {}, detailPage, true))
        return report + "The detail page could not be fetched.\n";
    report += FormatKeyChecks(CheckDetailPage(site, detailPage, ReadDetailPage(site, detailPage, false, today)));
    return report;
}
