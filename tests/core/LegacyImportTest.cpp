// Catalogues of the 6.x generation: item lines, folders, sections, the version check, the two
// file forms (compound file and plain text) and the damaged files they may come as.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "MetadataFiles.h"
#include "ScriptedUi.h"
#include "TestSupport.h"
#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "filters/FilterRegistry.h"
#include "filters/LegacyImport.h"
#include "filters/LegacyImportCommand.h"
#include "grid/ReportGrid.h"

namespace {

const CDateTime kToday(2026, 12, 14);
const std::string kFixture = std::string(INVENARIO_TEST_DATA) + "/legacy/Collection.txt";

struct LegacyImportFixture : ::testing::Test {
    LegacyImportFixture() {
        settings.ImportShowSummary = 1;
        settings.ImportUpdateTypes = 1;
        settings.ImportForceCalcREF = 0;
    }
    const CInvenarioRecord* Item(const std::string& title) const {
        for (const auto& item : doc.Items())
            if (item->GetFieldText(kFieldTitle) == title)
                return item.get();
        return nullptr;
    }
    bool InList(int list, const std::string& value) const {
        const auto& entries = doc.List(list);
        return std::find(entries.begin(), entries.end(), value) != entries.end();
    }
    CAppSettings settings;
    CInvenarioDoc doc{settings, "€", "Owner"};
    CReportGrid grid{doc, {CDateTime(2026, 12, 14, 12, 0, 0), 2}};
    CScriptedUi ui;
};

std::string Field(const std::array<std::string, kFieldCount>& item, int field) {
    return item[static_cast<std::size_t>(field)];
}

}  // namespace

TEST(LegacyImport, ItemLinesFollowTheKindRules) {
    CLegacyFolders folders;
    folders.Add("0|-1|0|Films");
    struct SCase {
        std::string line;
        std::map<int, std::string> expected;
    };
    // Item lines by field number (from 1); the fields between stay empty.
    const auto line = [](std::map<int, std::string> fields) {
        std::string text;
        for (int n = 1; n <= fields.rbegin()->first; ++n) text += (n > 1 ? "|" : "") + fields[n];
        return text;
    };
    const SCase cases[] = {
        // A video without picture and sound formats: the first of each; no folder: its kind.
        {line({{1, "Alien"}, {4, "Ridley Scott"}, {9, "1979"}, {10, "12"}}),
         {{kFieldFormat1, "Cinemascope (2.35:1)"}, {kFieldFormat2, "Mono"}, {kFieldCustom1, "VIDEO"},
          {kFieldAuthor, "Ridley Scott"}, {kFieldChapters, "12"}, {kFieldQuantity, "1"}, {kFieldYear, "1979"}}},
        // Formats by number; a number past the table gives an empty text.
        {line({{1, "A"}, {15, "2"}, {17, "3"}}), {{kFieldFormat1, "Widescreen (1.85:1)"}, {kFieldFormat2, "AC3"}}},
        {line({{1, "A"}, {15, "4"}, {17, "11"}}), {{kFieldFormat1, ""}, {kFieldFormat2, ""}}},
        // Audio: the sound format, no picture format.
        {line({{1, "Rumours"}, {4, "Fleetwood Mac"}, {8, "2"}, {10, "11"}, {15, "1"}, {17, "9"}}),
         {{kFieldFormat2, "MP3"}, {kFieldFormat1, ""}, {kFieldCustom1, "AUDIO"}, {kFieldChapters, "11"}}},
        // Software and books: author and chapters, no formats.
        {line({{1, "Dune"}, {4, "Frank Herbert"}, {8, "4"}, {10, "412"}, {17, "2"}, {27, "9"}}),
         {{kFieldAuthor, "Frank Herbert"}, {kFieldChapters, "412"}, {kFieldCustom1, "BOOK"}, {kFieldFormat2, ""}}},
        {line({{1, "Editor"}, {8, "3"}}), {{kFieldCustom1, "SOFTWARE"}}},
        // A collectible: field 4 is its condition, field 10 its quantity.
        {line({{1, "Penny Black"}, {4, "Mint"}, {8, "5"}, {10, "3"}}),
         {{kFieldFormat1, "Mint"}, {kFieldQuantity, "3"}, {kFieldChapters, "0"}, {kFieldAuthor, ""},
          {kFieldCustom1, "COLLECTIBLE"}}},
        {line({{1, "Coin"}, {8, "5"}}), {{kFieldQuantity, "0"}}},
        // An unknown kind: no author, formats or chapters, and no kind name.
        {line({{1, "Odd"}, {4, "Someone"}, {8, "9"}, {10, "7"}}),
         {{kFieldAuthor, ""}, {kFieldChapters, "0"}, {kFieldCustom1, ""}, {kFieldQuantity, "1"}}},
        // Icons through the table; past its end, 0.
        {line({{1, "A"}, {16, "7"}}), {{kFieldIcon, "15"}}},
        {line({{1, "A"}, {16, "89"}}), {{kFieldIcon, "96"}}},
        {line({{1, "A"}, {16, "90"}}), {{kFieldIcon, "0"}}},
        {line({{1, "A"}, {16, "-3"}}), {{kFieldIcon, "0"}}},
        {line({{1, "A"}, {15, "99999999999"}, {16, "99999999999"}, {17, "-99999999999"}}),
         {{kFieldIcon, "0"}, {kFieldFormat1, ""}, {kFieldFormat2, ""}}},
        // The folder's path; a folder number not in the table falls back to the kind.
        {line({{1, "A"}, {27, "0"}}), {{kFieldCustom1, "Films"}}},
        {line({{1, "A"}, {27, "5"}}), {{kFieldCustom1, "VIDEO"}}},
        // Defaults, the summary's line breaks, lending and the reference.
        {"|", {{kFieldTitle, "Untitled"}, {kFieldYear, "0"}, {kFieldRating, "0"}, {kFieldLendState, "0"}}},
        {line({{1, "A"}, {18, "12.50"}, {19, "R-9"}, {22, "2026/11/20"}, {23, "2026/12/01"}, {24, "Marc"},
               {25, "a.jpg"}, {26, "one\\ntwo\\n"}}),
         {{kFieldValue, "12.50"}, {kFieldReference, "R-9"}, {kFieldLendedOn, "2026/11/20"},
          {kFieldReturnOn, "2026/12/01"}, {kFieldLendedTo, "Marc"}, {kFieldPicture, "a.jpg"},
          {kFieldSummary, "one\r\ntwo\r\n"}}},
    };
    for (const SCase& c : cases) {
        const auto item = ConvertLegacyItem(c.line, folders);
        ASSERT_TRUE(item) << c.line;
        for (const auto& [field, text] : c.expected) EXPECT_EQ(Field(*item, field), text) << c.line << " field " << field;
    }
    EXPECT_FALSE(ConvertLegacyItem("", folders));
    // A line of a thousand fields reads its first ones.
    std::string wide = "Wide";
    for (int i = 0; i < 1000; ++i) wide += "|" + std::to_string(i);
    EXPECT_EQ(Field(*ConvertLegacyItem(wide, folders), kFieldType), "0");
}

