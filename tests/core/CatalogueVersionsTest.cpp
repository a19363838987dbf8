/*
 * Checks how earlier states of a catalogue are kept when it is saved, and how they are then
 * listed, pruned and restored. The fixture gives a test its own temporary folder and one set of
 * rules, and passing the same rules to the saving, keeping, listing, pruning and restoring calls
 * makes them agree on where versions lie. Keeping, pruning and restoring are handed a fixed time,
 * so ages are exact. A test typically puts a catalogue in place, keeps or saves it, changes it,
 * and compares the listed versions with bytes or file status captured beforehand.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>
#include <utime.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "base/UiPort.h"
#include "catalog/CatalogueFile.h"
#include "catalog/CatalogueVersions.h"
#include "catalog/InvenarioDoc.h"
#include "files/FileIo.h"
#include "settings/AppSettings.h"

namespace {

constexpr std::time_t kDay = 86400;
constexpr std::time_t kNow = 1797206400;  // 2026-12-14 00:00 UTC

struct CatalogueVersions : ::testing::Test {
    // The fallback lies inside the temporary folder too, so a version that cannot go beside the
    // catalogue still lands where the test can check it.
    CatalogueVersions() { rules.fallbackFolder = folder.File("state/"); }

    std::string Catalogue() const { return folder.File("Films.invx"); }

    // A version as a save would have kept it, saved at that time.
    void AddVersion(std::time_t saved, std::size_t bytes = 100) {
        // With rules.folder left at its default, ListVersions looks in this folder next to the
        // catalogue.
        const std::string versions = folder.File(".invenario-versions/");
        std::filesystem::create_directories(versions);
        std::tm utc{};
        // The stamp is in UTC: a version saved one hour before kNow is named
        // Films.invx.20261213-230000. The file's own modification time is that of the test run, so
        // the time Kept() returns can come only from the name.
        gmtime_r(&saved, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
        WriteBytes(versions + "Films.invx." + stamp, std::string(bytes, 'v'));
    }

    // Keeps the order of ListVersions, newest first, so comparing the whole vector checks the
    // order as well as the choice.
    std::vector<std::time_t> Kept() const {
        std::vector<std::time_t> times;
        for (const SCatalogueVersion& version : ListVersions(Catalogue(), rules)) times.push_back(version.kept);
        return times;
    }

    static std::string Read(const std::string& path) {
        std::string bytes;
        ReadWholeFile(path, bytes);
        return bytes;
    }

    CTempFolder folder;
    SVersionRules rules;
};

}  // namespace

TEST_F(CatalogueVersions, ASaveKeepsTheFileItReplacesAsAHardLink) {
    CAppSettings settings;
    settings.PathPictures = folder.File("");
    CSilentUiPort ui;
    CInvenarioDoc doc(settings, "€", "tester");
    // The first save has no file to keep.
    ASSERT_TRUE(SaveCatalogue(doc, Catalogue(), ui, {"test", "/test/"}, &rules).ok);
    EXPECT_TRUE(ListVersions(Catalogue(), rules).empty());

    // Must be taken before the second save, because afterwards the path leads to a different file.
    struct stat before {};
    ASSERT_EQ(stat(Catalogue().c_str(), &before), 0);
    const std::string first = Read(Catalogue());
    doc.Properties().title = "Changed";
    const SCatalogueResult saved = SaveCatalogue(doc, Catalogue(), ui, {"test", "/test/"}, &rules);
    ASSERT_TRUE(saved.ok);
    EXPECT_FALSE(saved.versionInFallback);
    EXPECT_EQ(saved.versionError, "");
    const std::vector<SCatalogueVersion> versions = ListVersions(Catalogue(), rules);
    ASSERT_EQ(versions.size(), 1u);
    struct stat kept {};
    ASSERT_EQ(stat(versions[0].path.c_str(), &kept), 0);
    EXPECT_EQ(kept.st_ino, before.st_ino);  // the old file itself, not a copy
    EXPECT_EQ(Read(versions[0].path), first);
    // A hard link shares its bytes with the original. The version keeps the old text because the
    // save puts a new file in place instead of writing into the existing one.
    EXPECT_NE(Read(Catalogue()), first);
    // No item was added to the document, hence 0. The saved time is the old file's modification
    // time, not the moment it was kept.
    EXPECT_EQ(versions[0].items, 0);
    EXPECT_EQ(versions[0].saved, before.st_mtime);
}

TEST_F(CatalogueVersions, PruningKeepsTheLastOnesOneADayAndStaysWithinTheSize) {
    WriteBytes(Catalogue(), std::string(100, 'c'));
    // The catalogue and each version hold 100 bytes. In the second row 1 and 2 stay by count, 25
    // stays as the newest of its day while 26 goes, 49 stays for the day before, and 960 hours are
    // 40 days, past the limit of 30. In the fourth row a factor of 2 allows 200 bytes, so two
    // versions stay although the count allows ten.
    const struct {
        const char* name;
        int keep, days, sizeFactor;
        std::vector<std::time_t> saved;  // ages of the versions, in hours before now
        std::vector<std::time_t> kept;
    } cases[] = {
        {"the last ones by count", 3, 0, 0, {1, 2, 3, 4, 5}, {1, 2, 3}},
        {"one a day besides", 2, 30, 0, {1, 2, 25, 26, 49, 24 * 40}, {1, 2, 25, 49}},
        {"nothing older than the days beyond the count", 1, 2, 0, {1, 24 * 3, 24 * 4}, {1}},
        {"the size bound takes the oldest first, never the newest", 10, 30, 2, {1, 2, 3, 4}, {1, 2}},
        {"a size bound below one version keeps the newest", 10, 0, 0, {1}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Versions left from the row before would count towards this row's number and size.
        std::filesystem::remove_all(folder.File(".invenario-versions"));
        for (std::time_t hours : c.saved) AddVersion(kNow - hours * 3600);
        rules.keep = c.keep;
        rules.days = c.days;
        rules.sizeFactor = c.sizeFactor;
        PruneVersions(Catalogue(), rules, kNow);
        std::vector<std::time_t> expected;
        for (std::time_t hours : c.kept) expected.push_back(kNow - hours * 3600);
        EXPECT_EQ(Kept(), expected);
    }
}

TEST_F(CatalogueVersions, WhatASaveReplacesIsKeptWhateverItsAgeOrSize) {
    rules.keep = 3;
    rules.days = 0;
    rules.sizeFactor = 2;
    // Ten small versions already exceed the count of three, and no days are granted beyond it, so
    // the limits are tight before the catalogue itself is kept.
    for (int hours = 10; hours > 0; --hours) AddVersion(kNow - hours * 3600, 10);
    // A catalogue copied with its 2019 times kept, then emptied by mistake and saved twice.
    WriteBytes(Catalogue(), std::string(1000, 'x'));
    utimbuf old{1546300800, 1546300800};
    utime(Catalogue().c_str(), &old);
    ASSERT_TRUE(KeepVersion(Catalogue(), rules, kNow).kept);
    ASSERT_TRUE(WriteFileAtomically(Catalogue(), std::string(10, 'e')));
    ASSERT_TRUE(KeepVersion(Catalogue(), rules, kNow + 60).kept);
    std::vector<SCatalogueVersion> versions = ListVersions(Catalogue(), rules);
    ASSERT_GE(versions.size(), 2u);
    EXPECT_EQ(Read(versions[0].path), std::string(10, 'e'));
    EXPECT_EQ(Read(versions[1].path), std::string(1000, 'x'));  // the items are still somewhere
    // The listing goes by the time of keeping. By modification time this version from 2019 would
    // stand behind the others instead of second.
    EXPECT_EQ(versions[1].saved, 1546300800);

    // A save that failed after keeping its version keeps no second copy of the same file.
    EXPECT_FALSE(KeepVersion(Catalogue(), rules, kNow + 120).kept);
    EXPECT_EQ(ListVersions(Catalogue(), rules).size(), versions.size());
}

TEST_F(CatalogueVersions, ALinkedCatalogueKeepsTheFileItNames) {
    WriteBytes(folder.File("real.invx"), "before");
    // The target is relative to the catalogue's folder. A version that was a link itself would
    // find no real.invx in the versions folder, and one that followed the catalogue would read
    // "after" once it is rewritten.
    std::filesystem::create_symlink("real.invx", Catalogue());
    ASSERT_TRUE(KeepVersion(Catalogue(), rules, kNow).kept);
    ASSERT_TRUE(WriteFileAtomically(Catalogue(), "after"));  // through the link, as a save writes
    const std::vector<SCatalogueVersion> versions = ListVersions(Catalogue(), rules);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_FALSE(std::filesystem::is_symlink(versions[0].path));
    EXPECT_EQ(Read(versions[0].path), "before");
}

TEST_F(CatalogueVersions, ARestoreKeepsTheCurrentFileSoItCanBeUndone) {
    WriteBytes(Catalogue(), "yesterday");
    utimbuf yesterday{kNow - kDay, kNow - kDay};
    utime(Catalogue().c_str(), &yesterday);
    ASSERT_TRUE(KeepVersion(Catalogue(), rules, kNow).kept);
    ASSERT_TRUE(WriteFileAtomically(Catalogue(), "today, after a regretted mass edit"));  // as a save writes

    const std::vector<SCatalogueVersion> before = ListVersions(Catalogue(), rules);
    ASSERT_EQ(before.size(), 1u);
    std::string error;
    // The earlier KeepVersion and this restore are given the same kNow, so two versions can fall
    // in the same second. Neither may replace the other, and the one kept later must still be
    // listed first.
    ASSERT_TRUE(RestoreVersion(Catalogue(), before[0], rules, kNow, &error)) << error;
    EXPECT_EQ(Read(Catalogue()), "yesterday");
    const std::vector<SCatalogueVersion> after = ListVersions(Catalogue(), rules);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(Read(after[0].path), "today, after a regretted mass edit");

    // Undo: the file the restore replaced is a version like any other.
    ASSERT_TRUE(RestoreVersion(Catalogue(), after[0], rules, kNow, &error)) << error;
    EXPECT_EQ(Read(Catalogue()), "today, after a regretted mass edit");
}

TEST_F(CatalogueVersions, AFolderThatCannotTakeThemSendsThemToTheStateFolder) {
    WriteBytes(Catalogue(), "old");
    WriteBytes(folder.File("not-a-folder"), "");
    // A path below a regular file cannot be created whatever rights the test runs with, which a
    // write-protected folder would not guarantee.
    rules.folder = folder.File("not-a-folder/versions/");  // cannot be made
    const SKeptVersion kept = KeepVersion(Catalogue(), rules, kNow);
    ASSERT_TRUE(kept.kept);
    EXPECT_TRUE(kept.inFallback);
    const std::vector<SCatalogueVersion> versions = ListVersions(Catalogue(), rules);
    ASSERT_EQ(versions.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(versions[0].path.rfind(folder.File("state/versions/"), 0), 0u);

    // With no folder at all, the save is told why and goes on.
    rules.fallbackFolder = folder.File("not-a-folder/state/");
    const SKeptVersion none = KeepVersion(Catalogue(), rules, kNow);
    EXPECT_FALSE(none.kept);
    EXPECT_NE(none.error, "");
}

// A disk that fills up during a save (here: a file size limit, which fails the write as a full
// disk does): the save is refused, and the catalogue and the versions kept before are as they were.
TEST_F(CatalogueVersions, AFullDiskRefusesTheSaveAndLeavesTheVersionsKept) {
    CAppSettings settings;
    settings.PathPictures = folder.File("");
    CSilentUiPort ui;
    CInvenarioDoc doc(settings, "€", "tester");
    ASSERT_TRUE(SaveCatalogue(doc, Catalogue(), ui, {"test", "/test/"}, &rules).ok);
    doc.Properties().title = "Second";
    ASSERT_TRUE(SaveCatalogue(doc, Catalogue(), ui, {"test", "/test/"}, &rules).ok);
    const std::vector<SCatalogueVersion> before = ListVersions(Catalogue(), rules);
    ASSERT_EQ(before.size(), 1u);
    const std::string version = Read(before[0].path);
    const std::string catalogue = Read(Catalogue());

    // The titles alone come to more than 74,000 characters, against a limit of 16,384 bytes per
    // file set below.
    for (int i = 0; i < 2000; ++i) {
        CInvenarioRecord record(CDateTime(2027, 1, 4));
        record.SetText(kFieldTitle, "A title long enough to fill the disk " + std::to_string(i));
        doc.AddItem(std::move(record));
    }
    doc.SetModifiedFlag(true);
    rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. With the signal ignored, the write past the limit
    // returns an error that the save can handle.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered; with the hard limit untouched, the process may raise it
    // again afterwards.
    small.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SCatalogueResult full = SaveCatalogue(doc, Catalogue(), ui, {"test", "/test/"}, &rules);
    // The limit holds for the whole process, so it is lifted before the checks, which may write
    // output of their own. The signal handler comes back after that, when no write can meet the
    // small limit.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(full.ok);
    EXPECT_NE(full.error, "");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Read(Catalogue()), catalogue);
    EXPECT_EQ(Read(before[0].path), version);
    for (const SCatalogueVersion& kept : ListVersions(Catalogue(), rules))  // at most the file itself again
        EXPECT_TRUE(Read(kept.path) == version || Read(kept.path) == catalogue);
}
