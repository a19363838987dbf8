// Adding items by their codes: the batch's checks and duplicate rule, the lookups against a local
// site (found, not found, slow, refused, spaced, a key and a contact address asked for), the items
// they become, and barcodes read from pictures made by a barcode generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

#include "LocalServers.h"
#include "TestSupport.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "base/Version.h"
#include "catalog/InvenarioDoc.h"
#include "filters/AddByCode.h"
#include "grid/ReportGrid.h"
#include "net/WebGrab.h"
#include "pictures/BarcodePicture.h"
#include "settings/AppSettings.h"
#include "webquery/CodeBatch.h"
#include "webquery/CodeLookupQueue.h"
#include "webquery/CodeSites.h"
#include "webquery/QueryDescriptions.h"
#include "webquery/SiteAccess.h"

namespace {

const CDateTime kToday(2027, 1, 4);
using S = ECodeState;

std::vector<S> States(const CCodeBatch& batch) {
    std::vector<S> states;
    for (const SCodeRow& row : batch.Rows()) states.push_back(row.state);
    return states;
}

SSiteDescription Site(const std::string& keys) {
    CQueryDescriptions file;
    file.Parse("[S]\ndesc=The test site\n" + keys);
    return SSiteDescription::Read(file, "s");
}

// The test server's site of Open Library replies (tests/data/webquery), looked up by ISBN.
std::string OpenLibraryKeys(const CTestHttpServer& server, const std::string& path = "") {
    return "mode=json\nurlcode=" + server.Url(path + "/site/openlibrary.org/search.json?q=isbn%3A%1") +
           "\nresult_title=docs[0].title\nresult_author=docs[0].author_name[0]\nresult_year=docs[0].first_publish_year\n"
           "result_picture=docs[0].cover_i\nresult_picture2=" +
           server.Url("/site/covers.openlibrary.org/b/id/%1-M.png") + "\n";
}

CTestHttpServer SiteServer() {
    return CTestHttpServer({"--root", INVENARIO_TEST_DATA "/webquery"});
}

// Runs every waiting row of the batch through a queue until all are done.
void LookUpAll(CCodeBatch& batch, const SSiteDescription& site, const CAppSettings& settings, int workers = 3) {
    CCodeLookupQueue queue(site, settings, kToday, workers);
    while (const std::optional<int> id = batch.StartNext()) queue.Push(*id, batch.Row(*id)->code);
    while (queue.Pending() > 0) {
        queue.WaitForDone(std::chrono::milliseconds(200));
        for (CCodeLookupQueue::SDone& done : queue.TakeDone()) batch.Finish(done.id, std::move(done.lookup));
    }
}

struct SArrival {
    double seconds = 0;
    std::string agent, path;
};

// The requests whose path and query begin with `start`.
std::vector<SArrival> Arrivals(const CTestHttpServer& server, const std::string& start) {
    CWebGrab grab;
    std::string text;
    EXPECT_TRUE(grab.GetPage(text, server.Url("/arrivals"), {}, false, "test"));
    std::vector<SArrival> arrivals;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
        SArrival arrival{0, line.substr(tab1 + 1, tab2 - tab1 - 1), line.substr(tab2 + 1)};
        std::from_chars(line.data(), line.data() + tab1, arrival.seconds);  // the server's dot, whatever the locale
        if (arrival.path.rfind(start, 0) == 0)
            arrivals.push_back(std::move(arrival));
    }
    return arrivals;
}

}  // namespace

