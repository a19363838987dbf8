/*
 * Exercises a catalogue document without a grid or files: initial properties, value lists,
 * reference numbers, unique titles, built-in lists and the window title. DocFixture gives each
 * test a new empty document tied to a settings object that the test can still change. Several
 * calls build on the state left by earlier ones, such as the counter that NextReference advances,
 * so their order within a test matters. A last test covers the placeholders of message texts.
 */
#include <gtest/gtest.h>

#include "settings/AppSettings.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"

namespace {

CAppSettings TestSettings() {
    CAppSettings settings;
    settings.PathPictures = "/pictures/";
    settings.LendDaysDelay = 14;
    return settings;
}

// The settings stand before the document because it is built from them and keeps consulting them
// afterwards.
struct DocFixture : ::testing::Test {
    CAppSettings settings = TestSettings();
    CInvenarioDoc doc{settings, "€", "tester"};
    const CDateTime today{2026, 12, 13};

    void AddTitle(const std::string& title) {
        CInvenarioRecord record(today);
        record.SetText(kFieldTitle, title);
        doc.AddItem(record);
    }
};

}  // namespace

TEST_F(DocFixture, NewDocumentTakesItsInitialValues) {
    const SDocumentProperties& p = doc.Properties();
    EXPECT_EQ(p.owner, "tester");
    EXPECT_EQ(p.currency, "€");
    EXPECT_EQ(p.fileVersion, 700);
    EXPECT_EQ(p.picturesFolder, "/pictures/");
    EXPECT_EQ(p.lendDelay, 14);
    EXPECT_EQ(doc.Headers()[6], "co-author");
    EXPECT_EQ(doc.Headers()[18], "Lent To");
    EXPECT_EQ(doc.LastImportFilter(), -1);
    EXPECT_FALSE(doc.IsModified());
    // An empty user name is replaced by this fixed text, compared here letter by letter.
    EXPECT_EQ(CInvenarioDoc(settings, "$", "").Properties().owner, "Unknow");
}

// The first spelling stays when another differs only in case, and an empty value is not added.
// Countries are kept in a list of their own, so ListFromName does not know them.
TEST_F(DocFixture, ListsAreDistinctWithoutRegardToCase) {
    EXPECT_TRUE(doc.AddToList(kListType, "Drama"));
    EXPECT_FALSE(doc.AddToList(kListType, "drama"));
    EXPECT_FALSE(doc.AddToList(kListType, ""));
    EXPECT_TRUE(doc.AddToList(kListType, "Comedy"));
    EXPECT_EQ(doc.List(kListType), (std::vector<std::string>{"Drama", "Comedy"}));
    EXPECT_EQ(CInvenarioDoc::ListFromName("Brand"), kListBrand);
    EXPECT_EQ(CInvenarioDoc::ListFromName("country"), -1);
}

TEST_F(DocFixture, ItemsFeedTheListsOnlyWhileAutoUpdateTypesIsOn) {
    CInvenarioRecord record(today);
    record.SetText(kFieldType, "Drama");
    record.SetText(kFieldCountry, "France");
    doc.UpdateListsFromItem(record);
    EXPECT_EQ(doc.List(kListType).size(), 1u);
    EXPECT_EQ(doc.CountryList(), std::vector<std::string>{"France"});
    // Changed after the document was built, yet it takes effect at the next call.
    settings.AutoUpdateTypes = 0;
    record.SetText(kFieldType, "Comedy");
    doc.UpdateListsFromItem(record);
    EXPECT_EQ(doc.List(kListType).size(), 1u);
}

