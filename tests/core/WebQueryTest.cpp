/*
 * Checks how a web site description turns pages into catalogue items, from single parsing
 * functions up to whole imports. The first group of tests feeds literal text to the readers and
 * needs no server. The second group runs CWebQuery against a local HTTP server: a description file
 * is written to a temporary configuration folder, answers for the dialogs are queued in the
 * scripted UI, and the test then looks at the results, the messages shown and the files left on
 * disk. Settings, UI and query state live in the fixture and carry over between calls within one
 * test, so answers must be queued before the call that uses them, and the UI is replaced where old
 * messages would confuse a check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "LocalServers.h"
#include "ScriptedUi.h"
#include "TestSupport.h"
#include "settings/AppSettings.h"
#include "base/ShippedFiles.h"
#include "base/StringTable.h"
#include "catalog/InvenarioDoc.h"
#include "filters/WebsiteImportCommand.h"
#include "grid/ReportGrid.h"
#include "links/Links.h"
#include "net/WebGrab.h"
#include "text/ProfileFile.h"
#include "text/TextHelpers.h"
#include "webquery/DetailPage.h"
#include "webquery/JsonPath.h"
#include "webquery/ResultListPage.h"
#include "webquery/SiteAccess.h"
#include "webquery/SiteCheck.h"
#include "webquery/WebQuery.h"

namespace fs = std::filesystem;
using EAnswer = CUiPort::EAnswer;

namespace {

// A fixed date keeps results that depend on the current day repeatable: the year filled in when a
// page gives none (2026) and the date in the name of a saved page.
const CDateTime kToday(2026, 12, 14);

// The section is written as S and read as s, so every description built here also relies on
// section names matching without regard to case.
SSiteDescription Site(const std::string& keys) {
    CQueryDescriptions file;
    file.Parse("[S]\n" + keys);
    return SSiteDescription::Read(file, "s");
}

// Pairs titles with links by index, which holds only while ReadResultList keeps both lists the
// same length.
std::vector<std::pair<std::string, std::string>> Results(const SSiteDescription& site, const std::string& page,
                                                         bool fixCase = false) {
    const SResultList list = ReadResultList(site, page, fixCase);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i < list.titles.size(); ++i) pairs.emplace_back(list.titles[i], list.links[i]);
    return pairs;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

}  // namespace

TEST(WebQueryPages, ResultListsInEachMode) {
    struct SCase {
        const char* name;
        std::string keys;
        std::string page;
        Pairs expected;
    };
    // Three keys shared by the HTML cases. Without item_link2 the link comes out just as the page
    // has it, "/title/tt1/"; the first case adds a template in which %1 is replaced by that text.
    const std::string html = "resultstart=<tr class=\"hit\">\nitem_title=<b>|</b>\nitem_link=/title/\n";
    // What decides whether a result is kept is its link, not its title: a missing title becomes
    // "Untitled", while an empty id in XML or an absent isbn in JSON drops the result. So release
    // "No id" and document "B" are missing from the expected pairs. Numbers in JSON are taken as
    // text, which is why isbn 3 gives "3".
    const std::vector<SCase> cases = {
        {"anchors with the detail path: the link runs to the quote; item_link2 adds scheme and host",
         html + "item_link2=https://films.example%1\n",
         "<table>\n<tr class=\"hit\"><td><a href=\"/title/tt1/\">x</a></td><td><b>Casablanca</b></td></tr>\n"
         "<tr class=\"hit\"><td><a href='/title/tt2/'>x</a></td><td><b>Gilda &amp; Co</b></td></tr></table>",
         {{"Casablanca", "https://films.example/title/tt1/"}, {"Gilda & Co", "https://films.example/title/tt2/"}}},
        {"a result without a title is Untitled", html,
         "<tr class=\"hit\"><a href=\"/title/tt1/\"><b>One</b></tr><tr class=\"hit\"><a href=\"/title/tt2/\">no</tr>",
         {{"One", "/title/tt1/"}, {"Untitled", "/title/tt2/"}}},
        {"the list starts at querylistfound", html + "querylistfound=<h2>Films</h2>\n",
         "<tr class=\"hit\"><a href=\"/title/ad/\"><b>Advert</b></tr><h2>Films</h2>"
         "<tr class=\"hit\"><a href=\"/title/tt9/\"><b>Real</b></tr>",
         {{"Real", "/title/tt9/"}}},
        {"markers at the very end and unterminated ones", html, "<tr class=\"hit\"><b>Lost</b><a href=\"/title/",
         {{"Lost", "/title/"}}},
        {"no link marker: nothing", html, "<tr class=\"hit\"><b>Nothing</b></tr>", {}},
        {"XML: elements open and close results",
         "mode=XML\nresultstart=release\nitem_title=title\nitem_link=release@id\nitem_link2=https://mb.example/%1\n",
         "<list><release id=\"a1\"><title>Abbey Road</title></release><release id=\"\"><title>No id</title></release>"
         "<release id=\"b2\"><title> Help! </title></release></list>",
         {{"Abbey Road", "https://mb.example/a1"}, {"Help!", "https://mb.example/b2"}}},
        {"XML that is not well-formed still gives what it holds",
         "mode=xml\nresultstart=p\nitem_title=p@title\nitem_link=p@pageid\n",
         "<api><p title=\"First\" pageid=\"1\"><p title=\"Second", {{"First", "1"}}},
        {"JSON: paths inside each result, results without a link skipped",
         "mode=json\nresultstart=docs[]\nitem_title=docs[].title\nitem_link=docs[].isbn[0]\n",
         R"({"docs":[{"title":"A","isbn":["1","2"]},{"title":"B"},{"title":"C","isbn":[3]}]})",
         {{"A", "1"}, {"C", "3"}}},
        {"JSON that does not parse gives nothing", "mode=json\nresultstart=docs[]\nitem_title=title\nitem_link=key\n",
         "{\"docs\": [", {}},
    };
    // The case name is printed on failure, since the page text alone would not tell which rule
    // broke.
    for (const SCase& c : cases) EXPECT_EQ(Results(Site(c.keys), c.page), c.expected) << c.name;

    // Titles in capitals are put right when the user asks for it (HTML mode).
    EXPECT_EQ(Results(Site(html), "<tr class=\"hit\"><a href=\"/title/1\"><b>THE MATRIX</b>", true).front().first,
              "The matrix");
}

TEST(WebQueryPages, HugePagesStayBounded) {
    const SSiteDescription site = Site("resultstart=<i>\nitem_title=<b>|</b>\nitem_link=/t/\n");
    std::string page;
    // Writes 150,000 results, more than kMaxResults, so the reader has to stop at its limit and
    // not at the end of the page.
    for (int i = 0; i < 150000; ++i) page += "<i><a href=\"/t/" + std::to_string(i) + "\"><b>T" + std::to_string(i) + "</b>";
    const SResultList list = ReadResultList(site, page, false);
    EXPECT_EQ(list.titles.size(), kMaxResults);
    // Result number 99999, counted from 0, carries the same number in its link, so titles and
    // links stay in step up to there. This also needs kMaxResults to be at least 100,000.
    EXPECT_EQ(list.links[99999], "/t/99999");

    // Every result's title far down the page (each result holds only the end marker): the value
    // is cleaned once and cut.
    page.clear();
    // No result has an opening <b> of its own, so each one's title search runs on to the single
    // <b> after the last result. Uncut, 100,000 copies of a 60,001 character value would take
    // about 6 GB; at 4096 each they take about 410 MB.
    for (int i = 0; i < 100000; ++i) page += "<i><a href=\"/t/" + std::to_string(i) + "\"></b>";
    page += "<b>" + std::string(60000, 'y') + "<u>x</u></b>";
    const SResultList shared = ReadResultList(site, page, false);
    EXPECT_EQ(shared.titles.size(), 100000u);
    EXPECT_EQ(shared.titles[5].size(), 4096u);

    // XML with 200,000 co-author elements, JSON nested 100,000 levels deep.
    std::string xml = "<r><t>T</t>";
    for (int i = 0; i < 200000; ++i) xml += "<c>Someone Else</c>";
    const SWebItem many = ReadDetailPage(Site("mode=xml\nresult_title=t\nresult_author2=c\n"), xml + "</r>", false, kToday);
    // 200,000 names of 12 characters come to 2.4 million, far over the 64 KiB limit. The extra 64
    // bytes let the value pass the limit by one whole name and its separator.
    EXPECT_LE(many.fields[kFieldCoauthor].size(), 64u * 1024u + 64u);
    // The brackets balance, so this is well-formed JSON; it has to be refused for its depth alone,
    // before nesting can use up the stack.
    EXPECT_TRUE(ParseJsonReply(std::string(100000, '[') + std::string(100000, ']')).is_discarded());
    // Two real levels around the string "[[[": brackets inside a string are text, and the reply
    // has to be accepted.
    EXPECT_FALSE(ParseJsonReply("[[\"[[[\"]]").is_discarded());

    // An unterminated title on a large page: every value is cut, the walk ends.
    const SResultList open = ReadResultList(site, "<i><a href=\"/t/1\"><b>" + std::string(5 << 20, 'x'), false);
    ASSERT_EQ(open.titles.size(), 1u);
    // 5 MiB follow the opening marker and no closing one comes, so the value would otherwise run
    // to the end of the page.
    EXPECT_LE(open.titles[0].size(), 64u * 1024u);
}

TEST(WebQueryPages, DetailValuesFollowTheirRules) {
    // result_sumary has a start marker only, so its value runs to the end of the page; the other
    // keys name both ends. The picture's address in the page below starts with a slash and is
    // completed with root.
    const SSiteDescription site = Site(
        "mode=html\nroot=http://films.example\nresult_title=<h1>|</h1>\nresult_type=<genre>|</genre>\n"
        "result_year=<year>|</year>\nresult_rating=<rating>|</rating>\nresult_length=<len>|</len>\n"
        "result_date=<date>|</date>\nresult_qtty=<q>|</q>\nresult_sumary=<plot>\nresult_picture=<img src=\"|\"\n");
    // The true asks for capitals to be put right, which is how CASABLANCA and DRAMA become
    // "Casablanca" and "Drama".
    const auto read = [&](const std::string& page) { return ReadDetailPage(site, page, true, kToday); };

    SWebItem item = read("<h1>CASABLANCA</h1><genre>DRAMA</genre><year>11/1942</year><rating>8</rating>"
                         "<len>95</len><date>1942-11-26</date><q>0</q><plot>Rick\n&amp; Ilsa</plot>"
                         "<img src=\"/posters/c.jpg\">");
    EXPECT_TRUE(item.titleFound);
    EXPECT_EQ(item.fields[kFieldTitle], "Casablanca");
    EXPECT_EQ(item.fields[kFieldType], "Drama");
    EXPECT_EQ(item.fields[kFieldYear], "1942");
    // An HTML rating is read as out of ten and stored out of five: 8 gives 4.
    EXPECT_EQ(item.fields[kFieldRating], "4");
    EXPECT_EQ(item.fields[kFieldLength], "01:35:00");
    EXPECT_EQ(item.fields[kFieldDate], "1942/11/26");
    EXPECT_EQ(item.fields[kFieldQuantity], "1");  // 0 counts as none
    // The closing plot tag and the picture tag also lie within this value, and both are removed as
    // markup.
    EXPECT_EQ(item.fields[kFieldSummary], "Rick& Ilsa");  // line breaks go, the rest to the end
    EXPECT_EQ(item.picture, "http://films.example/posters/c.jpg");

    item = read("<genre>x</genre>");
    // A missing title is only reported by the flag; the other fields are still filled in, and the
    // caller decides whether the item is of use.
    EXPECT_FALSE(item.titleFound);
    EXPECT_EQ(item.fields[kFieldYear], "2026");  // the current year when none is given

    struct SRule {
        const char* text;
        int rating;
        const char* length;
        const char* date;
        int year;
    };
    // The same text goes through four converters, each with its own fallback. Halves are dropped
    // in ratings, so 7 gives 3. Hours wrap at 24: 1999 minutes are 33 h 19 min and give 09:19:00,
    // and 1500 minutes give 01:00:00. A date needs a bare four-digit year or a full date that
    // exists; "10", "1999/11" and 30 February all fall back to 1900/01/01, although the year is
    // still read from them.
    const SRule rules[] = {
        {"10", 5, "00:10:00", "1900/01/01", 10},  {"7", 3, "00:07:00", "1900/01/01", 7},
        {"1999", 3, "09:19:00", "1999/01/01", 1999}, {"1999/11", 3, "09:19:00", "1900/01/01", 1999},
        {"1500", 5, "01:00:00", "1500/01/01", 1500}, {"2001-02-30", 3, "09:21:00", "1900/01/01", 2001},
    };
    for (const SRule& r : rules) {
        EXPECT_EQ(RatingFromText(r.text), r.rating) << r.text;
        EXPECT_EQ(LengthFromMinutes(r.text), r.length) << r.text;
        EXPECT_EQ(DateFromText(r.text), r.date) << r.text;
        EXPECT_EQ(YearFromText(r.text), r.year) << r.text;
    }
}

TEST(WebQueryPages, XmlAndJsonDetails) {
    // Author and brand both name the element "name", so the page's two name elements show that one
    // key takes the first match and the other the last.
    SSiteDescription xml = Site("mode=xml\nresult_title=title\nresult_author=name\nresult_brand=name\n"
                                "result_author2=credit\nresult_rating=rating\nresult_chapters=tracks@count\n");
    SWebItem item = ReadDetailPage(xml,
                                   "<r><title>HELP!</title><artist><name>The Beatles</name></artist><credit>A</credit>"
                                   "<credit>B</credit><rating>4.5</rating><tracks count=\"14\"/>"
                                   "<label><name>Parlophone</name></label></r>",
                                   true, kToday);
    EXPECT_EQ(item.fields[kFieldTitle], "Help!");
    EXPECT_EQ(item.fields[kFieldAuthor], "The Beatles");  // the first one
    EXPECT_EQ(item.fields[kFieldBrand], "Parlophone");    // the last one
    // In XML each co-author is followed by a space, so one is left at the end; the JSON case below
    // joins its names without it.
    EXPECT_EQ(item.fields[kFieldCoauthor], "A B ");
    EXPECT_EQ(item.fields[kFieldRating], "4.5");  // unchanged outside HTML
    // The count is an attribute of an empty element, so it has to be taken when the element opens,
    // there being no text inside.
    EXPECT_EQ(item.fields[kFieldChapters], "14");

    // The * stands for any member of the outer object, needed here because the member's name,
    // "ISBN:1", changes with the book asked for.
    SSiteDescription json = Site("mode=json\nresult_title=*.title\nresult_author2=*.authors[].name\n"
                                 "result_year=*.year\nresult_picture=*.cover\nresult_picture2=https://c.example/%1.jpg\n");
    item = ReadDetailPage(json, R"({"meta":{"n":1},"ISBN:1":{"title":"Dune","authors":[{"name":"F"},{"name":"H"}],"year":1965,"cover":7}})",
                          false, kToday);  // the value is in the second member
    EXPECT_EQ(item.fields[kFieldTitle], "Dune");
    EXPECT_EQ(item.fields[kFieldCoauthor], "F H");
    EXPECT_EQ(item.fields[kFieldYear], "1965");
    // The cover is the number 7, turned into text before it replaces %1.
    EXPECT_EQ(item.picture, "https://c.example/7.jpg");
}

TEST(WebQuery, SearchAddressesAndPictureNamesAreSafe) {
    SSiteDescription site = Site("urlquery=http://s.example/?q=%1&s=%1\nblank=+\noption00=&type=dvd|DVD only\n");
    // An option index of -1 adds nothing to the address, and %1 is replaced at both places where
    // it occurs.
    EXPECT_EQ(SearchAddress(site, "two words", -1), "http://s.example/?q=two+words&s=two+words");
    // Typed reserved characters are percent-encoded, so an & in the keywords cannot start a
    // parameter of its own. Of "&type=dvd|DVD only" just the part before the bar is sent; the rest
    // is the label.
    EXPECT_EQ(SearchAddress(site, "a&b=c/d", 0), "http://s.example/?q=a%26b%3Dc%2Fd&s=a%26b%3Dc%2Fd&type=dvd");
    site.blank.clear();
    // With no blank given, spaces are dropped and the words run together.
    EXPECT_EQ(SearchAddress(site, "two words", -1), "http://s.example/?q=twowords&s=twowords");

    struct SName {
        const char* title;
        const char* address;
        const char* name;
    };
    // The name comes from the title, and the address adds at most an extension taken from its last
    // path part, without the query. So "a.b/../../evil" gives no extension, and encoded slashes
    // bring no folder into the name. Characters such as / : ? are removed from the title. A title
    // that is empty or made of dots gives no name at all.
    const SName names[] = {
        {"Casablanca", "http://p.example/img/c.JPG?w=200", "Casablanca.JPG"},
        {"Casablanca", "http://p.example/..%2F..%2Fx", "Casablanca"},
        {"Casablanca", "http://p.example/a.b/../../evil", "Casablanca"},
        {"Casablanca", "http://p.example/p%2F..%2F..%2Fevil.png", "Casablanca.png"},
        {"AC/DC: Live?", "http://p.example/x.jpg", "ACDC Live.jpg"},
        {"", "http://p.example/..", ""},
        {"..", "http://p.example/p", ""},
    };
    for (const SName& n : names) EXPECT_EQ(WebPictureName(n.title, n.address), n.name) << n.address;
    EXPECT_TRUE(IsWebAddress("HTTPS://x"));
    EXPECT_FALSE(IsWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(IsWebAddress("ftp://x/y"));
}

// The query and detail phases against pages served from 127.0.0.1.
class WebQueryServer : public ::testing::Test {
protected:
    // One server serves all tests of the fixture, so its list of requests may also hold those of
    // earlier tests. The proxy variables are cleared first so that requests for the local server
    // are not sent through a proxy.
    static void SetUpTestSuite() {
        ClearProxyEnvironment();
        server = new CTestHttpServer({"--root", INVENARIO_TEST_DATA "/webquery"});
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        // File names are appended straight to config, so it must end in a slash.
        config = WithSlash(folder.File("config"));
        fs::create_directories(config);
        settings.SetDefaultSettings(config, nullptr);
        // Set after the defaults so that they cannot replace it. Two seconds keep the case of the
        // silent server short.
        settings.NetStallTimeout = 2;
    }
    // Writes a description file; "{{BASE}}" stands for the server's address.
    void Describe(std::string text) {
        // The address is known only once the server runs, so descriptions carry a placeholder
        // until they are written.
        ReplaceAll(text, "{{BASE}}", server->Url(""));
        WriteBytes(config + "ImportQueryCfg.ini", text);
    }
    // A new CWebQuery for each call, so a description file or a setting changed since the last
    // call counts in the next one.
    CWebQuery Query() { return CWebQuery(settings, ui, config, state, kToday); }
    int List(const std::string& section, std::vector<std::string>& titles, std::vector<std::string>& links) {
        return Query().QueryList(section, titles, links, true);
    }
    // Comparing the whole list, and not just the last id, also shows that no other message came
    // before or after.
    std::vector<int> MessageIds() const {
        std::vector<int> ids;
        for (const auto& message : ui.messages) ids.push_back(message.id);
        return ids;
    }
    static SInputResult Typed(const std::string& text) {
        SInputResult result;
        result.text = text;
        return result;
    }

    static CTestHttpServer* server;
    CTempFolder folder;
    std::string config;
    CAppSettings settings;
    CScriptedUi ui;
    SWebQueryState state;
};
CTestHttpServer* WebQueryServer::server = nullptr;

// Several tests change this text with ReplaceAll on exact pieces of it. A piece that no longer
// matches is left unchanged without any error, so an edit here has to be carried over to those
// calls. It ends inside [TEST] with a line break, which lets a test append further keys or a new
// section.
const char* const kTestSite =
    "[TEST]\ndesc=Test films\nicon=8\nurlquery={{BASE}}/site/test/search?q=%1\nmode=html\nblank=+\n"
    "querynotfound=service is busy|maintenance\nquerylistfound=Results for\nresultstart=<tr class=\"hit\">\n"
    "item_title=<b>|</b>\nitem_link=/title/\nitem_link2={{BASE}}/site/test/detail%1\nroot={{BASE}}\n"
    "result_title=<h1 id=\"title\">|</h1>\nresult_type=<span class=\"genre\">|</span>\n"
    "result_author=<span class=\"director\">|</span>\nresult_brand=<span class=\"studio\">|</span>\n"
    "result_year=<span class=\"year\">|</span>\nresult_country=<span class=\"country\">|</span>\n"
    "result_rating=<span class=\"rating\">|</span>\nresult_length=<span class=\"runtime\">|</span>\n"
    "result_date=<span class=\"date\">|</span>\nresult_qtty=<span class=\"qtty\">|</span>\n"
    "result_sumary=<div class=\"plot\">|</div>\nresult_picture=<img class=\"poster\" src=\"|\"\n";

TEST_F(WebQueryServer, TheQueryPhaseFromSearchToChoice) {
    Describe(kTestSite);
    ui.inputs = {Typed("casa blanca")};
    // Picks the first two of the three rows offered, so the lists that come back are shorter than
    // the choice.
    ui.rowAnswers = {{0, 1}};
    std::vector<std::string> titles, links;
    ASSERT_EQ(List("test", titles, links), CWebQuery::kListFilled) << (ui.messages.empty() ? "" : ui.messages.back().text);
    ASSERT_EQ(ui.requests.size(), 1u);
    EXPECT_EQ(ui.requests[0].caption, "Test films");
    EXPECT_EQ(ui.requests[0].prompt, LoadString(448));
    ASSERT_EQ(ui.rowChoices.size(), 1u);
    const CUiPort::SRowChoice& choice = ui.rowChoices[0];
    EXPECT_EQ(choice.rows.size(), 3u);  // the untitled third is offered as well
    EXPECT_EQ(choice.rows[2][0], "Untitled");
    EXPECT_EQ(choice.columns[0], (std::pair<std::string, int>{"Title", 350}));
    EXPECT_EQ(choice.caption, "Select element(s) to import");
    EXPECT_EQ(titles, (std::vector<std::string>{"Casablanca", "Casablanca Express"}));
    // The link found on the page, "/title/tt0034583/", has gone through item_link2, which puts the
    // server and the detail path before it.
    EXPECT_EQ(links[0], server->Url("/site/test/detail/title/tt0034583/"));
    std::string asked;
    // The server's own list of requests shows what was really sent, here with the blank written as
    // a plus sign.
    CWebGrab().GetPage(asked, server->Url("/requests"), "", false, "test");
    EXPECT_NE(asked.find("/site/test/search?q=casa+blanca"), std::string::npos);
    EXPECT_TRUE(ui.messages.empty());
}

// A description's query options are offered after "(none)", which is what a search sends unless
// the user picks an option.
TEST_F(WebQueryServer, NoQueryOptionIsSentUnlessOneIsPicked) {
    Describe(std::string(kTestSite) + "option00=&sort=year|By year\n");
    SInputResult first = Typed("alien");
    // The dialog's entries are one ahead of the description's options: entry 0 is "(none)" and
    // entry 1 is option00.
    first.option = 0;  // the dialog's first entry, as it opens
    SInputResult picked = Typed("brazil");
    picked.option = 1;
    ui.inputs = {first, picked};
    ui.rowAnswers = {{0}, {0}};
    std::vector<std::string> titles, links;
    List("test", titles, links);
    List("test", titles, links);
    ASSERT_EQ(ui.requests.size(), 2u);
    EXPECT_EQ(ui.requests[0].options, (std::vector<std::string>{"(none)", "By year"}));
    std::string asked;
    CWebGrab().GetPage(asked, server->Url("/requests"), "", false, "test");
    // The line break straight after the keyword proves that nothing was appended to the address;
    // without it the check would also pass with an option sent.
    EXPECT_NE(asked.find("search?q=alien\n"), std::string::npos) << asked;
    EXPECT_NE(asked.find("search?q=brazil&sort=year"), std::string::npos) << asked;
}

TEST_F(WebQueryServer, TheQueryPhaseStopsWithItsMessages) {
    std::vector<std::string> titles, links;
    // Each run starts with a new UI, so message ids belong to that run alone. It queues one search
    // text and no row answer, so a run that reaches the choice of rows ends there as cancelled.
    const auto run = [&](const std::string& description, const std::string& section) {
        Describe(description);
        ui = CScriptedUi();
        ui.inputs = {Typed("x")};
        titles.clear();
        links.clear();
        return List(section, titles, links);
    };
    const std::string site(kTestSite);

    EXPECT_EQ(run(site, ""), CWebQuery::kListDescriptionError);
    EXPECT_EQ(ui.messages.at(0).id, 853);
    EXPECT_NE(ui.messages[0].text.find("(IMPWEB: step #01)"), std::string::npos);
    // This section exists but lacks the keys a search needs, which is a later step than having no
    // section name.
    EXPECT_EQ(run("[OTHER]\ndesc=x\n", "other"), CWebQuery::kListDescriptionError);
    EXPECT_NE(ui.messages.at(0).text.find("IMPWEB:other step #02"), std::string::npos);

    // The site answers with a known error text: No ends without another word.
    std::string busy = site;
    ReplaceAll(busy, "/site/test/search", "/site/test/error");
    EXPECT_EQ(run(busy, "TEST"), CWebQuery::kListCancelled);
    EXPECT_EQ(MessageIds(), (std::vector<int>{855}));
    EXPECT_NE(ui.messages[0].text.find("(service is busy)"), std::string::npos);

    // No list marker: the page is taken as the detail page itself.
    std::string direct = site;
    ReplaceAll(direct, "/site/test/search", "/site/test/detail");
    // The list marker is absent from the detail page, so the search address itself becomes the
    // only link, titled "Untitled", and no choice of rows is offered.
    EXPECT_EQ(run(direct, "TEST"), CWebQuery::kListFilled);
    EXPECT_EQ(MessageIds(), (std::vector<int>{870}));
    EXPECT_EQ(titles, (std::vector<std::string>{"Untitled"}));
    EXPECT_EQ(links[0], server->Url("/site/test/detail?q=x"));

    std::string noMarkers = site;
    ReplaceAll(noMarkers, "item_link=/title/\n", "");
    // A missing item_link key is an error in the description, found at step #03. The next case has
    // the key but its marker matches nothing on the page; that ends as cancelled, with message
    // 856.
    EXPECT_EQ(run(noMarkers, "TEST"), CWebQuery::kListDescriptionError);
    EXPECT_NE(ui.messages.at(0).text.find("step #03"), std::string::npos);

    std::string wrongMarkers = site;
    ReplaceAll(wrongMarkers, "item_link=/title/", "item_link=/film/");
    EXPECT_EQ(run(wrongMarkers, "TEST"), CWebQuery::kListCancelled);
    EXPECT_EQ(MessageIds(), (std::vector<int>{856}));

    EXPECT_EQ(run(site, "TEST"), CWebQuery::kListCancelled);  // the choice cancelled
    EXPECT_EQ(MessageIds(), (std::vector<int>{848}));
    Describe(site);
    ui = CScriptedUi();
    ui.inputs = {Typed("x")};
    // One answer that picks no rows, as opposed to no answer at all: the run above ended as
    // cancelled with message 848, this one ends as an error at step #04.
    ui.rowAnswers = {{}};
    EXPECT_EQ(List("TEST", titles, links), CWebQuery::kListDescriptionError);
    EXPECT_NE(ui.messages.at(0).text.find("step #04"), std::string::npos);

    ui = CScriptedUi();  // the search dialog cancelled
    EXPECT_EQ(List("TEST", titles, links), CWebQuery::kListCancelled);
    EXPECT_EQ(MessageIds(), (std::vector<int>{848}));

    // A site that stops answering, and one that is no web address.
    std::string silent = site;
    ReplaceAll(silent, "/site/test/search?q=%1", "/silent");
    EXPECT_EQ(run(silent, "TEST"), CWebQuery::kListCancelled);
    EXPECT_EQ(MessageIds(), (std::vector<int>{60028}));
    std::string local = site;
    ReplaceAll(local, "{{BASE}}/site/test/search?q=%1", "file:///etc/passwd");
    EXPECT_EQ(run(local, "TEST"), CWebQuery::kListCancelled);
    // An address that is not HTTP or HTTPS has its own message, different from the one for a site
    // that stops answering.
    EXPECT_EQ(MessageIds(), (std::vector<int>{60027}));
}

TEST_F(WebQueryServer, TheDetailPhaseBuildsTheItemWithPictureAndLinks) {
    Describe(kTestSite);
    const std::string pictures = folder.File("pictures");
    // Adds the picture's address as a second link, which brings the count below to four.
    settings.ImpWebAddPicLink = 1;
    const std::string url = server->Url("/site/test/detail/title/tt0034583/");
    CWebQuery::SDetail detail = Query().QueryDetail("test", url, pictures, config + "Website.ini", true);
    ASSERT_EQ(detail.count, 4) << (ui.messages.empty() ? "" : ui.messages.back().text);  // item, picture, 2 links
    EXPECT_NE(detail.element.find("Title=\"Casablanca\""), std::string::npos);
    EXPECT_NE(detail.element.find("Icon=\"8\""), std::string::npos);
    EXPECT_NE(detail.element.find("Year=\"1942\""), std::string::npos);
    EXPECT_NE(detail.element.find("Rating=\"4\""), std::string::npos);
    EXPECT_NE(detail.element.find("Length=\"01:42:00\""), std::string::npos);
    EXPECT_NE(detail.element.find("Quantity=\"3\""), std::string::npos);
    EXPECT_NE(detail.element.find("Picture=\"Casablanca.jpg\""), std::string::npos);
    // The address ended in "..%2F..%2Fevil.jpg": the file stays in the pictures folder.
    EXPECT_TRUE(fs::exists(pictures + "/Casablanca.jpg"));
    EXPECT_FALSE(fs::exists(folder.File("evil.jpg")));
    std::vector<std::string> links;
    CLinks(config + "Website.ini").Read({"Casablanca"}, links);
    // Links are filed under the item's title, the page first and then the picture. The picture's
    // link keeps its encoded slashes and its query, although the file name on disk uses neither.
    EXPECT_EQ(links, (std::vector<std::string>{url, server->Url("/site/pictures/poster%2F..%2F..%2Fevil.jpg?size=big")}));

    // Validation answered No: no item.
    settings.ImpWebValidate = 1;
    ui.answers = {EAnswer::No};
    EXPECT_EQ(Query().QueryDetail("test", url, pictures, "", true).count, 0);
    EXPECT_EQ(ui.messages.back().id, 871);
    EXPECT_NE(ui.messages.back().text.find("Title: Casablanca\nType: Drama"), std::string::npos);

    // A second item of the same title whose picture cannot be fetched leaves the first one's file.
    settings.ImpWebValidate = 0;
    // The bytes are compared afterwards, as the mere existence of the file would not show that it
    // had been overwritten.
    const std::string first = ReadBytes(pictures + "/Casablanca.jpg");
    detail = Query().QueryDetail("test", server->Url("/site/test/nopic"), pictures, "", true);
    // The links file name passed is empty, so no links are added to the count either.
    EXPECT_EQ(detail.count, 1);  // the item without its picture
    EXPECT_EQ(detail.element.find("Picture="), std::string::npos);
    EXPECT_EQ(ReadBytes(pictures + "/Casablanca.jpg"), first);

    ui = CScriptedUi();
    EXPECT_EQ(Query().QueryDetail("test", server->Url("/site/test/empty"), pictures, "", true).count, 0);
    EXPECT_EQ(MessageIds(), (std::vector<int>{859}));
    Describe("[TEST]\nresult_title=<h1>|</h1>\n");
    ui = CScriptedUi();
    EXPECT_EQ(Query().QueryDetail("test", url, pictures, "", true).count, 0);
    EXPECT_NE(ui.messages.at(0).text.find("step #06"), std::string::npos);
    ui = CScriptedUi();
    // The description is still the cut-down one that gave step #06 above, yet step #05 is
    // reported: the empty address is noticed first.
    EXPECT_EQ(Query().QueryDetail("test", "", pictures, "", true).count, 0);
    EXPECT_NE(ui.messages.at(0).text.find("step #05"), std::string::npos);
}

TEST_F(WebQueryServer, SavedPagesStayInTheConfigurationFolder) {
    // The section name is itself a relative path, and the name of a saved page is built from the
    // section name.
    Describe(std::string(kTestSite) + "[../../ESCAPE]\nurlquery={{BASE}}/site/test/search?q=%1\nmode=html\n"
                                      "querylistfound=Results for\nresultstart=<tr\nitem_title=<b>|</b>\nitem_link=/title/\n");
    state.savePages = true;
    ui.inputs = {Typed("x")};
    std::vector<std::string> titles, links;
    // The result is not checked: with no row answer queued the choice is cancelled, but the page
    // has been saved by then.
    List("../../escape", titles, links);
    std::vector<std::string> saved;
    // Looks only at files directly in the configuration folder, so a page written anywhere else
    // would leave the count below at one.
    for (const auto& entry : fs::directory_iterator(config))
        if (entry.is_regular_file())
            saved.push_back(entry.path().filename().string());
    ASSERT_EQ(saved.size(), 2u);  // the description file and the page
    // A directory is listed in no fixed order, so the page is whichever entry is not the
    // description file.
    const std::string page = saved[0] == "ImportQueryCfg.ini" ? saved[1] : saved[0];
    // The slashes are dropped and the dots stay, which turns "../../ESCAPE" into "....ESCAPE".
    EXPECT_EQ(page, "....ESCAPE_query_" + kToday.Format("%Y%m%d_%H%M%S") + ".htm");
}

// Each shipped description, its hosts pointed at the local server, against pages written in the
// formats its documentation describes.
TEST_F(WebQueryServer, EveryShippedSiteImportsAnItem) {
    ASSERT_GE(InstallShippedFiles(config), 1);
    std::string shipped = ReadBytes(config + "ImportQueryCfg.ini");
    for (const char* host : {"en.wikipedia.org", "musicbrainz.org", "covers.openlibrary.org", "openlibrary.org",
                             "www.ebay.com", "coverartarchive.org", "api.discogs.com", "api.upcitemdb.com"})
        ReplaceAll(shipped, std::string("https://") + host, server->Url("/site/") + host);
    WriteBytes(config + "ImportQueryCfg.ini", shipped);

    struct SSite {
        const char* section;
        int filter;
        const char* keywords;
        const char* title;
        int field;
        const char* value;
        const char* picture;
    };
    // The order matters, as all sites share one pictures folder: "Casablanca (film).jpg" from the
    // first entry is what makes the later one of that title "(2)". An empty value means that the
    // field is not compared.
    const SSite sites[] = {
        {"DVDDATABASE", 2, "casablanca", "Casablanca (film)", kFieldSummary,
         "Casablanca is a 1942 American romantic drama film directed by Michael Curtiz & produced by Hal B. Wallis.",
         "Casablanca (film).jpg"},
        {"EBAY", 3, "casablanca dvd", "Casablanca DVD 1942 Humphrey Bogart", kFieldValue, "", "Casablanca DVD 1942 Humphrey Bogart.jpg"},
        // The cover service's address has no extension: the picture's kind gives it.
        {"MUSICBRAINZ", 5, "abbey road", "Abbey Road", kFieldBrand, "Apple Records", "Abbey Road.png"},
        // The second Casablanca never replaces the first one's picture; a link planted at the
        // name is not written through.
        {"WIKIPEDIA", 5, "casablanca", "Casablanca (film)", kFieldSummary, "", "Casablanca (film) (2).jpg"},
        {"OPENLIBRARY", 5, "lord of the rings", "The Lord of the Rings", kFieldAuthor, "J.R.R. Tolkien",
         "The Lord of the Rings (2).jpg"},
        {"DISCOGS", 5, "abbey road", "The Beatles - Abbey Road", kFieldBrand, "Parlophone", "The Beatles - Abbey Road.png"},
        {"UPCITEMDB", 5, "casablanca", "Casablanca (DVD, 1942)", kFieldBrand, "Warner Home Video",
         "Casablanca (DVD, 1942).png"},
    };
    settings.ImpWebContact = "collector@example.org";  // MusicBrainz asks for one
    SetSiteKey(settings, "DISCOGS", "a-token");
    fs::create_directories(folder.File("pictures"));
    WriteBytes(folder.File("elsewhere.txt"), "not a picture");
    // The link has the very name the Open Library picture would get. That import must choose "(2)"
    // and leave the link's target alone, which is checked after the loop.
    fs::create_symlink(folder.File("elsewhere.txt"), folder.File("pictures/The Lord of the Rings.jpg"));
    settings.ImpWebAddLinks = 1;
    for (const SSite& site : sites) {
        // A new document for each site makes Items()[0] the item just imported, while the pictures
        // and the links file stay from one site to the next.
        CInvenarioDoc doc(settings, "EUR", "tester");
        doc.Properties().picturesFolder = folder.File("pictures");
        CReportGrid grid(doc, {kToday, 2});
        ui = CScriptedUi();
        ui.sheetSite = site.section;
        ui.inputs = {Typed(site.keywords)};
        ui.rowAnswers = {{0}};
        settings.AlwaysShowFilterProps = site.filter == 5;
        // Filters 2 and 3 stand for a site of their own, so a section left over from an earlier
        // import must not be used; "stale" would make the import fail if it were.
        state.currentSection = site.filter == 5 ? "" : "stale";
        ASSERT_EQ(ImportWebsiteCommand(site.filter, grid, settings, ui, state, kToday), 1)
            << site.section << ": " << (ui.messages.empty() ? "" : ui.messages.back().text);
        const CInvenarioRecord& item = *doc.Items()[0];
        EXPECT_EQ(item.Text(kFieldTitle), site.title) << site.section;
        if (*site.value) {
            EXPECT_EQ(item.Text(site.field), site.value) << site.section;
        }
        EXPECT_EQ(item.Text(kFieldPicture), site.picture) << site.section;
        if (*site.picture) {
            EXPECT_TRUE(fs::exists(folder.File("pictures") + "/" + site.picture)) << site.section;
        }
        EXPECT_EQ(doc.LastImportFilter(), site.filter);
        // The preset has to be gone after an import, or it would decide the site of the next one.
        EXPECT_TRUE(state.presetSection.empty());
        std::vector<std::string> links;
        // A site that takes a key has it in its addresses: they are not kept as links.
        const bool keyed = std::string(site.section) == "DISCOGS";
        // Both sides are truth values: at least one link for a site without a key, none for the
        // one with a key.
        EXPECT_EQ(CLinks(config + "Website.ini").Read({site.title}, links) >= 1u, !keyed) << site.section;
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages.back().id, 753) << site.section;
    }
    EXPECT_EQ(ReadBytes(folder.File("elsewhere.txt")), "not a picture");
    EXPECT_TRUE(fs::exists(folder.File("pictures/Casablanca (film).jpg")));
    // The music release: every field its description names.
    CInvenarioDoc doc(settings, "EUR", "tester");
    CReportGrid grid(doc, {kToday, 2});
    // The loop has used up its queued answers, so this import needs its own. It runs the site
    // again because the loop compares just one field besides title and picture.
    ui = CScriptedUi();
    ui.sheetSite = "MUSICBRAINZ";
    ui.inputs = {Typed("abbey road")};
    ui.rowAnswers = {{0}};
    settings.AlwaysShowFilterProps = 1;
    ASSERT_EQ(ImportWebsiteCommand(5, grid, settings, ui, state, kToday), 1);
    const CInvenarioRecord& release = *doc.Items()[0];
    EXPECT_EQ(release.Text(kFieldAuthor), "The Beatles");
    EXPECT_EQ(release.GetFieldText(kFieldYear), "1969");
    EXPECT_EQ(release.GetFieldText(kFieldDate), "1969/09/26");
    EXPECT_EQ(release.Text(kFieldCountry), "GB");
    EXPECT_EQ(release.Text(kFieldReference), "0077774644624");
    EXPECT_EQ(release.Text(kFieldFormat1), "CD");
    EXPECT_EQ(release.GetFieldText(kFieldChapters), "17");
    EXPECT_EQ(release.GetFieldText(kFieldIcon), "7");
}

TEST_F(WebQueryServer, TheCheckNamesTheKeysThatNoLongerMatch) {
    std::string site = kTestSite;
    // The page still says "genre", so the changed marker matches nothing, as after a redesign of
    // the site.
    ReplaceAll(site, "result_type=<span class=\"genre\">|</span>", "result_type=<span class=\"category\">|</span>");
    ReplaceAll(site, "result_sumary=<div class=\"plot\">|</div>", "result_sumary=<div class=\"plot\">");
    Describe(site);
    CWebQuery query = Query();
    // The report is compared as text with its padding, so a change in the width of its columns
    // breaks the checks below.
    const std::string report = RunSiteCheck(query, "test", "casablanca", 1, kToday);
    EXPECT_NE(report.find("resultstart       found    \"3 results\""), std::string::npos) << report;
    // The check shows the value as the page has it, in capitals, where an import would give
    // "Casablanca".
    EXPECT_NE(report.find("item_title        found    \"CASABLANCA\""), std::string::npos) << report;
    EXPECT_NE(report.find("result_type       MISSING"), std::string::npos) << report;
    EXPECT_NE(report.find("result_title      found    \"CASABLANCA\""), std::string::npos) << report;
    // For this key a match is the bad outcome, since its texts announce an error; so the report
    // says "clear" and not "MISSING".
    EXPECT_NE(report.find("querynotfound     clear"), std::string::npos) << report;
    EXPECT_NE(report.find("result_sumary     found"), std::string::npos) << report;  // one marker, no "*" needed
}