TEST(CodeBatch, EachCodeIsCheckedAndDuplicatesAreHeldBack) {
    CAppSettings settings;
    CInvenarioDoc doc(settings, "EUR", "tester");
    CInvenarioRecord held(kToday);
    held.SetText(kFieldReference, "4006381333931");
    doc.AddItem(std::move(held));

    CCodeBatch batch(CataloguedCodes(doc));
    // A scanner's Enter after each code, and a pasted list: the same rules.
    batch.Enter("978-0-618-64015-7");
    batch.Enter("0618640150, 9780618640158\n036000291452 4006381333931;036000291453");
    EXPECT_EQ(States(batch), (std::vector<S>{S::Waiting, S::Duplicate, S::Invalid, S::Waiting, S::Duplicate, S::Invalid}));
    EXPECT_FALSE(batch.Rows()[1].inCatalogue);  // the ISBN-10 of the first row: a duplicate of the list
    EXPECT_TRUE(batch.Rows()[4].inCatalogue);
    EXPECT_EQ(CodeStateText(batch.Rows()[1]), "already in the list");
    EXPECT_EQ(CodeStateText(batch.Rows()[4]), "already in the catalogue");
    EXPECT_EQ(CodeStateText(batch.Rows()[2]), "invalid (check digit)");

    // Only valid codes not held back are looked up, in order; a second copy when the user says so.
    EXPECT_EQ(batch.StartNext(), batch.Rows()[0].id);
    EXPECT_EQ(batch.StartNext(), batch.Rows()[3].id);
    EXPECT_EQ(batch.StartNext(), std::nullopt);
    EXPECT_TRUE(batch.AddAnyway(batch.Rows()[4].id));
    EXPECT_FALSE(batch.AddAnyway(batch.Rows()[2].id));  // an invalid code never goes out
    EXPECT_EQ(batch.StartNext(), batch.Rows()[4].id);
    EXPECT_TRUE(batch.Busy());

    // Removing the first copy of a code makes the other the list's only one: it waits for its
    // lookup, and the code entered again is a duplicate of it.
    batch.Remove({batch.Rows()[0].id});
    EXPECT_EQ(batch.Rows()[0].state, S::Waiting);
    batch.Enter("9780618640157");
    EXPECT_EQ(batch.Rows().back().state, S::Duplicate);
    EXPECT_FALSE(batch.Rows().back().inCatalogue);
}

TEST(CodeBatch, LookupsEndInTheirStatesAndTheUnaddedCodesAreKept) {
    CCodeBatch batch;
    batch.Enter("9780618640157 0618640150 4006381333931 036000291452");
    batch.AddAnyway(batch.Rows()[1].id);
    std::vector<int> ids;
    while (const std::optional<int> id = batch.StartNext()) ids.push_back(*id);
    ASSERT_EQ(ids.size(), 4u);
    SCodeLookup found{SCodeLookup::EResult::Found, {}, {}, "png"};
    found.item.fields[kFieldTitle] = "The Lord of the Rings";
    batch.Finish(ids[0], found);
    batch.Finish(ids[1], found);
    batch.Finish(ids[2], {SCodeLookup::EResult::NotFound, {}, {}, {}});
    batch.Finish(ids[3], {SCodeLookup::EResult::Failed, {}, "the site answered 503", {}});
    EXPECT_EQ(States(batch), (std::vector<S>{S::Found, S::Found, S::NotFound, S::Failed}));
    EXPECT_EQ(CodeStateText(batch.Rows()[1]), "found (a second copy)");
    EXPECT_EQ(CodeStateText(batch.Rows()[3]), "failed: the site answered 503");
    // Found rows are ticked, a not-found row only when the user ticks it.
    EXPECT_EQ(batch.ToAdd(), (std::vector<int>{ids[0], ids[1]}));
    batch.SetTicked(ids[2], true);
    EXPECT_EQ(batch.ToAdd().size(), 3u);
    EXPECT_TRUE(batch.Retry(ids[3]));
    EXPECT_EQ(batch.StartNext(), ids[3]);
    batch.Finish(ids[0], {SCodeLookup::EResult::Failed, {}, "late", {}});  // not being looked up: ignored
    EXPECT_EQ(batch.Rows()[0].state, S::Found);

    // What is kept across a crash: every code still listed, second copies marked.
    EXPECT_EQ(batch.KeptText(), "9780618640157\n+0618640150\n4006381333931\n036000291452\n");
    EXPECT_EQ(CCodeBatch::ReadKeptText("# kept\n9780618640157\n\n+0618640150\n"),
              (std::vector<std::pair<std::string, bool>>{{"9780618640157", false}, {"0618640150", true}}));
    // Added rows leave the list and their codes are the catalogue's from now on.
    batch.Enter("4006381333931");  // a duplicate of the list...
    batch.Added({ids[0], ids[1]});
    EXPECT_EQ(batch.Rows().size(), 3u);
    batch.Enter("9780618640157");
    EXPECT_TRUE(batch.Rows().back().inCatalogue);
    EXPECT_EQ(batch.Rows()[2].state, S::Duplicate);  // ...still, its first copy is listed

    // Another site is asked: what the first did not answer waits for it, what it found stays.
    batch.Finish(ids[3], {SCodeLookup::EResult::Failed, {}, "503", {}});
    batch.AskAgain();
    EXPECT_EQ(States(batch), (std::vector<S>{S::Waiting, S::Waiting, S::Duplicate, S::Duplicate}));
}

