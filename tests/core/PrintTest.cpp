#include <gtest/gtest.h>

#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "print/PrintFormat.h"

TEST(PrintFormat, JobFormatsTakeTheOwnerAndTheBannerOnce) {
    CAppSettings settings;
    settings.DefaultPrintHeader = "&u&b&w&b&d &t";
    settings.DefaultPrintFooter = "&b&bPage &p / &P";
    CInvenarioDoc doc{settings, "€", "Ann"};
    doc.printHeader.clear();  // a document without its own: the settings' formats
    doc.printFooter.clear();
    SPrintJobFormats formats = PrepareJobFormats(doc, settings, "Invenario 7.1 ");
    EXPECT_EQ(formats.header, "Ann&b&w&b&d &t");
    EXPECT_EQ(formats.footer, "Invenario 7.1 &b&bPage &p / &P");
    // The document's own formats; a footer holding the banner gets no second one; no owner.
    doc.printHeader = "&u";
    doc.printFooter = "Invenario 7.1 &p";
    doc.Properties().owner.clear();
    formats = PrepareJobFormats(doc, settings, "Invenario 7.1 ");
    EXPECT_EQ(formats.header, "");
    EXPECT_EQ(formats.footer, "Invenario 7.1 &p");
    EXPECT_EQ(doc.printHeader, "&u");  // the stored format keeps its variable
    // An owner holding "&" prints as written; "&&u" is an ampersand and a "u".
    doc.Properties().owner = "R&D";
    doc.printHeader = "&u &&u";
    const SPrintPageValues values{CDateTime(2026, 12, 14), "T", 1, 1};
    EXPECT_EQ(ExpandPrintFormat(PrepareJobFormats(doc, settings, "").header, values),
              (std::vector<SPrintLine>{{"R&D &u", "", ""}}));
}

TEST(PrintFormat, VariablesSectionsAndLines) {
    const SPrintPageValues values{CDateTime(2026, 12, 14, 15, 7, 0), "Films", 2, 9};
    struct SCase {
        const char* format;
        std::vector<SPrintLine> lines;
    } const cases[] = {
        {"", {}},
        {"Page &p / &P", {{"Page 2 / 9", "", ""}}},
        {"&u&b&w&b&d &T", {{"&u", "Films", "2026/12/14 15:07"}}},  // &u is the job's, done before
        {"&b&bRight", {{"", "", "Right"}}},
        {"a&bb&bc&bd", {{"a", "b", "cd"}}},  // a third &b stays in the right section
        {"Fish &&& Chips &x", {{"Fish && Chips &x", "", ""}}},
        {"one\\ntwo&btwo centre", {{"one", "", ""}, {"two", "two centre", ""}}},
        {"&t", {{"03:07 PM", "", ""}}},
        {"&D", {{"Monday, 14 December 2026", "", ""}}},
        {"trailing &", {{"trailing &", "", ""}}},
    };
    for (const SCase& c : cases) EXPECT_EQ(ExpandPrintFormat(c.format, values), c.lines) << c.format;
}

TEST(PrintFormat, PagesKeepGroupRowsWithTheirRows) {
    // Ten rows of 10 on pages of 35: three rows a page.
    const std::vector<int> ten(10, 10);
    std::vector<bool> groups(10, false);
    std::vector<int> depths(10, 0);
    EXPECT_EQ(PaginateRows(ten, depths, groups, 35),
              (std::vector<SPageRows>{{0, 3}, {3, 3}, {6, 3}, {9, 1}}));
    // A group row (and a nested one) at the foot of a page moves on with its first item.
    groups[1] = groups[2] = true;
    depths = {0, 0, 1, 2, 2, 2, 2, 2, 2, 2};
    EXPECT_EQ(PaginateRows(ten, depths, groups, 35).front(), (SPageRows{0, 1}));
    EXPECT_EQ(PaginateRows(ten, depths, groups, 35)[1], (SPageRows{1, 3}));
    // Collapsed groups (group rows one after another, none heading the next) fill their pages.
    const std::vector<bool> collapsed(100, true);
    EXPECT_EQ(PaginateRows(std::vector<int>(100, 10), std::vector<int>(100, 0), collapsed, 350).size(), 3u);
    // A row taller than the page gets one of its own; no rows still print one page.
    EXPECT_EQ(PaginateRows({50, 10}, {0, 0}, {false, false}, 35), (std::vector<SPageRows>{{0, 1}, {1, 1}}));
    EXPECT_EQ(PaginateRows({}, {}, {}, 35), (std::vector<SPageRows>{{0, 0}}));
}

// Columns wider than the page continue on following pages, each band after the first led by
// the title column; nothing is squeezed, nothing printed twice, nothing left out.
TEST(PrintFormat, ColumnsContinueOnFollowingPagesLedByTheTitle) {
    using Bands = std::vector<std::vector<std::size_t>>;
    struct SCase {
        std::vector<int> widths;
        int page;
        std::optional<std::size_t> title;
        Bands bands;
    };
    const SCase cases[] = {
        {{100, 300}, 800, 0, {{0, 1}}},                                  // fits: one band
        {{50, 200, 300, 300, 100}, 600, 1, {{0, 1, 2}, {1, 3, 4}}},      // the title leads the second band
        {{50, 200, 300, 300, 450}, 600, 1, {{0, 1, 2}, {1, 3}, {4}}},    // no room for the title beside 450
        {{300, 300, 300, 100}, 600, 3, {{0, 1}, {3, 2}}},                // a title further right leads at once
        {{900, 100}, 600, 0, {{0}, {1}}},                                // the title alone is wider than the page
        {{100, 700, 100}, 600, std::nullopt, {{0}, {1}, {2}}},           // no title column
        {{}, 600, std::nullopt, {{}}},
    };
    for (const SCase& c : cases) EXPECT_EQ(PlanColumnBands(c.widths, c.page, c.title), c.bands);
}

TEST(PrintFormat, PageRanges) {
    struct SCase {
        const char* text;
        std::optional<SPageRange> range;
    };
    const SCase cases[] = {{"2-5", SPageRange{2, 5}}, {"3", SPageRange{3, 3}}, {"4-", SPageRange{4, 0}},
                           {"0-2", std::nullopt},     {"5-2", std::nullopt},   {"-3", std::nullopt},
                           {"a-b", std::nullopt},     {"", std::nullopt},      {"1-2-3", std::nullopt}};
    for (const SCase& c : cases) {
        const std::optional<SPageRange> range = ParsePageRange(c.text);
        ASSERT_EQ(range.has_value(), c.range.has_value()) << c.text;
        if (range) {
            EXPECT_EQ(range->from, c.range->from) << c.text;
            EXPECT_EQ(range->to, c.range->to) << c.text;
        }
    }
    EXPECT_TRUE((SPageRange{2, 0}.Contains(99)));
    EXPECT_FALSE((SPageRange{2, 3}.Contains(4)));
}
