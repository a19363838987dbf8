/*
 * Turns a fetched search page into two parallel lists, so that titles[i] and links[i] are one
 * result. The page mode picks one of three readers: a marker walk over HTML text, a pass over XML
 * elements, or path lookups in a JSON reply. Every link goes through the itemLink2 template, with
 * the site's key for "%k", before it is stored. XML and JSON results that lack a title or a link
 * are dropped, while an HTML result without a title is kept under a text from the string table.
 */
#include "webquery/ResultListPage.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"
#include "webquery/JsonPath.h"
#include "webquery/PageText.h"

namespace {

// Despite its name this limits titles too, in all three modes.
constexpr std::size_t kMaxLinkLength = 4096;

// HTML mode: the marker walk of the query phase over the page without line breaks and tabs.
SResultList ReadHtmlResults(const SSiteDescription& site, std::string page, bool fixCase, const VerboseTrace& trace) {
    SResultList list;
    RemoveLineBreaksAndTabs(page);
    const std::string_view whole(page);
    std::size_t h = 0;  // where H starts in the page
    // When the list marker is set but absent, find gives npos and the minimum puts H at the end of
    // the page, so an ordinary link marker is not found and the list stays empty.
    if (!site.querylistfound.empty())
        h = std::min(whole.find(site.querylistfound), whole.size());
    // H stays where it is when no result start follows; the links are then searched from there.
    if (const std::size_t start = whole.find(site.resultstart, h); start != std::string_view::npos)
        h = start;

    const std::string titleStart = GetField(site.itemTitle, 1, "*");
    const std::string titleEnd = GetField(site.itemTitle, 2, "*");
    CMarkerFinder links(whole, site.itemLink), results(whole, site.resultstart), ends(whole, titleEnd);
    CTaggedValueReader titles(whole, titleStart, titleEnd, kMaxLinkLength);
    const std::ptrdiff_t resultStartLength = static_cast<std::ptrdiff_t>(site.resultstart.size());
    std::ptrdiff_t t = 0;  // the end of the last title found, relative to H as it was then
    int number = 0;
    while (list.titles.size() < kMaxResults) {
        const std::size_t linkAt = links.From(h);
        if (linkAt == std::string_view::npos)
            break;
        const std::ptrdiff_t m = static_cast<std::ptrdiff_t>(linkAt - h);
        // Both m and e are offsets from H, e being the end of the link marker. They are signed
        // because the shift further down can take them below zero.
        std::ptrdiff_t e = m + static_cast<std::ptrdiff_t>(site.itemLink.size());

        // The link text begins with the marker itself, since the marker is part of the address,
        // and runs to the first ">" or quote of either kind. With the marker /item/ the text
        // href="/item/42"> gives /item/42.
        std::string_view linkText = whole.substr(linkAt, kMaxLinkLength);
        linkText = linkText.substr(0, linkText.find('>'));
        linkText = linkText.substr(0, linkText.find('"'));
        linkText = linkText.substr(0, linkText.find('\''));
        std::string link(linkText);
        HtmlToText(link);
        link = CutText(FillTemplate(site.itemLink2, link, site.key), kMaxLinkLength);

        std::string title = titles.From(h);
        if (fixCase)
            title = FixCase(title);
        if (!title.empty()) {
            const std::size_t endAt = ends.From(h);  // absent: position -1, as a text search reports it
            t = (endAt == std::string_view::npos ? -1 : static_cast<std::ptrdiff_t>(endAt - h)) +
                static_cast<std::ptrdiff_t>(titleEnd.size());
        } else {
            title = LoadString(861);
        }
        ++number;
        if (trace) {
            // A title may stand before its link, which makes t - e negative; without the lower
            // bound of 0 below, the cast would turn it into a huge length and trace the rest of
            // the page.
            const std::ptrdiff_t length = t > 0 ? t - e : static_cast<std::ptrdiff_t>(site.itemLink.size());
            const std::string html(whole.substr(linkAt, static_cast<std::size_t>(std::max<std::ptrdiff_t>(length, 0))));
            trace(FormatText("item no:%d\n\ntitle=%s\nurl=%s\noffset1=%d\noffset2=%d\nHTML:\n%s",
                             {std::to_string(number), title, link, std::to_string(e), std::to_string(t), html}));
        }

        // Steps over the current start marker, so that the next search does not find the same
        // result again. The offsets e and t shrink by the same length to stay relative to the
        // moved H.
        h = std::min(h + static_cast<std::size_t>(resultStartLength), whole.size());
        e -= resultStartLength;
        t -= resultStartLength;
        const std::size_t resultAt = results.From(h);
        const std::ptrdiff_t r = resultAt == std::string_view::npos ? -1 : static_cast<std::ptrdiff_t>(resultAt - h);
        // H goes to the furthest of the next result start, the end of the link marker and the
        // title end. With a 4-character start marker, e 30, t 50 and the next start 80 after H,
        // the shift gives 26, 46 and 76, and H lands on that start. Without a next start it moves
        // 46, past the title.
        const std::ptrdiff_t a = std::max({r, e, t});
        list.links.push_back(std::move(link));
        list.titles.push_back(std::move(title));
        // All three lie behind H, so there is nothing to move on to; the result just stored is
        // kept.
        if (a < 0)
            break;
        h = std::min(h + static_cast<std::size_t>(a), whole.size());
    }
    return list;
}

// XML mode: an element named like resultstart opens a result; its title and link elements
// (or attributes, written "name@attribute") close it once both are found.
SResultList ReadXmlResults(const SSiteDescription& site, std::string page) {
    SResultList list;
    CXmlNavigator xml;
    xml.LoadBytes(std::move(page));
    const CXmlName start(site.resultstart), titleName(site.itemTitle), linkName(site.itemLink);
    bool open = false;
    std::string title, link;
    for (int element = 1; element < xml.ElementCount() && list.titles.size() < kMaxResults; ++element) {
        const std::string_view name = xml.ElementName(element);
        // A new start discards a half-read result, so a title can't be paired with the link of the
        // next one. There is no jump to the next element here: the start element may itself hold
        // the title or link, for instance as an attribute.
        if (start.Matches(name)) {
            open = true;
            title.clear();
            link.clear();
        }
        if (!open)
            continue;
        if (titleName.Matches(name))
            title = TrimBlanks(titleName.Value(xml, element));
        if (linkName.Matches(name))
            link = TrimBlanks(linkName.Value(xml, element));
        if (!title.empty() && !link.empty()) {
            list.titles.push_back(CutText(title, kMaxLinkLength));
            // Cut twice, since the template can make a link that fits longer again.
            list.links.push_back(CutText(FillTemplate(site.itemLink2, CutText(link, kMaxLinkLength), site.key), kMaxLinkLength));
            open = false;
        }
    }
    return list;
}

// JSON mode: resultstart is the path of the results ("docs[]"); the title and link paths are
// read inside each result when they start with it ("docs[].title"), else from the whole reply.
SResultList ReadJsonResults(const SSiteDescription& site, const std::string& page) {
    SResultList list;
    const nlohmann::json reply = ParseJsonReply(page);
    if (reply.is_discarded())
        return list;
    const CJsonPath start(site.resultstart);
    bool titleInside = false, linkInside = false;
    const CJsonPath titlePath(start.RelativePart(site.itemTitle, titleInside));
    const CJsonPath linkPath(start.RelativePart(site.itemLink, linkInside));
    for (const nlohmann::json* result : start.Nodes(reply)) {
        // A path outside the results is read from the whole reply, so every result gets the same
        // value from it.
        const std::string title = TrimBlanks(titlePath.First(titleInside ? *result : reply));
        const std::string link = TrimBlanks(linkPath.First(linkInside ? *result : reply));
        if (title.empty() || link.empty())
            continue;
        list.titles.push_back(CutText(title, kMaxLinkLength));
        list.links.push_back(CutText(FillTemplate(site.itemLink2, CutText(link, kMaxLinkLength), site.key), kMaxLinkLength));
    }
    return list;
}

}  // namespace

// The page is taken by value so that the HTML and XML readers can take it over by move; the JSON
// reader only looks at it. Only the HTML reader uses fixCase and trace.
SResultList ReadResultList(const SSiteDescription& site, std::string page, bool fixCase, const VerboseTrace& trace) {
    switch (site.pageMode) {
        case EPageMode::Xml:
            return ReadXmlResults(site, std::move(page));
        case EPageMode::Json:
            return ReadJsonResults(site, page);
        case EPageMode::Html:
            break;
    }
    return ReadHtmlResults(site, std::move(page), fixCase, trace);
}
