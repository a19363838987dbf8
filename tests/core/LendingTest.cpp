/*
 * Exercises lending and the borrowers list against real files in a temporary folder, with a
 * scripted user interface standing in for dialogs. The lending tests share a fixture: a five-item
 * document, a grid to select in, log settings, and a text that gathers late returns until a notice
 * takes them. A lend or return changes the item first-hand and appends to the log, so tests check
 * both. The borrowers tests go through load, edit and save, then through the page that edits or
 * chooses persons. Dates are passed in rather than read from the clock, which keeps the expected
 * text fixed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "ScriptedUi.h"
#include "TestSupport.h"
#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "grid/ReportGrid.h"
#include "lending/BorrowersPage.h"
#include "lending/Lending.h"

namespace {

// The day of the week matters: ten days after this Wednesday is Saturday 26 December, which
// triggers the week-end rule.
const CDateTime kWednesday(2026, 12, 16);

// Members are built in the order they are declared, so settings must stay before doc, and doc
// before grid, as each is handed to the next. The folder comes first and is therefore destroyed
// last, after the objects that use paths in it.
struct LendingFixture : ::testing::Test {
    LendingFixture() {
        settings.EventLogFile = folder.File("lend_eventlog.txt");
        // The log tests compare whole lines with these templates filled in, down to the blank at
        // the end of the new-lend one. &d1 becomes the lend date, &d2 the scheduled return and &dy
        // the day the item came back.
        settings.EventLogReturn = "\"&t\" lent to &p on &d1 returned on &dy (late:&r)";
        settings.EventLogNewLend = "\"&t\" lent to &p on &d1 return scheduled on &d2 ";
        for (const char* title : {"Atlas", "Brazil", "Casablanca", "Dune", "Eraserhead"}) {
            CInvenarioRecord record(today);
            record.SetText(kFieldTitle, title);
            grid.AddItemRecord(record, today);
        }
        grid.Populate();
    }
    // The index is the order of adding: 0 is Atlas, 4 is Eraserhead. The reference is to the
    // document's own record, so setting a field through it changes what the lending functions see.
    CInvenarioRecord& Item(int i) { return *doc.Items()[static_cast<std::size_t>(i)]; }
    // Late returns reported through the context end up in the fixture's pending text, so a fresh
    // context for each call still adds to the same notice.
    SLendContext Context() { return {settings, today, pending}; }
    // Clears the old selection first, so a test gets just the rows it names. Tests use one number
    // for both the grid row and Item(), so the two orders must agree.
    void Select(std::initializer_list<int> items) {
        grid.ClearSelection();
        for (int i : items) grid.Select({false, 0, i});
    }
    std::string Log() { return ReadBytes(settings.EventLogFile); }

    CTempFolder folder;
    CAppSettings settings;
    CInvenarioDoc doc{settings, "€", "Owner"};
    CReportGrid grid{doc, {CDateTime(2026, 12, 16, 12, 0, 0), 2}};
    CScriptedUi ui;
    CDateTime today = kWednesday;
    std::string pending;
};

}  // namespace

TEST(LendRules, DueDatesFollowTheWeekEndRule) {
    SDocumentProperties rules;
    rules.lendDelay = 10;
    rules.lendWeekEnd = 1;
    rules.lendWeekDay = 0;
    struct Case {
        CDateTime lend;
        int weekDay;
        int weekEnd;
        int noRules;
        CDateTime due;
    } cases[] = {
        {CDateTime(2026, 12, 16), 0, 1, 0, CDateTime(2026, 12, 28)},  // Wednesday: Saturday moves to Monday
        {CDateTime(2026, 12, 17), 0, 1, 0, CDateTime(2026, 12, 28)},  // Thursday: Sunday moves to Monday
        {CDateTime(2026, 12, 16), 2, 1, 0, CDateTime(2026, 12, 30)},  // to Wednesday
        {CDateTime(2026, 12, 16), 5, 1, 0, CDateTime(2027, 1, 2)},    // Saturday: 7 days on, not tested again
        {CDateTime(2026, 12, 16), 0, 0, 0, CDateTime(2026, 12, 26)},  // no week-end rule
        {CDateTime(2026, 12, 16), 0, 1, 1, CDateTime(2026, 12, 16)},  // no rules: due the same day
    };
    // The delay is added first, then a due date on a week-end moves forward to lendWeekDay,
    // counted from 0 for Monday. With 2, Saturday 26 December becomes Wednesday 30; with 5 the
    // next Saturday is taken, 2 January.
    for (const Case& c : cases) {
        rules.lendWeekDay = c.weekDay;
        rules.lendWeekEnd = c.weekEnd;
        rules.lendNoRules = c.noRules;
        EXPECT_EQ(ComputeReturnDate(rules, c.lend).DateText(), c.due.DateText()) << c.lend.DateText();
    }
}

TEST_F(LendingFixture, TheLimitIsAskedForEveryItemOverItWithTheGrowingCount) {
    doc.Properties().lendMaxItems = 2;
    // A direct LendItem has no user interface to ask with, so these two lends set up the
    // borrower's count without using up an answer.
    LendItem(doc, Item(0), "Tom", Context());
    LendItem(doc, Item(1), "tom", Context());  // names compare without regard to case
    Select({2, 3, 4});
    // The limit is reached, not passed, when the first question comes: 2 lent with a maximum of 2.
    // Yes makes it 3, No leaves it at 3, and the last Yes makes it 4, so two items are lent here.
    ui.answers = {CUiPort::EAnswer::Yes, CUiPort::EAnswer::No, CUiPort::EAnswer::Yes};
    EXPECT_EQ(LendSelection(grid, "Tom", ui, Context()), 2);
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_NE(ui.messages[0].text.find("(2 items currently lent)"), std::string::npos);
    EXPECT_NE(ui.messages[1].text.find("(3 items currently lent)"), std::string::npos);
    EXPECT_NE(ui.messages[2].text.find("(3 items currently lent)"), std::string::npos);  // No skipped one
    EXPECT_TRUE(Item(3).Text(kFieldLendedTo).empty());
    EXPECT_EQ(CountLentItems(doc, "TOM", false), 4);
    // With true and an empty name the count covers the lent items whoever has them: four of five,
    // as item 3 was refused.
    EXPECT_EQ(CountLentItems(doc, "", true), 4);
}

TEST_F(LendingFixture, RelendingReturnsFirstAndLogsBothLines) {
    LendItem(doc, Item(0), "Tom", Context());
    EXPECT_EQ(Item(0).IconCell(kFieldLendState).value, 2);
    EXPECT_EQ(Item(0).DateTime(kFieldReturnOn).DateText(), "2026/12/28");
    doc.Properties().lendMaxItems = 1;
    // No answer is scripted, and the check then comes out as a refusal. Lending the same item
    // again to the same person would thus be asked about at a limit of 1.
    EXPECT_FALSE(CheckBorrowerLimit(doc, "Tom", false, ui));  // the item still counts before its return
    LendItem(doc, Item(0), "Tom", Context());
    // The second lend writes two lines, the return before the new lend. It is on time because the
    // day is 16 December and the item was due on the 28th, which is also why nothing is pending
    // below.
    EXPECT_EQ(Log(),
              "\"Atlas\" lent to Tom on 2026/12/16 return scheduled on 2026/12/28 \r\n"
              "\"Atlas\" lent to Tom on 2026/12/16 returned on 2026/12/16 (late:ontime)\r\n"
              "\"Atlas\" lent to Tom on 2026/12/16 return scheduled on 2026/12/28 \r\n");
    EXPECT_TRUE(pending.empty());
    // The log names borrowers: the user alone reads it, also when an older one let others.
    EXPECT_EQ(std::filesystem::status(settings.EventLogFile).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // An empty borrower name is replaced by a fixed word, since an item with no name in this field
    // would not read as lent.
    LendItem(doc, Item(1), "", Context());
    EXPECT_EQ(Item(1).Text(kFieldLendedTo), "Unknow");
}

TEST_F(LendingFixture, ReturnsReportLateOnesAndKeepTheDates) {
    for (int i : {0, 1, 2}) LendItem(doc, Item(i), "Tom", Context());
    // Setting the due date directly bypasses the lending rules, which would put it in the future,
    // and so makes the item late at once.
    Item(0).SetDateTime(kFieldReturnOn, CDateTime(2026, 12, 10));
    Item(1).SetDateTime(kFieldReturnOn, CDateTime(2026, 12, 14));
    Item(2).SetDateTime(kFieldReturnOn, kWednesday);  // due today: on time
    SLendCounters counters;
    // Late means due before today. The dates 10 and 14 December are late on the 16th, while the
    // item due on the 16th goes to dueToday; lent counts the three together.
    RefreshLendStates(doc, today, counters);
    EXPECT_EQ(counters.lent, 3);
    EXPECT_EQ(counters.late, 2);
    EXPECT_EQ(counters.dueToday, 1);
    Select({0, 1, 2});
    EXPECT_TRUE(SelectionHasLentItem(grid));
    EXPECT_EQ(ReturnSelection(grid, Context()), 3);
    EXPECT_EQ(Item(0).DateTime(kFieldReturnOn).DateText(), "2026/12/10");  // dates stay
    EXPECT_NE(Log().find("(late:overdue)"), std::string::npos);
    // One entry for each late return, holding title, days late and due date, closed by a line feed
    // and an exclamation mark. Atlas was due on the 10th and came back on the 16th, hence 6;
    // Casablanca was on time and adds nothing.
    EXPECT_EQ(pending, "Atlas|6|2026/12/10\n!Brazil|2|2026/12/14\n!");
    // Several entries give a count only, while a single one gives its title and days, as checked
    // further down. Taking the notice empties the pending text, so the same returns are not told
    // twice.
    EXPECT_EQ(TakeLateReturnNotice(pending, true), "2 items were just returned late.");
    EXPECT_TRUE(pending.empty());

    LendItem(doc, Item(0), "Tom", Context());
    Item(0).SetDateTime(kFieldReturnOn, CDateTime(2026, 12, 10));
    ReturnItem(doc, Item(0), Context());
    EXPECT_EQ(TakeLateReturnNotice(pending, true), "\"Atlas\" returned late of 6 days (initial return 2026/12/10).");
    LendItem(doc, Item(0), "Tom", Context());
    Item(0).SetDateTime(kFieldReturnOn, CDateTime(2026, 12, 10));
    ReturnItem(doc, Item(0), Context());
    EXPECT_EQ(TakeLateReturnNotice(pending, false), std::nullopt);  // the notice is off: discarded
    EXPECT_TRUE(pending.empty());
}

TEST_F(LendingFixture, AnInvalidLendDateIsNotLentButStillCountsForTheLimit) {
    Item(0).SetText(kFieldLendedTo, "Tom");
    // The name is set without LendItem, so the item has a borrower but no usable lend date.
    // Counting for the limit goes by the name, while the lend state, the counters and returning
    // need the date.
    Item(0).SetDateTime(kFieldLendedOn, CDateTime::Invalid());
    SLendCounters counters;
    RefreshLendStates(doc, today, counters);
    EXPECT_EQ(Item(0).IconCell(kFieldLendState).value, 0);
    EXPECT_EQ(counters.lent, 0);
    EXPECT_EQ(CountLentItems(doc, "Tom", false), 1);
    Select({0});
    EXPECT_FALSE(SelectionHasLentItem(grid));
    // An item that does not count as lent is passed over by the return, so its borrower's name
    // stays in place.
    EXPECT_EQ(ReturnSelection(grid, Context()), 0);
    EXPECT_EQ(Item(0).Text(kFieldLendedTo), "Tom");
}

TEST_F(LendingFixture, LogTemplatesAreTextNotFormats) {
    settings.EventLogNewLend = "lent %s %d %n";
    Item(0).SetText(kFieldTitle, "Tales of &p");
    // Percent signs must come through untouched: the template is never used as a printf format,
    // where %s or %n would read or write through arguments that are not there.
    EXPECT_EQ(BuildLendEventLine(ELendEvent::NewLend, "Owner", Item(0), today, today, "Ann", settings, today),
              "lent %s %d %n");
    settings.EventLogNewLend = "&t|&n|&ds|&r";
    // Due on the 13th and seen on the 16th gives 3 for &ds. The title goes in before &p is
    // replaced, so the &p inside it becomes Ann as well.
    EXPECT_EQ(BuildLendEventLine(ELendEvent::NewLend, "Owner", Item(0), today, CDateTime(2026, 12, 13), "Ann",
                                 settings, today),
              "Tales of Ann|Owner|3|overdue");
    // A log that cannot be written loses its line, but the lend happens; the user hears of it
    // once in the run.
    settings.EventLogFile = folder.File("no/such/folder/log.txt");
    SLendLogHealth health;
    SLendContext context = Context();
    context.logHealth = &health;
    // A call with no failure recorded must stay silent and must not use up the one message of the
    // run.
    TellLendLogFailure(health, settings.EventLogFile, ui);
    EXPECT_TRUE(ui.messages.empty());  // nothing failed yet
    LendItem(doc, Item(1), "Ann", context);
    EXPECT_EQ(Item(1).Text(kFieldLendedTo), "Ann");
    EXPECT_TRUE(doc.IsModified());
    // The reason is kept in the health record when the write fails, and the message is shown by a
    // separate call. LendItem itself therefore needs no user interface.
    EXPECT_EQ(health.failure, "No such file or directory");
    TellLendLogFailure(health, settings.EventLogFile, ui);
    // This lend fails to log as well, but the health record has already been told of, so the
    // message count below stays at 1.
    LendItem(doc, Item(2), "Ann", context);
    TellLendLogFailure(health, settings.EventLogFile, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, 60011);
    EXPECT_NE(ui.messages[0].text.find("no/such/folder/log.txt"), std::string::npos);
    // A FIFO as the log is refused at once, never waited on.
    settings.EventLogFile = folder.File("fifo.txt");
    // Opening a FIFO for writing normally blocks until a reader comes. No one reads this one, so a
    // plain open would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(settings.EventLogFile.c_str(), 0600), 0);
    EXPECT_FALSE(WriteLendEvent(ELendEvent::NewLend, "Owner", Item(3), today, today, "Ann", context));
}

TEST_F(LendingFixture, AMultiItemLendLendsEachItemAsASingleLendWould) {
    LendItemOn(doc, Item(1), "Ann", CDateTime(2026, 12, 20), CDateTime(2026, 12, 30), Context());  // reserved
    doc.Properties().lendMaxItems = 2;
    // Remembers where the log ends, so that the lines of the setup lend to Ann stay out of the
    // comparison below.
    const std::size_t before = Log().size();
    CInvenarioRecord edited(today);
    edited.SetText(kFieldLendedTo, "Bob");
    edited.SetDateTime(kFieldLendedOn, CDateTime(2026, 12, 10));
    edited.SetDateTime(kFieldReturnOn, CDateTime(2026, 12, 15));  // already late
    Select({0, 1, 2});
    // One answer is enough: Bob has 0 and then 1 item when the first two are checked, and reaches
    // the limit of 2 only before the third.
    ui.answers = {CUiPort::EAnswer::No};  // the third item is over Bob's limit
    EXPECT_EQ(ApplyMultipleLend(grid, edited, ui, Context()), 2);
    for (int i : {0, 1}) {
        EXPECT_EQ(Item(i).Text(kFieldLendedTo), "Bob");
        EXPECT_EQ(Item(i).DateTime(kFieldLendedOn).DateText(), "2026/12/10");
        EXPECT_EQ(Item(i).DateTime(kFieldReturnOn).DateText(), "2026/12/15");
        // State 3 is a late item, against 2 for one lent and not yet due: the return date of the
        // 15th is already past on the 16th.
        EXPECT_EQ(Item(i).IconCell(kFieldLendState).value, 3);
    }
    EXPECT_EQ(Item(2).Text(kFieldLendedTo), "");
    // Brazil was still held by Ann, so her return is logged before Bob's lend, with the current
    // day as the return day and not the edited lend date.
    EXPECT_EQ(Log().substr(before),
              "\"Atlas\" lent to Bob on 2026/12/10 return scheduled on 2026/12/15 \r\n"
              "\"Brazil\" lent to Ann on 2026/12/20 returned on 2026/12/16 (late:ontime)\r\n"
              "\"Brazil\" lent to Bob on 2026/12/10 return scheduled on 2026/12/15 \r\n");
    CInvenarioRecord unlent(today);
    EXPECT_EQ(ApplyMultipleLend(grid, unlent, ui, Context()), 0);  // no borrower: no lend
}

TEST(Borrowers, LoadSkipsNamelessItemsAndFindsPersonByPerson) {
    CTempFolder folder;
    const std::string path = folder.File("People.xml");
    WriteBytes(path,
               "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<INVENARIO.PEOPLELIST><VERSIONINFO>"
               "<FILEVERSION>700</FILEVERSION></VERSIONINFO><PEOPLE>"
               "<item Name=\"Ann\" Email=\"bob@example.org\"/><item Name=\"\" Email=\"x@example.org\"/>"
               "<item Name=\"Ren\xe9\"/><item Name=\"Bob\" Email=\"b@example.org\"/><item Name=\"Ann\" Ref1=\"2\"/>"
               "</PEOPLE></INVENARIO.PEOPLELIST>");
    CBorrowers borrowers;
    // Five entries are in the file and the one without a name is dropped, so positions after it
    // close up: Ann 0, René 1, Bob 2, the second Ann 3.
    EXPECT_EQ(borrowers.Load(path), 4);
    EXPECT_EQ(borrowers.GetField(1, 1), "Ren\xc3\xa9");  // windows-1252 read into UTF-8
    // A whole name or a whole e-mail address has to match. Ann's address begins with bob, yet the
    // search passes her and finds Bob at 2.
    EXPECT_EQ(borrowers.Find("bob"), 2);
    EXPECT_EQ(borrowers.Find("BOB@example.org"), 0);  // the first person matching either way
    EXPECT_EQ(borrowers.Find("ann"), 0);              // duplicates: the first wins
    EXPECT_EQ(borrowers.GetField(3, 3), "2");
    // GetField takes the field number first, then the person's position. A position past the end
    // gives an empty text.
    EXPECT_EQ(borrowers.GetField(1, 9), "");
    EXPECT_FALSE(borrowers.IsModified());
    // The result tells whether a person was added, not whether the call worked: an unknown name
    // gives true, while the change to Bob below gives false and is still saved.
    EXPECT_TRUE(borrowers.SetField("carl@example.org", 2, "carl@example.org"));
    EXPECT_TRUE(borrowers.IsModified());
    EXPECT_FALSE(borrowers.SetField("Bob", 5, "Main Street"));
    ASSERT_TRUE(borrowers.Save(path));

    EXPECT_FALSE(borrowers.IsModified());
    CBorrowers again;
    EXPECT_EQ(again.Load(path), 5);
    EXPECT_EQ(again.GetField(5, 2), "Main Street");
    // The name is UTF-8 in memory but goes back to the file as the single windows-1252 byte it was
    // read from.
    EXPECT_NE(ReadBytes(path).find("Ren\xe9"), std::string::npos);

    again.SetPersons({});
    ASSERT_TRUE(again.Save(path));
    // An empty list still writes its PEOPLE element, which lets a later load tell it from a file
    // that is no borrowers list.
    EXPECT_NE(ReadBytes(path).find("<PEOPLE"), std::string::npos);
    EXPECT_EQ(again.Load(path), 0);
}

TEST(Borrowers, DamagedOrMisorderedFilesGiveWhatCanBeRead) {
    CTempFolder folder;
    const std::string path = folder.File("People.xml");
    CBorrowers borrowers;
    EXPECT_EQ(borrowers.Load(folder.File("missing.xml")), 0);
    for (const char* text :
         {"", "\xff\xfe garbage", "<INVENARIO.PEOPLELIST><PEOPLE><item Name=\"A\"/></PEOPLE><VERSIONINFO/>",
          "<OTHER><PEOPLE><item Name=\"A\"/></PEOPLE></OTHER>"}) {
        WriteBytes(path, text);
        // These inputs need only load without failing and invent no one; whether the one person in
        // a misordered file is kept is left open.
        EXPECT_LE(borrowers.Load(path), 1) << text;
    }
    WriteBytes(path, "<INVENARIO.PEOPLELIST><VERSIONINFO/><PEOPLE><item Name=\"A\"/><item Name=\"B\"");
    EXPECT_GE(borrowers.Load(path), 1);  // an unended file keeps what came before
}

TEST(Borrowers, AnUnreadableFileIsToldOfAndKeptBeforeTheListIsWritten) {
    CTempFolder folder;
    const std::string path = folder.File("People.xml");
    const CDateTime now(2026, 12, 13, 23, 44, 5);
    WriteBytes(path, "\x01\x02 not a borrowers list");
    CBorrowers borrowers;
    EXPECT_EQ(borrowers.Load(path), 0);
    EXPECT_TRUE(borrowers.Unreadable());
    CScriptedUi ui;
    // The time is passed in because the name of the kept copy is made from it: 13 December 2026,
    // 23:44:05 gives 20261213-234405.
    WarnIfBorrowersUnreadable(borrowers, path, ui, now);
    WarnIfBorrowersUnreadable(borrowers, path, ui, now);  // once
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, 60008);
    borrowers.SetField("Ann", 2, "ann@example.org");
    // The unreadable bytes are kept under another name before the new list takes the path. Once
    // the save succeeds the list counts as readable again.
    EXPECT_TRUE(SaveBorrowers(borrowers, path, ui, now));
    EXPECT_EQ(ReadBytes(path + ".unreadable-20261213-234405"), "\x01\x02 not a borrowers list");
    EXPECT_FALSE(borrowers.Unreadable());
    CBorrowers again;
    EXPECT_EQ(again.Load(path), 1);
    EXPECT_FALSE(again.Unreadable());
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // names and addresses are the user's alone

    // A missing file is a new user's, and a list with nobody in it is a list: nothing to tell.
    CBorrowers fresh;
    EXPECT_EQ(fresh.Load(folder.File("none.xml")), 0);
    EXPECT_FALSE(fresh.Unreadable());
    ASSERT_TRUE(fresh.Save(folder.File("nobody.xml")));
    EXPECT_EQ(fresh.Load(folder.File("nobody.xml")), 0);
    EXPECT_FALSE(fresh.Unreadable());
}

TEST(Borrowers, AFailedSaveIsToldAndTheListStaysForALaterSave) {
    CTempFolder folder;
    const std::string path = folder.File("missing/People.xml");
    CBorrowers borrowers;
    // An empty value still adds the person, which is why the count at the end is 1.
    borrowers.SetField("Ann", 2, "");
    CScriptedUi ui;
    EXPECT_FALSE(SaveBorrowers(borrowers, path, ui, CDateTime(2026, 12, 13)));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, 60007);
    EXPECT_NE(ui.messages[0].text.find(path), std::string::npos);
    EXPECT_NE(ui.messages[0].text.find("No such file or directory"), std::string::npos);
    // The changed mark is cleared only by a save that succeeds, so the edits are still there to be
    // written later.
    EXPECT_TRUE(borrowers.IsModified());
    EXPECT_EQ(borrowers.Count(), 1);
}

TEST_F(LendingFixture, ARenamedBorrowerCanTakeTheItemsLentUnderTheOldName) {
    CBorrowers borrowers;
    borrowers.SetField("Ann", 2, "");
    borrowers.SetField("Bob", 2, "");
    CBorrowersPage page(borrowers, CBorrowersPage::EMode::Management);
    page.SetCell(0, 0, "Anne");
    page.SetCell(1, 0, "BOB");  // letter case only: no rename
    page.SetCell(page.Add(), 0, "Cy");
    // Pairs hold the name a row started with and the one it has now. The added row had no earlier
    // name, so it cannot be a rename.
    EXPECT_EQ(page.Renames(), (std::vector<std::pair<std::string, std::string>>{{"Ann", "Anne"}}));
    LendItem(doc, Item(0), "ann", Context());
    LendItem(doc, Item(1), "Bob", Context());
    // Clears the mark left by the lends, so that the check further down shows the rename itself
    // changed the document.
    doc.SetModifiedFlag(false);
    EXPECT_EQ(CountLentItems(doc, "Ann", false), 1);
    EXPECT_EQ(RenameBorrowersInItems(doc, {{"Ann", "Anne"}}, "Rename"), 1);
    EXPECT_EQ(Item(0).Text(kFieldLendedTo), "Anne");
    EXPECT_EQ(Item(1).Text(kFieldLendedTo), "Bob");
    EXPECT_TRUE(doc.IsModified());
    // Names that swap places swap in the items too; an emptied name renames nothing.
    EXPECT_EQ(RenameBorrowersInItems(doc, {{"Anne", "Bob"}, {"Bob", "Anne"}}, "Swap"), 2);
    // Each item is renamed once, by the name it had at the start. Applying the pairs in turn would
    // make item 0 Bob and then Anne again, leaving both items with Anne.
    EXPECT_EQ(Item(0).Text(kFieldLendedTo), "Bob");
    EXPECT_EQ(Item(1).Text(kFieldLendedTo), "Anne");
    // Each rename is a step of its own: undo takes it back, and what came before stays undoable.
    ASSERT_TRUE(doc.History().CanUndo());
    EXPECT_EQ(doc.History().UndoName(), "Swap");
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(Item(0).Text(kFieldLendedTo), "Anne");
    EXPECT_EQ(doc.History().UndoName(), "Rename");
    page.SetCell(1, 0, " ");
    EXPECT_EQ(page.Renames().size(), 1u);
}

TEST(BorrowersPage, EditsKeepPositionsAndTheModesChoose) {
    CBorrowers borrowers;
    borrowers.SetField("Ann", 2, "ann@example.org");
    borrowers.SetField("Bob", 2, "");
    borrowers.SetField("Cy", 2, "");
    CBorrowersPage page(borrowers, CBorrowersPage::EMode::Management);
    EXPECT_EQ(page.MoveUp(0), 0);  // nothing moves at the top, yet the page changed
    EXPECT_TRUE(page.Modified());
    // The new position is returned so the selection can follow the row. The order is now Bob, Ann,
    // Cy.
    EXPECT_EQ(page.MoveDown(0), 1);
    const int added = page.Add();
    EXPECT_EQ(page.Rows()[static_cast<std::size_t>(added)].person.Name(), "click to edit");
    page.SetCell(added, 0, "Dee");
    CScriptedUi ui;
    // With no answer scripted the question counts as refused, so the rows must be unchanged for
    // the second call.
    EXPECT_FALSE(page.Remove({0, 2}, ui, true));  // No
    EXPECT_EQ(ui.messages[0].text, "Do you confirm all 2 entrie(s) will be deleted permanently ? ");
    ui.answers = {CUiPort::EAnswer::Yes};
    // Both positions refer to the list before removal: Bob, Ann, Cy, Dee loses Bob and Cy.
    // Removing 0 and then 2 from the shortened list would delete Dee instead.
    EXPECT_TRUE(page.Remove({0, 2}, ui, true));
    std::vector<std::string> names;
    for (const SPerson& p : page.Persons()) names.push_back(p.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Dee"}));

    CBorrowersPage choose(borrowers, CBorrowersPage::EMode::SingleChoice);
    EXPECT_FALSE(choose.Editable());
    EXPECT_EQ(choose.InstructionId(), 706);
    EXPECT_EQ(choose.Choose({}), std::nullopt);  // OK without a choice keeps the sheet open
    // Single choice takes the first row given and ignores the others.
    EXPECT_EQ(choose.Choose({2, 0}), std::vector<int>{2});
    CBorrowersPage mail(borrowers, CBorrowersPage::EMode::MultipleChoice);
    // Here an empty choice is a valid answer, an empty list, unlike the missing value that single
    // choice gives.
    EXPECT_EQ(mail.Choose({}), std::vector<int>{});
    EXPECT_EQ(mail.Choose({1, 2}), (std::vector<int>{1, 2}));
}
