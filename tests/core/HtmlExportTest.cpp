/*
 * Covers splitting and filling HTML templates, exporting a grid through them, and installing the
 * files the program ships. Template tests work on strings: a text is split into prefix, body and
 * suffix, and its tags are replaced by values. Export tests send the grid's shown rows through a
 * loaded template into a temporary folder and read the result back, while a scripted user
 * interface answers and records. A repeat marker followed by an eor marker means one page for the
 * items; otherwise each item gets a file. Installation tests run the installer repeatedly over one
 * configuration folder and check what it replaces.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "ScriptedUi.h"
#include "TestSupport.h"
#include "settings/AppSettings.h"
#include "base/ShippedFiles.h"
#include "base/StringTable.h"
#include "text/TextHelpers.h"
#include "catalog/InvenarioDoc.h"
#include "filters/HtmlExport.h"
#include "filters/HtmlExportCommand.h"
#include "filters/HtmlTemplate.h"
#include "grid/ReportGrid.h"
#include "files/FileIo.h"

namespace fs = std::filesystem;

namespace {

const CDateTime kToday(2026, 12, 13);
const std::vector<std::string> kIcons = {"None", "Video", "Audio"};

// Fills a template's parts with values named after their tags ("[Title]"), so a test sees
// which tag went where.
std::string Fill(const CHtmlTemplate& parts, CHtmlTemplate::EPart part = CHtmlTemplate::EPart::Body) {
    // Square brackets are not among the characters that Append escapes, so the filled-in names
    // come out exactly as built here.
    std::array<std::string, kHtmlTagCount> names;
    HtmlTagValues values{};
    for (int tag = 0; tag < kHtmlTagCount; ++tag) {
        names[static_cast<std::size_t>(tag)] = "[" + HtmlTagName(tag) + "]";
        values[static_cast<std::size_t>(tag)] = names[static_cast<std::size_t>(tag)];
    }
    std::string out;
    parts.Append(part, values, out);
    return out;
}

// One template text and the parts it must split into. The markers stay in the output: repeat opens
// the body and eor opens the suffix, so prefix, body and suffix joined give the text again. In
// FILE mode the whole text is the body.
struct SSplitCase {
    const char* text;
    bool loop;
    const char* prefix;
    const char* body;
    const char* suffix;
};

}  // namespace

TEST(HtmlTemplate, SplitsIntoPrefixBodyAndSuffix) {
    const SSplitCase cases[] = {
        {"a<!--repeat-->b<!--eor-->c", true, "a", "<!--repeat-->b", "<!--eor-->c"},
        // The escaped spelling an HTML editor writes works the same.
        {"a&lt;!--repeat--&gt;b&lt;!--eor--&gt;c", true, "a", "&lt;!--repeat--&gt;b", "&lt;!--eor--&gt;c"},
        // The comment form wins over an earlier escaped one.
        {"&lt;!--repeat--&gt;a<!--repeat-->b<!--eor-->", true, "&lt;!--repeat--&gt;a", "<!--repeat-->b", "<!--eor-->"},
        // Only the first pair counts; later markers are text of the body or suffix.
        {"<!--repeat-->a<!--repeat-->b<!--eor-->c<!--eor-->", true, "", "<!--repeat-->a<!--repeat-->b",
         "<!--eor-->c<!--eor-->"},
        // A repeat without an eor, an eor before the repeat, names in another case: FILE mode.
        {"a<!--repeat-->b", false, "", "a<!--repeat-->b", ""},
        {"a<!--eor-->b<!--repeat-->c", false, "", "a<!--eor-->b<!--repeat-->c", ""},
        {"<!--Repeat-->a<!--EOR-->", false, "", "<!--Repeat-->a<!--EOR-->", ""},
        {"", false, "", "", ""},
    };
    for (const SSplitCase& c : cases) {
        SCOPED_TRACE(c.text);
        const CHtmlTemplate parts(c.text);
        // These texts hold no tags besides the markers, so Fill returns each part unchanged and
        // the split can be compared directly.
        EXPECT_EQ(parts.IsLoop(), c.loop);
        EXPECT_EQ(Fill(parts, CHtmlTemplate::EPart::Prefix), c.prefix);
        EXPECT_EQ(Fill(parts, CHtmlTemplate::EPart::Body), c.body);
        EXPECT_EQ(Fill(parts, CHtmlTemplate::EPart::Suffix), c.suffix);
    }
}

// Something that merely starts like a tag is copied as text and the reading goes on right behind
// its opener, which is how the inner tag in "<!--<!--Title-->-->" is still found. Header numbers
// need two digits from 01 to 24, and the opening and closing halves must use the same spelling.
TEST(HtmlTemplate, ReplacesBothSpellingsOfEveryTagAndNothingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"<!--Title-->|&lt;!--Title--&gt;", "[Title]|[Title]"},
        {"<!--coAuthor--> <!--coauthor-->", "[coAuthor] <!--coauthor-->"},  // names are case-sensitive
        {"<!--header01--><!--header24--><!--header25--><!--header1-->", "[header01][header24]<!--header25--><!--header1-->"},
        {"<!--DocTitle--> <!--DocOwner--> <!--Today--> <!--index--> <!--IconIdx-->",
         "[DocTitle] [DocOwner] [Today] [index] [IconIdx]"},
        {"<!--<!--Title-->-->", "<!--[Title]-->"},
        {"<!--Title--&gt; &lt;!--Title-->", "<!--Title--&gt; &lt;!--Title-->"},  // mixed spellings are no tag
        {"<!-- Title --><!--Title", "<!-- Title --><!--Title"},
        {"&lt;!--Picture--&gt;<!--Lend_State-->", "[Picture][Lend_State]"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Fill(CHtmlTemplate(text)), expected);
    }
}

TEST(HtmlTemplate, ValuesAreEscapedAndNeverReadAsTags) {
    const CHtmlTemplate parts("<p title='<!--Title-->'><!--Title--> <!--Type--></p>");
    HtmlTagValues values{};
    values[kTagFirstField] = "Tom & Jerry's <Special> \"<script>alert(1)</script>\"";
    // Escaping turns this value into "&lt;!--Brand--&gt;", which has the form of a tag in the
    // escaped spelling. Filled-in text must therefore never be searched for tags again.
    values[kTagFirstField + 1] = "<!--Brand-->";
    std::string out;
    parts.Append(CHtmlTemplate::EPart::Body, values, out);
    const std::string title =
        "Tom &amp; Jerry&#39;s &lt;Special&gt; &quot;&lt;script&gt;alert(1)&lt;/script&gt;&quot;";
    EXPECT_EQ(out, "<p title='" + title + "'>" + title + " &lt;!--Brand--&gt;</p>");
    // A template full of openers is read in one pass, however long.
    std::string openers;
    // This gives 400,000 openers in 2.2 million characters, with the real markers at the very end.
    // Searching ahead to the end of the text from each opener would take quadratic time.
    for (int i = 0; i < 200000; ++i) openers += "<!--&lt;!--";
    EXPECT_TRUE(CHtmlTemplate(openers + "<!--repeat--><!--eor-->").IsLoop());
}

// A carriage return is dropped only before a line feed, and a last line without a line feed gains
// one, while an empty text stays empty. This is why the exported pages below end in a line feed
// their templates do not have.
TEST(HtmlTemplate, TheFileIsReadLineByLine) {
    EXPECT_EQ(TemplateText("a\r\nb\nc"), "a\nb\nc\n");
    EXPECT_EQ(TemplateText("\xEF\xBB\xBFx\n"), "x\n");  // no byte order mark in the output
    EXPECT_EQ(TemplateText("a\rb\n\n"), "a\rb\n\n");
    EXPECT_EQ(TemplateText(""), "");
}

namespace {

// Holds three items: two share the title "Alien", to provoke a clash of file names, and the third
// names a picture outside the pictures folder. Copying is off unless a test turns it on, so a
// listing of the output folder shows just the pages.
struct HtmlExport : ::testing::Test {
    HtmlExport() {
        doc.Properties().title = "My <films>";
        doc.Properties().owner = "Ann";
        doc.Properties().picturesFolder = folder.File("pictures") + "/";
        fs::create_directories(folder.File("pictures/sub"));
        fs::create_directories(folder.File("out"));
        Add("Alien", 0, 0).SetText(kFieldPicture, "alien.jpg");
        Add("Brazil", 1, 2).SetText(kFieldPicture, "sub/brazil.png");
        Add("Alien", 2, 3).SetText(kFieldPicture, "../secret.txt");
        WriteBytes(folder.File("pictures/alien.jpg"), "JPEG");
        WriteBytes(folder.File("pictures/sub/brazil.png"), "PNG");
        WriteBytes(folder.File("secret.txt"), "secret");
        options.copyPictures = options.copyIcons = false;
    }
    // Returns the item stored in the document, not the local record, so a SetText chained to the
    // call changes what is exported.
    CInvenarioRecord& Add(const std::string& title, int icon, int lendState) {
        CInvenarioRecord record(kToday);
        record.SetText(kFieldTitle, title);
        record.SetIconValue(kFieldIcon, icon);
        CInvenarioRecord& added = grid.AddItemRecord(record, kToday);
        added.SetIconValue(kFieldLendState, lendState);
        grid.Populate();
        return added;
    }
    // The name matters as well as the text, because FILE mode derives its file names and their
    // extension from the template's.
    SLoadedTemplate Template(const std::string& name, const std::string& text) {
        WriteBytes(folder.File(name), text);
        return LoadHtmlTemplate(folder.File(name));
    }
    // The output is the path of the page when the template loops, and a folder in FILE mode.
    SHtmlExportOutcome Export(const SLoadedTemplate& loaded, const std::string& output) {
        return ExportHtml(grid, grid.ViewRows(), loaded, output, options, kIcons, kToday, &ui);
    }
    // Gives paths relative to the output folder, with folders left out. They are sorted because
    // directory iteration has no defined order.
    std::vector<std::string> OutFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder.File("out")))
            if (entry.is_regular_file())
                names.push_back(fs::relative(entry.path(), folder.File("out")).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    CTempFolder folder;
    // The document takes the settings and the grid takes the document, so the three must be
    // declared in this order: members are built from top to bottom and destroyed the other way
    // round.
    CAppSettings settings;
    CInvenarioDoc doc{settings, "EUR", "tester"};
    CReportGrid grid{doc, {kToday, 2}};
    SHtmlExportOptions options;
    CScriptedUi ui;
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(HtmlExport, LoopModeWritesOnePageWithEveryShownItem) {
    doc.SetHeader(kFieldTitle, "Name");
    const SLoadedTemplate loaded = Template(
        "t.html", "<h1><!--DocTitle--> of <!--DocOwner-->, <!--Today--></h1><!--repeat-->"
                  "<p><!--index-->|<!--header03-->=<!--Title-->|<!--Icon-->|<!--IconIdx-->|<!--Lend_State--></p>\n"
                  "<!--eor--><i>end</i>");
    const std::string page = folder.File("out/page.htm");
    const SHtmlExportOutcome outcome = Export(loaded, page);
    ASSERT_TRUE(outcome.pageWritten);
    // The repeat marker is written again with each item, the eor marker once. IconIdx is the icon
    // value plus one in two digits, so icon 0 gives 01, and the lend states 0, 2 and 3 give the
    // three words.
    EXPECT_EQ(ReadBytes(page),
              "<h1>My &lt;films&gt; of Ann, 2026/12/13</h1>"
              "<!--repeat--><p>1|Name=Alien|None|01|Not lent</p>\n"
              "<!--repeat--><p>2|Name=Brazil|Video|02|Lent</p>\n"
              "<!--repeat--><p>3|Name=Alien|Audio|03|Late</p>\n"
              "<!--eor--><i>end</i>\n");
    EXPECT_EQ(ui.progressSteps, 3);
    EXPECT_FALSE(ui.progressVisible);

    // A grouped view numbers its items by their rows: the group rows count, and are not written.
    grid.SetGroupOrder({kFieldTitle});
    grid.Populate();
    ASSERT_TRUE(Export(Template("n.html", "<!--repeat--><!--index-->,<!--eor-->"), page).pageWritten);
    EXPECT_EQ(ReadBytes(page), "<!--repeat-->2,<!--repeat-->3,<!--repeat-->5,<!--eor-->\n");
}

TEST_F(HtmlExport, OddIconsAndLendStatesHaveTheirStandIns) {
    doc.Items()[0]->SetIconValue(kFieldIcon, 97);  // beyond the three test names
    doc.Items()[0]->SetIconValue(kFieldLendState, 7);
    ASSERT_TRUE(Export(Template("t.html", "<!--repeat--><!--Icon-->/<!--IconIdx-->/<!--Lend_State-->,<!--eor-->"),
                       folder.File("out/p.htm"))
                    .pageWritten);
    // The first 13 characters are the repeat marker. Icon 97 has no name here and is written as 1,
    // its index is 97 + 1 = 98, and the unknown lend state 7 is written as 0.
    EXPECT_EQ(ReadBytes(folder.File("out/p.htm")).substr(13, 9), "1/98/0,<!");
}

TEST_F(HtmlExport, TextInWindows1252ComesOutAsUtf8) {
    // The code page applies to both sources of text: the byte E9 in the template and the one in
    // the title each become the two bytes C3 A9. The 22 bytes compared are 2 for the template's
    // letter, 13 for the marker and 7 for the title.
    CScopedSystemCodePage system(kCodePageWindows1252);
    doc.Items()[0]->SetText(kFieldTitle, "Am\xE9lie");
    ASSERT_TRUE(Export(Template("t.html", "\xE9<!--repeat--><!--Title--><!--eor-->"), folder.File("out/p.htm")).pageWritten);
    EXPECT_EQ(ReadBytes(folder.File("out/p.htm")).substr(0, 22), "\xC3\xA9<!--repeat-->Am\xC3\xA9lie");
}

TEST_F(HtmlExport, FileModeWritesAFilePerItemNamedByTitleOrNumber) {
    // A repeat marker without an eor does not make a loop, so the marker is ordinary text and
    // shows up in each file.
    const SLoadedTemplate loaded = Template("report.html", "<b><!--Title--></b><!--repeat-->");
    EXPECT_FALSE(loaded.parts.IsLoop());
    options.titleNames = false;
    EXPECT_TRUE(Export(loaded, folder.File("out")).failedFiles == 0);
    EXPECT_EQ(OutFiles(), (V{"report_0001.html", "report_0002.html", "report_0003.html"}));
    EXPECT_EQ(ReadBytes(folder.File("out/report_0002.html")), "<b>Brazil</b><!--repeat-->\n");

    // Title names: the second "Alien" gets a number instead of replacing the first; an item
    // without a title gets a numbered name instead of a hidden ".html".
    fs::remove_all(folder.File("out"));
    fs::create_directories(folder.File("out"));
    options.titleNames = true;
    Add("", 0, 0);
    Add("What? Why/How", 0, 0);
    Export(loaded, folder.File("out"));
    // The characters ? and / are dropped from a title. The untitled item is the fourth one and
    // still gets 0001, so that number is not its position among the items.
    EXPECT_EQ(OutFiles(), (V{"Alien.html", "Alien_2.html", "Brazil.html", "What WhyHow.html", "report_0001.html"}));
    EXPECT_EQ(ReadBytes(folder.File("out/Alien_2.html")), "<b>Alien</b><!--repeat-->\n");

    // A template without an extension gives files without one.
    fs::remove_all(folder.File("out"));
    fs::create_directories(folder.File("out"));
    options.titleNames = false;
    Export(Template("plain", "x"), folder.File("out"));
    EXPECT_EQ(OutFiles().front(), "plain_0001");

    // Titles as long as a file name may be still tell their pages apart.
    fs::remove_all(folder.File("out"));
    fs::create_directories(folder.File("out"));
    options.titleNames = true;
    const std::string longTitle(300, 'L');
    doc.Items()[0]->SetText(kFieldTitle, longTitle);
    doc.Items()[2]->SetText(kFieldTitle, longTitle);
    EXPECT_EQ(Export(loaded, folder.File("out")).failedFiles, 0);
    // 250 characters and ".html" make 255, the usual limit for a file name. For the second page
    // the title is cut to 248 to make room for "_2", which again gives 255; cutting after adding
    // the number would lose it.
    EXPECT_TRUE(fs::exists(folder.File("out/" + longTitle.substr(0, 250) + ".html")));
    EXPECT_TRUE(fs::exists(folder.File("out/" + longTitle.substr(0, 248) + "_2.html")));

    // A template among its own pages is never written over by an item of its name.
    doc.Items()[1]->SetText(kFieldTitle, "report");
    WriteBytes(folder.File("out/report.html"), "<i><!--Title--></i>");
    Export(LoadHtmlTemplate(folder.File("out/report.html")), folder.File("out"));
    EXPECT_EQ(ReadBytes(folder.File("out/report.html")), "<i><!--Title--></i>");
    EXPECT_EQ(ReadBytes(folder.File("out/report_2.html")), "<i>report</i>\n");
}

TEST_F(HtmlExport, PicturesAndIconsAreCopiedFromInsideTheirFoldersOnly) {
    options.copyPictures = true;
    options.copyIcons = true;
    options.iconsFolder = folder.File("icons");
    fs::create_directories(folder.File("icons/nested"));
    // Only the two plain icon files may arrive. The backup with its tilde, the hidden file, the
    // .tmp file and the one in a subfolder stay behind.
    for (const char* name : {"icon01.png", "icon02.png", "old.png~", ".hidden", "draft.tmp", "nested/x.png"})
        WriteBytes(folder.File(std::string("icons/") + name), "I");
    Add("Missing", 0, 0).SetText(kFieldPicture, "gone.jpg");  // skipped without a word
    Add("Absolute", 0, 0).SetText(kFieldPicture, folder.File("secret.txt"));
    // "../secret.txt" would read beside the pictures folder and write beside the output folder.
    fs::create_directories(folder.File("out/page"));
    const SHtmlExportOutcome outcome =
        Export(Template("t.html", "<!--repeat--><!--eor-->"), folder.File("out/page/p.htm"));
    EXPECT_EQ(outcome.failedFiles, 0);
    // The page lies one level down and the listing starts at "out", so a "../secret.txt" copied
    // beside the page's folder would show up here. Pictures that are missing or lie outside their
    // folder are skipped without counting as failures.
    EXPECT_EQ(OutFiles(), (V{"page/alien.jpg", "page/icon01.png", "page/icon02.png", "page/p.htm",
                             "page/sub/brazil.png"}));
    EXPECT_EQ(ReadBytes(folder.File("out/page/sub/brazil.png")), "PNG");

    // A folder link planted inside the output folder does not lead the copies out of it.
    fs::remove_all(folder.File("out/page/sub"));
    fs::create_directories(folder.File("outside"));
    fs::create_directory_symlink(folder.File("outside"), folder.File("out/page/sub"));
    const SHtmlExportOutcome linked =
        Export(Template("t.html", "<!--repeat--><!--eor-->"), folder.File("out/page/p.htm"));
    // The one failure is sub/brazil.png, whose way now leads through the link. The other copies go
    // on.
    EXPECT_EQ(linked.failedFiles, 1);
    EXPECT_NE(linked.firstFailure.find("symbolic link"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(folder.File("outside")));
    fs::remove(folder.File("out/page/sub"));

    // Without a pictures folder a name is no picture (not a file of the working folder).
    doc.Properties().picturesFolder.clear();
    // This is the absolute path without its leading slash. With the working folder set to the root
    // below, it would lead to an existing picture if names were resolved from there.
    doc.Items()[0]->SetText(kFieldPicture, folder.File("pictures/alien.jpg").substr(1));
    fs::remove_all(folder.File("out"));
    fs::create_directories(folder.File("out"));
    const fs::path working = fs::current_path();
    fs::current_path("/");
    Export(Template("t.html", "<!--repeat--><!--eor-->"), folder.File("out/p.htm"));
    // The working folder belongs to the whole process, so it is put back before anything else
    // runs.
    fs::current_path(working);
    EXPECT_EQ(OutFiles(), (V{"icon01.png", "icon02.png", "p.htm"}));
}

TEST_F(HtmlExport, BadTemplatesAreRefusedWithTheirReason) {
    using P = SLoadedTemplate::EProblem;
    EXPECT_EQ(LoadHtmlTemplate(folder.File("none.html")).problem, P::Unreadable);
    EXPECT_EQ(LoadHtmlTemplate(folder.File("pictures")).problem, P::Unreadable);  // a folder
    EXPECT_EQ(Template("empty.html", "").problem, P::Empty);
    // The length is given because the data contains zero bytes, at the first of which a plain C
    // string would end.
    EXPECT_EQ(Template("pic.html", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)).problem, P::Binary);
    EXPECT_EQ(Template("big.html", std::string(kMaxTemplateBytes + 1, 'x')).problem, P::TooLarge);
    // UTF-16, as an editor saves "Unicode", is text.
    const SLoadedTemplate wide = Template("wide.html", std::string("\xFF\xFE<\0!\0-\0-\0T\0i\0t\0l\0e\0-\0-\0>\0", 26));
    EXPECT_EQ(wide.problem, P::None);
    EXPECT_EQ(Fill(wide.parts), "[Title]\n");
    for (const auto& [name, id] : {std::pair{"none.html", 891}, {"empty.html", 60019}, {"pic.html", 60020},
                                   {"big.html", 60021}}) {
        // Cleared on each pass, so the count of one below belongs to this template's problem
        // alone.
        ui.messages.clear();
        ShowTemplateProblem(ui, LoadHtmlTemplate(folder.File(name)), folder.File(name));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].id, id);
        EXPECT_NE(ui.messages[0].text.find(folder.File(name)), std::string::npos);
    }

    // Thousands of markers: the first pair splits, the rest is text, every item is written.
    std::string many;
    for (int i = 0; i < 5000; ++i) many += "<!--repeat--><!--Title--><!--eor-->";
    ASSERT_TRUE(Export(Template("many.html", many), folder.File("out/p.htm")).pageWritten);
    // Each set of markers is 13 + 12 + 10 = 35 characters. The three items give three repeat
    // markers and titles of 5, 6 and 5 characters; the suffix is the first eor marker and the 4999
    // remaining sets, whose Title tags stay unfilled at full length; the last 1 is the added line
    // feed.
    EXPECT_EQ(ReadBytes(folder.File("out/p.htm")).size(), 3 * 13 + 5 + 6 + 5 + 4999 * 35 + 10 + 1);
}

TEST_F(HtmlExport, WriteFailuresAreReportedAndLeaveNoHalfPage) {
    const SLoadedTemplate loop = Template("t.html", "<!--repeat--><!--Title--><!--eor-->");
    WriteBytes(folder.File("file"), "x");
    const std::string nowhere = folder.File("file/page.htm");  // its folder is a file
    SHtmlExportOutcome outcome = Export(loop, nowhere);
    EXPECT_FALSE(outcome.pageWritten);
    EXPECT_FALSE(ShowExportFailures(ui, outcome, nowhere));
    EXPECT_EQ(ui.messages.back().id, 60048);  // the page and the system's reason
    EXPECT_NE(ui.messages.back().text.find("Not a directory"), std::string::npos);

    // FILE mode goes on past a file it cannot write and says how many failed.
    fs::create_directories(folder.File("out/Brazil.html"));  // a folder where a page should go
    options.titleNames = true;
    outcome = Export(Template("r.html", "<!--Title-->"), folder.File("out"));
    EXPECT_EQ(outcome.failedFiles, 1);
    EXPECT_NE(outcome.firstFailure.find("Brazil.html"), std::string::npos);
    EXPECT_EQ(OutFiles(), (V{"Alien.html", "Alien_2.html"}));
    EXPECT_FALSE(ShowExportFailures(ui, outcome, folder.File("out")));
    EXPECT_EQ(ui.messages.back().id, 60018);

    // A disk that fills up in the middle of the page: the old page stays, nothing half-written.
    WriteBytes(folder.File("out/full.htm"), "old page");
    for (int i = 0; i < 2000; ++i) Add(std::string(1000, 'x'), 0, 0);  // 2 MB: it fails between pieces
    // The signal is ignored before the limit drops and restored after the limit is back, so a
    // write that hits the limit fails with an error instead of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    outcome = Export(loop, folder.File("out/full.htm"));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(outcome.pageWritten);
    EXPECT_EQ(ReadBytes(folder.File("out/full.htm")), "old page");
}

TEST_F(HtmlExport, TheCommandAsksForAFileOrAFolderByMode) {
    settings.AlwaysShowFilterProps = 0;
    settings.ExportOpenResult = 1;
    settings.ExpHtmlCopyIcons = settings.ExpHtmlCopyPics = 0;
    settings.PathConfigFiles = folder.File("");
    settings.ExpHtmlTemplate = folder.File("missing.html");
    EXPECT_FALSE(ExportHtmlCommand(grid, settings, ui, kIcons, kToday));
    EXPECT_EQ(ui.messages.back().id, 891);
    // The filter is remembered even though this export failed for want of a template.
    EXPECT_EQ(doc.LastExportFilter(), 7);

    settings.ExpHtmlTemplate = folder.File("loop.html");
    WriteBytes(settings.ExpHtmlTemplate, "<!--repeat--><!--Title--><!--eor-->");
    // The scripted answer to the file question; it is set again before each later run that gets to
    // ask.
    ui.chosen = {folder.File("out/page.htm")};
    EXPECT_TRUE(ExportHtmlCommand(grid, settings, ui, kIcons, kToday));
    EXPECT_EQ(ui.opened, V{folder.File("out/page.htm")});

    settings.ExpHtmlTemplate = folder.File("each.html");
    WriteBytes(settings.ExpHtmlTemplate, "<!--Title-->");
    // The command has to add the slash itself, otherwise the page would become "outBrazil.html"
    // beside the folder.
    ui.chosen = {folder.File("out")};  // the folder chooser answers without a final slash
    EXPECT_TRUE(ExportHtmlCommand(grid, settings, ui, kIcons, kToday));
    EXPECT_TRUE(fs::exists(folder.File("out/Brazil.html")));
    EXPECT_EQ(ui.opened.size(), 1u);  // FILE mode opens nothing

    ui.chosen = {std::nullopt};  // cancelled: nothing happens
    EXPECT_FALSE(ExportHtmlCommand(grid, settings, ui, kIcons, kToday));

    // With no item shown there is nothing to export, and the user gets a message instead of an
    // empty result.
    grid.SetFilterText("nothing matches this");
    grid.Populate();
    EXPECT_FALSE(ExportHtmlCommand(grid, settings, ui, kIcons, kToday));
    EXPECT_EQ(ui.messages.back().id, 832);
}

TEST(ShippedFiles, AreInstalledWhenMissingAndNeverReplaced) {
    CTempFolder folder;
    // The folder does not exist yet, so the installer has to create it along with its Icons
    // subfolder.
    const std::string config = folder.File("config") + "/";
    ASSERT_EQ(InstallShippedFiles(config), static_cast<int>(ShippedFiles().size()));
    // templates, the help page, descriptions, the table import's mappings, mail templates, icons
    EXPECT_EQ(ShippedFiles().size(), 2u + 1u + 1u + 1u + 2u + 98u);
    EXPECT_TRUE(fs::exists(config + "TableMappingsShipped.ini"));
    EXPECT_TRUE(fs::exists(config + kHelpPageName));
    EXPECT_TRUE(fs::exists(config + "inv_report_repeat.html"));
    EXPECT_TRUE(fs::exists(config + "ImportQueryCfg.ini"));
    EXPECT_TRUE(fs::exists(config + "mail_remind_template.txt"));
    EXPECT_TRUE(fs::exists(config + "Icons/icon01.png"));
    EXPECT_TRUE(fs::exists(config + "Icons/icon98.png"));
    EXPECT_TRUE(LoadHtmlTemplate(config + "inv_report_repeat.html").parts.IsLoop());
    EXPECT_FALSE(LoadHtmlTemplate(config + "inv_report_item.html").parts.IsLoop());

    WriteBytes(config + "inv_report_repeat.html", "mine");
    fs::remove(config + "Icons/icon05.png");
    // Of the 105 files only the deleted icon is missing. The edited report exists, so it is
    // neither counted nor overwritten.
    EXPECT_EQ(InstallShippedFiles(config), 1);
    EXPECT_EQ(ReadBytes(config + "inv_report_repeat.html"), "mine");
}

// The prose files come in the user's language; a copy the program put there in another
// language follows the language, one the user edited or linked stays.
TEST(ShippedFiles, ProseFilesAreInstalledInTheLanguageAndUserCopiesStay) {
    for (const char* language : {"de", "fr", "es"}) {
        for (const char* name : {"mail_default_msg.txt", "mail_remind_template.txt", "inv_report_repeat.html", "inv_report_item.html"}) {
            const auto shipped = std::find_if(ShippedFiles().begin(), ShippedFiles().end(),
                                              [&](const SShippedFile& file) { return file.name == name; });
            ASSERT_NE(shipped, ShippedFiles().end()) << name;
            // A language without its own version of the file would give the same bytes as the
            // default.
            EXPECT_NE(ShippedBytes(*shipped, language), shipped->bytes) << language << " has no " << name;
        }
        // The page's styles pick the lend states out by the words the export writes for them.
        ASSERT_TRUE(CStringTable::SetLanguage(language));
        const auto repeat = std::find_if(ShippedFiles().begin(), ShippedFiles().end(),
                                         [](const SShippedFile& file) { return file.name == "inv_report_repeat.html"; });
        for (int state = 1; state <= 4; ++state) {
            const std::string selector = "[data-lend=\"" + GetField(LoadString(560), state) + "\"]";
            EXPECT_NE(ShippedBytes(*repeat, language).find(selector), std::string_view::npos) << language << selector;
        }
        // The string table is shared by the whole process, and other tests here expect English
        // words such as "Not lent".
        CStringTable::SetLanguage("en");
    }
    CTempFolder folder;
    const std::string config = folder.File("config") + "/";
    InstallShippedFiles(config, "en");
    const std::string english = ReadBytes(config + "mail_remind_template.txt");
    WriteBytes(config + "mail_default_msg.txt", "my own words");
    // A link to a copy of the shipped English page, which the user put there.
    fs::rename(config + "inv_report_item.html", config + "elsewhere.html");
    // The linked file has exactly the bytes the program installed, so comparing contents alone
    // would take it for the program's own copy. The link itself has to be noticed.
    fs::create_symlink(config + "elsewhere.html", config + "inv_report_item.html");

    // Of the four prose files, the edited message and the linked item page must stay, which leaves
    // two to replace.
    EXPECT_EQ(InstallShippedFiles(config, "de"), 2);  // the reminder and the repeated report
    const std::string german = ReadBytes(config + "mail_remind_template.txt");
    EXPECT_NE(german, english);
    EXPECT_NE(german.find("&d2"), std::string::npos);
    EXPECT_EQ(ReadBytes(config + "mail_default_msg.txt"), "my own words");
    EXPECT_TRUE(fs::is_symlink(config + "inv_report_item.html"));
    // The copies are already German, so nothing is written and nothing counted.
    EXPECT_EQ(InstallShippedFiles(config, "de"), 0);
    // To replace the German copies, the installer must recognise a file as its own in whichever
    // shipped language it was written, not just in English.
    EXPECT_EQ(InstallShippedFiles(config, "fr"), 2);  // German copies are the program's too
    EXPECT_NE(ReadBytes(config + "mail_remind_template.txt"), german);
}

TEST(ShippedFiles, PlaceholderAddressesAreNeverTakenForRealOnes) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"  ", true},
        {"https://invenario.example/", true},
        {"https://invenario.example/help/", true},
        {"http://user@docs.example:8080/x", true},
        {"mailto:no-reply@invenario.invalid", true},
        {"https://something.test/", true},
        {"https://example.org/", false},
        {"https://examples.com/", false},
        {"https://docs.collectors.org/invenario/", false},
        {"file:///usr/share/doc/invenario/index.html", false},
    };
    for (const auto& [address, placeholder] : cases)
        EXPECT_EQ(IsPlaceholderAddress(address), placeholder) << address;
}
