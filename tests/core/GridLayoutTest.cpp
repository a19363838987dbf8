/*
 * Checks how a grid layout becomes ReportControl XML and how that text is read back. Tests start
 * from SGridLayout::Initial(), change settings or feed hand-written XML, then look at the text or
 * the resulting fields. The round trips write a layout, read the text into a second initial layout
 * and write that again: equal texts show that nothing the writer puts out is lost, even settings
 * without an expectation of their own. ReadGridLayout changes the layout it is given, so the state
 * before the call decides what an unchanged field looks like.
 */
#include <gtest/gtest.h>

#include "catalog/GridLayout.h"
#include "grid/ReportGrid.h"

namespace {

// Finds an attribute value by plain text search. The element argument is just the start of a tag,
// so it can carry an attribute that picks one column: with its closing quote, ItemIndex="2" does
// not match index 20. The two marker strings tell a missing element from a missing attribute.
std::string Attribute(const std::string& text, const std::string& element, const std::string& name) {
    const std::size_t at = text.find("<" + element);
    if (at == std::string::npos)
        return "<no element>";
    // The attribute has to start before this '>', otherwise the value of a later element would be
    // returned.
    const std::size_t end = text.find('>', at);
    const std::size_t attribute = text.find(" " + name + "=\"", at);
    if (attribute == std::string::npos || attribute > end)
        return "<none>";
    // Skips the leading space, the name, the equals sign and the opening quote: 7 + 3 = 10
    // characters for Visible.
    const std::size_t value = attribute + name.size() + 3;
    return text.substr(value, text.find('"', value) - value);
}

}  // namespace

TEST(GridLayout, UntouchedLayoutOfANewDocument) {
    const std::string text = WriteGridLayout(SGridLayout::Initial());
    // One character past the newline keeps the \r\n in the comparison, so the line ending is
    // checked too.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "<ReportControl CompactMode=\"1\" Schema=\"37\" ShowGroupBox=\"1\" ShowIconView=\"0\">\r\n");
    EXPECT_NE(text.find("\t<Columns>\r\n\t\t<Column ItemIndex=\"0\" InternalName=\"Icon\" StaticWidth=\"18\" "
                        "AutoWidth=\"18\"/>\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("<Column ItemIndex=\"6\" InternalName=\"co-author\" Visible=\"0\" StaticWidth=\"80\" "
                        "AutoWidth=\"80\"/>"),
              std::string::npos);
    // Empty orders are left out altogether, not written with a Count of 0.
    EXPECT_EQ(text.find("GroupsOrder"), std::string::npos);
    EXPECT_EQ(text.find("SortOrder"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\t</Columns>\r\n\t<Header AutoColumnSizing=\"0\"/>\r\n</ReportControl>"));
}

TEST(GridLayout, SortDirectionAndGroupsOnTheIconColumn) {
    SGridLayout layout = SGridLayout::Initial();
    layout.sortOrder = {2};
    std::string text = WriteGridLayout(layout);
    EXPECT_EQ(Attribute(text, "Column ItemIndex=\"2\"", "SortIncreasing"), "<none>");
    layout.columns[2].sortIncreasing = false;
    // Column 0 is the special case: its index is not written, so InternalName0 alone identifies
    // the first group, while the second has both Column1 and a name. Reading must still give 0
    // back.
    layout.groupOrder = {0, 3};
    text = WriteGridLayout(layout);
    EXPECT_EQ(Attribute(text, "Column ItemIndex=\"2\"", "SortIncreasing"), "0");
    EXPECT_NE(
        text.find("<GroupsOrder Count=\"2\" InternalName0=\"Icon\" Column1=\"3\" InternalName1=\"Type\"/>"),
        std::string::npos);
    EXPECT_NE(text.find("<SortOrder Count=\"1\" Column0=\"2\" InternalName0=\"Title\"/>"), std::string::npos);

    SGridLayout back = SGridLayout::Initial();
    ReadGridLayout(back, text);
    EXPECT_EQ(back.groupOrder, (std::vector<int>{0, 3}));
    EXPECT_EQ(back.sortOrder, std::vector<int>{2});
    EXPECT_FALSE(back.columns[2].sortIncreasing);
    EXPECT_EQ(WriteGridLayout(back), text);
}

