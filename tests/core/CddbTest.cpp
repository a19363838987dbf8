/*
 * Checks the path from a disc's table of contents (TOC) to catalogue items. The first tests work
 * on text alone: TOC strings become disc IDs and query arguments, and canned replies become
 * matches and records. Elements built from these go through CImportRun into a document, so the
 * fields show what really arrives. The CddbServer tests run the same steps over HTTP against a
 * local server, while a scripted UI gives the answers and collects the messages. The last two
 * tests need neither network nor drive.
 */
#include <gtest/gtest.h>

#include "LocalServers.h"
#include "ScriptedUi.h"
#include "TestSupport.h"
#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/Version.h"
#include "catalog/InvenarioDoc.h"
#include "cddb/CdDrive.h"
#include "cddb/CddbClient.h"
#include "cddb/CddbImport.h"
#include "cddb/CddbReplies.h"
#include "cddb/CddbToc.h"
#include "filters/FilterRegistry.h"
#include "grid/ReportGrid.h"

namespace {

const CDateTime kToday(2026, 12, 14);

// A text that fails to parse marks the test as failed but does not stop it; the caller goes on
// with an empty TOC, because dereferencing the empty optional would be undefined.
CddbToc Toc(const std::string& text) {
    std::string error;
    const std::optional<CddbToc> toc = ParseTocText(text, &error);
    EXPECT_TRUE(toc) << text << ": " << error;
    return toc.value_or(CddbToc{});
}

// Wraps the body in the reply line, the xmcd signature and the comment lines that the parser
// reads, with two track offsets. The body has to end in a line break, or the closing "." would not
// stand on a line of its own.
std::string Record(const std::string& body) {
    return "210 rock 1e025603 CD database entry follows\r\n# xmcd\r\n#\r\n# Track frame offsets:\r\n#\t150\r\n#\t14672\r\n"
           "#\r\n# Disc length: 600 seconds\r\n#\r\n# Revision: 2\r\n# Submitted via: Tool 1.0 a comment\r\n#\r\n" +
           body + ".\r\n";
}

}  // namespace

TEST(Cddb, DiscIdsAreTheChecksumOfTheOffsets) {
    // Worked by hand: start seconds 2, 195, 364 have digit sums 2 + 15 + 13 = 30 (0x1e); the
    // playing time is 600 - 2 = 598 s (0x256); 3 tracks.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"3 150 14672 27367 600", 0x1e025603},
        {"2 150 20000 500", 0x1001f202},              // 2 + 14 = 16; 498 s
        {"4 150 10000 20000 30000 500", 0x1b01f204},  // 2 + 7 + 14 + 4 = 27
        {"1 150 100", 0x02006201},
    };
    for (const auto& [text, id] : cases) EXPECT_EQ(ComputeDiscId(Toc(text)), id) << text;
    // Ten tracks from 2 s: the low byte is 10, the middle bits the time from the first track.
    std::string ten = "10";
    // Tracks start 178 s apart at 75 frames a second, so the last begins at 2 + 9 * 178 = 1604 s,
    // before the end at 1900 s; 1900 - 2 gives the 1898 below.
    for (int i = 0; i < 10; ++i) ten += " " + std::to_string(150 + i * 178 * 75);
    const std::uint32_t id = ComputeDiscId(Toc(ten + " 1900"));
    EXPECT_EQ(id & 0xFF, 10u);
    EXPECT_EQ((id >> 8) & 0xFFFF, 1898u);
    EXPECT_EQ(TocQueryArguments(Toc("3 150 14672 27367 600")), "3+150+14672+27367+600");
}

