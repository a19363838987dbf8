/*
 * Drives item editing, lending, input prompts, document properties, maintenance commands and
 * picker geometry through their plain interfaces, with a scripted UI that records the messages
 * shown and supplies the answers. A session or editor loads a form, the test changes the form as a
 * user would, and Accept, or Validate and Apply, checks it and writes it back. The results are
 * then read from the items, the document, the recorded messages and the event log on disk. A
 * refused form stays usable, so several tests correct it and go on with the same session. Steps
 * inside a test build on each other: the later lending cases need the loan made by the first.
 */
#include <gtest/gtest.h>

#include "ScriptedUi.h"
#include "TestSupport.h"
#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "editing/DocumentPropertiesEditor.h"
#include "base/InputRequest.h"
#include "editing/ItemEditSession.h"
#include "editing/Maintenance.h"
#include "editing/PickerGeometry.h"
#include "grid/ReportGrid.h"
#include "lending/Lending.h"

namespace {

// The due dates in the lending tests are worked out from this weekday, so another date here
// changes the expected log lines.
const CDateTime kToday(2026, 12, 16);  // a Wednesday

// Googletest builds a new fixture for each test, so no items, selection, messages or log lines
// carry over. The members are declared in the order they depend on each other: the document is
// built with the settings, and the grid with the document.
struct EditingFixture : ::testing::Test {
    EditingFixture() {
        settings.EventLogFile = folder.File("log.txt");
        // In the expected lines &t becomes the title, &p the borrower, &d1 the lend date and &d2
        // the due date, as in "lend Alien Tom 2026/12/16 2026/12/28".
        settings.EventLogReturn = "return &t &p &d1 &d2";
        settings.EventLogNewLend = "lend &t &p &d1 &d2";
        // The order matters: tests use the last number of a grid selection and the index of Item()
        // for the same record, so {false, 0, 2} and Item(2) both mean Casablanca.
        for (const char* title : {"Alien", "Brazil", "Casablanca"}) {
            CInvenarioRecord record(kToday);
            record.SetText(kFieldTitle, title);
            grid.AddItemRecord(record, kToday);
        }
        grid.Populate();
    }
    // There is no range check: i must be below the number of items, so Item(3) is valid only once
    // a test has added a fourth.
    CInvenarioRecord& Item(int i) { return *doc.Items()[static_cast<std::size_t>(i)]; }
    SLendContext Context() { return {settings, kToday, pending}; }
    std::string Log() { return ReadBytes(settings.EventLogFile); }

    CTempFolder folder;
    CAppSettings settings;
    CInvenarioDoc doc{settings, "€", "Owner"};
    CReportGrid grid{doc, {CDateTime(2026, 12, 16, 12, 0, 0), 2}};
    CScriptedUi ui;
    std::string pending;
};

}  // namespace

// Only some fields are copied: type, second format, icon and year come over from Brazil, while the
// author stays empty and the date is today.
TEST_F(EditingFixture, ANewItemCopiesTheLastSelectedItemAndJoinsTheGridWithItsReference) {
    Item(1).SetText(kFieldType, "Comedy");
    Item(1).SetText(kFieldBrand, "Universal");
    Item(1).SetText(kFieldFormat2, "DTS");
    Item(1).SetText(kFieldCustom1, "shelf 3");
    Item(1).SetIconValue(kFieldIcon, 21);
    Item(1).SetNumber(kFieldYear, 1985);
    Item(1).SetText(kFieldAuthor, "Gilliam");
    // Row 1 stands last in the list but is neither the first nor the last row of the grid, so
    // choosing by position instead of by selection order would fail here.
    grid.SetSelection({{false, 0, 0}, {false, 0, 2}, {false, 0, 1}});  // the last selected row counts
    settings.CopyPropsNewItem = 1;
    settings.AutoCalcReference = 1;
    doc.SetReferencePattern("REF_XXXX");
    // A new item has no record yet, hence the null pointer; Accept creates the record and adds it.
    // The last argument is the decimal mark used for amounts.
    CItemEditSession session(grid, CItemEditSession::EMode::New, nullptr, Context(), ",");
    EXPECT_EQ(session.Caption(), "Add a new Media / Item");
    SItemForm& form = session.Form();
    EXPECT_EQ(form.type, "Comedy");
    EXPECT_EQ(form.format2, "DTS");
    EXPECT_EQ(form.icon, 21);
    EXPECT_EQ(form.year, 1985);
    EXPECT_EQ(form.author, "");  // not copied
    EXPECT_EQ(form.date.DateText(), "2026/12/16");

    // The refusal leaves the session and its form as they are, so the same form is completed below
    // and accepted.
    EXPECT_FALSE(session.Accept(ui));  // no title
    EXPECT_EQ(ui.messages.back().text, "Please fill-in the TITLE field before continuing.");
    // The outer spaces go when the form is accepted: the item's title is "Dune".
    form.title = "  Dune  ";
    form.valueText = "1,5";  // the locale's monetary separator
    EXPECT_TRUE(session.Accept(ui));
    ASSERT_EQ(doc.Items().size(), 4u);
    EXPECT_EQ(Item(3).Text(kFieldTitle), "Dune");
    EXPECT_DOUBLE_EQ(Item(3).Number(kFieldValue), 1.5);
    // The four X take the document's reference counter, still 0 here, padded to four digits.
    EXPECT_EQ(Item(3).Text(kFieldReference), "REF_0000");
    EXPECT_TRUE(doc.IsModified());
    // Two items now carry the type, but the document's list holds it once.
    EXPECT_EQ(doc.List(kListType), std::vector<std::string>{"Comedy"});
}

