// Undo and redo: each operation taken back leaves the document as it was before, done again as
// it was after; the modified flag follows the saved step; a step stores what changed.
#include <gtest/gtest.h>

#include <functional>

#include "ScriptedUi.h"
#include "TestSupport.h"
#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "filters/CsvUpdate.h"
#include "filters/FilterRegistry.h"
#include "filters/TextFilter.h"
#include "grid/ReportGrid.h"
#include "editing/ItemEditSession.h"
#include "editing/Maintenance.h"
#include "grid/ItemClipboard.h"
#include "lending/Lending.h"

namespace {

const CDateTime kToday(2026, 12, 14);
const std::vector<std::string> kIcons = {"None", "Video", "Audio"};

// Starts every test with five items, Alien to Emma, at positions 0 to 4 with references R-1 to
// R-5. The tests address items by these positions.
struct UndoFixture : ::testing::Test {
    UndoFixture() {
        // The lending log goes to this test's own folder, so a test can compare the file's whole
        // content.
        settings.EventLogFile = folder.File("lend.log");
        settings.ImportShowSummary = 0;
        int n = 0;
        for (const char* title : {"Alien", "Brazil", "Casablanca", "Dune", "Emma"}) {
            CInvenarioRecord record(kToday);
            record.SetText(kFieldTitle, title);
            record.SetText(kFieldReference, "R-" + std::to_string(++n));
            // n was already raised by the line above: Alien (1) is Drama, Brazil (2) is Comedy.
            record.SetText(kFieldType, n % 2 ? "Drama" : "Comedy");
            grid.AddItemRecord(record, kToday);
        }
        doc.AddToList(kListType, "Drama");
        grid.Populate();
        doc.SetModifiedFlag(false);  // as loaded
    }
    // The whole document as text: every field of every item in order, and its other state.
    std::string Dump() const {
        // Items are written in document order, so an undo that restores a deleted item at the
        // wrong place shows up as a difference. State left out of this text, such as the selection
        // or the modified flag, is not covered by comparing two dumps.
        std::string text;
        for (const auto& item : doc.Items()) {
            for (int field = 0; field < kFieldCount; ++field) text += item->GetFieldText(field) + "|";
            text += "\n";
        }
        const SDocumentState state = doc.State();
        text += doc.WindowTitle() + "|" + state.properties.title + "|" + state.properties.owner + "|" +
                std::to_string(state.properties.referenceCounter) + "|";
        for (const auto& header : state.headers) text += header + ",";
        for (const auto& list : state.lists)
            for (const auto& entry : list) text += entry + ";";
        return text;
    }
    void SelectItems(std::initializer_list<int> items) {
        // Cleared first, so the selection holds exactly the items given and nothing from an
        // earlier step.
        grid.ClearSelection();
        for (int item : items) grid.Select({false, 0, item});
    }
    SLendContext Lending() { return {settings, kToday, pending}; }

    // The order of these members matters: doc is built from settings and grid from doc, and they
    // are destroyed in reverse.
    CTempFolder folder;
    CAppSettings settings;
    CInvenarioDoc doc{settings, "EUR", "Owner"};
    CReportGrid grid{doc, {CDateTime(2026, 12, 14, 12, 0, 0), 2}};
    CScriptedUi ui;
    std::string pending;
};

}  // namespace