TEST(Cddb, TocTextsThatAreNoDiscAreRefused) {
    // Among the refusals: 0 and 100 tracks, offsets that go down, a disc that ends at 1 s although
    // its track starts at 2 s, a number too large, one number too many and one too few.
    for (const char* text : {"", "0 600", "100 1 2 3", "2 150 100 500", "1 150 1", "2 150 x 500", "1 -150 600",
                             "1 150 99999999999", "1 150 600 700", "2 150 20000"}) {
        std::string error;
        EXPECT_FALSE(ParseTocText(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string many = "99";
    // 99 tracks must still be accepted. The last offset is 150 + 98 * 1000 = 98150 frames, about
    // 1308 s, so 1400 s is a valid end. The TOC holds one entry more than there are tracks, for
    // that end.
    for (int i = 0; i < 99; ++i) many += " " + std::to_string(150 + i * 1000);
    EXPECT_EQ(Toc(many + " 1400").size(), 100u);
}

TEST(Cddb, QueryRepliesGiveTheirMatches) {
    std::vector<SCddbMatch> matches;
    EXPECT_TRUE(ParseCddbQuery("200 rock 1e025603 The Testers / Loud\r\n", matches));
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].category, "rock");
    EXPECT_EQ(matches[0].discId, 0x1e025603u);
    EXPECT_EQ(matches[0].artist, "The Testers");
    EXPECT_EQ(matches[0].title, "Loud");
    // No match is a valid answer, so the call succeeds, and it has to empty the vector that still
    // holds the match from before.
    EXPECT_TRUE(ParseCddbQuery("202 No match for disc ID 1e025603.\r\n", matches));
    EXPECT_TRUE(matches.empty());
    // Several matches, also without the terminating "." (the connection's end ends the list).
    EXPECT_TRUE(ParseCddbQuery("211 inexact\r\njazz 1001f202 A / B\r\nrock 1001f203 C / D\r\n", matches));
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[1].discId, 0x1001f203u);
    for (const char* reply : {"403 Database entry is corrupt.\r\n", "500 error\r\n", "21", "", "200 rock\r\n",
                              "200 rock zzzzzzzzz x\r\n", "211 list\r\ngarbage\r\n.\r\n"})
        EXPECT_FALSE(ParseCddbQuery(reply, matches)) << reply;
}

