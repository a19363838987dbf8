/*
 * Checks how a catalogue record turns values into text and back. Records are built from today's
 * date, from item XML or from a set of values, then read through the stored text, the display
 * text, the group captions, the icon cells and the row style. Many tests are tables of inputs and
 * expected results, run in a loop over one record or a fresh one per row. The tests share only two
 * constants that fix the current day, so they can run in any order on any date.
 */
#include <gtest/gtest.h>

#include "base/StringTable.h"
#include "catalog/InvenarioRecord.h"

namespace {

const CDateTime kToday(2026, 12, 13);
// The second value is the number of decimals for money: DisplayTexts passes 3 instead and gets
// "12.500" for 12.5.
const SRecordContext kContext{CDateTime(2026, 12, 13, 10, 30, 0), 2};

// Uses EXPECT because gtest's ASSERT macros return without a value, which a function returning a
// record cannot do. After a failed parse the caller gets a default record, so the test runs on
// instead of reading an empty optional.
CInvenarioRecord FromXml(const std::string& xml) {
    std::optional<CInvenarioRecord> record = CreateRecordFromItemXml(xml, kToday);
    EXPECT_TRUE(record.has_value()) << xml;
    return record.value_or(CInvenarioRecord(kToday));
}

}  // namespace

// Compares the whole element, so a change in the order or spelling of an attribute fails here too.
TEST(InvenarioRecord, NewItemTakesTheDefaults) {
    CInvenarioRecord r(kToday);
    EXPECT_EQ(
        GetItemXml(r),
        "<item Icon=\"5\" Lend_State=\"0\" Title=\"\" Type=\"\" Brand=\"\" Author=\"\" coauthor=\"\" "
        "Year=\"2026\" "
        "Country=\"\" Rating=\"0\" Length=\"01:00:00\" Date=\"2026/12/13\" Chapters=\"0\" Reference=\"\" "
        "Format1=\"\" Format2=\"\" Value=\"0.00\" Quantity=\"1\" Lended_To=\"\" Lended_on=\"2026/12/13\" "
        "Return_on=\"2026/12/13\" Summary=\"\" Custom1=\"\" Picture=\"\"/>");
}

// An attribute missing from the XML does not take the default of a new item: the icon is 0 instead
// of 5, the quantity 0 instead of 1, and the dates are 1900/01/01 instead of today.
TEST(InvenarioRecord, ItemWithOnlyATitle) {
    CInvenarioRecord r = FromXml("<item Title=\"Alien\"/>");
    EXPECT_EQ(r.Text(kFieldTitle), "Alien");
    for (int field : {kFieldIcon, kFieldLendState, kFieldYear, kFieldQuantity})
        EXPECT_EQ(r.GetFieldText(field), "0");
    EXPECT_EQ(r.GetFieldText(kFieldValue), "0.00");
    for (int field : {kFieldDate, kFieldLendedOn, kFieldReturnOn})
        EXPECT_EQ(r.GetFieldText(field), "1900/01/01");
    EXPECT_EQ(r.GetFieldText(kFieldLength), "00:00:00");
}

// Dates and times separate two failures: text of the wrong length falls back to a fixed value,
// while text of the right length with impossible numbers becomes "Invalid DateTime". That text is
// itself not 10 characters long, so reading it back gives 1900/01/01. Numbers are read up to the
// first character that does not fit, so "12,50" gives 12.00, and too large an integer stops at the
// 32-bit maximum.
TEST(InvenarioRecord, ParsesAttributesByTheirRules) {
    struct {
        const char* attribute;
        int field;
        const char* text;
    } cases[] = {
        {"Date=\"2011/2/3\"", kFieldDate, "1900/01/01"},    // 8 characters
        {"Date=\"2011-02-03\"", kFieldDate, "2011/02/03"},  // separators not examined
        {"Date=\"2011/02/30\"", kFieldDate, "Invalid DateTime"},
        {"Date=\"Invalid DateTime\"", kFieldDate, "1900/01/01"},
        {"Return_on=\"0000/00/00\"", kFieldReturnOn, "Invalid DateTime"},
        {"Length=\"01:02:03\"", kFieldLength, "01:02:03"},
        {"Length=\"1:02:03\"", kFieldLength, "00:00:00"},
        {"Length=\"24:00:00\"", kFieldLength, "Invalid DateTime"},
        {"Length=\"12x34y56\"", kFieldLength, "12:34:56"},
        {"Value=\"12,50\"", kFieldValue, "12.00"},
        {"Value=\"1234.567\"", kFieldValue, "1234.57"},
        {"Value=\"-0.001\"", kFieldValue, "0.00"},
        {"Value=\"abc\"", kFieldValue, "0.00"},
        {"Value=\"nan\"", kFieldValue, "0.00"},
        {"Year=\"1999 (remaster)\"", kFieldYear, "1999"},
        {"Quantity=\"\"", kFieldQuantity, "0"},
        {"Chapters=\"-3\"", kFieldChapters, "-3"},
        {"Icon=\"99999999999\"", kFieldIcon, "2147483647"},
        {"Summary=\"a &lt;b&gt; &amp; c\"", kFieldSummary, "a <b> & c"},
    };
    for (const auto& c : cases) {
        CInvenarioRecord r = FromXml(std::string("<item ") + c.attribute + "/>");
        EXPECT_EQ(r.GetFieldText(c.field), c.text) << c.attribute;
    }
}

