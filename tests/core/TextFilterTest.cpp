#include <gtest/gtest.h>

#include <numeric>

#include "ScriptedUi.h"
#include "base/AppRuntime.h"
#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "filters/CsvUpdate.h"
#include "filters/FilterRegistry.h"
#include "filters/TextFilter.h"
#include "filters/TextFilterCommands.h"
#include "TestSupport.h"
#include "grid/ReportGrid.h"

namespace {

const CDateTime kToday(2026, 12, 13);
const std::vector<std::string> kIcons = {"None", "Video", "Audio"};

struct TextFilter : ::testing::Test {
    TextFilter() {
        for (const char* title : {"Alien", "Brazil", "Casablanca"}) Add(title);
        grid.Populate();
    }
    CInvenarioRecord& Add(const std::string& title) {
        CInvenarioRecord record(kToday);
        record.SetText(kFieldTitle, title);
        record.SetIconValue(kFieldIcon, 1);
        return grid.AddItemRecord(record, kToday);
    }
    std::string Export(const STextFilterOptions& options) {
        grid.Populate();
        return BuildTextExport(grid, grid.ViewRows(), options, kIcons);
    }
    // Imports into a fresh catalogue and returns its titles.
    std::vector<std::string> ImportTitles(const std::string& text, const STextFilterOptions& options,
                                          CInvenarioDoc* into = nullptr) {
        CInvenarioDoc fresh(settings, "EUR", "tester");
        CInvenarioDoc& target = into ? *into : fresh;
        CReportGrid targetGrid(target, {kToday, 2});
        CImportRun run(targetGrid, kToday);
        ImportTextBytes(text, run, options, kIcons);
        run.Finish(ui, true);
        std::vector<std::string> titles;
        for (const auto& item : target.Items()) titles.emplace_back(item->Text(kFieldTitle));
        return titles;
    }
    static std::string Line(const std::string& text, int n) {
        std::size_t at = 0;
        for (int i = 0; i < n; ++i) at = text.find("\r\n", at) + 2;
        return text.substr(at, text.find("\r\n", at) - at);
    }

