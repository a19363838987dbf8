/*
 * Exercises the report grid over a document of six films: sorting, grouping, filtering, finding,
 * selecting, deleting, editing, layout and clipboard. Records live in the document and the grid
 * keeps rows that refer to them by index, so tests change an order, filter or value, call
 * Populate, and then read the rows. A row's index counts records for item rows and groups for
 * group rows, so the same number can mean two different things. Questions to the user go to a
 * scripted UI that supplies prepared answers and records the messages.
 */
#include <gtest/gtest.h>

#include "ScriptedUi.h"
#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "grid/ItemClipboard.h"
#include "grid/ReportGrid.h"

#include <set>
#include "catalog/LendRules.h"

namespace {

// A fixed day keeps lend states and default dates independent of the clock.
const CDateTime kToday(2026, 12, 13);

// The films are chosen for their edge cases: "amelie" and "drama" are in lower case, "Horror" and
// "horror" differ only in case, two films are comedies, and Brazil has quantity 0. Tests address
// records by their position here, from Alien at 0 to Eraserhead at 5.
struct GridFixture : ::testing::Test {
    GridFixture() {
        // Title, Type, Year, Quantity
        Add("Alien", "Horror", 1979, 1);
        Add("Brazil", "Comedy", 1985, 0);
        Add("Casablanca", "drama", 1942, 2);
        Add("amelie", "Comedy", 2001, 1);
        Add("Dune", "Sci-fi", 2021, 1);
        Add("Eraserhead", "horror", 1977, 1);
        grid.Populate();
    }
    void Add(const char* title, const char* type, int year, int quantity) {
        CInvenarioRecord r(kToday);
        r.SetText(kFieldTitle, title);
        r.SetText(kFieldType, type);
        r.SetText(kFieldPicture, std::string(title) + ".jpg");
        r.SetNumber(kFieldYear, year);
        r.SetNumber(kFieldQuantity, quantity);
        grid.AddItemRecord(r, kToday);
    }
    // Turns rows into readable text, with group captions in brackets, so one comparison checks
    // both the order and the grouping. The rows must come from the current Populate, because their
    // indexes are looked up directly.
    std::vector<std::string> Titles(const std::vector<SGridRow>& rows) const {
        std::vector<std::string> titles;
        for (const SGridRow& row : rows)
            titles.push_back(
                row.group ? "[" + grid.Groups()[static_cast<std::size_t>(row.index)].caption + "]"
                          : std::string(doc.Items()[static_cast<std::size_t>(row.index)]->Text(kFieldTitle)));
        return titles;
    }
    // Gives the group's index in Groups(), not its position among the rows, and compares the
    // caption with case. Look it up again after Populate, which can renumber groups; -1 means
    // there is no such group.
    int GroupRow(const std::string& caption) const {
        for (std::size_t g = 0; g < grid.Groups().size(); ++g)
            if (grid.Groups()[g].caption == caption)
                return static_cast<int>(g);
        return -1;
    }

    // Members are built in this order, and it matters: the document takes the settings and the
    // grid takes the document, and both must exist before the constructor body adds records.
    CAppSettings settings;
    CInvenarioDoc doc{settings, "€", "tester"};
    CReportGrid grid{doc, {CDateTime(2026, 12, 13, 12, 0, 0), 2}};
    CScriptedUi ui;
};

using V = std::vector<std::string>;

}  // namespace