TEST(GridLayout, RoundTripsEveryColumnSetting) {
    SGridLayout layout = SGridLayout::Initial();
    // This changes columnOrder; columns stays indexed by field, so columns[5] below is still the
    // moved column.
    layout.MoveColumn(5, 0);
    layout.columns[5].visible = false;
    layout.columns[5].width = 33;
    layout.columns[5].autoWidth = 44;
    layout.columns[5].textAlign = SGridColumn::kRight;
    layout.columns[5].iconAlign = SGridColumn::kIconCenter;
    layout.columns[7].internalName = "Odd \\ name\twith\nbreaks\r";
    layout.showGroupBox = false;
    layout.autoColumnSizing = true;
    layout.showItemsInGroups = false;
    const std::string text = WriteGridLayout(layout);
    EXPECT_NE(text.find("InternalName=\"Odd \\\\ name\\twith\\nbreaks\\r\""), std::string::npos);
    EXPECT_EQ(Attribute(text, "Column ItemIndex=\"5\"", "Alignment"), "2097154");
    SGridLayout back = SGridLayout::Initial();
    // Written layouts are matched by name. With its initial name, column 7 of back would not match
    // the odd one, and its element would be skipped.
    back.columns[7].internalName = layout.columns[7].internalName;
    ReadGridLayout(back, text);
    EXPECT_EQ(back.columnOrder.front(), 5);
    EXPECT_FALSE(back.columns[5].visible);
    EXPECT_EQ(back.columns[5].width, 33);
    EXPECT_EQ(back.columns[5].textAlign, SGridColumn::kRight);
    EXPECT_EQ(back.columns[5].iconAlign, SGridColumn::kIconCenter);
    EXPECT_FALSE(back.showGroupBox);
    EXPECT_TRUE(back.autoColumnSizing);
    EXPECT_FALSE(back.showItemsInGroups);
    EXPECT_EQ(WriteGridLayout(back), text);
}

TEST(GridLayout, PartialLayoutsPutNamedColumnsFirst) {
    SGridLayout layout = SGridLayout::Initial();
    ReadGridLayout(
        layout,
        "<ReportControl CompactMode=\"1\" Schema=\"37\"><Columns>"
        "<Column ItemIndex=\"9\" InternalName=\"Year\" StaticWidth=\"61\"/>"  // matched by name: field 7
        "<Column ItemIndex=\"3\" InternalName=\"Nobody\"/>"                   // skipped
        "<Column ItemIndex=\"4\" InternalName=\"\" Visible=\"0\"/>"           // by index
        "</Columns></ReportControl>");
    // Columns found in the text come first, in text order: 7, 4, then 0, 1, 2, 3, 5 and so on.
    EXPECT_EQ(layout.columnOrder[0], 7);
    EXPECT_EQ(layout.columnOrder[1], 4);
    EXPECT_EQ(layout.columnOrder[2], 0);  // the others keep their order behind
    EXPECT_EQ(layout.columns[7].width, 61);
    EXPECT_FALSE(layout.columns[4].visible);
    EXPECT_TRUE(layout.autoColumnSizing);  // no Header: its defaults
}