TEST(CodeBatch, ShippedLookupsServeADescriptionFileOfAnEarlierVersion) {
    CQueryDescriptions user;
    user.Parse("[INDEX]\n0=OPENLIBRARY\n1=MINE\n[OPENLIBRARY]\ndesc=Books\nurlquery=x\n"
               "[MINE]\ndesc=My own lookups\nurlcode=http://127.0.0.1:9/%1\n");
    const std::vector<SSiteDescription> sites = CodeLookupSites(user);
    std::vector<std::string> sections;
    for (const SSiteDescription& site : sites) sections.push_back(site.section);
    EXPECT_EQ(sections, (std::vector<std::string>{"OPENLIBRARY", "MINE", "MUSICBRAINZ", "DISCOGS", "UPCITEMDB"}));
    EXPECT_NE(sites[0].urlcode.find("openlibrary.org"), std::string::npos);  // the shipped section's
    EXPECT_EQ(CodeLookupSite(user, "mine").urlcode, "http://127.0.0.1:9/%1");
    EXPECT_TRUE(CodeLookupSite(user, "NOSUCH").urlcode.empty());
}

TEST(AddByCode, FoundRowsAndTickedNotFoundRowsBecomeItems) {
    CTempFolder folder;
    CAppSettings settings;
    settings.ImportShowSummary = 0;
    CInvenarioDoc doc(settings, "EUR", "tester");
    std::filesystem::create_directories(folder.File("Pictures"));
    doc.Properties().picturesFolder = folder.File("Pictures/");
    WriteBytes(folder.File("Pictures/The Hobbit.jpg"), "taken");

    CCodeBatch batch;
    batch.Enter("0-261-10221-4 036000291452 4006381333931");
    std::vector<int> ids;
    while (const std::optional<int> id = batch.StartNext()) ids.push_back(*id);
    SCodeLookup found{SCodeLookup::EResult::Found, {}, {}, "JPEG bytes"};
    found.item.titleFound = true;
    found.item.fields[kFieldTitle] = "The Hobbit";
    found.item.fields[kFieldAuthor] = "J.R.R. Tolkien";
    found.item.picture = "http://127.0.0.1/covers/123.jpg";
    batch.Finish(ids[0], found);
    batch.Finish(ids[1], {SCodeLookup::EResult::NotFound, {}, {}, {}});
    batch.Finish(ids[2], {SCodeLookup::EResult::NotFound, {}, {}, {}});
    batch.SetTicked(ids[1], true);

    CReportGrid grid(doc, {kToday, 2});
    CSilentUiPort ui;
    EXPECT_EQ(AddCodeRows(batch, grid, Site("icon=4\n"), settings, kToday, ui), (std::vector<int>{ids[0], ids[1]}));
    ASSERT_EQ(doc.Items().size(), 2u);
    const auto& book = *doc.Items()[0];
    EXPECT_EQ(book.GetFieldText(kFieldTitle), "The Hobbit");
    EXPECT_EQ(book.GetFieldText(kFieldAuthor), "J.R.R. Tolkien");
    EXPECT_EQ(book.GetFieldText(kFieldReference), "9780261102217");  // the code as 13 digits
    // The cover under a free name: the file already there is kept.
    EXPECT_EQ(book.GetFieldText(kFieldPicture), "The Hobbit (2).jpg");
    EXPECT_EQ(ReadBytes(folder.File("Pictures/The Hobbit (2).jpg")), "JPEG bytes");
    EXPECT_EQ(ReadBytes(folder.File("Pictures/The Hobbit.jpg")), "taken");
    const auto& unknown = *doc.Items()[1];
    EXPECT_EQ(unknown.GetFieldText(kFieldTitle), "0036000291452");
    EXPECT_EQ(unknown.GetFieldText(kFieldReference), "0036000291452");
    EXPECT_TRUE(doc.IsModified());

    // The file that keeps an unfinished batch: written through the safe writer, gone when empty.
    batch.Added({ids[0], ids[1]});
    ASSERT_TRUE(KeepCodes(folder.File(""), batch));
    EXPECT_EQ(CCodeBatch::ReadKeptText(ReadKeptCodes(folder.File(""))),
              (std::vector<std::pair<std::string, bool>>{{"4006381333931", false}}));
    batch.Remove({ids[2]});
    ASSERT_TRUE(KeepCodes(folder.File(""), batch));
    EXPECT_FALSE(std::filesystem::exists(KeptCodesPath(folder.File(""))));
}