TEST(LendRules, LateIsTestedFirstAndNotOnTheDueDate) {
    // The results are 0 for not lent, 1 for reserved, 2 for lent and 3 for late. The arguments are
    // the lending date, the return date and today.
    const CDateTime today(2026, 12, 13);
    EXPECT_EQ(ComputeLendState(CDateTime(2026, 12, 1), CDateTime(2026, 12, 13), today),
              2);  // due today: lent
    EXPECT_EQ(ComputeLendState(CDateTime(2026, 12, 1), CDateTime(2026, 12, 12), today), 3);
    EXPECT_EQ(ComputeLendState(CDateTime(2026, 12, 20), CDateTime(2026, 12, 30), today), 1);
    EXPECT_EQ(ComputeLendState(CDateTime(2026, 12, 20), CDateTime(2026, 12, 10), today),
              3);  // late before reserved
    // Without a valid lending date there is no loan, even when a return date is set.
    EXPECT_EQ(ComputeLendState(CDateTime::Invalid(), CDateTime(2026, 12, 30), today), 0);
}

TEST_F(GridFixture, AddingAnItemComputesItsLendState) {
    CInvenarioRecord lent(kToday);
    lent.SetText(kFieldLendedTo, "Ann");
    lent.SetDateTime(kFieldLendedOn, CDateTime(2026, 11, 1));
    lent.SetDateTime(kFieldReturnOn, CDateTime(2026, 11, 10));
    // The state is worked out from the borrower and the dates when the record is added: a return
    // date of 10 November is past on 13 December, so it is late.
    EXPECT_EQ(grid.AddItemRecord(lent, kToday).IconCell(kFieldLendState).value, 3);
    CInvenarioRecord stale(kToday);
    stale.SetIconValue(kFieldLendState, 2);  // no borrower
    EXPECT_EQ(grid.AddItemRecord(stale, kToday).IconCell(kFieldLendState).value, 0);
}

TEST_F(GridFixture, SortsCaseInsensitivelyAndKeepsRecordOrderForTies) {
    EXPECT_EQ(Titles(grid.Rows()), (V{"Alien", "Brazil", "Casablanca", "amelie", "Dune", "Eraserhead"}));
    grid.SortBy(kFieldTitle, true);
    grid.Populate();
    EXPECT_EQ(Titles(grid.Rows()), (V{"Alien", "amelie", "Brazil", "Casablanca", "Dune", "Eraserhead"}));
    grid.SortBy(kFieldType, false);
    grid.Populate();
    // Descending order turns the types around but not the ties: Alien still precedes Eraserhead,
    // and Brazil precedes amelie, as in the document.
    EXPECT_EQ(Titles(grid.Rows()), (V{"Dune", "Alien", "Eraserhead", "Casablanca", "Brazil", "amelie"}));
    grid.SortBy(kFieldSummary, true);  // not sortable: nothing changes
    EXPECT_EQ(grid.SortOrder(), std::vector<int>{kFieldType});
}

TEST_F(GridFixture, GroupsNestAndCountTheirItems) {
    // Group fields sort ahead of the sort fields. Horror and horror tie on type, so the year
    // decides between them, and Eraserhead from 1977 brings its group before that of Alien from
    // 1979.
    grid.SetGroupOrder({kFieldType});
    grid.SetSortOrder({kFieldYear});
    grid.Populate();
    // Types sort without regard to case; each spelling is its own group.
    EXPECT_EQ(Titles(grid.Rows()), (V{"[Comedy]", "Brazil", "amelie", "[drama]", "Casablanca", "[horror]",
                                      "Eraserhead", "[Horror]", "Alien", "[Sci-fi]", "Dune"}));
    EXPECT_EQ(grid.Groups()[0].count, 2);
    // Positions count the group rows.
    const std::vector<SViewRow> view = grid.ViewRows();
    // The rows begin [Comedy], Brazil, amelie, so amelie is at position 3. Five groups and six
    // items make 11 positions in all.
    EXPECT_EQ(view[2].position, 3);
    EXPECT_EQ(view.back().position, 11);
}