TEST_F(EditingFixture, TheFourLendingCasesOfThePageWriteTheirLines) {
    // Lend an item that was not lent, without touching the dates: lent today, due by the rules
    // (ten days, a Saturday moving to Monday), not today.
    {
        // Each step opens its own session, so its form is loaded from what the step before wrote
        // to the item.
        CItemEditSession session(grid, CItemEditSession::EMode::Edit, &Item(0), Context(), ".");
        session.ToggleLend();
        session.Form().borrower = "Tom";
        EXPECT_TRUE(session.Accept(ui));
        EXPECT_EQ(session.LendAction(), CItemEditSession::ELendAction::NewLend);
    }
    // The state is 2 for an item that is out, 1 for one reserved for a later day and 0 for one
    // that is not lent, as the steps below show.
    EXPECT_EQ(Item(0).IconCell(kFieldLendState).value, 2);
    // Ten days after the 16th is Saturday the 26th, which moves to Monday the 28th.
    EXPECT_EQ(Log(), "lend Alien Tom 2026/12/16 2026/12/28\r\n");
    // A future lend date reserves; the due date follows the lend date when it loses the focus.
    {
        CItemEditSession session(grid, CItemEditSession::EMode::Edit, &Item(1), Context(), ".");
        session.ToggleLend();
        session.Form().borrower = "Ann";
        session.Form().lendDate = CDateTime(2026, 12, 17);
        // Setting the form's field does not move the due date by itself; this call does, as when
        // the user leaves the field. Ten days after the 17th is Sunday the 27th, which also moves
        // to Monday the 28th.
        session.LendDateLeft();
        EXPECT_EQ(session.Form().dueDate.DateText(), "2026/12/28");
        EXPECT_TRUE(session.Accept(ui));
    }
    EXPECT_EQ(Item(1).IconCell(kFieldLendState).value, 1);
    // Changing only the due date: one new-lend line, no return line.
    const std::size_t before = Log().size();
    {
        CItemEditSession session(grid, CItemEditSession::EMode::Edit, &Item(0), Context(), ".");
        // The 20th is a Sunday and is kept as entered: the move to Monday applies to the date the
        // rules work out, not to one the user sets.
        session.Form().dueDate = CDateTime(2026, 12, 20);
        EXPECT_TRUE(session.Accept(ui));
    }
    EXPECT_EQ(Log().substr(before), "lend Alien Tom 2026/12/16 2026/12/20\r\n");
    // Another borrower: the old one's return, then the new lend.
    {
        CItemEditSession session(grid, CItemEditSession::EMode::Edit, &Item(0), Context(), ".");
        session.Form().borrower = "Bob";
        EXPECT_TRUE(session.Accept(ui));
    }
    // The return carries the old borrower and the new lend the new one, both with the unchanged
    // dates. Searching for the two lines as one string also checks that the return comes first and
    // nothing stands between them.
    EXPECT_NE(Log().find("return Alien Tom 2026/12/16 2026/12/20\r\nlend Alien Bob 2026/12/16 2026/12/20\r\n"),
              std::string::npos);
    // Releasing the button: one return line; the dates stay.
    {
        CItemEditSession session(grid, CItemEditSession::EMode::Edit, &Item(0), Context(), ".");
        // On an item that is already lent the same toggle ends the loan.
        session.ToggleLend();
        EXPECT_TRUE(session.Accept(ui));
        EXPECT_EQ(session.LendAction(), CItemEditSession::ELendAction::Return);
    }
    // A return clears the borrower and the state but leaves the return date on the item.
    EXPECT_TRUE(Item(0).Text(kFieldLendedTo).empty());
    EXPECT_EQ(Item(0).IconCell(kFieldLendState).value, 0);
    EXPECT_EQ(Item(0).DateTime(kFieldReturnOn).DateText(), "2026/12/20");
}