// A run of zeros becomes a decimal field and a run of X or x an upper-case hexadecimal one, as
// wide as the run: cd-xx with 255 gives cd-FF, then 256 gives cd-100. Zeros win over an X, so in
// 10%_X the X stays text, and the percent sign is doubled because the result is a printf format.
TEST_F(DocFixture, ReferencePatterns) {
    struct {
        const char* pattern;
        int counter;
        const char* format;
        const char* first;
        const char* second;
    } cases[] = {
        {"REF_0000", 0, "REF_%04u", "REF_0000", "REF_0001"},
        {"REF_0000", 10000, "REF_%04u", "REF_10000", "REF_10001"},  // the zeros give a minimum width
        {"REF_XXXX", 10, "REF_%04X", "REF_000A", "REF_000B"},
        {"cd-xx", 255, "cd-%02X", "cd-FF", "cd-100"},
        {"10%_X", 7, "1%01u%%_X", "17%_X", "18%_X"},
        {"A0B0", 3, "A%01uB%01u", "A3B3", "A4B4"},  // every occurrence of the run
        {"ABC", 5, "", "", ""},
    };
    for (const auto& c : cases) {
        doc.SetReferencePattern(c.pattern);
        doc.Properties().referenceCounter = c.counter;
        EXPECT_EQ(doc.ReferenceFormat(), c.format) << c.pattern;
        EXPECT_EQ(doc.NextReference(), c.first) << c.pattern;
        EXPECT_EQ(doc.NextReference(), c.second) << c.pattern;
    }
    // The last pattern has no run to fill, so both calls returned an empty text and left its
    // counter at 5.
    EXPECT_EQ(doc.Properties().referenceCounter, 5);  // no reference, no count
    doc.SetReferencePattern("");
    EXPECT_EQ(doc.NextReference(), "");
}

TEST_F(DocFixture, UniqueValues) {
    AddTitle("Casablanca");
    AddTitle("casablanca 2");
    AddTitle("Disc 09");
    AddTitle("Disc 099");
    AddTitle("Vol.9");
    AddTitle("Disc 99999999999999999999");
    // Casablanca 2 is taken, as case is ignored, so counting goes on to 3.
    EXPECT_EQ(doc.MakeUniqueValue(kFieldTitle, "Casablanca"), "Casablanca 3");
    // A number at the end is counted up instead of getting a second one, and leading zeros give
    // way to the carry: 09 becomes 10.
    EXPECT_EQ(doc.MakeUniqueValue(kFieldTitle, "Disc 09"), "Disc 10");
    EXPECT_EQ(doc.MakeUniqueValue(kFieldTitle, "Disc 099"), "Disc 100");
    EXPECT_EQ(doc.MakeUniqueValue(kFieldTitle, "Vol.9"), "Vol.10");
    // Twenty nines exceed a 64-bit integer, whose maximum is about 1.8 times 10^19, so the number
    // must not be squeezed into one.
    EXPECT_EQ(doc.MakeUniqueValue(kFieldTitle, "Disc 99999999999999999999"), "Disc 100000000000000000000");
    EXPECT_EQ(doc.MakeUniqueValue(kFieldTitle, "Alien"), "Alien");
}

// The type changes the headings, not the field numbers: field 5 is Director for videos and Author
// in a new layout.
TEST_F(DocFixture, BuiltInTypesAndLists) {
    EXPECT_EQ(CInvenarioDoc::HeaderSet(kTypeVideo)[5], "Director");
    EXPECT_EQ(CInvenarioDoc::HeaderSet(kTypeBook)[13], "ISBN");
    EXPECT_EQ(CInvenarioDoc::HeaderSet(kTypeCollectible)[22], "Storage");
    EXPECT_EQ(CInvenarioDoc::TypeName(kTypeCustom), "Custom");
    doc.LoadBuiltInLists(kTypeVideo);
    EXPECT_EQ(doc.List(kListType).size(), 22u);
    EXPECT_EQ(doc.List(kListFormat2).front(), "AC3");
    EXPECT_EQ(doc.List(kListFormat1).back(), "Pan&scan 4/3 (1.33:1)");
    doc.LoadBuiltInLists(kTypeSoftware);
    EXPECT_EQ(doc.ListEntryCount(), 22u + 11u + 5u);
}

// With an empty title property SetPathName shows the file name without its folder, while
// ShowTitleProperty shows the empty title as it is. Once a title is set, SetPathName prefers it.
TEST_F(DocFixture, WindowTitleFollowsTheTitleProperty) {
    doc.SetPathName("/home/me/films.invx");
    EXPECT_EQ(doc.WindowTitle(), "films.invx");
    doc.ShowTitleProperty();
    EXPECT_EQ(doc.WindowTitle(), "");
    doc.Properties().title = "My films";
    doc.SetPathName("/home/me/films.invx");
    EXPECT_EQ(doc.WindowTitle(), "My films");
}

// %s and %d each take the next argument as text, %% gives one percent sign, and an unknown %1
// stays unchanged. A missing argument leaves nothing, so the space before it remains.
TEST(UiPort, FormatsMessageArgumentsInOrder) {
    EXPECT_EQ(FormatText("a %s b %d c %% %1", {"x", "7"}), "a x b 7 c % x");
    EXPECT_EQ(FormatText("%s %s", {"only"}), "only ");
}