TEST(LegacyImport, FolderPathsOnlyFollowEarlierFoldersAndStayBounded) {
    CLegacyFolders folders;
    folders.Add("0|-1|0|Films");
    folders.Add("1|0|0|Comedy");
    folders.Add("2|2|0|Self");    // its own number: not yet defined
    folders.Add("3|9|0|Later");   // a later folder
    folders.Add("4|1");           // no name
    EXPECT_EQ(*folders.Path(1), "Films\\Comedy");
    EXPECT_EQ(*folders.Path(2), "Self");
    EXPECT_EQ(*folders.Path(3), "Later");
    EXPECT_EQ(*folders.Path(4), "Films\\Comedy\\");
    EXPECT_EQ(folders.Path(5), nullptr);
    EXPECT_EQ(folders.Path(-1), nullptr);
    // A chain of 100,000 folders, each in the one before: every path stays within the bound.
    CLegacyFolders chain;
    for (int i = 0; i < 100000; ++i) chain.Add("0|" + std::to_string(i - 1) + "|0|Fé" + std::to_string(i));
    EXPECT_LE(chain.Path(99999)->size(), CLegacyFolders::kMaxPath);
    EXPECT_TRUE(chain.Path(99999)->ends_with("\\Fé99998\\Fé99999"));  // the deepest folders kept
    EXPECT_EQ(chain.Path(1)->rfind("Fé0\\Fé1", 0), 0u);
    EXPECT_TRUE(CCodePages::IsValidUtf8(*chain.Path(99999)));
}