TEST_F(UndoFixture, EveryOperationIsUndoneAndRedoneWhole) {
    struct SCase {
        // The name serves three times: as the step's name, as the expected UndoName() and in
        // failure messages.
        const char* name;
        std::function<void()> run;
    };
    // The bodies capture by reference and look items up when they run, not when the table is
    // built. They open no undo scope themselves, since the loop below wraps each one.
    const SCase cases[] = {
        {"import", [&] {
             CImportRun run(grid, kToday);
             ImportTextBytes("Video;0;Gigi;Musical;\r\nVideo;0;Heat;Crime;\r\n", run, STextFilterOptions{}, kIcons);
             run.Finish(ui, false);
         }},
        {"delete", [&] {
             // Two items that are not neighbours, so undo has to put each back at its own
             // position.
             SelectItems({1, 3});
             grid.DeleteSelection(ui, false);
         }},
        {"lend", [&] {
             SelectItems({0, 2});
             LendSelection(grid, "Ann", ui, Lending());
         }},
        {"rating", [&] {
             SelectItems({4});
             grid.SetRating(5);
         }},
        {"quantity", [&] {
             SelectItems({0, 1});
             grid.StepQuantity(2);
         }},
        {"item edited in its dialog", [&] {
             CItemEditSession session(grid, CItemEditSession::EMode::Edit, doc.Items()[2].get(), Lending(), ".");
             session.Form().title = "Casablanca (restored)";
             session.Form().borrower = "Ann";
             session.Form().lendPressed = true;
             // A failed ASSERT leaves only this lambda; the loop goes on to its own checks.
             ASSERT_TRUE(session.Accept(ui));
         }},
        {"a new item from its dialog", [&] {
             CItemEditSession session(grid, CItemEditSession::EMode::New, nullptr, Lending(), ".");
             session.Form().title = "Zelig";
             ASSERT_TRUE(session.Accept(ui));
         }},
        {"several items edited at once", [&] {
             SelectItems({0, 1, 4});
             // Both records start alike, so the brand is the one field in which they differ.
             CInvenarioRecord untouched(kToday), edited(kToday);
             edited.SetText(kFieldBrand, "Criterion");
             grid.ApplyMultipleProperties(edited, untouched);
             doc.SetModifiedFlag();
         }},
        {"cut and paste", [&] {
             SelectItems({0});
             // The copy has to be taken before the deletion, which removes the selected items it
             // reads.
             const std::string copied = CopyItems(grid);
             grid.DeleteSelection(ui, false);
             PasteItems(grid, copied, kToday);
             doc.SetModifiedFlag();
         }},
        {"reassess and references", [&] {
             doc.SetReferencePattern("N-000");
             SelectItems({0, 2});
             ReassessValues(grid, "12.5", false, false, ui);
             RecalculateReferences(grid);
         }},
        {"borrower renamed", [&] {
             SelectItems({3});
             LendSelection(grid, "Ann", ui, Lending());
             RenameBorrowersInItems(doc, {{"ann", "Anne"}}, "Borrowers");
             doc.SetModifiedFlag();
         }},
        {"properties and headers", [&] {
             doc.Properties().title = "Films";
             doc.ShowTitleProperty();  // as the properties sheet does
             doc.SetHeader(kFieldCustom1, "Shelf");
             doc.SetModifiedFlag();
         }},
        {"lists", [&] {
             // No item changes here; only the lists at the end of Dump() show the difference.
             doc.AddToList(kListType, "Western");
             doc.SetModifiedFlag();
         }},
        {"type clean-up", [&] {
             doc.AddToList(kListType, "Unused");
             TypeCleanUp(doc, ui);
             // No item has the type "Unused", so the clean-up could leave the lists as they began.
             // This further entry makes sure the step has a lasting effect, which the loop
             // demands.
             doc.AddToList(kListType, "Kept apart");
         }},
        {"csv update", [&] {
             // R-1 belongs to Alien and R-9 to no item, so one step holds both a changed field and
             // an added item.
             SUpdatePreview preview = PrepareCsvUpdate(doc, "Video;0;Alien, the cut;;;;;0;;0;00:00:00;2026/12/14;0;R-1;\r\nVideo;0;New;;;;;0;;0;00:00:00;2026/12/14;0;R-9;\r\n",
                                                       EUpdateKey::Reference, STextFilterOptions{.headers = false}, kIcons, kToday);
             ApplyCsvUpdate(grid, preview, kToday);
         }},
        {"delete then add", [&] {
             // The number of items is five before and after, yet undo must take Fargo out and put
             // Alien back in first place.
             SelectItems({0});
             grid.DeleteSelection(ui, false);
             CInvenarioRecord record(kToday);
             record.SetText(kFieldTitle, "Fargo");
             grid.AddItemRecord(record, kToday);
             doc.SetModifiedFlag();
         }},
    };
    for (const SCase& c : cases) {  // each case ends undone: the next starts from the same document
        const std::string before = Dump();
        {
            // The inner block closes the step before the history is asked about it.
            CUndoScope step(doc, c.name);
            c.run();
        }
        const std::string after = Dump();
        // Guards against a case that does nothing, for which the undo comparison below would pass
        // without proving anything.
        ASSERT_NE(before, after) << c.name;
        EXPECT_TRUE(doc.IsModified()) << c.name;
        ASSERT_TRUE(doc.History().CanUndo()) << c.name;
        EXPECT_EQ(doc.History().UndoName(), c.name);
        ASSERT_TRUE(grid.UndoStep()) << c.name;
        EXPECT_EQ(Dump(), before) << c.name;
        EXPECT_FALSE(doc.IsModified()) << c.name << ": back to the saved step";
        ASSERT_TRUE(grid.RedoStep()) << c.name;
        EXPECT_EQ(Dump(), after) << c.name;
        EXPECT_TRUE(doc.IsModified()) << c.name;
        // A second undo shows that redo left the step fit to be taken back again.
        ASSERT_TRUE(grid.UndoStep());
        EXPECT_EQ(Dump(), before) << c.name << ": undone again";
        // Makes this place the saved one, from which the next case's check of the modified flag is
        // measured.
        doc.SetModifiedFlag(false);
    }
}