TEST(InvenarioRecord, ItemXmlRoundTrips) {
    SRecordValues v;
    v.icon = 7;
    v.lendState = 2;
    v.title = "Tom & \"Jerry\" <1>";
    v.year = 1999.9;
    v.rating = 4;
    v.length = CDateTime(2026, 12, 13, 1, 45, 30);
    v.date = CDateTime(2011, 2, 3, 15, 0, 0);  // the time of day is dropped
    v.value = 1234.567;
    v.quantity = 2;
    v.lendedTo = "Zoë";
    v.lendedOn = CDateTime(2026, 12, 1);
    v.returnOn = CDateTime(2026, 12, 11);
    // XML parsers turn a raw line break inside an attribute into a space, so this text survives
    // only when the break is written as a character reference.
    v.summary = "Line one\nLine two";
    CInvenarioRecord r(v);
    EXPECT_EQ(r.GetFieldText(kFieldDate), "2011/02/03");
    EXPECT_EQ(r.GetFieldText(kFieldYear), "1999");
    EXPECT_EQ(r.PreviewText(), "Line one\nLine two");
    const std::string xml = GetItemXml(r);
    CInvenarioRecord back = FromXml(xml);
    EXPECT_EQ(GetItemXml(back), xml);
    EXPECT_EQ(FromXml("<ITEMS><item Title=\"nested\"/></ITEMS>").Text(kFieldTitle), "nested");
    EXPECT_FALSE(CreateRecordFromItemXml("", kToday).has_value());
    // The element name must match in full: "items" does not count as "item".
    EXPECT_FALSE(CreateRecordFromItemXml("<items/><other/>", kToday).has_value());
    EXPECT_FALSE(CreateRecordFromItemXml("not xml at all", kToday).has_value());
}

TEST(InvenarioRecord, DisplayTexts) {
    SRecordValues v;
    v.year = 1999.5;
    v.value = 12.5;
    CInvenarioRecord r(v);
    EXPECT_EQ(r.GetDisplayText(kFieldYear, kContext), "2000");  // "%0.f" rounds (ties to even)
    EXPECT_EQ(r.GetFieldText(kFieldYear), "1999");              // the text form truncates
    EXPECT_EQ(r.GetDisplayText(kFieldValue, {kContext.now, 3}), "12.500");
    EXPECT_EQ(r.GetFieldText(24), "");
    EXPECT_EQ(r.GetFieldText(-1), "");
}

// The image is the value plus an offset per field: 27 for icons, 15 for lend states 1 to 3, 20 for
// ratings. Icon 98 still gets image 125 although its caption reports an error, whereas lend states
// 0 and 4 have no image, -1.
TEST(InvenarioRecord, IconCellsImagesHintsAndCaptions) {
    CInvenarioRecord r(kToday);
    struct {
        int field;
        int value;
        int image;
        const char* caption;
        const char* hint;
    } cases[] = {
        {kFieldIcon, 0, 27, "Icon: Invenario", ""},
        {kFieldIcon, 97, 124, "Icon: Folder", ""},
        {kFieldIcon, 98, 125, "Icon: *error*", ""},
        {kFieldLendState, 0, -1, "Lend: not lent", ""},
        {kFieldLendState, 1, 16, "Lend: reserved", "Lend: reserved"},
        {kFieldLendState, 3, 18, "Lend: late for return", "Lend: late for return"},
        {kFieldLendState, 4, -1, "*error*", ""},  // from a damaged file, until recomputed
        {kFieldRating, 3, 23, "Rating: 3 stars", ""},
    };
    // One record serves all rows, so setting a value must also replace what the previous one left:
    // lend state 4 follows 3 and has to clear its hint.
    for (const auto& c : cases) {
        r.SetIconValue(c.field, c.value);
        const SIconCell& cell = r.IconCell(c.field);
        EXPECT_EQ(cell.image, c.image) << c.field << "/" << c.value;
        EXPECT_EQ(cell.sortNumber, c.image);
        EXPECT_EQ(r.GetGroupCaption(c.field, kContext), c.caption);
        EXPECT_EQ(cell.Hint(), c.hint);
    }
}