TEST_F(EditingFixture, AmountsOutOfRangeAreRefusedAndUntouchedValuesKept) {
    // The form shows amounts with two decimals, so saving an untouched form must not read its text
    // back: that would turn 12.345 into 12.35.
    Item(0).SetNumber(kFieldValue, 12.345);  // shown as "12.35"
    {
        CItemEditSession session(grid, CItemEditSession::EMode::Edit, &Item(0), Context(), ".");
        EXPECT_EQ(session.Form().valueText, "12.35");
        EXPECT_TRUE(session.Accept(ui));
    }
    EXPECT_DOUBLE_EQ(Item(0).Number(kFieldValue), 12.345);
    // Out of range, or no number at all (never taken as 0): refused with the field's name.
    const std::pair<const char*, int> refused[] = {
        {"99999999999999999999", 60006}, {"-10000000000000000", 60006}, {"abc", 60051},
        {"12,50.3", 60051},              {"1e999", 60051},              {"nan", 60051},
        {"", 60051},                     {"1 000", 60051},              {"1,234", 60051}};
    for (const auto& [typed, message] : refused) {
        // A new session for each text makes sure the refusal is caused by that text and not by one
        // left in the form.
        CItemEditSession session(grid, CItemEditSession::EMode::Edit, &Item(0), Context(), ".");
        session.Form().valueText = typed;
        EXPECT_FALSE(session.Accept(ui)) << typed;
        EXPECT_EQ(ui.messages.back().id, message) << typed;
        EXPECT_NE(ui.messages.back().text.find(typed), std::string::npos);
    }
    EXPECT_NE(ui.messages.back().text.find(doc.Headers()[kFieldValue]), std::string::npos);
    EXPECT_DOUBLE_EQ(Item(0).Number(kFieldValue), 12.345);

    // Either decimal mark is read, whatever the user's (shown with theirs).
    for (const char* typed : {"1,5", "1.5", " 1.50 "}) {
        CItemEditSession session(grid, CItemEditSession::EMode::Edit, &Item(1), Context(), ",");
        EXPECT_EQ(session.Form().valueText.find('.'), std::string::npos);
        session.Form().valueText = typed;
        EXPECT_TRUE(session.Accept(ui)) << typed;
        EXPECT_DOUBLE_EQ(Item(1).Number(kFieldValue), 1.5) << typed;
    }

    // Reassessing into an overflow, or by no number, changes no item at all.
    Item(1).SetNumber(kFieldValue, 20);
    // The first two factors are valid numbers whose products are too large, the other two are no
    // numbers. The values set above must survive all four, so the check has to come before any
    // item is written.
    for (const char* factor : {"1000000000000000000000000000000000000000", "100000000000000", "abc", "1,5,0"}) {
        EXPECT_FALSE(ReassessValues(grid, factor, true, true, ui)) << factor;
        // The expected message follows from the factor's first two characters: "10" starts the two
        // huge numbers, while "abc" and "1,5,0" fall to 60051.
        EXPECT_EQ(ui.messages.back().id, factor[0] == '1' && factor[1] == '0' ? 60006 : 60051) << factor;
    }
    EXPECT_DOUBLE_EQ(Item(0).Number(kFieldValue), 12.345);
    EXPECT_DOUBLE_EQ(Item(1).Number(kFieldValue), 20);
    // 20 times 1.5 gives 30, with the comma read as decimal mark.
    EXPECT_TRUE(ReassessValues(grid, "1,5", true, true, ui));
    EXPECT_DOUBLE_EQ(Item(1).Number(kFieldValue), 30);
}