    CAppSettings settings;
    CInvenarioDoc doc{settings, "EUR", "tester"};
    CReportGrid grid{doc, {kToday, 2}};
    CScriptedUi ui;
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(TextFilter, ExportLinesFollowTheOptions) {
    STextFilterOptions options;
    options.index = true;
    const std::string text = Export(options);
    const std::string header = Line(text, 0);
    EXPECT_EQ(header.substr(0, 9), "Index   ;");
    EXPECT_EQ(header.substr(9, 5), "Icon;");
    EXPECT_EQ(std::count(header.begin(), header.end(), ';'), 25);  // after every field, the last too
    EXPECT_EQ(Line(text, 3).substr(0, 9), "3       ;");  // the third row's position
    EXPECT_EQ(Line(text, 1).substr(9, 5), "Video");   // the icon's name
    // Grouped, positions count the group rows.
    grid.SetGroupOrder({kFieldTitle});
    EXPECT_EQ(Line(Export(options), 1).substr(0, 2), "2 ");
    grid.SetGroupOrder({});

    // Fixed columns grow in view order: header 5 ("Title"), then 6 and 7 characters give 7.
    doc.Items()[0]->SetText(kFieldTitle, "Sixsix");
    doc.Items()[1]->SetText(kFieldTitle, "Sevenee");
    doc.Items()[2]->SetText(kFieldTitle, "Ab");
    options = STextFilterOptions();
    options.fixed = true;
    options.headers = false;
    grid.InvalidateSort();
    const std::string fixed = Export(options);
    EXPECT_NE(Line(fixed, 0).find(";Sixsix ;"), std::string::npos);
    EXPECT_NE(Line(fixed, 1).find(";Sevenee;"), std::string::npos);
    EXPECT_NE(Line(fixed, 2).find(";Ab     ;"), std::string::npos);

    // A multi-character separator is written whole.
    options = STextFilterOptions();
    options.separator = "||";
    EXPECT_NE(Line(Export(options), 0).find("Icon||Lend State||"), std::string::npos);
}

TEST_F(TextFilter, ImportRulesAsTheFileFormatHasThem) {
    STextFilterOptions options;
    struct Case {
        const char* name;
        std::string text;
        V titles;
    } cases[] = {
        {"header skipped, index column found", "Index   ;Icon;x;Title;\r\n4 ;Video;0;Dune;\r\n", V{"Dune"}},
        {"a short header-like line without index is an item", "Icon;Lend State;Title;\r\nVideo;0;Dune;\r\n",
         V{"Title", "Dune"}},
        {"an empty line ends the file", "Video;0;Dune;\r\n\r\nVideo;0;Eraserhead;\r\n", V{"Dune"}},
        {"a number first means an index column", "5;0;Dune;\r\n", V{""}},
        {"a multi-character separator splits on its first", "Video||0||Dune||\r\n", V{""}},
        {"missing fields are empty", "Video\r\n", V{""}},
        {"no line end at the end", "Video;0;Dune;", V{"Dune"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ImportTitles(c.text, options), c.titles) << c.name;
}

TEST_F(TextFilter, AnExportWithoutItsIndexColumnReadsBackWithoutItsHeaderAsAnItem) {
    STextFilterOptions options;  // headers on, no index
    CInvenarioDoc back(settings, "EUR", "tester");
    EXPECT_EQ(ImportTitles(Export(options), options, &back), (V{"Alien", "Brazil", "Casablanca"}));
}

TEST_F(TextFilter, ValuesWithSeparatorsQuotesAndLineBreaksComeBackWhole) {
    doc.Items()[0]->SetText(kFieldSummary, "Line one; with \"quotes\"\r\nline two\nthree");
    doc.Items()[1]->SetText(kFieldTitle, "Brazil; the \"cut\"");
    for (bool quotes : {false, true}) {
        for (bool index : {false, true}) {
            STextFilterOptions options;
            options.quotes = quotes;
            options.index = index;
            const std::string text = Export(options);
            CInvenarioDoc back(settings, "EUR", "tester");
            EXPECT_EQ(ImportTitles(text, options, &back), (V{"Alien", "Brazil; the \"cut\"", "Casablanca"}))
                << quotes << index;
            ASSERT_EQ(back.Items().size(), 3u);
            EXPECT_EQ(back.Items()[0]->Text(kFieldSummary), doc.Items()[0]->Text(kFieldSummary));
            EXPECT_EQ(back.Items()[0]->IconCell(kFieldIcon).value, 1);  // the name back to its number
            // Fields without such characters stay as the format writes them.
            EXPECT_NE(text.find(quotes ? "\"Casablanca\";" : ";Casablanca;"), std::string::npos);
        }
    }
}

TEST_F(TextFilter, ImportsHandOverByTheCommonRules) {
    settings.ImportForceCalcREF = 1;
    settings.ImportUpdateTypes = 1;
    settings.AutoUpdateTypes = 1;
    CInvenarioDoc target(settings, "EUR", "tester");
    target.SetReferencePattern("REF-0000");
    CReportGrid targetGrid(target, {kToday, 2});
    CImportRun run(targetGrid, kToday);
    ImportTextBytes("Video;0;Alien;Horror;\r\nVideo;0;Alien;Drama;\r\n", run, STextFilterOptions(), kIcons);
    EXPECT_FALSE(run.Add("no item here"));
    run.Finish(ui, true);
    ASSERT_EQ(target.Items().size(), 2u);
    EXPECT_EQ(target.Items()[1]->Text(kFieldTitle), "Alien");  // titles stay as imported
    EXPECT_EQ(target.Items()[0]->Text(kFieldReference), "REF-0000");
    EXPECT_EQ(target.Items()[1]->Text(kFieldReference), "REF-0001");
    EXPECT_EQ(target.List(kListType).size(), 2u);
    EXPECT_TRUE(target.IsModified());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, 753);
    EXPECT_NE(ui.messages[0].text.find(": 2 items"), std::string::npos);

    // Nothing imported: the summary says 0 and the document stays unmodified.
    CInvenarioDoc empty(settings, "EUR", "tester");
    CReportGrid emptyGrid(empty, {kToday, 2});
    CImportRun none(emptyGrid, kToday);
    ImportTextBytes("\r\nVideo;0;Alien;\r\n", none, STextFilterOptions(), kIcons);
    none.Finish(ui, true);
    EXPECT_NE(ui.messages.back().text.find(": 0 items"), std::string::npos);
    EXPECT_FALSE(empty.IsModified());
    EXPECT_EQ(FilterName(6), "Text/CSV Import Filter");
    EXPECT_EQ(FilterSource(8), ".txt;.csv");
    EXPECT_EQ(FilterName(0), "");
}

TEST_F(TextFilter, BadInputGivesWhatCanBeRead) {
    STextFilterOptions options;
    std::string manyFields;
    for (int i = 0; i < 10000; ++i) manyFields += "x;";
    const std::string cases[] = {
        std::string("\x00\xff\x01\x02;binary\r\n", 12),
        std::string("Video;0;Du\0ne;\r\n", 15),                 // NULs are dropped
        "Video;0;\"unterminated;\r\nVideo;0;Next;\r\n",     // the quote runs to the end
        manyFields + "\r\n",
        "\xEF\xBB\xBFVideo;0;Am\xC3\xA9lie;\r\n",            // UTF-8 with its mark
        "Video;0;Am\xE9lie;\r\n",                           // windows-1252
    };
    for (const std::string& text : cases) EXPECT_LE(ImportTitles(text, options).size(), 1u);
    EXPECT_EQ(ImportTitles("\xEF\xBB\xBFVideo;0;Am\xC3\xA9lie;\r\n", options), V{"Am\xC3\xA9lie"});
    EXPECT_EQ(ImportTitles("Video;0;Am\xE9lie;\r\n", options), V{"Am\xC3\xA9lie"});
    EXPECT_EQ(ImportTitles(std::string("Video;0;Du\0ne;\r\n", 15), options), V{"Dune"});
}

TEST_F(TextFilter, TheCommandsStartInCommonAndSayWhatWentWrong) {
    CTempFolder folder;
    settings.AlwaysShowFilterProps = 1;
    ui.sheetAnswer = false;  // Cancel in the sheet: nothing happens, the filter is remembered
    EXPECT_FALSE(ExportTextCommand(grid, settings, ui, kIcons));
    EXPECT_EQ(doc.LastExportFilter(), 8);
    EXPECT_EQ(ui.sheets, std::vector<int>{8});
    EXPECT_TRUE(ui.messages.empty());

    ui.sheetAnswer = true;
    settings.ExportOpenResult = 1;
    ui.chosen = {folder.File("out.csv")};
    EXPECT_TRUE(ExportTextCommand(grid, settings, ui, kIcons));
    EXPECT_NE(ReadBytes(folder.File("out.csv")).find("Casablanca"), std::string::npos);
    EXPECT_EQ(ui.opened, std::vector<std::string>{folder.File("out.csv")});

    // A long export moves its progress a row at a time.
    for (int i = 0; i < 400; ++i) Add("Extra " + std::to_string(i));
    grid.Populate();
    ui.progressSteps = 0;
    ui.chosen = {folder.File("long.csv")};
    EXPECT_TRUE(ExportTextCommand(grid, settings, ui, kIcons));
    EXPECT_EQ(ui.progressRange, 403);
    EXPECT_EQ(ui.progressSteps, 403);
    std::vector<int> extras(400);
    std::iota(extras.begin(), extras.end(), 3);
    doc.RemoveItems(extras);
    grid.Populate();

    ui.chosen = {folder.File("no/such/folder/out.csv")};
    EXPECT_FALSE(ExportTextCommand(grid, settings, ui, kIcons));
    EXPECT_EQ(ui.messages.back().id, 60048);
    EXPECT_NE(ui.messages.back().text.find("no/such/folder/out.csv:\nNo such file or directory"), std::string::npos);

    grid.SetFilterText("nothing matches this");
    grid.Populate();
    EXPECT_FALSE(ExportTextCommand(grid, settings, ui, kIcons));
    EXPECT_EQ(ui.messages.back().id, 832);
    grid.SetFilterText("");
    grid.Populate();

    // The import: the file chosen, its 150 lines with a progress, the summary.
    settings.AlwaysShowFilterProps = 0;
    std::string lines;
    for (int i = 0; i < 150; ++i) lines += "Video;0;Item " + std::to_string(i) + ";\r\n";
    WriteBytes(folder.File("in.csv"), lines);
    ui.chosen = {folder.File("in.csv")};
    EXPECT_TRUE(ImportTextCommand(grid, settings, ui, kIcons, kToday));
    EXPECT_EQ(doc.LastImportFilter(), 6);
    EXPECT_EQ(doc.Items().size(), 153u);
    EXPECT_EQ(ui.progressRange, 150);
    EXPECT_EQ(ui.progressSteps, 150);
    EXPECT_EQ(ui.messages.back().id, 753);
    ui.chosen = {folder.File("missing.csv")};
    EXPECT_FALSE(ImportTextCommand(grid, settings, ui, kIcons, kToday));
    EXPECT_EQ(ui.messages.back().id, 60053);
    EXPECT_NE(ui.messages.back().text.find("No such file or directory"), std::string::npos);

    // Bytes that are no text are refused whole, never turned into items with garbage titles.
    std::string junk;
    for (int i = 0; i < 4000; ++i) junk += static_cast<char>((i * 7919 + 13) % 256);
    WriteBytes(folder.File("junk.csv"), junk);
    ui.chosen = {folder.File("junk.csv")};
    EXPECT_FALSE(ImportTextCommand(grid, settings, ui, kIcons, kToday));
    EXPECT_EQ(ui.messages.back().id, 60052);
    EXPECT_EQ(doc.Items().size(), 153u);
    EXPECT_TRUE(IsImportableText("Video;0;Dune\x1b;\r\n" + lines));  // a stray control in a title
    EXPECT_TRUE(IsImportableText(std::string("\xFF\xFEV\0i\0", 6)));  // UTF-16 holds NULs
    EXPECT_FALSE(IsImportableText(std::string("Video;0;Du\0ne;\r\n", 15)));
}

// The export of a catalogue whose headers were renamed comes back without its header line as an
// item, and a new catalogue takes the headers; a lend date that is no date makes no loan.
TEST_F(TextFilter, RenamedHeadersAreRecognisedAndNoFakeLoanAppears) {
    for (int field = 0; field < kFieldCount; ++field)
        doc.SetHeader(field, "Col " + std::string(1, static_cast<char>('A' + field)));
    doc.Items()[0]->SetText(kFieldLendedTo, "Ann");
    doc.Items()[0]->SetDateTime(kFieldLendedOn, CDateTime(2026, 12, 1));
    doc.Items()[0]->SetDateTime(kFieldReturnOn, CDateTime(2026, 12, 20));
    STextFilterOptions options;  // headers on, no index
    const std::string text = Export(options);
    ASSERT_EQ(Line(text, 0).rfind("Col A;Col B;", 0), 0u);

    CInvenarioDoc fresh(settings, "EUR", "tester");
    CReportGrid freshGrid(fresh, {kToday, 2});
    CImportRun run(freshGrid, kToday);
    const std::vector<std::string> headers = ImportTextBytes(text, run, options, kIcons);
    ASSERT_EQ(fresh.Items().size(), 3u);
    EXPECT_EQ(fresh.Items()[0]->Text(kFieldLendedTo), "Ann");
    EXPECT_EQ(fresh.Items()[0]->IconCell(kFieldLendState).value, 2);
    ASSERT_GE(headers.size(), static_cast<std::size_t>(kFieldCount));
    EXPECT_EQ(headers[kFieldTitle], "Col C");

    // Even taken for an item, a line of words lends nothing.
    CInvenarioDoc other(settings, "EUR", "tester");
    CReportGrid otherGrid(other, {kToday, 2});
    CImportRun words(otherGrid, kToday);
    ImportTextBytes("Video;0;Title;Type;;;;;;;;;;;;;;;Lent to;Lent on;Return on;\r\n", words, options, kIcons);
    ASSERT_EQ(other.Items().size(), 1u);
    EXPECT_EQ(other.Items()[0]->IconCell(kFieldLendState).value, 0);
}

// An export edited elsewhere comes back as an update: changed fields of the items it matches,
// new lines, and the lines it cannot match, as a preview first.
TEST_F(TextFilter, AnEditedExportUpdatesTheItemsWithTheSameReference) {
    Add("Dune").SetText(kFieldReference, "R-4");
    Add("Dune copy").SetText(kFieldReference, "R-5");
    Add("Twin").SetText(kFieldReference, "R-5");  // a reference held twice matches neither item
    doc.Items()[0]->SetText(kFieldReference, "R-1");
    doc.Items()[1]->SetText(kFieldReference, "R-2");
    STextFilterOptions options;
    options.headers = false;
    // Edited as a spreadsheet would: a cell of a line replaced.
    std::vector<std::vector<std::string>> rows;
    const std::string exported = Export(options);
    for (std::size_t at = 0; at < exported.size();) {
        const std::size_t end = exported.find("\r\n", at);
        std::vector<std::string> cells;
        for (std::size_t cell = at; cell < end;) {
            const std::size_t next = exported.find(';', cell);
            cells.push_back(exported.substr(cell, next - cell));
            cell = next + 1;
        }
        rows.push_back(cells);
        at = end + 2;
    }
    rows[0][kFieldTitle] = "Alien, the director's cut";
    rows[1][kFieldFormat1] = "DVD";
    std::string text;
    for (const auto& cells : rows) {
        for (const std::string& cell : cells) text += cell + ";";
        text += "\r\n";
    }
    text += "Video;0;Eraserhead;;;;;0;;0;00:00:00;2026/12/13;0;R-9;\r\n";  // new
    text += "Video;0;Nameless;\r\n";                                      // no reference
    text += "Video;0;Again;;;;;0;;0;00:00:00;2026/12/13;0;R-9;\r\n";      // R-9 a second time

    SUpdatePreview preview = PrepareCsvUpdate(doc, text, EUpdateKey::Reference, options, kIcons, kToday);
    const std::string described = DescribeCsvUpdate(doc, preview);
    EXPECT_NE(described.find("changed: line 1 \"Alien, the director's cut\"\n  Title: Alien -> Alien, the director's cut\n"),
              std::string::npos) << described;
    EXPECT_NE(described.find("changed: line 2 \"Brazil\"\n  Format1:  -> DVD\n"), std::string::npos) << described;
    EXPECT_NE(described.find("unmatched: line 3 \"Casablanca\" (no reference)"), std::string::npos) << described;
    EXPECT_NE(described.find("unmatched: line 5 \"Dune copy\" (held by 2 items)"), std::string::npos) << described;
    EXPECT_NE(described.find("new: line 7 \"Eraserhead\""), std::string::npos) << described;
    EXPECT_NE(described.find("unmatched: line 9 \"Again\" (the same key on an earlier line)"), std::string::npos);
    EXPECT_NE(described.find("2 changed, 1 new, 5 unmatched, 1 unchanged"), std::string::npos) << described;

    // A header line the reading does not know (a renamed column) is no item; entries name the
    // file's line they start on, the header and a summary's own lines counted.
    const SUpdatePreview headed = PrepareCsvUpdate(
        doc,
        "Icon;State;Name;Kind;Label;By;With;Year;Land;Stars;Length;Date;Parts;Reference;Summary;\r\n"
        "Video;0;Zardoz;;;;;0;;0;00:00:00;2026/12/13;0;R-7;\"one\r\ntwo\";\r\n"
        "Video;0;Zelig;;;;;0;;0;00:00:00;2026/12/13;0;R-8;\"one\ntwo\rthree\";\r\n"
        "Video;0;Zorro;;;;;0;;0;00:00:00;2026/12/13;0;R-9;\r\n",
        EUpdateKey::Reference, options, kIcons, kToday);
    ASSERT_EQ(headed.entries.size(), 3u);
    EXPECT_EQ(headed.entries[0].line, 2);
    EXPECT_EQ(headed.entries[1].line, 4);
    EXPECT_EQ(headed.entries[2].line, 7);  // a LF and a CR alone are lines too

    // Apply all but the new line: two items change, nothing is added, the rest stays.
    for (SUpdateEntry& entry : preview.entries) entry.apply = entry.kind != SUpdateEntry::EKind::New;
    EXPECT_EQ(ApplyCsvUpdate(grid, preview, kToday), 2);
    EXPECT_EQ(doc.Items().size(), 6u);
    EXPECT_EQ(doc.Items()[0]->GetFieldText(kFieldTitle), "Alien, the director's cut");
    EXPECT_EQ(doc.Items()[1]->GetFieldText(kFieldFormat1), "DVD");
    EXPECT_EQ(doc.Items()[3]->GetFieldText(kFieldTitle), "Dune");
    EXPECT_TRUE(doc.IsModified());
    // The same file again: nothing left to change but the new line, which keeps its reference
    // even where new items take automatic ones (so a third run finds it).
    settings.ImportForceCalcREF = 1;
    doc.SetReferencePattern("F0000");
    preview = PrepareCsvUpdate(doc, text, EUpdateKey::Reference, options, kIcons, kToday);
    EXPECT_NE(DescribeCsvUpdate(doc, preview).find("0 changed, 1 new"), std::string::npos);
    EXPECT_EQ(ApplyCsvUpdate(grid, preview, kToday), 1);
    EXPECT_EQ(doc.Items().back()->GetFieldText(kFieldTitle), "Eraserhead");
    EXPECT_EQ(doc.Items().back()->GetFieldText(kFieldReference), "R-9");
    EXPECT_NE(DescribeCsvUpdate(doc, PrepareCsvUpdate(doc, text, EUpdateKey::Reference, options, kIcons, kToday))
                  .find("0 changed, 0 new"),
              std::string::npos);
    // By title, for catalogues without references: a short line changes only the fields it holds
    // (the brand after its last separator stays), and the lend fields are not taken.
    doc.Items()[2]->SetText(kFieldBrand, "Warner");
    doc.Items()[2]->SetText(kFieldLendedTo, "Ann");
    preview = PrepareCsvUpdate(doc, "Video;0;Casablanca;Drama;\r\n", EUpdateKey::Title, options, kIcons, kToday);
    ASSERT_EQ(preview.entries.size(), 1u);
    EXPECT_EQ(preview.entries[0].item, 2);
    ASSERT_EQ(preview.entries[0].changes.size(), 1u);
    EXPECT_EQ(preview.entries[0].changes[0].field, kFieldType);
    const std::string full = Line(Export(options), 2);  // Casablanca's whole line, Lent To emptied
    ASSERT_NE(full.find(";Ann"), std::string::npos);
    std::string unlent = full;
    unlent.replace(unlent.find(";Ann"), 4, ";");
    EXPECT_TRUE(PrepareCsvUpdate(doc, unlent + "\r\n", EUpdateKey::Title, options, kIcons, kToday).entries.empty());
}

// A value written the way comma-decimal spreadsheets write it keeps its fraction.
TEST_F(TextFilter, ACommaDecimalValueKeepsItsFraction) {
    CInvenarioDoc fresh(settings, "EUR", "tester");
    CReportGrid freshGrid(fresh, {kToday, 2});
    CImportRun run(freshGrid, kToday);
    ImportTextBytes("Video;0;Dune;" + std::string(13, ';') + "12,50;\r\nVideo;0;Heat;" + std::string(13, ';') +
                        "7.25;\r\n",
                    run, STextFilterOptions(), kIcons);
    ASSERT_EQ(fresh.Items().size(), 2u);
    EXPECT_DOUBLE_EQ(fresh.Items()[0]->Number(kFieldValue), 12.5);
    EXPECT_DOUBLE_EQ(fresh.Items()[1]->Number(kFieldValue), 7.25);
}