// A title taken back shows what showed before it: the file's name, or a new document's own name.
TEST_F(UndoFixture, ATitleTakenBackShowsTheNameShownBefore) {
    const auto retitle = [this] {
        CUndoScope step(doc, "Document Properties");
        doc.Properties().title = "Films";
        doc.ShowTitleProperty();  // as the properties sheet does
        doc.SetModifiedFlag();
    };
    // The same edit is undone twice with different results: a document without a path falls back
    // to this name, one with a path to the last part of it.
    doc.SetUntitledTitle("Invenario1");
    retitle();
    EXPECT_EQ(doc.WindowTitle(), "Films");
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.WindowTitle(), "Invenario1");
    doc.SetPathName("/home/me/films.invx");
    retitle();
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.WindowTitle(), "films.invx");
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(doc.WindowTitle(), "Films");
}

// The blocks share one history and build on each other, so the expected sizes depend on their
// order.
TEST_F(UndoFixture, TheHistoryKeepsItsPlacesOrForgetsThem) {
    {
        CUndoScope step(doc, "Rating");
        SelectItems({0});
        grid.SetRating(3);
    }
    {
        CUndoScope step(doc, "Lend 'Brazil'");
        SelectItems({1});
        LendSelection(grid, "Bob", ui, Lending());
    }
    EXPECT_EQ(doc.History().UndoName(), "Lend 'Brazil'");
    ASSERT_TRUE(grid.UndoStep());
    EXPECT_EQ(doc.History().RedoName(), "Lend 'Brazil'");
    // A new step drops what was undone.
    {
        CUndoScope step(doc, "Quantity");
        SelectItems({2});
        grid.StepQuantity(1);
    }
    EXPECT_FALSE(doc.History().CanRedo());
    // Rating and Lend made two steps; Lend was undone and then displaced by Quantity, which leaves
    // two again.
    EXPECT_EQ(doc.History().Size(), 2u);
    // A step that changes nothing is no step; nested scopes are one step.
    {
        CUndoScope step(doc, "Nothing");
        CUndoScope inner(doc, "Inner");
    }
    EXPECT_EQ(doc.History().Size(), 2u);
    // Nor is one whose edits leave their items as they were (the same picture chosen again),
    // and what can be redone stays.
    ASSERT_TRUE(grid.UndoStep());
    {
        CUndoScope step(doc, "Add Picture");
        CInvenarioRecord& item = *doc.Items()[0];
        // Has to come before the edit, while the item still holds the value that undo would
        // restore.
        doc.WillChange(item);
        // Passing a separate string keeps SetText() from reading the field it is writing.
        item.SetText(kFieldPicture, std::string(item.Text(kFieldPicture)));
        doc.SetModifiedFlag();
    }
    EXPECT_TRUE(doc.History().CanRedo());
    EXPECT_EQ(doc.History().RedoName(), "Quantity");
    ASSERT_TRUE(grid.RedoStep());
    EXPECT_EQ(doc.History().Size(), 2u);
    // The oldest steps go beyond 200; the saved step among them cannot be reached again.
    doc.SetModifiedFlag(false);
    // With the two steps before them these make 207, so the oldest seven go: Rating, Quantity and
    // five of these. The saved place lay after the second step, so undoing the remaining 200 stops
    // five steps short of it.
    for (int i = 0; i < 205; ++i) {
        CUndoScope step(doc, "Rating");
        SelectItems({0});
        // The rating alternates because setting the same value again would change nothing and make
        // no step.
        grid.SetRating(i % 2 ? 4 : 2);
    }
    EXPECT_EQ(doc.History().Size(), 200u);
    while (grid.UndoStep()) {
    }
    EXPECT_TRUE(doc.IsModified());
    // A change the history did not record forgets it: its places could not be trusted. So does a
    // step that marked the document modified without noting what it changed.
    {
        CUndoScope step(doc, "Unnoted edit");
        // Unlike the picture step, no WillChange() comes first, so the history has no earlier
        // value to put back.
        doc.Items()[3]->SetText(kFieldTitle, "Changed behind the history's back");
        doc.SetModifiedFlag();
    }
    EXPECT_FALSE(doc.History().CanUndo());
    {
        // Gives the history a step to lose; otherwise the last two checks would pass on an empty
        // one.
        CUndoScope step(doc, "Rating");
        SelectItems({0});
        grid.SetRating(1);
    }
    ASSERT_TRUE(doc.History().CanUndo());
    // Removed outside any undo scope: the rated item is gone and every later item moves down one
    // place.
    doc.RemoveItems({0});
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.History().CanUndo());
    EXPECT_FALSE(grid.UndoStep());
}