TEST_F(GridFixture, FilterNeedsEveryWordInSomeVisibleColumn) {
    // Spaces and tabs separate the words, and the outer ones are ignored. Each word may match in a
    // different column: "horror" in the type and "19" inside the year 1979.
    grid.SetFilterText("  HORROR\t19");
    grid.Populate();
    EXPECT_EQ(Titles(grid.Rows()), (V{"Alien", "Eraserhead"}));
    EXPECT_EQ(grid.ShownItemCount(), 2);
    grid.SetFilterText("1985");  // a number column
    grid.Populate();
    EXPECT_EQ(Titles(grid.Rows()), V{"Brazil"});
    doc.Items()[0]->SetDateTime(kFieldDate, CDateTime::Invalid());
    grid.SetFilterText("invalid");  // an invalid date shows as "Invalid DateTime"
    grid.Populate();
    EXPECT_EQ(Titles(grid.Rows()), V{"Alien"});
    grid.SetFilterText("alien.jpg");  // Picture is a hidden column
    grid.Populate();
    EXPECT_EQ(grid.ShownItemCount(), 0);
    // Showing the column is enough to make its text count for the filter, once the grid is
    // populated again.
    grid.Column(kFieldPicture).visible = true;
    grid.Populate();
    EXPECT_EQ(grid.ShownItemCount(), 1);
    grid.SetFilterText("");
    grid.SetGroupOrder({kFieldType});
    grid.SetFilterText("comedy");
    grid.Populate();
    // Groups without a matching item get no row at all.
    EXPECT_EQ(Titles(grid.Rows()), (V{"[Comedy]", "Brazil", "amelie"}));
}

TEST_F(GridFixture, CollapsedGroupsHideTheirRowsAndStayCollapsed) {
    grid.SetGroupOrder({kFieldType});
    grid.Populate();
    grid.SetExpanded(GroupRow("Comedy"), false);
    // ShownRows leaves out what lies inside collapsed groups, while Rows keeps it, so collapsing
    // needs no Populate.
    EXPECT_EQ(Titles(grid.ShownRows()).front(), "[Comedy]");
    EXPECT_EQ(Titles(grid.ShownRows())[1], "[drama]");
    grid.SetSortOrder({kFieldTitle});
    grid.Populate();
    // Populate builds the groups anew, yet the collapsed state must carry over to the group of the
    // same type.
    EXPECT_FALSE(grid.Groups()[static_cast<std::size_t>(GroupRow("Comedy"))].expanded);
    grid.SetAllExpanded(false);
    EXPECT_EQ(grid.ShownRows().size(), grid.Groups().size());
    grid.SetAllExpanded(true);
    EXPECT_EQ(grid.ShownRows().size(), grid.Rows().size());
}

TEST_F(GridFixture, FindSelectsShownRowsOnlyAndIgnoresPictures) {
    // Find returns the number of matching items. The second argument tells whether matches join
    // the selection or replace it.
    EXPECT_EQ(grid.Find("CASA", false), 1);
    EXPECT_EQ(grid.SelectedItems(), std::vector<int>{2});
    EXPECT_EQ(grid.Find("brazil", true), 1);  // added to the selection
    EXPECT_EQ(grid.SelectedItems(), (std::vector<int>{2, 1}));
    EXPECT_EQ(grid.Find(".jpg", false), 0);  // the Picture field is not searched
    // A search without matches still replaces the selection, leaving it empty.
    EXPECT_TRUE(grid.Selection().empty());
    grid.SetGroupOrder({kFieldType});
    grid.Populate();
    grid.SetExpanded(GroupRow("Sci-fi"), false);
    EXPECT_EQ(grid.Find("dune", false), 1);  // found, but inside a collapsed group
    EXPECT_TRUE(grid.Selection().empty());
    // The last match is remembered as a record even when its row is hidden and cannot be selected.
    EXPECT_EQ(grid.LastFound(), doc.Items()[4].get());
}