// The column carries two conflicting identities, index 8 and the name Title, which belongs to
// column 2. Which column ends up hidden shows which identity the reader used.
TEST(GridLayout, OldSchemasMatchByIndexAndValuesMayBeChildElements) {
    SGridLayout layout = SGridLayout::Initial();
    ReadGridLayout(
        layout,
        "<ReportControl><CompactMode>0</CompactMode><Schema>20</Schema><ShowGroupBox>1</"
        "ShowGroupBox><Columns>"
        "<Column><ItemIndex>8</ItemIndex><InternalName>Title</InternalName><Visible>0</Visible></Column>"
        "</Columns></ReportControl>");
    EXPECT_EQ(layout.columnOrder[0], 8);  // schema 20: matched by index, not by name
    EXPECT_FALSE(layout.columns[8].visible);
    EXPECT_TRUE(layout.columns[2].visible);
    EXPECT_TRUE(layout.showGroupBox);
    // Without a Schema the layout counts as schema 32 and names match.
    SGridLayout named = SGridLayout::Initial();
    ReadGridLayout(named,
                   "<ReportControl CompactMode=\"1\"><Columns><Column ItemIndex=\"8\" InternalName=\"Title\" "
                   "Visible=\"0\"/></Columns></ReportControl>");
    EXPECT_FALSE(named.columns[2].visible);
}

// An unknown name is passed over, but index 99 without a name stops the reading. Initial() hides
// co-author, so columns[6] would turn visible if the element after the stop were read.
TEST(GridLayout, AnUnnamedUnknownColumnEndsTheReading) {
    SGridLayout layout = SGridLayout::Initial();
    ReadGridLayout(layout,
                   "<ReportControl CompactMode=\"1\" Schema=\"37\" ShowGroupBox=\"1\"><Columns>"
                   "<Column ItemIndex=\"5\" InternalName=\"Author\" Visible=\"0\"/>"
                   "<Column ItemIndex=\"99\" InternalName=\"\"/>"
                   "<Column ItemIndex=\"6\" InternalName=\"co-author\" Visible=\"1\"/>"
                   "<SortOrder Count=\"1\" InternalName0=\"Title\"/></Columns></ReportControl>");
    EXPECT_FALSE(layout.columns[5].visible);  // read before the stop
    EXPECT_FALSE(layout.columns[6].visible);  // after the stop: unchanged
    EXPECT_TRUE(layout.sortOrder.empty());
    // False although the text says 1: a stopped reading leaves this switch off.
    EXPECT_FALSE(layout.showGroupBox);
}

// Initial() has the group box on and automatic sizing off, so the expectations on these two hold
// only if the failed reading changed them. Column order and widths must survive it.
TEST(GridLayout, BadTextEmptiesTheOrdersAndResetsTheSwitches) {
    for (const char* bad : {"not xml", "<Other/>", "<ReportControl><Columns>", ""}) {
        SGridLayout layout = SGridLayout::Initial();
        layout.MoveColumn(3, 0);
        layout.sortOrder = {2};
        layout.columns[2].width = 99;
        ReadGridLayout(layout, bad);
        EXPECT_EQ(layout.columnOrder[0], 3) << bad;
        EXPECT_EQ(layout.columns[2].width, 99);
        EXPECT_TRUE(layout.sortOrder.empty());
        EXPECT_FALSE(layout.showGroupBox);
        EXPECT_TRUE(layout.autoColumnSizing);
    }
}

TEST(GridLayout, HugeCountsAndManyColumnsStayBounded) {
    std::string text = "<ReportControl CompactMode=\"1\" Schema=\"37\"><Columns>";
    // 500 elements over 24 indexes name each column at least 20 times; repeats must not add
    // entries to columnOrder.
    for (int i = 0; i < 500; ++i)
        text += "<Column ItemIndex=\"" + std::to_string(i % 24) + "\" StaticWidth=\"-5\"/>";
    // The result has to follow the one entry present, not the Count.
    text += "<GroupsOrder Count=\"2147483647\" InternalName0=\"Type\"/></Columns></ReportControl>";
    SGridLayout layout = SGridLayout::Initial();
    ReadGridLayout(layout, text);
    EXPECT_EQ(layout.groupOrder, std::vector<int>{3});
    EXPECT_EQ(layout.columns[0].width, 0);  // negative widths are clamped
    EXPECT_EQ(layout.columnOrder.size(), 24u);
}
