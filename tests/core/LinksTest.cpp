#include <gtest/gtest.h>

#include <filesystem>

#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "links/Links.h"
#include "links/LinksEditor.h"
#include "base/InputRequest.h"
#include "links/LinkCommands.h"
#include "text/ProfileFile.h"
#include "ScriptedUi.h"
#include "TestSupport.h"

namespace {

struct LinksFixture : ::testing::Test {
    LinksFixture() { std::filesystem::create_directories(folder.File("config")); }
    std::vector<std::string> ReadLinks(const std::vector<std::string>& keys) const {
        std::vector<std::string> out;
        links.Read(keys, out);
        return out;
    }
    CProfileFile File() const {
        CProfileFile file;
        file.Load(path);
        return file;
    }

    CTempFolder folder;
    std::string path = folder.File("config/Website.ini");
    CLinks links{path};
};

}  // namespace

TEST(Links, KeysAreUpperCaseByTheLocaleWithBlanksAsUnderscores) {
    const std::pair<const char*, const char*> cases[] = {
        {"the matrix", "THE_MATRIX"},
        {"Two\r\nLines\tand tabs", "TWO__LINES_AND_TABS"},
        {"élodie müller", "ÉLODIE_MÜLLER"},
        {"Достоевский", "ДОСТОЕВСКИЙ"},
        {"bad \xff byte", "BAD_\xff_BYTE"},  // no UTF-8: the byte as it is
        {"  dune ", "DUNE"},  // blanks around the text are no part of the key
        {"", ""},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(NormalizeLinkKey(text), key) << text;
    EXPECT_EQ(ProposedLink("Star Wars", '_'), "http://www.star_wars.com");
    EXPECT_EQ(ProposedLink("STAR WARS", '-'), "http://www.star-wars.com");
}

TEST_F(LinksFixture, LinksAreSharedByKeyComparedWithoutCaseAndReadWhole) {
    EXPECT_EQ(links.Add("the matrix", "http://matrix.example/long-address"), ELinkAdd::Added);
    // A part of the stored list, in other case, is already there; so is the key typed otherwise.
    EXPECT_EQ(links.Add("THE_MATRIX", "HTTP://MATRIX.EXAMPLE/long"), ELinkAdd::AlreadyThere);
    EXPECT_EQ(links.Add("The Matrix", "  /home/ann/matrix.txt  "), ELinkAdd::Added);  // blanks taken off
    for (const char* bad : {"", "   ", "one|two", "http://a.example/\n[URLS]\nTHE_MATRIX=/usr/bin/xterm"})
        EXPECT_EQ(links.Add("x", bad), ELinkAdd::NotStorable) << bad;
    EXPECT_EQ(links.Add("", "http://no.key.example"), ELinkAdd::NotStorable);
    EXPECT_EQ(ReadLinks({"THE MATRIX", "nothing", ""}),
              (std::vector<std::string>{"http://matrix.example/long-address", "/home/ann/matrix.txt"}));

    // A brand's links belong to every item of that brand: the keys of two items find the same link.
    EXPECT_EQ(links.Add("Warner Bros", "http://warner.example"), ELinkAdd::Added);
    EXPECT_EQ(ReadLinks({"Casablanca", "warner bros", ""}), std::vector<std::string>{"http://warner.example"});
    EXPECT_EQ(ReadLinks({"Alien", "WARNER_BROS", "Ridley Scott"}), std::vector<std::string>{"http://warner.example"});

    // Lists of any length are read and extended whole (no cut at 999 characters).
    const std::string longLink = "http://" + std::string(1200, 'a');
    EXPECT_EQ(links.Add("Long", longLink), ELinkAdd::Added);
    EXPECT_EQ(links.Add("Long", "http://second.example"), ELinkAdd::Added);
    EXPECT_EQ(ReadLinks({"long"}), (std::vector<std::string>{longLink, "http://second.example"}));
    EXPECT_EQ(File().Read("INDEX", "0"), "THE_MATRIX");
    EXPECT_EQ(File().Read("INDEX", "2"), "LONG");
}

TEST_F(LinksFixture, BadFilesLoseNoLinksOnTheNextWrite) {
    // An empty piece between links, an index with a gap and a duplicate, keys that are no names
    // of the file, and bytes that are no UTF-8.
    WriteBytes(path,
               "garbage line\r\n[URLS]\r\nGAP=one||two\r\nLATE=http://late.example\r\nODD\xfe=x\r\n"
               "[INDEX]\r\n0=GAP\r\n1=GAP\r\n3=LATE\r\n");
    EXPECT_EQ(ReadLinks({"gap"}), (std::vector<std::string>{"one", "two"}));
    links.Remove("gap", "ONE");
    EXPECT_EQ(ReadLinks({"gap"}), std::vector<std::string>{"two"});
    EXPECT_EQ(File().Read("URLS", "GAP"), "two");
    // LATE stands after a gap of INDEX: adding to it joins its links and keeps its entry.
    EXPECT_EQ(links.Add("late", "http://later.example"), ELinkAdd::Added);
    EXPECT_EQ(ReadLinks({"late"}), (std::vector<std::string>{"http://late.example", "http://later.example"}));
    EXPECT_EQ(File().Read("INDEX", "3"), "LATE");
    EXPECT_FALSE(File().Has("INDEX", "2"));
    EXPECT_EQ(File().Read("URLS", "ODD\xfe"), "x");

    // Keys holding "=" or starting with "[", ";" or "#" read back as written.
    for (const char* key : {"Crime = Punishment", "[Rec]", ";-)", "#1 Hits"}) {
        EXPECT_EQ(links.Add(key, std::string("http://") + key), ELinkAdd::Added) << key;
        EXPECT_EQ(ReadLinks({key}), std::vector<std::string>{std::string("http://") + key}) << key;
    }
    EXPECT_EQ(ReadLinks({"late"}).size(), 2u);
}

TEST_F(LinksFixture, NewKeysFillIndexGapsWithoutOverwritingLaterEntries) {
    WriteBytes(path, "[URLS]\nA=a\nB=b\nC=c\n[INDEX]\n0=A\n1=B\n3=C\n");
    EXPECT_EQ(links.AddAll({{"d", "d"}, {"e", "e"}}), 2u);
    EXPECT_EQ(links.IndexKeys(), (std::vector<std::string>{"A", "B", "D", "C", "E"}));
}

TEST_F(LinksFixture, AFileThatCannotBeReadIsNeverWrittenOver) {
    WriteBytes(path, "[URLS]\nA=http://a.example\n[INDEX]\n0=A\n");
    std::filesystem::resize_file(path, (std::size_t{64} << 20) + 1);  // too large to read (sparse, cheap)
    const auto size = std::filesystem::file_size(path);
    std::string reason;
    EXPECT_FALSE(links.CanRead(&reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(links.Add("b", "http://b.example"), ELinkAdd::NotWritten);
    EXPECT_EQ(links.AddAll({{"b", "http://b.example"}}), 0u);
    EXPECT_FALSE(links.Remove("a", "http://a.example"));
    EXPECT_EQ(links.Replace("a", "http://a.example", "http://c.example"), ELinkAdd::NotWritten);
    EXPECT_FALSE(links.NormalizeIndex());
    EXPECT_FALSE(links.RebuildIndex({"A"}));
    EXPECT_EQ(std::filesystem::file_size(path), size);
    // A missing file is no such case: it is made.
    std::filesystem::remove(path);
    EXPECT_TRUE(links.CanRead());
    EXPECT_EQ(links.Add("b", "http://b.example"), ELinkAdd::Added);
}

TEST_F(LinksFixture, AHundredThousandKeysReadAndGrowInOneGo) {
    std::string text = "[URLS]\n";
    std::string index = "[INDEX]\n";
    for (int i = 0; i < 100000; ++i) {
        text += "KEY" + std::to_string(i) + "=http://" + std::to_string(i) + ".example\n";
        index += std::to_string(i) + "=KEY" + std::to_string(i) + "\n";
    }
    WriteBytes(path, text + index);
    EXPECT_EQ(links.Add("key99999", "http://more.example"), ELinkAdd::Added);
    EXPECT_EQ(links.Add("new key", "http://new.example"), ELinkAdd::Added);
    EXPECT_EQ(ReadLinks({"KEY99999", "NEW_KEY", "key0"}).size(), 4u);
    EXPECT_EQ(File().Read("INDEX", "100000"), "NEW_KEY");
}

TEST_F(LinksFixture, ReplaceKeepsThePlaceAndNeverDropsTheOldLinkForNothing) {
    links.Add("k", "http://a.example/page");
    links.Add("k", "http://b.example");
    links.Add("k", "http://c.example");
    EXPECT_EQ(links.Replace("k", "HTTP://B.EXAMPLE", "http://d.example"), ELinkAdd::Added);
    EXPECT_EQ(ReadLinks({"k"}), (std::vector<std::string>{"http://a.example/page", "http://d.example", "http://c.example"}));
    // A part of another link, or no link at all: nothing changes.
    EXPECT_EQ(links.Replace("k", "http://d.example", "http://a.example"), ELinkAdd::AlreadyThere);
    EXPECT_EQ(links.Replace("k", "http://d.example", ""), ELinkAdd::NotStorable);
    EXPECT_EQ(ReadLinks({"k"}).size(), 3u);
}

TEST_F(LinksFixture, TheIndexIsNormalisedAndRebuiltWithoutGaps) {
    // Older forms: a blank, a lower-case accented letter; a carriage return inside a value.
    WriteBytes(path, "[URLS]\nSTAR WARS=http://one.example\nSTAR_WARS=http://two.example\nEMPTY=\nDUNE=http://dune.example\n"
                     "CAF\xc3\xa9=http://x\ry.example|http://z.example\n"
                     "[INDEX]\n0=STAR WARS\n1=EMPTY\n2=DUNE\n4=CAF\xc3\xa9\n");
    EXPECT_TRUE(links.NormalizeIndex());
    EXPECT_EQ(ReadLinks({"café"}), (std::vector<std::string>{"http://xy.example", "http://z.example"}));
    EXPECT_FALSE(File().Has("URLS", "CAF\xc3\xa9"));
    EXPECT_EQ(File().Read("INDEX", "4"), "CAFÉ");
    EXPECT_EQ(File().Read("INDEX", "0"), "STAR_WARS");
    EXPECT_FALSE(File().Has("URLS", "STAR WARS"));
    EXPECT_EQ(ReadLinks({"star wars"}), (std::vector<std::string>{"http://two.example", "http://one.example"}));
    links.RebuildIndex({"DUNE", "EMPTY", "dune", "STAR WARS"});
    EXPECT_EQ(links.IndexKeys(), (std::vector<std::string>{"DUNE", "STAR_WARS"}));
    EXPECT_FALSE(File().Has("INDEX", "2"));
}

TEST_F(LinksFixture, TheManagementPageShowsIndexBrandsAndAuthorsAndWritesAtOnce) {
    CAppSettings settings;
    CInvenarioDoc doc(settings, "€", "Owner");
    doc.AddToList(kListBrand, "Warner Bros");
    doc.AddToList(kListAuthor, "Ridley Scott");
    doc.AddToList(kListAuthor, "warner bros");  // the same source once
    links.Add("Warner Bros", "http://warner.example");
    links.Add("Zulu", "http://zulu.example");
    links.Add("Zulu", "http://alpha.example");
    CScriptedUi ui;
    CLinksEditor editor(links, &doc);
    EXPECT_EQ(editor.Sources(), (std::vector<std::string>{"RIDLEY_SCOTT", "WARNER_BROS", "ZULU"}));
    ASSERT_EQ(editor.Rows().size(), 3u);
    EXPECT_EQ(editor.Rows()[1].link, "http://alpha.example");  // sorted by key, then by link
    EXPECT_EQ(editor.FirstRowOf("zulu"), 1u);

    // With no source typed and no row focused nothing is added; then the focused row's key.
    EXPECT_FALSE(editor.AddInternetLink("", ui));
    editor.Remember(1);
    EXPECT_EQ(editor.KeyFor(""), "ZULU");
    EXPECT_EQ(editor.AddInternetLink("", ui), 2u);
    EXPECT_EQ(editor.Rows()[2].link, "http://www.zulu.com");
    const std::optional<std::size_t> added = editor.AddInternetLink("new source", ui);
    ASSERT_TRUE(added);
    EXPECT_EQ(editor.Rows()[*added].link, "http://www.new-source.com");  // the typed blanks as "-"
    EXPECT_NE(std::find(editor.Sources().begin(), editor.Sources().end(), "NEW_SOURCE"), editor.Sources().end());
    EXPECT_EQ(ReadLinks({"New Source"}), std::vector<std::string>{"http://www.new-source.com"});

    // Editing in place writes at once and keeps the rows sorted; a refused text keeps the link.
    const std::optional<std::size_t> edited = editor.EditLink(*added, "http://a.example", ui);
    ASSERT_TRUE(edited);
    EXPECT_EQ(ReadLinks({"new source"}), std::vector<std::string>{"http://a.example"});
    EXPECT_FALSE(editor.EditLink(*edited, "a|b", ui));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ReadLinks({"new source"}), std::vector<std::string>{"http://a.example"});

    // Erase asks first when asked to, with the number of rows selected.
    ui.answers = {CUiPort::EAnswer::No, CUiPort::EAnswer::Yes};
    EXPECT_FALSE(editor.Erase({0}, 2, true, ui));
    EXPECT_EQ(*edited, 0u);  // NEW_SOURCE sorts first
    EXPECT_TRUE(editor.Erase({*edited, 3, 4}, 2, true, ui));
    EXPECT_NE(ui.messages.back().text.find("2 entrie(s)"), std::string::npos);
    EXPECT_EQ(ReadLinks({"zulu", "new source"}), std::vector<std::string>{"http://alpha.example"});
    EXPECT_TRUE(editor.Modified());
    editor.Apply();
    EXPECT_EQ(links.IndexKeys(), (std::vector<std::string>{"WARNER_BROS", "ZULU"}));
}

TEST_F(LinksFixture, TheEditorKeepsLinksAsStoredSoErasingRemovesThem) {
    CScriptedUi ui;
    CLinksEditor editor(links, nullptr);
    const std::optional<std::size_t> row = editor.AddFileLinks("k", {" /tmp/a.pdf "}, ui);
    ASSERT_TRUE(row);
    EXPECT_EQ(editor.Rows()[*row].link, "/tmp/a.pdf");
    const std::optional<std::size_t> edited = editor.EditLink(*row, "http://x.example ", ui);
    ASSERT_TRUE(edited);
    EXPECT_EQ(ReadLinks({"k"}), std::vector<std::string>{"http://x.example"});
    EXPECT_TRUE(editor.Erase({*edited}, 1, false, ui));
    EXPECT_TRUE(ReadLinks({"k"}).empty());
}

TEST(OpenLinks, LinkKindsAndTargets) {
    CTempFolder folder;
    const std::string file = folder.File("a b.txt");
    WriteBytes(file, "x");
    const std::pair<std::string, ELinkKind> cases[] = {
        {"http://example.org/x", ELinkKind::Internet},
        {"https://example.org", ELinkKind::Internet},
        {"ftp://files.example", ELinkKind::Internet},
        {"mailto:ann@example.org", ELinkKind::Internet},
        {"www.example.org", ELinkKind::Internet},
        {file, ELinkKind::File},
        {"file://" + folder.File("a%20b.txt"), ELinkKind::File},
        {folder.File("gone.txt"), ELinkKind::Unknown},
        {"file:///nonexistent/x", ELinkKind::Unknown},
        {"http:///no-host", ELinkKind::Unknown},
        {"C:\\Films\\x.avi", ELinkKind::Unknown},
        {"just words", ELinkKind::Unknown},
    };
    for (const auto& [link, kind] : cases) EXPECT_EQ(ClassifyLink(link), kind) << link;
    EXPECT_EQ(LinkTarget("www.example.org"), "http://www.example.org");
    EXPECT_EQ(LinkTarget(file), file);
}

TEST(OpenLinks, ChoiceOnlyForSeveralAndMissingFilesAreTold) {
    CTempFolder folder;
    const std::string file = folder.File("notes.txt");
    WriteBytes(file, "x");
    CScriptedUi ui;
    // One link opens without the dialog, even when the choice is allowed.
    EXPECT_EQ(OpenLinks({"www.example.org"}, true, ui), 1u);
    EXPECT_TRUE(ui.rowChoices.empty());
    EXPECT_EQ(ui.opened, std::vector<std::string>{"http://www.example.org"});
    // Several: the dialog lists them with their kinds; Cancel opens nothing.
    const std::vector<std::string> links{"http://a.example", file, folder.File("gone.txt")};
    EXPECT_EQ(OpenLinks(links, true, ui), 0u);
    ASSERT_EQ(ui.rowChoices.size(), 1u);
    EXPECT_EQ(ui.rowChoices[0].caption, "Open Internet and File Links");
    EXPECT_EQ(ui.rowChoices[0].columns[0], (std::pair<std::string, int>{"Link", 300}));
    EXPECT_EQ(ui.rowChoices[0].rows[1][1], "File");
    EXPECT_EQ(ui.rowChoices[0].rows[2][1], "Unknow");
    ui.rowAnswers = {{1, 2}};
    ui.opened.clear();
    EXPECT_EQ(OpenLinks(links, true, ui), 1u);
    EXPECT_EQ(ui.opened, std::vector<std::string>{file});
    ASSERT_EQ(ui.messages.size(), 1u);  // the file that is gone
    EXPECT_NE(ui.messages[0].text.find("gone.txt"), std::string::npos);
    // No choice allowed: every link in order.
    ui.opened.clear();
    EXPECT_EQ(OpenLinks({"http://a.example", file}, false, ui), 2u);
    EXPECT_EQ(ui.opened.size(), 2u);

    // Keys without links: message 404.
    const CLinks store(folder.File("Website.ini"));
    EXPECT_EQ(OpenLinksOfKeys(store, {"Casablanca", "", "Curtiz"}, ui), 0u);
    EXPECT_NE(ui.messages.back().text.find("no link association"), std::string::npos);
    // Items sharing a key, and a link under two keys: each link is listed once.
    store.Add("Curtiz", "http://curtiz.example");
    store.Add("Casablanca", "HTTP://CURTIZ.example");
    ui.opened.clear();
    ui.rowChoices.clear();
    EXPECT_EQ(OpenLinksOfKeys(store, {"Curtiz", "curtiz ", "Casablanca"}, ui), 1u);
    EXPECT_TRUE(ui.rowChoices.empty());  // one link: opened without the choice
    EXPECT_EQ(ui.opened, std::vector<std::string>{"http://curtiz.example"});
}

TEST(LinkCommands, TheItemDialogAddsForTheTitleOrTheChosenBrandOrAuthor) {
    CTempFolder folder;
    const CLinks store(folder.File("Website.ini"));
    CScriptedUi ui;
    // No title: nothing is asked.
    EXPECT_FALSE(AskAndAddInternetLink(store, {"Title", ""}, {}, ui));
    EXPECT_TRUE(ui.requests.empty());
    // The title's link by default; the choice lists only the keys that have a text.
    ui.inputs = {SInputResult{"http://casablanca.example"}, std::nullopt};
    EXPECT_TRUE(AskAndAddInternetLink(store, {"Title", "Casa Blanca"}, {{"Brand", ""}, {"Director", "Curtiz"}}, ui));
    ASSERT_EQ(ui.requests.size(), 1u);
    EXPECT_EQ(ui.requests[0].text, "http://www.casa_blanca.com");
    EXPECT_EQ(ui.requests[0].options, (std::vector<std::string>{"Title: Casa Blanca", "Director: Curtiz"}));
    EXPECT_EQ(InputTexts(ui.requests[0]).optionsLabel, "Link with");
    std::vector<std::string> out;
    EXPECT_EQ(store.Read({"CASA_BLANCA"}, out), 1u);
    // Cancel adds nothing; the author chosen gets the link.
    EXPECT_FALSE(AskAndAddInternetLink(store, {"Title", "Casa Blanca"}, {}, ui));
    SInputResult forAuthor{"http://curtiz.example"};
    forAuthor.option = 1;
    ui.inputs = {forAuthor};
    EXPECT_TRUE(AskAndAddInternetLink(store, {"Title", "Casa Blanca"}, {{"Director", "Curtiz"}}, ui));
    out.clear();
    EXPECT_EQ(store.Read({"curtiz"}, out), 1u);
    // A link that cannot be stored is told.
    ui.inputs = {SInputResult{"a|b"}};
    EXPECT_FALSE(AskAndAddInternetLink(store, {"Title", "Casa Blanca"}, {}, ui));
    EXPECT_EQ(ui.messages.back().id, 60036);

    // File links: each chosen file joins the title's links.
    ui.chosenFiles = {folder.File("a.pdf"), folder.File("b.pdf")};
    EXPECT_EQ(ChooseAndAddFileLinks(store, "Casa Blanca", ui), 2u);
    out.clear();
    EXPECT_EQ(store.Read({"casa blanca"}, out), 3u);
}