// The order is that of the caption texts, giving states 3, 2, 0, 1. Sorting by number would put
// state 0 first.
TEST(InvenarioRecord, IconCellsSortByCaption) {
    CInvenarioRecord late(kToday), lent(kToday), free(kToday), reserved(kToday);
    late.SetIconValue(kFieldLendState, 3);
    lent.SetIconValue(kFieldLendState, 2);
    free.SetIconValue(kFieldLendState, 0);
    reserved.SetIconValue(kFieldLendState, 1);
    EXPECT_LT(CInvenarioRecord::CompareIconCells(late, lent, kFieldLendState, kContext), 0);
    EXPECT_LT(CInvenarioRecord::CompareIconCells(lent, free, kFieldLendState, kContext), 0);
    EXPECT_LT(CInvenarioRecord::CompareIconCells(free, reserved, kFieldLendState, kContext), 0);
}

// A value on a limit belongs to the band below it: 5000 is in "1000 - 5000" and 10 is in "-10",
// which starts at 0.
TEST(InvenarioRecord, ValueAndLengthBands) {
    struct {
        double value;
        const char* caption;
    } values[] = {{5000.01, "Value: 5000+"},  {5000, "Value: 1000 - 5000"},
                  {600, "Value: 500 - 1000"}, {100.5, "Value: 100 - 500"},
                  {51, "Value: 50 - 100"},    {10.01, "Value: 10 - 50"},
                  {10, "Value: -10"},         {0, "Value: -10"},
                  {-0.01, "Value: negative"}};
    CInvenarioRecord r(kToday);
    for (const auto& c : values) {
        r.SetNumber(kFieldValue, c.value);
        EXPECT_EQ(r.GetGroupCaption(kFieldValue, kContext), c.caption) << c.value;
    }
    // Likewise 1:30:00 and 2:00:00 stay in the lower band and the next minute moves up, while
    // 0:59:59 still counts as under 60 minutes.
    struct {
        int h, m, s;
        const char* caption;
    } lengths[] = {{2, 0, 0, "Time: 90+ to 120 minutes"},  {2, 1, 0, "Time: 120+ minutes"},
                   {1, 0, 59, "Time: 60+ to 90 minutes"},  {1, 30, 0, "Time: 60+ to 90 minutes"},
                   {1, 31, 0, "Time: 90+ to 120 minutes"}, {0, 59, 59, "Time: -60 minutes"}};
    for (const auto& c : lengths) {
        r.SetDateTime(kFieldLength, CDateTime(2026, 12, 13, c.h, c.m, c.s));
        EXPECT_EQ(r.GetGroupCaption(kFieldLength, kContext), c.caption) << c.h << ":" << c.m;
    }
    r.SetDateTime(kFieldLength, CDateTime::Invalid());
    EXPECT_EQ(r.GetGroupCaption(kFieldLength, kContext), "none");
}

// Ages go by calendar periods, not by days elapsed: 2025/12/31 is "Last year" though less than a
// month before 2026/12/01. The narrowest period wins, and dates after today show themselves, even
// within the current month.
TEST(InvenarioRecord, DateAges) {
    struct {
        CDateTime date;
        const char* caption;
    } cases[] = {
        {CDateTime(2025, 12, 31), "Date: Last year"},
        {CDateTime(2024, 6, 1), "Date: Older"},
        {CDateTime(2026, 11, 30), "Date: This year"},
        {CDateTime(2026, 12, 1), "Date: This month"},
        {CDateTime(2026, 12, 13), "Date: Today"},
        {CDateTime(2026, 12, 14), "2026/12/14"},
        {CDateTime(2027, 1, 5), "2027/01/05"},  // a later year keeps its date, whatever its month
        {CDateTime::Invalid(), "none"},
    };
    CInvenarioRecord r(kToday);
    for (const auto& c : cases) {
        r.SetDateTime(kFieldReturnOn, c.date);
        EXPECT_EQ(r.GetGroupCaption(kFieldReturnOn, kContext), c.caption) << c.date.DateText();
    }
}

// The style follows the current state on each call: only states 1 to 3 have a colour, and an
// unknown state 4 drops the one that state 3 had.
TEST(InvenarioRecord, RowColourFollowsTheLendState) {
    CAppSettings settings;
    CInvenarioRecord r(kToday);
    EXPECT_FALSE(r.RowStyle(settings).coloured);
    r.SetIconValue(kFieldLendState, 1);
    EXPECT_EQ(r.RowStyle(settings).colour, settings.colorElmtReserv);
    r.SetIconValue(kFieldLendState, 2);
    EXPECT_EQ(r.RowStyle(settings).colour, settings.colorElmtLend);
    EXPECT_FALSE(r.RowStyle(settings).bold);
    r.SetIconValue(kFieldLendState, 3);
    EXPECT_EQ(r.RowStyle(settings).colour, settings.colorElmtLate);
    EXPECT_TRUE(r.RowStyle(settings).bold);
    r.SetIconValue(kFieldLendState, 4);
    EXPECT_FALSE(r.RowStyle(settings).coloured);
}
