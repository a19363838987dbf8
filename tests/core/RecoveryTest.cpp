/*
 * Tests that unsaved catalogue edits outlive the program that made them. A copy job writes a
 * document in slices, a keeper decides when a copy is due, an entry on disk holds the copy and its
 * note, and a later start claims the entries left over. The fixture gives each test a temporary
 * folder, with the entries in a folder below it. Time is handed to the keeper as an argument, so
 * hours of its schedule pass without waiting. The keeper tests watch a document, edit it, tick
 * until idle and then look at the entry.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "TestSupport.h"
#include "base/UiPort.h"
#include "catalog/CatalogueComparison.h"
#include "catalog/CatalogueCopyJob.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/RecoveryEntry.h"
#include "catalog/RecoveryKeeper.h"
#include "catalog/RecoveryOffer.h"
#include "files/FileIo.h"
#include "settings/AppSettings.h"

namespace {

using namespace std::chrono_literals;
using Clock = CRecoveryKeeper::Clock;

const CDateTime kToday(2027, 1, 4);
// Copy jobs, keepers and plain saves all get this same writer, so it cannot make their bytes
// differ.
const SWriterInfo kWriter{"test", "/test/"};

struct Recovery : ::testing::Test {
    Recovery() { settings.PathPictures = folder.File(""); }

    // Clears the modified flag after adding the items, so the document starts as an unchanged one
    // and a keeper has nothing to copy until Edit runs.
    std::unique_ptr<CInvenarioDoc> NewDoc(int items) {
        auto doc = std::make_unique<CInvenarioDoc>(settings, "€", "tester");
        for (int i = 0; i < items; ++i) AddTitle(*doc, "Film " + std::to_string(i) + " – «ü»");
        doc->SetModifiedFlag(false);
        return doc;
    }

    static void AddTitle(CInvenarioDoc& doc, const std::string& title) {
        CInvenarioRecord record(kToday);
        record.SetText(kFieldTitle, title);
        // A line break, an ampersand and angle brackets, so the byte comparisons also cover text
        // that a file format may have to escape.
        record.SetText(kFieldSummary, "Line one\r\nline two & <three>");
        doc.AddItem(std::move(record));
    }

    // An edit as a command makes it: one undo step.
    static void Edit(CInvenarioDoc& doc, const std::string& title) {
        doc.BeginUndoStep("Edit");
        AddTitle(doc, title);
        doc.SetModifiedFlag(true);
        doc.EndUndoStep();
    }

    // Writes the whole document in one call and returns what landed on disk, the reference for a
    // copy made in slices. It leaves expected.invx in the folder, so a test that counts the files
    // there must not use it.
    std::string SavedBytes(const CInvenarioDoc& doc) {
        const std::string path = folder.File("expected.invx");
        EXPECT_TRUE(WriteCatalogueCopy(doc, path, ui, kWriter, EFileAccess::KeepMode));
        return ReadBytes(path);
    }

    // A failed or short read is recorded with its path but does not stop the test: the caller
    // still gets a document, perhaps an incomplete one.
    std::unique_ptr<CInvenarioDoc> Load(const std::string& path) {
        auto doc = std::make_unique<CInvenarioDoc>(settings, "€", "tester");
        const SCatalogueResult read = LoadCatalogue(*doc, path, ui, kToday);
        EXPECT_TRUE(read.ok && read.isCatalogue && !read.endedEarly) << path;
        return doc;
    }

    // Ticks until the keeper is idle again, its clock standing still (the worker may take a while
    // on a loaded machine: a minute of real time at the most).
    static void RunCopy(CRecoveryKeeper& keeper, Clock::time_point now, std::time_t wall = 1000) {
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        // A wait of zero from Tick means work is still in hand; any other wait ends the loop. At
        // the time limit the loop ends too, so a copy that hangs shows in the caller's checks.
        while (keeper.Tick(now, wall) == 0ms && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(100us);
    }

    // The fixture does not create the state folder: the code under test has to, and one test
    // blocks it with a file of that name.
    std::string RecoveryFolder() const { return CRecoveryEntry::FolderIn(folder.File("state")); }

    // Members outlive the locals of a test body, so documents and keepers are gone before the
    // folder and the settings they were given.
    CTempFolder folder;
    CAppSettings settings;
    CSilentUiPort ui;
};

}  // namespace

TEST_F(Recovery, ACopyMadeASliceAtATimeHoldsTheBytesASaveWrites) {
    for (const int items : {0, 1, 5000}) {
        auto doc = NewDoc(items);
        const std::string copy = folder.File("copy.invx");
        CCatalogueCopyJob job(*doc, copy, kWriter, EFileAccess::OwnerOnly);
        // A microsecond is far less than 5000 items take, so Step has to come back unfinished
        // again and again. Only those returns are counted, not the last one, which reports
        // Written.
        int steps = 0;
        while (job.Step(1us) == CCatalogueCopyJob::EState::Running) ++steps;
        ASSERT_EQ(job.State(), CCatalogueCopyJob::EState::Written) << job.Error();
        EXPECT_EQ(ReadBytes(copy), SavedBytes(*doc)) << items;
        if (items == 5000) {
            EXPECT_GT(steps, 10);  // many slices, not one
        }
        struct stat st {};
        ASSERT_EQ(stat(copy.c_str(), &st), 0);
        // The mask keeps the permission bits and drops the file type that st_mode also carries.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

// The first job leaves a whole file at the path and an edit stops the second half way. The file
// must keep the first job's bytes, so the second may not write over it in place.
TEST_F(Recovery, AChangeDuringACopyAbandonsItAndLeavesTheCopyBeforeWhole) {
    auto doc = NewDoc(20000);
    const std::string copy = folder.File("copy.invx");
    {
        CCatalogueCopyJob first(*doc, copy, kWriter, EFileAccess::OwnerOnly);
        while (first.Step(1ms) == CCatalogueCopyJob::EState::Running) {}
    }
    const std::string before = ReadBytes(copy);
    CCatalogueCopyJob second(*doc, copy, kWriter, EFileAccess::OwnerOnly);
    // This step must come back unfinished, or there would be no copy for the edit to interrupt;
    // hence the 20000 items.
    EXPECT_EQ(second.Step(1us), CCatalogueCopyJob::EState::Running);
    Edit(*doc, "Late arrival");
    // Going on would mix items from before and after the edit in one file, so the job gives up at
    // its next step.
    EXPECT_EQ(second.Step(1us), CCatalogueCopyJob::EState::Abandoned);
    EXPECT_EQ(ReadBytes(copy), before);
    // The second job is still alive here, so its temporary file has to go when the copy is
    // abandoned, not when the job is destroyed.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.File(""))) ++files;
    EXPECT_EQ(files, 1u);  // no temporary file left beside it
}

TEST_F(Recovery, CopiesComeAtMostOncePerIntervalAndNoMoreOftenThanTenTimesTheirLength) {
    auto doc = NewDoc(10);
    CRecoveryKeeper keeper(RecoveryFolder(), kWriter);
    keeper.Watch(*doc, ReadFileStamp(folder.File("none.invx")));
    const Clock::time_point t0{};
    RunCopy(keeper, t0);
    EXPECT_EQ(keeper.Entry(*doc), nullptr);  // nothing unsaved: nothing copied

    Edit(*doc, "First");
    // The copy takes 20 s of the keeper's clock: started at t0, done at t0 + 20 s.
    EXPECT_EQ(keeper.Tick(t0, 1000), 0ms);
    // The copy began in the Tick at t0 and is seen to end with the clock 20 s on, so the keeper
    // measures 20 s however short the real work was.
    RunCopy(keeper, t0 + 20s, 1000);
    // This pointer is read again after later copies, so the keeper must renew the entry it has
    // rather than make another.
    const CRecoveryEntry* entry = keeper.Entry(*doc);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->HasCopy());
    EXPECT_EQ(Load(entry->CopyPath())->Items().size(), 11u);
    // The note takes the wall time passed to Tick, whereas LastCopyTime is a length on the
    // keeper's clock.
    EXPECT_EQ(entry->Note().copied, 1000);
    EXPECT_EQ(entry->Note().title, doc->WindowTitle());
    EXPECT_EQ(keeper.LastCopyTime(*doc), Clock::duration(20s));

    Edit(*doc, "Second");
    // Ten times 20 s is longer than the 120 s interval: nothing before t0 + 20 s + 200 s.
    for (const auto later : {20s + 119s, 20s + 199s}) {
        // At 139 s even the plain interval, counted from 20 s, lacks a second. At 219 s it is long
        // over, but the tenfold rest of 200 s still lacks one.
        RunCopy(keeper, t0 + later, 2000);
        EXPECT_EQ(Load(entry->CopyPath())->Items().size(), 11u) << later.count();
    }
    RunCopy(keeper, t0 + 20s + 200s, 3000);
    EXPECT_EQ(Load(entry->CopyPath())->Items().size(), 12u);
    EXPECT_EQ(entry->Note().copied, 3000);

    // Nothing new: no copy, however long it waits.
    const std::string bytes = ReadBytes(entry->CopyPath());
    // The document is still modified against its file; what holds the keeper back is that nothing
    // changed since the last copy.
    RunCopy(keeper, t0 + 10000s, 4000);
    EXPECT_EQ(entry->Note().copied, 3000);
    EXPECT_EQ(ReadBytes(entry->CopyPath()), bytes);
}

// Follows one entry through copy, undo, redo, save and close. The rounds are 5 s apart, beyond the
// 1 s interval, and RunCopy's still clock makes each copy last 0 s, so the tenfold rest adds
// nothing.
TEST_F(Recovery, ASaveOrAnUndoToTheSavedStateRemovesTheCopyAndACleanCloseTheEntry) {
    auto doc = NewDoc(3);
    CRecoveryKeeper keeper(RecoveryFolder(), kWriter);
    keeper.SetInterval(1s);
    keeper.Watch(*doc, {});
    Edit(*doc, "Unsaved");
    RunCopy(keeper, Clock::time_point{});
    const CRecoveryEntry* entry = keeper.Entry(*doc);
    ASSERT_TRUE(entry && entry->HasCopy());
    // Kept aside because the entry is about to lose its copy, and the checks still have to look
    // where it lay.
    const std::string copy = entry->CopyPath();

    doc->Undo();  // back as the file is
    RunCopy(keeper, Clock::time_point{} + 5s);
    EXPECT_FALSE(entry->HasCopy());
    EXPECT_FALSE(std::filesystem::exists(copy));

    doc->Redo();
    RunCopy(keeper, Clock::time_point{} + 10s);
    ASSERT_TRUE(entry->HasCopy());
    doc->SetModifiedFlag(false);
    // No Tick follows, so Saved itself has to remove the copy and the note.
    keeper.Saved(*doc, {});
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_FALSE(std::filesystem::exists(entry->NotePath()));

    keeper.Forget(*doc);
    EXPECT_TRUE(std::filesystem::is_empty(RecoveryFolder()));
}

// A claim lasts as long as the object that holds it. Destroying a keeper or an entry lets go but
// leaves the files for the next claim; only Discard takes a good copy away.
TEST_F(Recovery, AnEntryIsOfferedOnlyOnceItsProgramHasLetItGoAndToOneProgramOnly) {
    auto doc = NewDoc(2);
    auto keeper = std::make_unique<CRecoveryKeeper>(RecoveryFolder(), kWriter);
    keeper->Watch(*doc, {});
    Edit(*doc, "Unsaved");
    RunCopy(*keeper, Clock::time_point{});
    // Still held by its program: nobody else takes it.
    EXPECT_TRUE(CRecoveryEntry::ClaimLeftOver(RecoveryFolder()).empty());
    keeper.reset();  // the program went without closing the document
    auto first = CRecoveryEntry::ClaimLeftOver(RecoveryFolder());
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(CRecoveryEntry::ClaimLeftOver(RecoveryFolder()).empty());  // a second program at once
    first.clear();  // kept for later
    auto again = CRecoveryEntry::ClaimLeftOver(RecoveryFolder());
    ASSERT_EQ(again.size(), 1u);
    again[0]->Discard();
    again.clear();
    EXPECT_TRUE(CRecoveryEntry::ClaimLeftOver(RecoveryFolder()).empty());
    EXPECT_TRUE(std::filesystem::is_empty(RecoveryFolder()));

    // An entry left before its first copy was whole is no offer, and goes.
    {
        auto entry = CRecoveryEntry::Create(RecoveryFolder());
        ASSERT_TRUE(entry);
        entry->WriteNote({"/x.invx", "X", 0, {}});
    }
    EXPECT_TRUE(CRecoveryEntry::ClaimLeftOver(RecoveryFolder()).empty());
    EXPECT_TRUE(std::filesystem::is_empty(RecoveryFolder()));
}

TEST_F(Recovery, TheNoteKeepsPathsAndTitlesWithLineBreaks) {
    // The title also holds a literal %0A: if its percent sign were not escaped, decoding would
    // turn it into a line break. The stamp's numbers all differ, so two swapped ones would show.
    const SRecoveryNote note{"/home/a/100%\nodd\r.invx", "Two\nlines %0A", 1797206400, {true, 1, 2, 3, 4}};
    SRecoveryNote read;
    ASSERT_TRUE(ParseRecoveryNote(RecoveryNoteText(note), read));
    EXPECT_EQ(read.original, note.original);
    EXPECT_EQ(read.title, note.title);
    EXPECT_EQ(read.copied, note.copied);
    EXPECT_EQ(read.stamp, note.stamp);
    EXPECT_FALSE(ParseRecoveryNote("[Other]\nx=1\n", read));
}

// A program killed (SIGKILL) after its edits were copied: the next start is offered the copy,
// which holds every edit; and a kill during a later copy leaves the copy before it whole.
TEST_F(Recovery, AProgramKilledAfterACopyLeavesItAndAKillDuringACopyLeavesTheOneBefore) {
    const std::string original = folder.File("Films.invx");
    {
        // Large enough that the two ticks of the child's last copy should not finish it.
        auto doc = NewDoc(20000);
        ASSERT_TRUE(SaveCatalogue(*doc, original, ui, kWriter).ok);
    }
    // The child writes one byte when its last copy is under way, and the parent's read blocks
    // until then, so the kill cannot come too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto doc = Load(original);
        CRecoveryKeeper keeper(RecoveryFolder(), kWriter);
        keeper.Watch(*doc, ReadFileStamp(original));
        Edit(*doc, "Edit one");
        Edit(*doc, "Edit two");
        doc->BeginUndoStep("Retitle");
        // The document is told before the text changes, while the old title is still there. The
        // two edits before have already set the modified flag.
        doc->WillChange(*doc->Items()[0]);
        doc->Items()[0]->SetText(kFieldTitle, "Renamed");
        doc->EndUndoStep();
        RunCopy(keeper, Clock::time_point{}, 5000);
        // A later edit whose copy is cut short by the kill: a few slices written, then stopped.
        Edit(*doc, "Never copied");
        keeper.Tick(Clock::time_point{} + 1h, 6000);
        keeper.Tick(Clock::time_point{} + 1h, 6000);
        [[maybe_unused]] const ssize_t written = write(ready[1], "r", 1);
        // Leaving this loop would run the destructors that a kill must skip, and carry on the test
        // program a second time.
        for (;;) pause();
    }
    // With the parent's own write end closed, a child that dies early makes read return 0 and the
    // check fails, instead of blocking for good.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Wait until the child is really gone: until then it may still hold its entry, and nothing
    // would be offered.
    waitpid(child, &status, 0);

    std::vector<SRecoveryCandidate> offered =
        GatherRecoveryCandidates(RecoveryFolder(), settings, "€", "tester", kToday);
    ASSERT_EQ(offered.size(), 1u);
    const SRecoveryNote note = offered[0].entry->Note();
    EXPECT_EQ(note.original, original);
    EXPECT_EQ(note.title, "Films.invx");
    // 5000 and not 6000: the note belongs to the finished copy, not to the one cut short.
    EXPECT_EQ(note.copied, 5000);
    EXPECT_EQ(note.stamp, ReadFileStamp(original));
    EXPECT_EQ(offered[0].changedItems, 3);  // two added, one retitled
    EXPECT_FALSE(offered[0].originalMissing);
    CInvenarioDoc& recovered = *offered[0].copy;
    // 20000 saved and two added. Index 20001 is the last, so "Never copied" is not among them.
    ASSERT_EQ(recovered.Items().size(), 20002u);
    EXPECT_EQ(recovered.Items()[0]->Text(kFieldTitle), "Renamed");
    EXPECT_EQ(recovered.Items()[20001]->Text(kFieldTitle), "Edit two");
    // Recovered, it is the file's document again, with unsaved changes.
    TakeRecoveredIdentity(recovered, note);
    EXPECT_EQ(recovered.PathName(), original);
    EXPECT_EQ(recovered.WindowTitle(), "Films.invx");
    EXPECT_TRUE(recovered.IsModified());
    // Offered once: another program started now finds nothing to offer.
    EXPECT_TRUE(GatherRecoveryCandidates(RecoveryFolder(), settings, "€", "tester", kToday).empty());
}

TEST_F(Recovery, ComparisonMatchesItemsByTheirFieldsThenReferenceThenTitle) {
    auto before = NewDoc(0);
    auto after = NewDoc(0);
    auto add = [](CInvenarioDoc& doc, const char* title, const char* reference, const char* author) {
        // The records share a date and leave their other fields alone, so only these three texts
        // can make two items differ.
        CInvenarioRecord record(kToday);
        record.SetText(kFieldTitle, title);
        record.SetText(kFieldReference, reference);
        record.SetText(kFieldAuthor, author);
        doc.AddItem(std::move(record));
    };
    add(*before, "Alien", "R1", "Scott");
    add(*before, "Brazil", "R2", "Gilliam");
    add(*before, "Heat", "", "Mann");
    add(*before, "Gone", "R9", "Nobody");
    add(*before, "Twin", "", "A");
    add(*before, "Twin", "", "B");
    // Moved, retitled (same reference), changed (same title), added; "Gone" removed; of the
    // twins, the one alike in every field is the same, so the other is the one changed.
    add(*after, "Brazil", "R2", "Gilliam");
    add(*after, "Alien (Director's Cut)", "R1", "Scott");
    add(*after, "Heat", "", "Michael Mann");
    add(*after, "Twin", "", "A");
    add(*after, "Twin", "", "C");
    add(*after, "New", "R10", "Someone");
    const SCatalogueComparison comparison = CompareCatalogues(*before, *after);
    // Unchanged are Brazil, though it moved, and the Twin by A. Changed are Alien, found by its
    // reference, Heat, found by its title, and the Twin by B, now by C.
    EXPECT_EQ(comparison.unchanged, 2);
    ASSERT_EQ(comparison.Count(SItemDifference::EKind::Changed), 3);
    EXPECT_EQ(comparison.Count(SItemDifference::EKind::Added), 1);
    EXPECT_EQ(comparison.Count(SItemDifference::EKind::Removed), 1);
    EXPECT_EQ(comparison.differences.back().title, "Gone");
    const SItemDifference& retitled = comparison.differences[0];
    EXPECT_EQ(retitled.kind, SItemDifference::EKind::Changed);
    // An index from 0 into the first document's items: Alien is 0, and Heat below is 2.
    EXPECT_EQ(retitled.before, 0);
    ASSERT_EQ(retitled.fields.size(), 1u);
    EXPECT_EQ(retitled.fields[0].field, kFieldTitle);
    EXPECT_EQ(retitled.fields[0].after, "Alien (Director's Cut)");
    const SItemDifference& changed = comparison.differences[1];
    EXPECT_EQ(changed.before, 2);
    ASSERT_EQ(changed.fields.size(), 1u);
    EXPECT_EQ(changed.fields[0].before, "Mann");
}

TEST_F(Recovery, ACopyThatCannotBeWrittenIsToldOnceAndTriedAgainAfterTheInterval) {
    // A file in the folder's place makes creating it fail even for root, whom permission bits
    // would not stop.
    WriteBytes(folder.File("state"), "a file where the state folder would be");
    auto doc = NewDoc(1);
    CRecoveryKeeper keeper(RecoveryFolder(), kWriter);
    keeper.Watch(*doc, {});
    Edit(*doc, "Unsaved");
    RunCopy(keeper, Clock::time_point{});
    std::vector<std::string> told = keeper.TakeFailures();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(doc->WindowTitle() + ": "), std::string::npos);
    Edit(*doc, "More");
    // At 10 s no new attempt is due. At 200 s the 120 s interval is over, and the attempt made
    // then fails as the first did.
    RunCopy(keeper, Clock::time_point{} + 10s);
    RunCopy(keeper, Clock::time_point{} + 200s);
    EXPECT_TRUE(keeper.TakeFailures().empty());  // told once
    EXPECT_EQ(keeper.Entry(*doc), nullptr);

    std::filesystem::remove(folder.File("state"));  // room again: the next round writes it
    RunCopy(keeper, Clock::time_point{} + 400s);
    ASSERT_NE(keeper.Entry(*doc), nullptr);
    EXPECT_TRUE(keeper.Entry(*doc)->HasCopy());
}