TEST_F(GridFixture, DeletingAGroupAsksOnceAndSelectsTheFollowingSibling) {
    settings.ConfirmDeletion = 1;
    grid.SetGroupOrder({kFieldType});
    grid.Populate();
    // Selecting a group row stands for its items: deleting [Comedy] removes Brazil and amelie,
    // hence the result 2 and the four records left.
    grid.Select({true, 0, GroupRow("Comedy")});
    ui.answers = {CUiPort::EAnswer::Yes};
    EXPECT_EQ(grid.DeleteSelection(ui, true), 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, 177);
    EXPECT_EQ(doc.Items().size(), 4u);
    EXPECT_TRUE(doc.IsModified());
    // The group's next sibling is a group row, which has no record: nothing is selected.
    EXPECT_TRUE(grid.Selection().empty());
}

TEST_F(GridFixture, DeletingTheLastRowOfAGroupSelectsNothing) {
    grid.SetGroupOrder({kFieldType});
    grid.Populate();
    // The row is looked up by title because grouping changes its position; amelie is the second
    // and last item in [Comedy].
    for (const SGridRow& row : grid.Rows())
        if (!row.group && doc.Items()[static_cast<std::size_t>(row.index)]->Text(kFieldTitle) == "amelie")
            grid.Select(row);
    EXPECT_EQ(grid.DeleteSelection(ui, false), 1);
    EXPECT_TRUE(ui.messages.empty());  // Cut and unconfirmed deletes never ask
    // The selection does not jump to the next group when the deleted row has no following sibling.
    EXPECT_TRUE(grid.Selection().empty());
}

TEST_F(GridFixture, DeletingAnItemSelectsTheNextOneAndNoStops) {
    grid.Select({false, 0, 1});                    // Brazil
    // No answer was prepared, and the scripted UI then replies No, so nothing is deleted.
    EXPECT_EQ(grid.DeleteSelection(ui, true), 0);  // answered No
    EXPECT_EQ(ui.messages[0].id, 179);
    EXPECT_NE(ui.messages[0].text.find("\"Brazil\""), std::string::npos);
    ui.answers = {CUiPort::EAnswer::Yes};
    EXPECT_EQ(grid.DeleteSelection(ui, true), 1);
    ASSERT_EQ(grid.SelectedItems().size(), 1u);
    // Casablanca moves from index 2 to 1 when Brazil goes, so the test checks the title, not the
    // number.
    EXPECT_EQ(doc.Items()[static_cast<std::size_t>(grid.SelectedItems()[0])]->Text(kFieldTitle),
              "Casablanca");
    // Select adds to the selection: Casablanca is still selected, so there are now two rows, which
    // brings a different question.
    grid.Select({false, 0, 0});
    ui.answers = {};
    EXPECT_EQ(grid.DeleteSelection(ui, true), 0);  // several rows: asks 178 first
    EXPECT_EQ(ui.messages.back().id, 178);
}

TEST_F(GridFixture, QuantityNeverGoesBelowZeroAndRatingSkipsGroupRows) {
    grid.Select({false, 0, 1});  // quantity 0
    grid.Select({false, 0, 2});  // quantity 2
    // Each record is limited on its own: Brazil stays at 0 while Casablanca goes from 2 to 1.
    grid.StepQuantity(-1);
    EXPECT_EQ(doc.Items()[1]->Number(kFieldQuantity), 0);
    EXPECT_EQ(doc.Items()[2]->Number(kFieldQuantity), 1);
    grid.SetGroupOrder({kFieldType});
    grid.Populate();
    grid.Select({true, 0, 0});
    grid.SetRating(3);
    EXPECT_EQ(doc.Items()[1]->IconCell(kFieldRating).value, 3);
    // The selected group row has index 0, which is also Alien's record number. Treating one as the
    // other would rate Alien by mistake.
    EXPECT_EQ(doc.Items()[0]->IconCell(kFieldRating).value, 0);
}