TEST(LegacyImport, VersionCheck) {
    EXPECT_FALSE(IsSupportedLegacyVersion("[Main]\nFileVersion=6.2\n"));
    EXPECT_TRUE(IsSupportedLegacyVersion("[Main]\r\nFileVersion=6.5\r\n"));
    EXPECT_TRUE(IsSupportedLegacyVersion("[Main]\nOwner=me\n"));
    EXPECT_TRUE(IsSupportedLegacyVersion("FileVersion=6.4"));
    EXPECT_FALSE(IsSupportedLegacyVersion("FileVersion=6.6\nFileVersion=5.0"));  // every such line counts
    EXPECT_FALSE(IsSupportedLegacyVersion("[Main]\nfileversion = 5.0\n"));
    EXPECT_TRUE(IsSupportedLegacyVersion("[Video]\n0=2001|Notes on FileVersion=1.0\n"));  // only the key counts
}

TEST_F(LegacyImportFixture, APlainFileAddsItsItemsListsAndFolderGroups) {
    const std::size_t typesBefore = doc.List(kListType).size();
    ASSERT_EQ(ImportLegacyFile(kFixture, grid, ui, kToday), 7);
    ASSERT_EQ(doc.Items().size(), 7u);
    const CInvenarioRecord* casablanca = Item("Casablanca");
    ASSERT_TRUE(casablanca);
    EXPECT_EQ(casablanca->GetFieldText(kFieldCustom1), "Films");
    EXPECT_EQ(casablanca->GetFieldText(kFieldFormat1), "Widescreen (1.85:1)");
    EXPECT_EQ(casablanca->GetFieldText(kFieldSummary), "Rick's café\r\nin Casablanca");  // windows-1252 decoded
    EXPECT_EQ(casablanca->GetFieldText(kFieldLendedTo), "Marc");
    EXPECT_EQ(casablanca->IconCell(kFieldLendState).value, 3);  // due on the first: late today
    EXPECT_EQ(Item("Some Like It Hot")->GetFieldText(kFieldCustom1), "Films\\Comedy");
    EXPECT_EQ(Item("Les Misérables")->GetFieldText(kFieldCustom1), "Library");
    EXPECT_EQ(Item("Penny Black")->GetFieldText(kFieldFormat1), "Mint");
    EXPECT_EQ(Item("Penny Black")->GetFieldText(kFieldQuantity), "3");
    // The type sections feed the lists; the items' own values (Thriller, SF) do not.
    EXPECT_TRUE(InList(kListType, "Western"));
    EXPECT_TRUE(InList(kListType, "Stamp"));
    EXPECT_TRUE(InList(kListFormat1, "Used"));
    EXPECT_FALSE(InList(kListType, "Thriller"));
    EXPECT_GT(doc.List(kListType).size(), typesBefore);
    // The folders become the grid's groups, the lines read the summary's count.
    EXPECT_EQ(doc.Headers()[kFieldCustom1], "Folder");
    EXPECT_EQ(grid.Layout().groupOrder, std::vector<int>{kFieldCustom1});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ui.progressSteps, ui.progressRange);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, 753);
    EXPECT_NE(ui.messages[0].text.find(": 30 items"), std::string::npos) << ui.messages[0].text;

    // Again, without list updates: every item a second time, the lists unchanged.
    settings.ImportUpdateTypes = 0;
    const std::vector<std::string> types = doc.List(kListType);
    doc.SetListEntries(kListFormat1, {});
    ASSERT_EQ(ImportLegacyFile(kFixture, grid, ui, kToday), 7);
    EXPECT_EQ(doc.Items().size(), 14u);
    EXPECT_EQ(doc.List(kListType), types);
    EXPECT_TRUE(doc.List(kListFormat1).empty());
}

TEST_F(LegacyImportFixture, ACompoundFileImportsAsItsTextDoesAndReferencesAreNumberedOn) {
    CTempFolder folder;
    const std::string text = ReadBytes(kFixture);
    ASSERT_TRUE(metadata_files::WriteCompoundFile(folder.File("old.Inv"), {{"Contents", text}}));
    const SLegacyText read = ReadLegacyFile(folder.File("old.Inv"));
    EXPECT_EQ(read.failedStep, 0);
    EXPECT_EQ(read.text, ReadLegacyBytes(text).text);

    doc.SetReferencePattern("L-0000");
    settings.ImportForceCalcREF = 1;
    ASSERT_EQ(ImportLegacyFile(folder.File("old.Inv"), grid, ui, kToday), 7);
    EXPECT_EQ(doc.Items()[0]->GetFieldText(kFieldReference), "L-0000");
    EXPECT_EQ(doc.Items()[6]->GetFieldText(kFieldReference), "L-0006");
}