TEST(Cddb, ReadRepliesHoldAValidRecord) {
    // TTITLE1 comes on two lines that are joined as they stand, including the space before "on".
    // The huge track number must not add a title or stretch the list.
    const std::optional<SCddbRecord> record = ParseCddbRead(Record(
        "DISCID=1e025603\r\nDTITLE=The Testers / Rock & Roll / Part 2\r\nDYEAR=1987\r\nDGENRE=Rock\r\n"
        "TTITLE0=One\r\nTTITLE1=Two that goes\r\nTTITLE1= on\r\nEXTD=x\r\nEXTT0=\r\nEXTT1=\r\nTTITLE99999999=absurd\r\n"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->artist, "The Testers");
    EXPECT_EQ(record->title, "Rock & Roll / Part 2");  // split at the first " / "
    EXPECT_EQ(record->year, 1987);
    EXPECT_EQ(record->discLength, 600);
    EXPECT_EQ(record->revision, 2);
    EXPECT_EQ(record->clientName, "Tool");
    EXPECT_EQ(record->clientComment, "a comment");
    EXPECT_EQ(record->offsets, (std::vector<long>{150, 14672}));
    EXPECT_EQ(record->trackTitles, (std::vector<std::string>{"One", "Two that goes on"}));
    // Without " / " the whole DTITLE serves as the artist. A record with neither TTITLE nor EXTT
    // lines is still accepted.
    EXPECT_EQ(ParseCddbRead(Record("DISCID=1e025603\r\nDTITLE=Alone\r\n"))->artist, "Alone");

    const char* invalid[] = {
        "DISCID=1e025603\r\nTTITLE0=x\r\nEXTT0=\r\n",                     // no DTITLE
        "DTITLE=a / b\r\nTTITLE0=x\r\nEXTT0=\r\n",                        // no DISCID
        "DISCID=1e025603\r\nDTITLE=a / b\r\nTTITLE0=x\r\nTTITLE1=y\r\nEXTT0=\r\n",  // EXTT missing
    };
    for (const char* body : invalid) EXPECT_FALSE(ParseCddbRead(Record(body))) << body;
    EXPECT_FALSE(ParseCddbRead("401 rock 1e025603 No such CD entry in database.\r\n"));
    EXPECT_FALSE(ParseCddbRead("210 rock 1e025603\r\nDISCID=1e025603\r\nDTITLE=a\r\n"));  // no signature
}

TEST(Cddb, ItemsCarryTheRecordOrThePlaceholders) {
    // Track times are differences of whole start seconds: 195 - 2 = 193 s (00:03:13), 364 - 195 =
    // 169 s (00:02:49), 600 - 364 = 236 s (00:03:56). The fourth title has no track in the TOC to
    // take a time from and is expected with 00:04:00.
    const SCddbDisc disc{0x1e025603, Toc("3 150 14672 27367 600")};
    SCddbRecord record;
    // The ampersand and the quotes would break the element's markup unless they are escaped when
    // it is built and decoded when it is imported.
    record.title = "Rock & \"Roll\"";
    record.artist = "The Testers";
    record.genre = "Rock";
    record.year = 1987;
    record.discLength = 600;
    record.trackTitles = {"One", "Two", "Three", "Four"};  // more titles than the TOC has tracks
    CAppSettings settings;
    CInvenarioDoc doc(settings, "EUR", "tester");
    CReportGrid grid(doc, {kToday, 2});
    CImportRun run(grid, kToday);
    ASSERT_TRUE(run.Add(CddbItemElement(disc, &record, 1, 4, kToday)));
    // A null record stands for a disc without a database entry: the item gets placeholder titles
    // and author, while the times and the number of chapters still come from the TOC.
    ASSERT_TRUE(run.Add(CddbItemElement(disc, nullptr, 1, 4, kToday)));
    const CInvenarioRecord& known = *doc.Items()[0];
    EXPECT_EQ(known.Text(kFieldTitle), "Rock & \"Roll\"");  // arrives unchanged
    EXPECT_EQ(known.GetFieldText(kFieldYear), "1987");
    EXPECT_EQ(known.GetFieldText(kFieldLength), "00:10:00");
    EXPECT_EQ(known.GetFieldText(kFieldDate), "2026/12/14");
    EXPECT_EQ(known.Text(kFieldSummary),
              "01 - One (00:03:13)\r\n02 - Two (00:02:49)\r\n03 - Three (00:03:56)\r\n04 - Four (00:04:00)\r\n");
    const CInvenarioRecord& unknown = *doc.Items()[1];
    EXPECT_EQ(unknown.Text(kFieldTitle), "CD 001");
    EXPECT_EQ(unknown.Text(kFieldAuthor), LoadString(230));
    EXPECT_EQ(unknown.GetFieldText(kFieldYear), "2026");
    EXPECT_EQ(unknown.GetFieldText(kFieldChapters), "3");
    EXPECT_EQ(unknown.Text(kFieldSummary).substr(0, 26), "01 - Title 01 (00:03:13)\r\n");
}

// Starts one HTTP server for the whole suite. Settings and UI are created anew for each test, so
// an answer or message from one test cannot reach the next.
class CddbServer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // With a proxy set in the environment, requests to the local server could be sent there
        // instead.
        ClearProxyEnvironment();
        server = new CTestHttpServer({"--cddb", INVENARIO_TEST_DATA "/cddb"});
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    // Runs a whole pass: a disc ID is computed for each TOC text, then the client queries and
    // reads. An empty url means the suite's shared server.
    SCddbBuild Build(const std::vector<std::string>& tocs, const std::string& url = "") {
        CCddbClient client(settings, "ann smith", "desk.example");
        client.SetServerUrl(url.empty() ? server->Url("/~cddb/cddb.cgi") : url);
        std::vector<SCddbDisc> discs;
        for (const std::string& text : tocs) discs.push_back({ComputeDiscId(Toc(text)), Toc(text)});
        return BuildCddbItems(discs, client, settings, kToday, ui);
    }
    static CTestHttpServer* server;
    CAppSettings settings;
    CScriptedUi ui;
};
CTestHttpServer* CddbServer::server = nullptr;