TEST_F(GridFixture, MultiplePropertiesChangeOnlyEditedFieldsAndNeverTheTitle) {
    // Serves as the baseline: a field counts as edited when it differs between the two records, so
    // both start from the same day to keep their default dates equal.
    const CInvenarioRecord untouched(kToday);
    CInvenarioRecord edited(kToday);
    edited.SetText(kFieldTitle, "Everything");
    edited.SetText(kFieldBrand, "Criterion");
    edited.SetNumber(kFieldQuantity, 7);
    edited.SetIconValue(kFieldLendState, 2);
    edited.SetDateTime(kFieldLendedOn, CDateTime(2026, 12, 20));  // in the future: reserved
    edited.SetDateTime(kFieldReturnOn, CDateTime(2026, 12, 30));
    grid.Select({false, 0, 0});
    grid.Select({true, 0, 0});  // group rows are skipped
    grid.Select({false, 0, 3});
    edited.SetText(kFieldLendedTo, "Ann");
    // The result counts the changed items, here Alien and amelie.
    EXPECT_EQ(grid.ApplyMultipleProperties(edited, untouched), 2);
    EXPECT_EQ(doc.Items()[0]->Text(kFieldTitle), "Alien");
    EXPECT_EQ(doc.Items()[0]->Text(kFieldBrand), "Criterion");
    EXPECT_EQ(doc.Items()[3]->Number(kFieldQuantity), 7);
    // The lend fields change only through a lend (ApplyMultipleLend).
    EXPECT_EQ(doc.Items()[3]->IconCell(kFieldLendState).value, 0);
    EXPECT_EQ(doc.Items()[3]->Text(kFieldLendedTo), "");
    EXPECT_EQ(doc.Items()[3]->Text(kFieldType), "Comedy");  // not edited
    EXPECT_EQ(doc.Items()[1]->Text(kFieldBrand), "");       // not selected
}

TEST_F(GridFixture, LoadedLayoutIsAppliedAndStored) {
    doc.layoutText =
        "<ReportControl CompactMode=\"1\" Schema=\"37\"><Columns><Column ItemIndex=\"2\" "
        "InternalName=\"Title\" SortIncreasing=\"0\"/><SortOrder Count=\"1\" Column0=\"2\" "
        "InternalName0=\"Title\"/></Columns></ReportControl>";
    // Reads the layout text, sorts and builds the rows without a separate Populate, then focuses
    // the first row. SortIncreasing is 0, so titles run backwards and Eraserhead leads.
    grid.AttachLoadedDocument();
    EXPECT_EQ(Titles(grid.Rows()).front(), "Eraserhead");
    ASSERT_NE(grid.FocusedRow(), nullptr);
    EXPECT_EQ(grid.FocusedRow()->index, grid.Rows().front().index);
    grid.StoreLayoutInDocument();
    EXPECT_NE(doc.layoutText.find("<SortOrder Count=\"1\" Column0=\"2\" InternalName0=\"Title\"/>"),
              std::string::npos);
    grid.SetPrintHeaderFooter("", "page &p");
    EXPECT_EQ(doc.printFooter, "page &p");
    // An empty header leaves the document with the default from the settings, while the footer is
    // taken as given.
    EXPECT_EQ(doc.printHeader, settings.DefaultPrintHeader);
}

TEST_F(GridFixture, BestFitTakesTheWidestText) {
    // Casablanca and Eraserhead both have ten letters, so the earlier record wins.
    EXPECT_EQ(grid.WidestText(kFieldTitle), "Casablanca");  // the first of the longest
    // The caller passes the measured width. It is stored in both places, so that turning automatic
    // sizing off later gives back this width and not an older one.
    grid.BestFit(kFieldTitle, 77);
    EXPECT_EQ(grid.Column(kFieldTitle).width, 77);
    EXPECT_EQ(grid.Column(kFieldTitle).autoWidth, 77);
}