TEST(CodeLookupQueue, FoundNotFoundSlowAndRefusedSites) {
    CTestHttpServer server = SiteServer();
    CAppSettings settings;
    settings.NetStallTimeout = 1;
    CCodeBatch batch;
    batch.Enter("9780618640157 9780000000002");
    LookUpAll(batch, Site(OpenLibraryKeys(server)), settings);
    ASSERT_EQ(States(batch), (std::vector<S>{S::Found, S::NotFound}));
    EXPECT_EQ(batch.Rows()[0].item.fields[kFieldTitle], "The Lord of the Rings");
    EXPECT_EQ(batch.Rows()[0].item.fields[kFieldAuthor], "J.R.R. Tolkien");
    EXPECT_EQ(batch.Rows()[0].item.year, 1954);
    EXPECT_EQ(batch.Rows()[0].pictureBytes, ReadBytes(INVENARIO_TEST_DATA "/webquery/cover.png"));

    // A site that answers too late, and one where nobody listens: failed, with the reason, and
    // looked up again by Retry.
    CCodeBatch slow;
    slow.Enter("9780618640157");
    LookUpAll(slow, Site(OpenLibraryKeys(server, "/slow/3")), settings);
    ASSERT_EQ(slow.Rows()[0].state, S::Failed);
    EXPECT_NE(slow.Rows()[0].reason.find("too slow"), std::string::npos) << slow.Rows()[0].reason;
    const int closed = FreePort();
    CCodeBatch refused;
    refused.Enter("9780618640157");
    LookUpAll(refused, Site("mode=json\nresult_title=docs[0].title\nurlcode=http://127.0.0.1:" + std::to_string(closed) + "/%1"),
              settings);
    ASSERT_EQ(refused.Rows()[0].state, S::Failed);
    EXPECT_FALSE(refused.Rows()[0].reason.empty());
    EXPECT_TRUE(refused.Retry(refused.Rows()[0].id));
    LookUpAll(refused, Site(OpenLibraryKeys(server)), settings);
    EXPECT_EQ(refused.Rows()[0].state, S::Found);
}

TEST(CodeLookupQueue, RequestsGoAFewAtATimeAndAsSpacedAsTheSiteAsks) {
    CTestHttpServer server = SiteServer();
    CAppSettings settings;
    // Three lookups of a slow site at once: all three are asked before the first reply comes.
    CCodeBatch together;
    together.Enter("9780618640157 0618640150 9780000000002");
    together.AddAnyway(together.Rows()[1].id);
    LookUpAll(together, Site(OpenLibraryKeys(server, "/slow/1")), settings);
    std::vector<SArrival> arrivals = Arrivals(server, "/slow/1/");
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_LT(arrivals[2].seconds - arrivals[0].seconds, 1.0);

    // The same with minDelayMs: one request after the other, at least that far apart.
    CCodeBatch spaced;
    spaced.Enter("9780618640157 0618640150 9780000000002");
    spaced.AddAnyway(spaced.Rows()[1].id);
    LookUpAll(spaced, Site(OpenLibraryKeys(server) + "mindelayms=400\n"), settings);
    arrivals = Arrivals(server, "/site/openlibrary.org/search.json?q=isbn");
    ASSERT_EQ(arrivals.size(), 3u);
    for (std::size_t i = 1; i < arrivals.size(); ++i)
        EXPECT_GE(arrivals[i].seconds - arrivals[i - 1].seconds, 0.35) << i;
    EXPECT_EQ(States(spaced), (std::vector<S>{S::Found, S::Found, S::NotFound}));
}

