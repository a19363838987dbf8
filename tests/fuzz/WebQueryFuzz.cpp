// Any bytes as a site description file and as a web page. The description is read (values never
// longer than 499 characters); the page's first line names two markers ("start|end") whose value
// is taken from the rest (never longer than the page); then the rest is read as a search page
// and as a detail page by fixed descriptions in each mode (HTML, XML, JSON), whose results stay
// within their bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/DateTime.h"
#include "webquery/DetailPage.h"
#include "webquery/PageText.h"
#include "webquery/QueryDescriptions.h"
#include "webquery/ResultListPage.h"
#include "webquery/SiteDescription.h"

namespace {

const CQueryDescriptions& FixedSites() {
    static const CQueryDescriptions sites = [] {
        CQueryDescriptions file;
        file.Parse(
            "[HTML]\nmode=html\nroot=http://r.example\nresultstart=<li\nitem_title=<b>|</b>\nitem_link=href=\"\n"
            "item_link2=http://s.example/%1\nresult_title=<h1>|</h1>\nresult_year=<y>|</y>\nresult_rating=<r>|</r>\n"
            "result_length=<l>|</l>\nresult_date=<d>|</d>\nresult_qtty=<q>|</q>\nresult_sumary=<p>\n"
            "result_picture=<img src=\"|\"\n"
            "[XML]\nmode=xml\nresultstart=item\nitem_title=title\nitem_link=item@id\nresult_title=title\n"
            "result_author=name\nresult_author2=name\nresult_date=date\nresult_picture=img@src\n"
            "[JSON]\nmode=json\nresultstart=docs[]\nitem_title=docs[].title\nitem_link=docs[].id\n"
            "result_title=*.title\nresult_author2=*.authors[].name\nresult_year=docs[0].year\n"
            "result_picture=*.cover\nresult_picture2=http://c.example/%1\n");
        return file;
    }();
    return sites;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CQueryDescriptions descriptions;
    descriptions.Parse(text);
    for (const std::string& site : descriptions.Sites())
        if (site.size() > CQueryDescriptions::kMaxValue || descriptions.Read(site, "item_title").size() > CQueryDescriptions::kMaxValue)
            std::abort();
    const std::size_t lineEnd = text.find('\n');
    const std::string markers = text.substr(0, lineEnd);
    const std::string page = lineEnd == std::string::npos ? std::string() : text.substr(lineEnd + 1);
    const std::size_t bar = markers.find('|');
    const std::string value = ExtractTaggedValue(page, markers.substr(0, bar),
                                                 bar == std::string::npos ? std::string() : markers.substr(bar + 1), true);
    if (value.size() > page.size())
        std::abort();

    for (const char* mode : {"HTML", "XML", "JSON"}) {
        const SSiteDescription site = SSiteDescription::Read(FixedSites(), mode);
        const SResultList list = ReadResultList(site, page, true);
        if (list.titles.size() != list.links.size() || list.titles.size() > kMaxResults)
            std::abort();
        const SWebItem item = ReadDetailPage(site, page, true, CDateTime(2026, 12, 14));
        for (const std::string& field : item.fields)
            if (field.size() > kMaxTaggedValue + 64)
                std::abort();
    }
    return 0;
}