// One refusal is reported at a time: the order of the dates is checked first, and the next message
// appears only when that is right.
TEST_F(EditingFixture, ValidationKeepsThePageOpenInOrder) {
    CItemEditSession session(grid, CItemEditSession::EMode::Edit, &Item(0), Context(), ".");
    session.ToggleLend();
    // The toggle set the due date to 28 December 2026, so 5 January lies after it and gives
    // message 330.
    session.Form().lendDate = CDateTime(2027, 1, 5);  // after the due date the toggle set
    EXPECT_FALSE(session.Accept(ui));
    EXPECT_EQ(ui.messages.back().id, 330);
    // The dates are now in order, but the form still has no borrower.
    session.Form().dueDate = CDateTime(2027, 1, 10);
    EXPECT_FALSE(session.Accept(ui));
    EXPECT_EQ(ui.messages.back().id, 335);
    // A title-only edit of an item lent to a borrower at the limit still asks.
    LendItem(doc, Item(1), "Tom", Context());
    // The limit is lowered only after the loan, so that Tom, with this one item, is exactly at it
    // when the edit starts.
    doc.Properties().lendMaxItems = 1;
    CItemEditSession edit(grid, CItemEditSession::EMode::Edit, &Item(1), Context(), ".");
    edit.Form().title = "Brazil (director's cut)";
    // No answer has been scripted, so the question counts as declined and the edit is not
    // accepted. With a Yes the same session goes through.
    EXPECT_FALSE(edit.Accept(ui));  // No
    EXPECT_EQ(ui.messages.back().id, 334);
    ui.answers = {CUiPort::EAnswer::Yes};
    EXPECT_TRUE(edit.Accept(ui));
}

TEST_F(EditingFixture, MultipleModeShowsAFixedTitleAndLeavesTheGridAlone) {
    // This record belongs to no document: the session writes the form into it, and the three items
    // of the grid stay as they were.
    CInvenarioRecord blank(kToday);
    CItemEditSession session(grid, CItemEditSession::EMode::Multiple, &blank, Context(), ".");
    EXPECT_EQ(session.Form().title, "Field can't be changed on multiple items properties edit");
    session.Form().rating = 4;
    EXPECT_TRUE(session.Accept(ui));
    EXPECT_EQ(blank.IconCell(kFieldRating).value, 4);
    EXPECT_EQ(doc.Items().size(), 3u);
    // The fixture's own additions do not mark the document as modified, so this shows that Accept
    // did not either.
    EXPECT_FALSE(doc.IsModified());
}

TEST(InputRequest, ModesAndTheirRules) {
    // Sets the mode and leaves the rest at its defaults, which is why the prompt below names the
    // borrower 'Unknow'.
    auto request = [](int mode) {
        SInputRequest r;
        r.mode = mode;
        return r;
    };
    CScriptedUi ui;
    const SInputRequest email = request(SInputRequest::EmailAddress);
    EXPECT_EQ(InputTexts(email).prompt, "Please enter an email address for borrower 'Unknow':");
    EXPECT_FALSE(AcceptInputText(email, "", ui));
    EXPECT_TRUE(ui.messages.empty());  // an empty text stays without a word
    // The text has a point but no '@'.
    EXPECT_FALSE(AcceptInputText(email, "tom.example", ui));
    EXPECT_EQ(ui.messages.back().id, 457);
    EXPECT_TRUE(AcceptInputText(email, ".tom@", ui));  // both characters, in any order
    EXPECT_EQ(InputTexts(request(SInputRequest::Find)).check2, "Open found items for edit");
    EXPECT_TRUE(InputTexts(request(SInputRequest::ReassessValues)).operations);
    // A request without a chosen mode is one for an Internet link.
    EXPECT_EQ(InputTexts(SInputRequest()).caption, "Add an Internet link");
    // A query shows its options only when it has some (a new borrower's name has none).
    SInputRequest query = request(SInputRequest::Query);
    EXPECT_FALSE(InputTexts(query).options);
    query.options = {"Title", "Actor"};
    EXPECT_TRUE(InputTexts(query).options);
}