TEST_F(GridFixture, CopyTakesSelectedItemsAndPasteMakesTitlesUnique) {
    grid.SetGroupOrder({kFieldType});
    grid.Populate();
    grid.SetSelection({{false, 1, 3}, {true, 0, 0}, {false, 1, 0}});  // a group row is skipped
    const std::string text = CopyItems(grid);
    ASSERT_NE(text.find("Title=\"Alien\""), std::string::npos);
    EXPECT_LT(text.find("Title=\"amelie\""), text.find("Title=\"Alien\""));  // selection order

    // Cleared here so that the check further down proves that pasting sets it.
    doc.SetModifiedFlag(false);
    settings.AutoCalcReference = 0;
    EXPECT_EQ(PasteItems(grid, text, kToday), 2);
    // Text around the items and unknown elements are passed over: one inline item and the two
    // copied ones make 3. With the six originals and the first paste of 2, the document ends with
    // 11.
    EXPECT_EQ(PasteItems(grid, "junk <item Title=\"Alien\"/> <other/>\n" + text, kToday), 3);
    std::vector<std::string> titles;
    for (const auto& item : doc.Items()) titles.emplace_back(item->Text(kFieldTitle));
    EXPECT_EQ(std::set<std::string>(titles.begin(), titles.end()).size(), titles.size());  // all distinct
    EXPECT_EQ(doc.Items().size(), 11u);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(grid.ShownItemCount(), 11);  // repopulated
    EXPECT_EQ(PasteItems(grid, "no items here", kToday), 0);
}

TEST_F(GridFixture, PastedItemsTakeTheNextReferenceWhenAsked) {
    settings.AutoCalcReference = 1;
    doc.SetReferencePattern("REF-0000");
    PasteItems(grid, "<item Title=\"New\" Reference=\"old\"/>", kToday);
    // The pasted reference "old" is replaced by one made from the pattern. Just the prefix is
    // checked, so the number may change.
    EXPECT_EQ(doc.Items().back()->Text(kFieldReference).substr(0, 4), "REF-");
}

TEST_F(GridFixture, SelectionKeepsItsOrderAndLooksUpQuickly) {
    // Selected from last to first, so that the result shows the order of selecting and not the
    // order of the rows.
    for (int i = 5; i >= 0; --i) grid.Select({false, 0, i});
    grid.Select({false, 0, 2});  // once only
    grid.Select({true, 0, 0});   // no such group: nothing
    grid.Select({false, 0, 99});
    grid.Deselect({false, 0, 4});
    EXPECT_EQ(grid.SelectedItems(), (std::vector<int>{5, 3, 2, 1, 0}));
    EXPECT_FALSE(grid.IsSelected({false, 0, 4}));
    EXPECT_FALSE(grid.IsSelected({true, 0, 2}));  // a group row with the same number is another row
    grid.ClearSelection();
    EXPECT_TRUE(grid.Selection().empty());
}

TEST_F(GridFixture, ChangedValuesSortAgainAtTheNextPopulate) {
    grid.SortBy(kFieldQuantity, true);
    grid.Populate();
    const int first = grid.Rows().front().index;
    ASSERT_EQ(doc.Items()[static_cast<std::size_t>(first)]->Number(kFieldQuantity), 0);  // Brazil
    grid.SetSelection({{false, 0, first}});
    // Brazil goes from 0 to 5, the highest quantity, so populating again must move it from the
    // first row to the last.
    grid.StepQuantity(5);
    grid.Populate();
    EXPECT_NE(grid.Rows().front().index, first);
    EXPECT_EQ(grid.Rows().back().index, first);

    grid.SortBy(kFieldRating, false);
    grid.Populate();
    grid.SetSelection({{false, 0, 4}});
    grid.SetRating(5);
    grid.Populate();
    // Dune is the one rated film, so descending order puts it first.
    EXPECT_EQ(grid.Rows().front().index, 4);
}