TEST_F(LegacyImportFixture, FilesThatCannotBeImportedAddNothingAndSayWhichStep) {
    CTempFolder folder;
    std::string looping;
    {
        // A "Contents" stream long enough for ordinary sectors, whose chain then points back at
        // its own first sector.
        ASSERT_TRUE(metadata_files::WriteCompoundFile(folder.File("loop.Inv"),
                                                      {{"Contents", "[Main]\n" + std::string(9000, 'x') + "\n"}}));
        looping = ReadBytes(folder.File("loop.Inv"));
        const auto u32 = [&](std::size_t at) {
            std::uint32_t v;
            std::memcpy(&v, looping.data() + at, 4);
            return v;
        };
        const std::size_t sector = std::size_t{1} << (looping[0x1E] | looping[0x1F] << 8);
        const auto offset = [&](std::uint32_t n) { return (n + 1) * sector; };
        const std::size_t directory = offset(u32(0x30));
        std::uint32_t start = 0xFFFFFFFF;
        for (std::size_t entry = directory; entry + 128 <= directory + sector; entry += 128)
            if (looping.compare(entry, 16, std::string("C\0o\0n\0t\0e\0n\0t\0s\0", 16)) == 0)
                start = u32(entry + 0x74);
        ASSERT_NE(start, 0xFFFFFFFFu);
        const std::uint32_t self = start;
        std::memcpy(looping.data() + offset(u32(0x4C)) + 4 * start, &self, 4);
        WriteBytes(folder.File("loop.Inv"), looping);
    }
    ASSERT_TRUE(metadata_files::WriteCompoundFile(folder.File("nocontents.Inv"), {{"Other", "[Main]\n"}}));
    ASSERT_TRUE(metadata_files::WriteCompoundFile(folder.File("emptycontents.Inv"), {{"Contents", ""}}));
    WriteBytes(folder.File("empty.Inv"), "");
    WriteBytes(folder.File("binary.Inv"), std::string("\x7f" "ELF\x02\x01\x01\0\0\0[Video]\n0=A", 22));
    WriteBytes(folder.File("broken.Inv"), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\x01'));
    WriteBytes(folder.File("old.Inv"), "[Main]\nFileVersion=6.2\n[Video]\n0=Alien\n");
    WriteBytes(folder.File("new.Inv"), "<?xml version=\"1.0\"?>\n<items>\n<item Title=\"A=B\"/>\n</items>\n");
    const std::pair<std::string, int> cases[] = {
        {folder.File("missing.Inv"), 1}, {folder.File("empty.Inv"), 1},      {folder.File("binary.Inv"), 1},
        {folder.File("broken.Inv"), 2},  {folder.File("nocontents.Inv"), 3}, {folder.File("loop.Inv"), 3},
        {folder.File("emptycontents.Inv"), 3},
        {folder.File("old.Inv"), 4},     {folder.File("new.Inv"), 1},  // text, but no section at all
    };
    for (const auto& [path, step] : cases) {
        ui.messages.clear();
        EXPECT_EQ(ImportLegacyFile(path, grid, ui, kToday), -1) << path;
        ASSERT_EQ(ui.messages.size(), 1u) << path;
        EXPECT_EQ(ui.messages[0].id, 752);
        EXPECT_NE(ui.messages[0].text.find("step #0" + std::to_string(step)), std::string::npos) << path;
    }
    EXPECT_TRUE(doc.Items().empty());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(LegacyImportFixture, TextsOfAnyShapeImportWhatTheyHold) {
    // UTF-8 text is kept as it is (its byte order mark dropped); LF alone ends lines; a 10 MB
    // line is one item; a line naming no section does not end the one before.
    const std::string longTitle(10 << 20, 'z');
    const std::string text = "\xEF\xBB\xBF[video]\n0=Amélie\n\n[VIDEO]\n1=" + longTitle + "\nno entry here\n[Unknown]\n2=Nothing\n";
    const SLegacyImportResult result = ImportLegacyText(ReadLegacyBytes(text).text, grid, kToday, &ui);
    EXPECT_EQ(result.items, 3);
    EXPECT_EQ(result.lines, 8);
    EXPECT_EQ(doc.Items()[0]->GetFieldText(kFieldTitle), "Amélie");
    EXPECT_EQ(doc.Items()[1]->GetFieldText(kFieldTitle).size(), longTitle.size());
}