TEST_F(EditingFixture, DocumentPropertiesMarkChangesAndNewDocumentsTakeTheirType) {
    doc.Properties().lendMaxItems = 3;
    doc.Properties().title = "Films";
    {
        // The second argument tells a new document (true) from an existing one (false). An
        // existing one opens with the custom type.
        CDocumentPropertiesEditor editor(doc, false);
        EXPECT_EQ(editor.Form().type, SDocumentForm::kCustomType);
        EXPECT_TRUE(editor.Validate(ui));
        // Apply returns whether anything differed, and an unchanged form must not mark the
        // document as modified.
        EXPECT_FALSE(editor.Apply());  // nothing changed
        EXPECT_FALSE(doc.IsModified());
    }
    {
        CDocumentPropertiesEditor editor(doc, false);
        editor.Form().lendDelay = 11;
        editor.Form().lendMaxItems = 2;
        // The folder is stored with a closing slash, even if it is typed without one.
        editor.Form().picturesFolder = "/home/me/pics";
        EXPECT_TRUE(editor.Validate(ui));
        editor.Apply();
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.Properties().picturesFolder, "/home/me/pics/");
    }
    CInvenarioDoc video(settings, "€", "Lea");
    CDocumentPropertiesEditor editor(video, true);
    EXPECT_EQ(editor.Caption(), "New Invenario Document");
    EXPECT_EQ(editor.Form().title, "Lea's Invenario");
    editor.Form().owner = "Max";
    // As with the lend date, the dependent field follows when the owner field is left: the
    // proposed title changes from "Lea's Invenario" to "Max's Invenario".
    editor.OwnerLeft();
    EXPECT_EQ(editor.Form().title, "Max's Invenario");
    editor.ChooseType(4);  // Book library
    // The form's headers start at field 2, so field n is found at index n - 2.
    const std::string bookReference = editor.Form().headers[kFieldReference - 2];
    editor.ChooseType(SDocumentForm::kCustomType);  // Customize keeps the book headers
    EXPECT_EQ(editor.Form().headers[kFieldReference - 2], bookReference);
    editor.ChooseType(1);  // Video library
    // A header of spaces alone counts as empty.
    editor.Form().headers[0] = " ";
    EXPECT_FALSE(editor.Validate(ui));
    EXPECT_EQ(ui.messages.back().id, 182);
    // Choosing the type again refills the headers. Without this the blank header would be reported
    // again and the currency check never reached.
    editor.ChooseType(1);
    editor.Form().currency = "";
    EXPECT_FALSE(editor.Validate(ui));
    EXPECT_EQ(ui.messages.back().id, 60059);
    EXPECT_EQ(ui.messages.back().text, "Please fill in the currency before continuing: it cannot be empty.");
    // Besides the message, the editor remembers which field was empty.
    EXPECT_EQ(editor.EmptyField(), CDocumentPropertiesEditor::EField::Currency);
    editor.Form().currency = "€";
    EXPECT_TRUE(editor.Validate(ui));
    EXPECT_TRUE(editor.Apply());
    // Applying a new document fills its lists and headers from the type chosen last, here the
    // video library, and not from the book library chosen before.
    EXPECT_EQ(video.List(kListType).size(), 22u);
    EXPECT_EQ(video.List(kListFormat1).size(), 5u);
    EXPECT_EQ(video.List(kListFormat2).size(), 11u);
    EXPECT_EQ(video.Headers()[kFieldFormat1], "Image");
    EXPECT_EQ(video.WindowTitle(), "Max's Invenario");
}