TEST(CodeLookupQueue, ASiteThatAsksForAKeyOrAContactGetsNothingWithoutIt) {
    CTestHttpServer server = SiteServer();
    CAppSettings settings;
    const SSiteDescription keyed = Site(OpenLibraryKeys(server) + "apikey=Personal token\n");
    SSiteDescription withKey = keyed;
    withKey.urlcode += "&token=%k";
    CCodeBatch batch;
    batch.Enter("9780618640157");
    LookUpAll(batch, withKey, settings);
    ASSERT_EQ(batch.Rows()[0].state, S::Failed);
    EXPECT_EQ(batch.Rows()[0].reason, FormatText(LoadString(60099), {"The test site", "Personal token"}));
    EXPECT_TRUE(Arrivals(server, "/site/openlibrary").empty());  // nothing was sent
    // A site's name is put in as it is, even one holding a placeholder's text.
    const std::string odd = SSiteRefusal{60099, {"Odd %2 site", "Token"}}.Text();
    EXPECT_NE(odd.find("Odd %2 site needs your Token"), std::string::npos) << odd;

    SetSiteKey(settings, "s", "a b&c=d");
    SetSiteKey(settings, "other", "kept");
    EXPECT_EQ(SiteKey(settings, "S"), "a b&c=d");
    EXPECT_EQ(SiteKey(settings, "OTHER"), "kept");
    batch.Retry(batch.Rows()[0].id);
    LookUpAll(batch, withKey, settings);
    EXPECT_EQ(batch.Rows()[0].state, S::Found);
    std::vector<SArrival> arrivals = Arrivals(server, "/site/openlibrary.org/search");
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_NE(arrivals[0].path.find("&token=a%20b%26c%3Dd"), std::string::npos) << arrivals[0].path;  // one parameter

    // A site that asks for a contact address: none, nothing sent; given, in the User-Agent.
    const SSiteDescription contact = Site(OpenLibraryKeys(server) + "contact=1\n");
    CCodeBatch asked;
    asked.Enter("9780000000002");
    LookUpAll(asked, contact, settings);
    ASSERT_EQ(asked.Rows()[0].state, S::Failed);
    EXPECT_EQ(asked.Rows()[0].reason, FormatText(LoadString(60100), {"The test site"}));
    settings.ImpWebContact = " collector@example.org ";
    asked.Retry(asked.Rows()[0].id);
    LookUpAll(asked, contact, settings);
    EXPECT_EQ(asked.Rows()[0].state, S::NotFound);
    arrivals = Arrivals(server, "/site/openlibrary.org/search.json?q=isbn%3A9780000000002");
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].agent, "Invenario/" + GetProgramVersion() + " ( collector@example.org )");
}

TEST(BarcodePicture, CodesAreReadFromGeneratedBarcodes) {
    if (!HasProgram("zint"))
        GTEST_SKIP() << "zint (the barcode generator) is not installed";
    CTempFolder folder;
    const auto make = [&](const std::string& name, int symbology, const std::string& data) {
        const std::string path = folder.File(name);
        const std::string command = "zint --scale=3 -b " + std::to_string(symbology) + " -d '" + data + "' -o '" + path + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ReadBytes(path);
    };
    // EAN-13 (zint's EANX, 13) for an ISBN and a product, UPC-A (34) as printed on a disc.
    EXPECT_EQ(ReadBarcodes(make("isbn.png", 13, "9780261102217")), std::vector<std::string>{"9780261102217"});
    EXPECT_EQ(ReadBarcodes(make("ean.png", 13, "4006381333931")), std::vector<std::string>{"4006381333931"});
    const std::vector<std::string> upc = ReadBarcodes(make("upc.png", 34, "03600029145"));
    ASSERT_EQ(upc.size(), 1u);
    EXPECT_EQ(ReadProductCode(upc[0]).ean13, "0036000291452");

    // Two codes on one photo: a grey picture (PGM) of both side by side, drawn from zint's dump
    // of their bars; each is read once however often it appears.
    const auto bars = [](const std::string& data) {
        std::string hex;
        FILE* dump = popen(("zint --dump -b 13 -d '" + data + "'").c_str(), "r");
        for (int c; dump && (c = std::fgetc(dump)) != EOF;)
            if (std::isxdigit(c))
                hex += static_cast<char>(c);
        if (dump)
            pclose(dump);
        std::string modules;
        for (const char digit : hex)
            for (int bit = 3; bit >= 0; --bit) modules += (std::stoi(std::string(1, digit), nullptr, 16) >> bit) & 1 ? '1' : '0';
        return modules.substr(0, 95);  // an EAN-13 is 95 modules wide
    };
    const std::string row = [&] {
        std::string line;
        for (const std::string& modules : {bars("9780261102217"), bars("4006381333931"), bars("9780261102217")}) {
            line.append(12 * 3, '\xff');  // the quiet zone
            for (const char module : modules) line.append(3, module == '1' ? '\0' : '\xff');
            line.append(12 * 3, '\xff');
        }
        return line;
    }();
    std::string photo = "P5\n" + std::to_string(row.size()) + " 90\n255\n";
    for (int y = 0; y < 90; ++y) photo += y < 10 || y >= 80 ? std::string(row.size(), '\xff') : row;
    std::vector<std::string> both = ReadBarcodes(photo);
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, (std::vector<std::string>{"4006381333931", "9780261102217"}));

    // Pictures that are no pictures, or too large, give no code.
    EXPECT_TRUE(ReadBarcodes("").empty());
    EXPECT_TRUE(ReadBarcodes("not a picture at all").empty());
    std::string huge = "P5\n100000 100000\n255\n";
    EXPECT_TRUE(ReadBarcodes(huge).empty());
}