TEST_F(GridFixture, HeaderClicksSortByOneColumnAndShiftClicksAddColumns) {
    grid.ClickSort(kFieldType, false);
    EXPECT_EQ(grid.SortOrder(), std::vector<int>{kFieldType});
    grid.ClickSort(kFieldType, false);  // again: the direction turns
    EXPECT_FALSE(grid.Column(kFieldType).sortIncreasing);
    grid.ClickSort(kFieldYear, true);
    EXPECT_EQ(grid.SortOrder(), (std::vector<int>{kFieldType, kFieldYear}));
    EXPECT_TRUE(grid.Column(kFieldYear).sortIncreasing);
    grid.ClickSort(kFieldYear, true);  // in the order already: only its direction turns
    EXPECT_EQ(grid.SortOrder(), (std::vector<int>{kFieldType, kFieldYear}));
    EXPECT_FALSE(grid.Column(kFieldYear).sortIncreasing);
    grid.ClickSort(kFieldSummary, true);  // not sortable
    EXPECT_EQ(grid.SortOrder().size(), 2u);
    grid.Populate();
    // Both directions are descending, so the year now settles the ties: Alien (1979) before
    // Eraserhead (1977), and amelie (2001) before Brazil (1985).
    EXPECT_EQ(Titles(grid.Rows()), (V{"Dune", "Alien", "Eraserhead", "Casablanca", "amelie", "Brazil"}));
    grid.ClickSort(kFieldTitle, false);  // a plain click starts again
    EXPECT_EQ(grid.SortOrder(), std::vector<int>{kFieldTitle});
}

TEST_F(GridFixture, TurningAutomaticSizingOffGivesTheWidthsBack) {
    // autoWidth holds the width to return to, while width is what the column has now. Sizing may
    // change the second but must leave the first alone.
    grid.Column(kFieldTitle).width = grid.Column(kFieldTitle).autoWidth = 240;
    grid.SetAutoColumnSizing(true);
    grid.Column(kFieldTitle).width = 31;  // what sizing squeezed it to
    grid.Column(kFieldIcon).width = 18;
    grid.SetAutoColumnSizing(false);
    EXPECT_FALSE(grid.Layout().autoColumnSizing);
    EXPECT_EQ(grid.Column(kFieldTitle).width, 240);
    EXPECT_EQ(grid.Column(kFieldIcon).width, 18);  // a fixed column kept its own width
}

TEST_F(GridFixture, PastedAndDroppedCopiesArriveUnlent) {
    CInvenarioRecord lent(kToday);
    lent.SetText(kFieldTitle, "Lent");
    lent.SetText(kFieldLendedTo, "Ann");
    lent.SetDateTime(kFieldLendedOn, CDateTime(2026, 12, 1));
    lent.SetDateTime(kFieldReturnOn, CDateTime(2026, 12, 5));
    std::string text;
    // The copied text carries the borrower and dates, so dropping a loan is decided when pasting,
    // not when copying.
    AppendItemXml(text, lent);
    ASSERT_EQ(PasteItems(grid, text, kToday, EPastedLoans::Keep), 1);  // a cut item moves with its loan
    EXPECT_EQ(doc.Items().back()->Text(kFieldLendedTo), "Ann");
    // Without the last argument the loan is dropped, because the original item is still the one
    // that is lent.
    ASSERT_EQ(PasteItems(grid, text, kToday), 1);
    const CInvenarioRecord& copy = *doc.Items().back();
    // The dates are compared with those of a new record, so the test does not depend on how an
    // unset date is displayed.
    const CInvenarioRecord blank(kToday);
    EXPECT_EQ(copy.Text(kFieldLendedTo), "");
    EXPECT_EQ(copy.GetFieldText(kFieldLendedOn), blank.GetFieldText(kFieldLendedOn));
    EXPECT_EQ(copy.GetFieldText(kFieldReturnOn), blank.GetFieldText(kFieldReturnOn));
    EXPECT_EQ(copy.IconCell(kFieldLendState).value, 0);
}