TEST_F(CddbServer, APassQueriesAndReadsEachDisc) {
    settings.ImpCddbCreateAlways = 1;
    const SCddbBuild build = Build({"3 150 14672 27367 600", "2 150 20000 500", "4 150 10000 20000 30000 500"});
    ASSERT_TRUE(build.completed) << (ui.messages.empty() ? "" : ui.messages.back().text);
    ASSERT_EQ(build.elements.size(), 3u);
    EXPECT_NE(build.elements[0].find("Author=\"The Testers\""), std::string::npos);
    EXPECT_NE(build.elements[0].find("02 - A very long track title that goes on and on and continues on the next line"),
              std::string::npos);
    EXPECT_EQ(build.matches[1].size(), 2u);  // 211: the first listed is taken without asking
    EXPECT_NE(build.elements[1].find("Title=\"Blue Rooms\""), std::string::npos);
    EXPECT_NE(build.elements[2].find("Title=\"CD 003\""), std::string::npos);  // unknown: the third of the pass
    EXPECT_EQ(ui.progressSteps, 3);

    settings.ImpCddbCreateAlways = 0;
    EXPECT_TRUE(Build({"4 150 10000 20000 30000 500"}).elements.empty());
}

TEST_F(CddbServer, LatinOneRecordsAndEscapesArriveAsText) {
    const SCddbBuild build = Build({"2 150 30000 600"});
    ASSERT_EQ(build.elements.size(), 1u);
    CInvenarioDoc doc(settings, "EUR", "tester");
    CReportGrid grid(doc, {kToday, 2});
    CImportRun run(grid, kToday);
    // The import decodes the element, so the fields show both the change from Latin-1 to UTF-8 and
    // the handling of escapes: one track title keeps a backslash, the other a line break.
    ASSERT_TRUE(run.Add(build.elements[0]));
    EXPECT_EQ(doc.Items()[0]->Text(kFieldAuthor), "Caf\xC3\xA9 Band");
    EXPECT_EQ(doc.Items()[0]->Text(kFieldTitle), "Tr\xC3\xA4ume");
    EXPECT_EQ(doc.Items()[0]->Text(kFieldSummary),
              "01 - Premi\xC3\xA8re\\Partie (00:06:38)\r\n02 - Line one\nline two (00:03:20)\r\n");

    std::vector<SCddbSite> sites;
    CCddbClient client(settings, "ann", "desk");
    client.SetServerUrl(server->Url("/~cddb/cddb.cgi"));
    ASSERT_TRUE(client.Sites(sites));
    ASSERT_EQ(sites.size(), 1u);
    EXPECT_EQ(sites[0].port, server->Port());
    // cddbp is not HTTP and 99999 is above the highest port, 65535, so both sites are dropped; the
    // list itself still parses, as an empty one.
    EXPECT_EQ(ParseCddbSites("210 ok\r\nh1 cddbp 8880 - N000.00 W000.00 d\r\nh2 http 99999 /x N W d\r\n.\r\n")->size(), 0u);
}