TEST_F(EditingFixture, MaintenanceReassessesRecalculatesAndCleansTypes) {
    Item(0).SetNumber(kFieldValue, 10);
    Item(1).SetNumber(kFieldValue, 20);
    grid.SetSelection({{false, 0, 0}});
    // The third argument chooses between multiplying (true) and adding (false), the fourth between
    // all items (true) and the selected ones (false). Here only row 0 is multiplied; the next call
    // adds -5 to every item, which takes the second from 20 to 15.
    ReassessValues(grid, "1,1", true, false, ui);
    // Compared as float because 1.1 has no exact binary form, so the product need not be exactly
    // 11 as a double.
    EXPECT_FLOAT_EQ(static_cast<float>(Item(0).Number(kFieldValue)), 11.0f);
    EXPECT_DOUBLE_EQ(Item(1).Number(kFieldValue), 20);
    ReassessValues(grid, "-5", false, true, ui);
    EXPECT_FLOAT_EQ(static_cast<float>(Item(1).Number(kFieldValue)), 15.0f);
    EXPECT_TRUE(doc.IsModified());

    doc.SetReferencePattern("REF_XXXX");
    doc.Properties().referenceCounter = 15;
    // Numbers are given in selection order, not row order. The counter is written in hexadecimal:
    // row 2 takes 15 as 000F, row 0 takes 16 as 0010, and 17 is left for the next item. Item 1 is
    // not selected.
    grid.SetSelection({{false, 0, 2}, {false, 0, 0}});
    RecalculateReferences(grid);
    EXPECT_EQ(Item(2).Text(kFieldReference), "REF_000F");
    EXPECT_EQ(Item(0).Text(kFieldReference), "REF_0010");
    EXPECT_EQ(doc.Properties().referenceCounter, 17);

    doc.AddToList(kListType, "Drama");
    doc.AddToList(kListType, "Horror");
    doc.AddToList(kListType, "Épée");
    doc.AddToList(kListType, "épée");  // the same type in other letters: not a second entry
    Item(0).SetText(kFieldType, "drama");
    Item(1).SetText(kFieldType, "ÉPÉE");  // in use, whatever the letters' case
    // Only Horror is used by no item. The two kept types keep the spelling of the list, not that
    // of the items.
    EXPECT_EQ(TypeCleanUp(doc, ui), 1);
    EXPECT_EQ(doc.List(kListType), (std::vector<std::string>{"Drama", "Épée"}));
    EXPECT_EQ(ui.messages.back().text,
              "Operation complete.\n\n1 unused types have been removed from the document default type list.");
    // Titles made unique know "Élan" and "élan" are one title.
    Item(2).SetText(kFieldTitle, "Élan");
    // Casablanca has just become "Élan", so "élan" is taken and gets the suffix 2.
    EXPECT_EQ(doc.MakeUniqueValue(kFieldTitle, "élan"), "élan 2");
}

TEST(PickerGeometry, IconGridAndStars) {
    using namespace PickerGeometry;
    EXPECT_EQ(IconSize(20), 16);
    EXPECT_EQ(Columns(0), 3);
    // Seven icons in three columns need two full rows and a third for the last icon.
    EXPECT_EQ(Rows(7, 3), 3);
    EXPECT_EQ(Rows(0, 4), 4);
    // Each column takes the icon and a gap of 10, after a first margin of 10: 10 + 3 * 42 = 136.
    EXPECT_EQ(Popup(7, 3, 32).width, 10 + 3 * 42);
    // Index 4 in three columns is column 1 of row 1, one step of 16 + 10 from the margin both
    // ways.
    EXPECT_EQ(Cell(4, 3, 16).x, 10 + 26);
    EXPECT_EQ(Cell(4, 3, 16).y, 10 + 26);
    // Cell 6 starts at x 10, y 62, so the point (13, 65) lies inside it. The point (5, 5) below is
    // in the margin and belongs to no cell.
    EXPECT_EQ(CellAt(Cell(6, 3, 16).x + 3, Cell(6, 3, 16).y + 3, 7, 3, 16), 6);
    EXPECT_EQ(CellAt(5, 5, 7, 3, 16), -1);
    // The arguments are the current index, the steps across and down, the number of icons and the
    // columns. A move that would leave the row or the icons returns the index unchanged.
    EXPECT_EQ(Move(2, 1, 0, 7, 3), 2);   // right at the row's end stays
    EXPECT_EQ(Move(3, 0, 1, 7, 3), 6);
    EXPECT_EQ(Move(4, 0, 1, 7, 3), 4);   // no cell below
    EXPECT_EQ(Move(3, -1, 0, 7, 3), 3);  // left at the row's start stays
    // Position 40 still belongs to the second star and 41 to the third; positions beyond the last
    // star give the maximum.
    EXPECT_EQ(StarHoverValue(40, 5), 2);
    EXPECT_EQ(StarHoverValue(41, 5), 3);
    EXPECT_EQ(StarHoverValue(500, 5), 5);
}