TEST_F(UndoFixture, LendsTakenBackAreLoggedAsCancelledAndRedoneAsLent) {
    {
        CUndoScope step(doc, "Lend");
        SelectItems({1});
        LendSelection(grid, "Ann", ui, Lending());
    }
    // Nothing was logged before, so the whole file is this lend's entry. Later checks skip what is
    // already known by its length.
    const std::string lent = ReadBytes(settings.EventLogFile);
    const auto log = [&](bool undo) {
        // undo is captured by value because it is a parameter of the outer lambda, which has
        // returned by the time this one is called.
        return [&, undo](const CInvenarioRecord& was, const CInvenarioRecord& now) {
            LogLendUndoChange(doc, was, now, undo, Lending());
        };
    };
    ASSERT_TRUE(grid.UndoStep(log(true)));
    const std::string cancelled = ReadBytes(settings.EventLogFile).substr(lent.size());
    EXPECT_EQ(cancelled, "Cancelled: " + lent);  // the lend's own line, marked
    ASSERT_TRUE(grid.RedoStep(log(false)));
    // The file now holds the lend, its cancellation and the lend again; the fixed date makes the
    // repeated entry identical.
    EXPECT_EQ(ReadBytes(settings.EventLogFile).substr(lent.size() + cancelled.size()), lent);
    // A return taken back is cancelled in its turn; a rating changes no log line.
    {
        CUndoScope step(doc, "Return");
        SelectItems({1});
        ReturnSelection(grid, Lending());
    }
    const std::size_t before = ReadBytes(settings.EventLogFile).size();
    // Skips two lends and one cancellation, which leaves just what the return wrote.
    const std::string returned = ReadBytes(settings.EventLogFile).substr(lent.size() * 2 + cancelled.size());
    ASSERT_TRUE(grid.UndoStep(log(true)));
    EXPECT_EQ(ReadBytes(settings.EventLogFile).substr(before), "Cancelled: " + returned);
    {
        CUndoScope step(doc, "Rating");
        SelectItems({0});
        grid.SetRating(2);
    }
    const std::size_t quiet = ReadBytes(settings.EventLogFile).size();
    // The same callback is passed for the rating, so it is the logging itself that must stay
    // silent when no loan changed.
    ASSERT_TRUE(grid.UndoStep(log(true)));
    EXPECT_EQ(ReadBytes(settings.EventLogFile).size(), quiet);
}

TEST_F(UndoFixture, AnImportIsOneStepThatKeepsItsItemsRatherThanCopies) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "Video;0;Item " + std::to_string(i) + ";\r\n";
    {
        CUndoScope step(doc, "Import");
        CImportRun run(grid, kToday);
        ImportTextBytes(text, run, STextFilterOptions{.headers = false}, kIcons);
        run.Finish(ui, false);
    }
    ASSERT_EQ(doc.Items().size(), 100005u);
    EXPECT_EQ(doc.History().Size(), 1u);
    // Kept only to compare addresses, never to read through. The match after redo requires that
    // the undone step keeps the record itself.
    const CInvenarioRecord* last = doc.Items().back().get();
    ASSERT_TRUE(grid.UndoStep());
    EXPECT_EQ(doc.Items().size(), 5u);
    ASSERT_TRUE(grid.RedoStep());
    EXPECT_EQ(doc.Items().back().get(), last);  // the same records back, not copies
    // The grid's own count is checked as well, since redo has to bring the view up to date along
    // with the document.
    EXPECT_EQ(grid.ShownItemCount(), 100005);
}