TEST_F(CddbServer, ServerFaultsEndThePassWithTheirText) {
    // No server at all: its reason at once, not the question whether to go on.
    const SCddbBuild nowhere = Build({"1 150 100"}, "http://127.0.0.1:" + std::to_string(FreePort()) + "/~cddb/cddb.cgi");
    EXPECT_FALSE(nowhere.completed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].id, 845);
    EXPECT_NE(ui.messages[0].text.find("onnect"), std::string::npos) << ui.messages[0].text;

    // The TOCs differ in the length alone, which is enough for different disc IDs (0x02006201 for
    // 100 s, 0x02006301 for 101 s), so the server can tell the cases apart.
    const std::pair<const char*, const char*> cases[] = {
        {"1 150 100", "403 Database entry is corrupt."},
        {"1 150 101", "500 Internal server error."},
        {"1 150 102", "Unexpected CDDB Query response, Last Response: 21"},
        {"1 150 103", "larger than 4 MB"},  // a reply without end
        {"1 150 104", "larger than 4 MB"},  // 100 MB
    };
    for (const auto& [toc, text] : cases) {
        SCOPED_TRACE(toc);
        // The UI object lives through the whole test, so old messages have to go before exactly
        // one is expected.
        ui.messages.clear();
        // A known disc first: an error later in the pass still leaves no item.
        const SCddbBuild build = Build({"3 150 14672 27367 600", toc});
        EXPECT_FALSE(build.completed);
        EXPECT_TRUE(build.elements.empty());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].text.find(text), std::string::npos) << ui.messages[0].text;
    }
    // A record with an absurd track number: the item with what could be read.
    const SCddbBuild broken = Build({"1 150 105"});
    ASSERT_EQ(broken.elements.size(), 1u);
    EXPECT_NE(broken.elements[0].find("01 - Only"), std::string::npos);
}

TEST_F(CddbServer, AServerThatLooksUnusableAsksFirst) {
    CTempFolder empty;
    CTestHttpServer bare({"--cddb", empty.File("")});  // no database entries
    ui.answers = {CUiPort::EAnswer::Cancel};
    EXPECT_FALSE(Build({"1 150 100"}, bare.Url("/~cddb/cddb.cgi")).completed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, 845);
    // Needed for the count below: without it an unknown disc gives no item even when the pass goes
    // on.
    settings.ImpCddbCreateAlways = 1;
    ui.answers = {CUiPort::EAnswer::Retry};  // go on anyway: the disc is unknown there
    EXPECT_EQ(Build({"1 150 110"}, bare.Url("/~cddb/cddb.cgi")).elements.size(), 1u);
}

TEST(Cddb, RequestsCarryTheProgramsHello) {
    CAppSettings settings;
    settings.ImpCddbServer = "cddb.example";
    settings.ImpCddbPort = 8880;
    settings.ImpCddbAddress = "/~cddb/cddb.cgi";
    const CCddbClient client(settings, "ann smith", "desk.example");
    // The space in the user name and the dot in the host name arrive as underscores; a space left
    // in would read as one more field of hello, whose fields are joined by "+".
    EXPECT_EQ(client.RequestUrl("cddb+read+rock+1e025603"),
              "http://cddb.example:8880/~cddb/cddb.cgi?cmd=cddb+read+rock+1e025603"
              "&hello=ann_smith+desk_example+Invenario+" + GetProgramVersion() + "&proto=5");
}

TEST(Cddb, DrivesComeFromTheKernelsList) {
    CTempFolder sys;
    // A temporary folder laid out like /sys takes the place of the real one. The entries are made
    // out of order to check that the list is sorted, and sda, not an sr device, has to be left
    // out.
    for (const char* path : {"block/sr1/device", "block/sr0/device", "block/sda/device", "block/sr10/device"})
        std::filesystem::create_directories(sys.File(path));
    WriteBytes(sys.File("block/sr0/device/vendor"), "HL-DT-ST\n");
    WriteBytes(sys.File("block/sr0/device/model"), "DVDRAM GH24NSD1 \n");
    const std::vector<SCdDrive> drives = GetCdDrives(sys.File(""));
    ASSERT_EQ(drives.size(), 3u);
    EXPECT_EQ(drives[0].name, "/dev/sr0 (HL-DT-ST DVDRAM GH24NSD1)");
    EXPECT_EQ(drives[1].name, "/dev/sr1");
    EXPECT_EQ(drives[2].device, "/dev/sr10");
    EXPECT_TRUE(GetCdDrives(sys.File("none")).empty());
    std::string error;
    EXPECT_FALSE(ReadDiscToc(sys.File("block/sr0/device/model"), error));  // no CD device: its reason
    EXPECT_FALSE(error.empty());
}
