/*
 * Tests how the program's settings get their defaults, are stored, and react to command-line
 * options, and how the preferences editor changes them. Many tests play several program runs: an
 * SRun starts the settings against a store in a temporary folder, SaveAtExit writes them, and the
 * next SRun on the same folder reads what was left. A value changed in one run is therefore
 * expected in the next only after SaveAtExit. The other tests call the store, the runtime values,
 * the command line or the editor directly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "FakePlatform.h"
#include "TestSupport.h"
#include "app/InvenarioAppCore.h"
#include "settings/PreferencesEditor.h"
#include "ScriptedUi.h"
#include "base/StringTable.h"

#include <climits>

namespace {

// One run of the program's settings part against a store in a temporary folder.
struct SRun {
    explicit SRun(const CTempFolder& folder, std::vector<std::string> arguments = {})
        : app(platform, folder.File("config/Tallowby/")) {
        // Set before ComputeRuntimeValues, which derives the configuration folder from it;
        // StartSettings comes last, as the default paths are built on that folder and the options
        // decide how it starts.
        platform.documentsFolder = folder.File("Documents/");
        CMyCommandLineInfo commandLine;
        commandLine.Parse(arguments);
        app.ComputeRuntimeValues();
        app.StartSettings(commandLine);
    }
    // Declared before app, which is constructed with it: members are built in the order of their
    // declaration.
    CFakePlatform platform;
    CInvenarioAppCore app;
};

}  // namespace

TEST(Settings, FirstStartTakesEveryDefault) {
    CTempFolder folder;
    SRun run(folder);
    const CAppSettings& s = run.app.Settings();
    // Pictures, icons and the lending log default to this folder under the documents folder. The
    // store itself lies elsewhere, in the config folder SRun passes.
    const std::string config = folder.File("Documents/Invenario/");
    EXPECT_EQ(run.app.Runtime().configFolderDefault, config);
    EXPECT_TRUE(std::filesystem::is_directory(config));
    EXPECT_EQ(s.PathConfigFiles, config);
    EXPECT_EQ(s.PathPictures, config + "Pictures/");
    EXPECT_TRUE(std::filesystem::is_directory(s.PathPictures));
    EXPECT_EQ(s.PathIcons, config + "Icons/");
    EXPECT_EQ(s.EventLogFile, config + "lend_eventlog.txt");
    EXPECT_EQ(s.EventLogNewLend, "\"&t\" lent to &p on &d1 return scheduled on &d2 ");
    EXPECT_EQ(s.EventLogReturn, "\"&t\" lent to &p on &d1 returned on &dy (late:&r)");
    EXPECT_EQ(s.DefaultPrintHeader, "&u&b&w&b&d &t");
    EXPECT_EQ(s.DefaultPrintFooter, "&b&bPage &p / &P");
    EXPECT_EQ(s.colorElmtLend, 0x00A000u);
    EXPECT_EQ(s.colorElmtLate, 0x4800C0u);
    EXPECT_EQ(s.colorElmtReserv, 0xFF04FFu);
    EXPECT_EQ(s.LendDaysDelay, 10);
    EXPECT_EQ(s.ImpCddbAddress, "/~cddb/cddb.cgi");
    EXPECT_EQ(s.ImpFolderExtension, ".exe;.mp3;.jpg;.htm;.dll;.avi;.doc;.xls;.ppt");
    EXPECT_EQ(s.ExpTxtSeparator, ";");
    // Compared with the string table and not with a literal, so rewording the string does not
    // break this check.
    EXPECT_EQ(s.ImpWebDVD, LoadString(865));
    EXPECT_EQ(s.UpdateAddress, "");  // no release feed: no update check
    EXPECT_EQ(s.NetStallTimeout, 30);
    EXPECT_EQ(s.SmtpServer, "");
    EXPECT_EQ(s.SmtpPort, 587);
    EXPECT_EQ(s.SmtpSecurity, 1);  // STARTTLS required
    EXPECT_EQ(s.LateRemindersAuto, 0);
    EXPECT_EQ(s.VersionsKeep, 10);
    EXPECT_EQ(s.VersionsDays, 30);
    EXPECT_EQ(s.VersionsSizeFactor, 20);
    EXPECT_EQ(s.VersionsFolder, "");  // beside each catalogue
    EXPECT_EQ(s.RecoveryMinutes, 2);
    EXPECT_EQ(s.ImpWebContact, "");   // asked for by the sites that need it
    EXPECT_EQ(s.ImpWebSiteKeys, "");
    EXPECT_EQ(s.ImpWebCodeSite, "OPENLIBRARY");
    EXPECT_EQ(s.Language, "");  // the desktop's
    // Fails as soon as a setting is added or removed, whose default then belongs in the list
    // above.
    EXPECT_EQ(SettingsTable().size(), 91u);
    // The value 1 counts as due, so the countdown returns true and starts again at 10.
    EXPECT_TRUE(run.app.CountDownUpdateCheck());  // CheckVersion read as 1
    EXPECT_EQ(run.app.Store().GetInt("Settings", "CheckVersion", 0), 10);
}

TEST(Settings, WithoutADocumentsFolderTheProgramFolderIsTheConfigurationFolder) {
    // No SRun here, since that sets a documents folder every time.
    CFakePlatform platform;
    CAppRuntime runtime;
    runtime.Compute(platform);
    EXPECT_EQ(runtime.configFolderDefault, "/opt/invenario/");
}

TEST(Settings, AFileWrittenByOneRunIsReadBackUnchangedByTheNext) {
    CTempFolder folder;
    {
        // The block ends the first run before the second starts, so the second can only know what
        // is on disk.
        SRun run(folder);
        CAppSettings& s = run.app.Settings();
        s.LendDaysDelay = 21;
        s.colorElmtLate = 0x123456;
        s.SenderMail = "me@example.org";
        // Blanks at both ends, a line break, a backslash and a tab: a store with one value to a
        // line would lose or break them if it wrote them as they are.
        s.EventLogNewLend = " two\nlines\\ and a tab\t ";
        s.ProxyPwd = "s3cret pass";
        s.SmtpPwd = "mail pass";
        ASSERT_TRUE(run.app.SaveAtExit({}));
    }
    const std::string ini = ReadBytes(folder.File("config/Tallowby/Invenario.ini"));
    EXPECT_EQ(ini.find("s3cret"), std::string::npos);  // never in clear text
    EXPECT_EQ(ini.find("mail pass"), std::string::npos);
    // A colour is stored as two decimal numbers, the bits above the low 16 and the low 16
    // themselves: 0x123456 gives 0x12 = 18 and 0x3456 = 13398.
    EXPECT_NE(ini.find("colorElmtLateH=18\ncolorElmtLateL=13398\n"), std::string::npos);
    struct stat key {};
    ASSERT_EQ(stat(folder.File("config/Tallowby/Invenario.key").c_str(), &key), 0);
    // The key that opens the stored passwords lies beside the store, so others must not be able to
    // read it.
    EXPECT_EQ(key.st_mode & 0777, 0600u);

    SRun second(folder);
    const CAppSettings& s = second.app.Settings();
    EXPECT_EQ(s.LendDaysDelay, 21);
    EXPECT_EQ(s.colorElmtLate, 0x123456u);
    EXPECT_EQ(s.SenderMail, "me@example.org");
    EXPECT_EQ(s.EventLogNewLend, " two\nlines\\ and a tab\t ");
    EXPECT_EQ(s.ProxyPwd, "s3cret pass");
    EXPECT_EQ(s.SmtpPwd, "mail pass");
    // A store someone left readable by others becomes the user's alone at the next save.
    chmod(folder.File("config/Tallowby/Invenario.ini").c_str(), 0644);
    ASSERT_TRUE(second.app.SaveAtExit({}));
    struct stat store {};
    ASSERT_EQ(stat(folder.File("config/Tallowby/Invenario.ini").c_str(), &store), 0);
    EXPECT_EQ(store.st_mode & 0777, 0600u);
    // Saving the same values gives the same file apart from the freshly encrypted password.
    auto withoutPassword = [](std::string text) {
        // Cuts each password from its name to the end of its line. Both names must be in the text.
        // The text came in by value, so the caller's string stays whole.
        for (const char* name : {"ProxyPwd=", "SmtpPwd="}) {
            const std::size_t at = text.find(name);
            text.erase(at, text.find('\n', at) - at);
        }
        return text;
    };
    EXPECT_EQ(withoutPassword(ReadBytes(folder.File("config/Tallowby/Invenario.ini"))), withoutPassword(ini));
}

TEST(Settings, ColourHalvesDefaultSeparately) {
    CSettingsStore store;
    // Only the high half is stored, so the low half comes from the default 0x00A000: 0x48 above
    // 0xA000 gives 0x48A000.
    store.WriteInt("Lending", "colorElmtLendH", 0x48);
    CAppSettings settings;
    // The defaults come first and the stored values go over them, so whatever the store lacks
    // keeps its default.
    settings.SetDefaultSettings("/tmp/unused/", &store);
    settings.LoadSettings(store, CProtectedText("/nonexistent/key"));
    EXPECT_EQ(settings.colorElmtLend, 0x48A000u);
}

TEST(Settings, ClearTextPasswordIsReadAndRewrittenProtected) {
    CTempFolder folder;
    // The comma operator creates the folder first and then yields the file's path, so the folder
    // exists by the time WriteBytes opens the file.
    WriteBytes((std::filesystem::create_directories(folder.File("config/Tallowby")),
                folder.File("config/Tallowby/Invenario.ini")),
               "[Application]\nProxyPwd=old clear\n");
    SRun run(folder);
    EXPECT_EQ(run.app.Settings().ProxyPwd, "old clear");
    ASSERT_TRUE(run.app.SaveAtExit({}));
    const std::string ini = ReadBytes(folder.File("config/Tallowby/Invenario.ini"));
    EXPECT_EQ(ini.find("old clear"), std::string::npos);
    // The prefix tells protected text from clear text: a value without it, as "old clear" was, is
    // taken as it stands, and the next save protects it.
    EXPECT_NE(ini.find("ProxyPwd=protected:v1:"), std::string::npos);
}

TEST(Settings, AnUndecryptablePasswordIsKeptAsStoredForALaterGoodKey) {
    CTempFolder folder;
    {
        SRun run(folder);
        run.app.Settings().ProxyPwd = "secret";
        run.app.SaveAtExit({});
    }
    const std::string keyPath = folder.File("config/Tallowby/Invenario.key");
    const std::string iniPath = folder.File("config/Tallowby/Invenario.ini");
    // The good key and the file written with it, kept to compare with after the damage and to put
    // back at the end.
    const std::string key = ReadBytes(keyPath);
    const std::string stored = ReadBytes(iniPath);
    // A damaged key (here a folder in its place): empty in memory, kept as stored on disk.
    std::filesystem::remove(keyPath);
    // A folder can be neither read nor overwritten as a file, so no fresh key can take its place
    // either.
    std::filesystem::create_directory(keyPath);
    {
        SRun run(folder);
        EXPECT_EQ(run.app.Settings().ProxyPwd, "");
        // One entry, for ProxyPwd: SmtpPwd was empty when the first run saved, so there was
        // nothing to decrypt.
        ASSERT_EQ(run.app.Settings().undecryptable.size(), 1u);
        // This save has to write back the stored text and not the empty value in memory, or the
        // password would be lost even once the key is good again.
        ASSERT_TRUE(run.app.SaveAtExit({}));
    }
    // Takes the whole ProxyPwd line out of the first run's file and looks for it unchanged in the
    // new one.
    const std::size_t at = stored.find("ProxyPwd=");
    EXPECT_NE(ReadBytes(iniPath).find(stored.substr(at, stored.find('\n', at) - at)), std::string::npos);
    // The good key back: the password reads again.
    std::filesystem::remove(keyPath);
    WriteBytes(keyPath, key);
    SRun again(folder);
    EXPECT_EQ(again.app.Settings().ProxyPwd, "secret");
    // Both texts carry the right prefix but no usable data, one being no base64 and the other
    // ending after the prefix. They give no value, which is not the same as an empty password.
    EXPECT_EQ(CProtectedText(folder.File("k")).Unprotect("protected:v1:!!not base64"), std::nullopt);
    EXPECT_EQ(CProtectedText(folder.File("k")).Unprotect("protected:v1:"), std::nullopt);  // found by fuzzing
}

TEST(Settings, DamagedStoreGivesDefaults) {
    CTempFolder folder;
    std::filesystem::create_directories(folder.File("config/Tallowby"));
    // A zero byte and 0xFF, a section without its closing bracket, a word where a number belongs,
    // a number too large for an int, a line without a name and one without an equals sign.
    static const char kDamaged[] =
        "\0\xFF[Lending\nLendDaysDelay=abc\n[Lending]\nLendMaxItems=99999999999\n=x\nnoequals\n";
    // The length comes from sizeof, less the closing zero: taken as a C string, the text would end
    // at its first byte.
    WriteBytes(folder.File("config/Tallowby/Invenario.ini"), std::string(kDamaged, sizeof kDamaged - 1));
    SRun run(folder);
    EXPECT_EQ(run.app.Settings().LendDaysDelay, 10);
    // 99999999999 does not fit in an int, so the default 0 stands rather than a cut-off number.
    EXPECT_EQ(run.app.Settings().LendMaxItems, 0);

    std::filesystem::remove(folder.File("config/Tallowby/Invenario.ini"));
    std::filesystem::create_directories(
        folder.File("config/Tallowby/Invenario.ini"));  // unreadable: a folder
    SRun unreadable(folder);
    EXPECT_EQ(unreadable.app.Settings().LendDaysDelay, 10);
}

TEST(Settings, CheckVersionCountsDown) {
    // Above 2 the count goes down by one and no check runs; from 2 downwards the check runs and
    // the count restarts at 10. After a 10, eight starts pass (10 to 3) and the ninth, at 2,
    // checks. INT_MIN is there because taking one from it would overflow.
    struct {
        int stored;
        int written;
        bool runs;
    } cases[] = {{3, 2, false}, {10, 9, false}, {2, 10, true},      {1, 10, true},
                 {0, 10, true}, {-5, 10, true}, {INT_MIN, 10, true}};
    for (const auto& c : cases) {
        bool runs = false;
        EXPECT_EQ(CountDownCheckVersion(c.stored, runs), c.written) << c.stored;
        EXPECT_EQ(runs, c.runs) << c.stored;
    }
}

TEST(Settings, NoAutoSwitchesReopeningOffForGood) {
    CTempFolder folder;
    {
        SRun run(folder);
        ASSERT_TRUE(run.app.SaveAtExit({"/a.invx", "/b.invx"}));
    }
    {
        SRun run(folder, {"-NOAUTO"});
        EXPECT_TRUE(run.app.ReopenList().empty());
        // The list handed over here must not be stored: the count becomes 0, and Open1 still names
        // /b.invx from the first run.
        ASSERT_TRUE(run.app.SaveAtExit({"/c.invx"}));
    }
    // Started without the option, so AutoOpenDocs is 0 only because the run before stored it.
    SRun run(folder);
    EXPECT_EQ(run.app.Settings().AutoOpenDocs, 0);
    // The fallback of -1 tells a stored 0 from a missing count.
    EXPECT_EQ(run.app.Store().GetInt("Open File List", "Count", -1), 0);
    EXPECT_EQ(run.app.Store().GetString("Open File List", "Open1", ""), "/b.invx");  // old values stay
}

TEST(Settings, ReopenListSkipsEmptyEntries) {
    CSettingsStore store;
    store.WriteInt("Open File List", "Count", 3);
    store.WriteString("Open File List", "Open0", "/a.invx");
    store.WriteString("Open File List", "Open1", "");
    store.WriteString("Open File List", "Open2", "/c.invx");
    // A count of 3 covers Open0 to Open2, so this one is left out until the count is raised below.
    store.WriteString("Open File List", "Open3", "/beyond-count.invx");
    EXPECT_EQ(ReadOpenFileList(store), (std::vector<std::string>{"/a.invx", "/c.invx"}));
    // A count far beyond the entries stops at the first missing one, at once.
    store.WriteInt("Open File List", "Count", 2147483647);
    // An empty entry is passed over but a missing one ends the list: Open1 is skipped, and Open4,
    // which was never written, stops the reading.
    EXPECT_EQ(ReadOpenFileList(store), (std::vector<std::string>{"/a.invx", "/c.invx", "/beyond-count.invx"}));
}

TEST(Settings, LargeStoresReadBackWithNamesInAnyCase) {
    std::string text;
    // With this many sections, a store that searched them all for each name would be slow to read.
    for (int i = 0; i < 50000; ++i) text += "[Section" + std::to_string(i) + "]\nValue=" + std::to_string(i) + "\n";
    text += "[section7]\nvalue=seven\nOther=x\n";  // the same section and value again, in other case
    CSettingsStore store;
    store.Parse(text);
    EXPECT_EQ(store.GetString("SECTION7", "VALUE", ""), "seven");
    EXPECT_EQ(store.GetString("Section49999", "value", ""), "49999");
    EXPECT_EQ(store.GetString("Section7", "other", ""), "x");
    const std::string written = store.Serialize();
    // The repeated section is merged into the first: its value replaces the old one in place, and
    // Other is added after it.
    EXPECT_NE(written.find("[Section7]\nValue=seven\nOther=x\n"), std::string::npos);  // first spelling kept
    CSettingsStore again;
    again.Parse(written);
    // Reading the written text and writing it again must change nothing, or a store would drift
    // from save to save.
    EXPECT_EQ(again.Serialize(), written);
}

TEST(Settings, CleanupWithNoLoadRunsOnDefaultsAndWritesThemBack) {
    CTempFolder folder;
    {
        SRun run(folder);
        run.app.Settings().LendDaysDelay = 30;
        // Written straight to the store and not through the settings, to show that the cleanup
        // clears the whole file.
        run.app.Store().WriteInt("Updates", "DontShow1", 1);
        run.app.SaveAtExit({});
    }
    {
        SRun run(folder, {"-cleanup", "-noload"});
        // The file is gone right after the start, before this run has saved anything.
        EXPECT_FALSE(std::filesystem::exists(folder.File("config/Tallowby/Invenario.ini")));
        EXPECT_EQ(run.app.Settings().LendDaysDelay, 10);
        // Saves the defaults, so the last run starts from a new file without the 30 or the
        // DontShow1 mark.
        run.app.SaveAtExit({});
    }
    SRun run(folder);
    EXPECT_EQ(run.app.Settings().LendDaysDelay, 10);
    EXPECT_EQ(run.app.Store().GetInt("Updates", "DontShow1", 0), 0);
}

TEST(Settings, RestoreKeepsAStoredPicturesFolder) {
    CTempFolder folder;
    {
        SRun run(folder);
        run.app.Settings().PathPictures = "/media/pictures/";
        run.app.Settings().LendDaysDelay = 30;
        run.app.SaveAtExit({});
    }
    // Restoring takes the delay back from 30 to 10, but the pictures folder stays as stored.
    SRun run(folder, {"-restore"});
    EXPECT_EQ(run.app.Settings().PathPictures, "/media/pictures/");
    EXPECT_EQ(run.app.Settings().LendDaysDelay, 10);
}

TEST(Settings, UntouchedValuesSurviveRestoringDefaults) {
    CAppSettings settings;
    settings.DefaultPrintHeader = "mine";
    settings.ImpFolderReadMetatags = 0;
    settings.ImpFolderAddLink = 0;
    settings.LendMaxItems = 3;
    // With no store to consult, this sets defaults only. It leaves the print header and the two
    // import switches alone, while LendMaxItems goes from 3 to 0.
    settings.SetDefaultSettings("/tmp/unused/", nullptr);
    EXPECT_EQ(settings.DefaultPrintHeader, "mine");
    EXPECT_EQ(settings.ImpFolderReadMetatags, 0);
    EXPECT_EQ(settings.ImpFolderAddLink, 0);
    EXPECT_EQ(settings.LendMaxItems, 0);
}

TEST(Settings, WritesUpdatedReleaseAndKeepsOtherSections) {
    CTempFolder folder;
    {
        SRun run(folder);
        run.app.WriteUpdatedRelease();
        // A value that goes into the store directly has to pass through the save along with the
        // settings.
        run.app.Store().WriteInt("Updates", "DontShow7", 1);
        run.app.SaveAtExit({});
    }
    SRun run(folder);
    EXPECT_EQ(run.app.Store().GetString("settings", "UPDATEDRELEASE", ""), "7.1.0");  // names ignore case
    EXPECT_EQ(run.app.Store().GetInt("Updates", "DontShow7", 0), 1);
}

TEST(CommandLine, RecognisesTheNineOptionsInAnyCaseAndAFile) {
    CMyCommandLineInfo info;
    // One dash or two, in any case, make an option. The first plain argument becomes the file, and
    // the second one, the unknown option and the bare dashes change nothing.
    info.Parse({"-Safe", "--noauto", "-RESTORE", "-comctl", "-legacy", "-norun", "-cleanup", "-test",
                "-NoLoad", "/home/me/films.invx", "second.invx", "-unknown", "---"});
    EXPECT_TRUE(info.m_bSafe && info.m_bNoAuto && info.m_bRestore && info.m_bComctl && info.m_bLegacy &&
                info.m_bNoRun && info.m_bCleanup && info.m_bTest && info.m_bNoLoad);
    EXPECT_EQ(info.m_strFileName, "/home/me/films.invx");
    CMyCommandLineInfo none;
    none.Parse({});
    EXPECT_FALSE(none.m_bSafe || none.m_bNoAuto || none.m_bTest);
}

TEST(Runtime, ComputesNamesFormatsAndTheDayChange) {
    CFakePlatform platform;
    // The number of digits goes into the format: 3 gives "%.3f".
    platform.currencyDigits = 3;
    CAppRuntime runtime;
    runtime.Compute(platform);
    EXPECT_EQ(runtime.today, "2026/12/13");
    EXPECT_EQ(runtime.valueFormat, "%.3f");
    EXPECT_EQ(runtime.decimalSeparator, ",");
    EXPECT_EQ(runtime.currencySymbol, "€");
    ASSERT_EQ(runtime.fieldAttributeNames.size(), 24u);
    EXPECT_EQ(runtime.fieldAttributeNames[6], "coauthor");
    ASSERT_EQ(runtime.iconNames.size(), 98u);
    EXPECT_EQ(runtime.IconName(0), "Invenario");
    EXPECT_EQ(runtime.IconName(5), "Collectible");
    EXPECT_EQ(runtime.IconName(97), "Folder");
    // The 98 names have the indices 0 to 97, so 98 is the first out of range and gives an empty
    // name.
    EXPECT_EQ(runtime.IconName(98), "");
    // Returns whether the date has changed: false while the clock stands still, true one second
    // into the next day.
    EXPECT_FALSE(runtime.RefreshToday(platform));
    platform.now = CDateTime(2026, 12, 14, 0, 0, 1);
    EXPECT_TRUE(runtime.RefreshToday(platform));
    EXPECT_EQ(runtime.today, "2026/12/14");
}

TEST(Preferences, OkGivesTheCopyBackWithFolderSlashesAndTellsOfNewLendColours) {
    CAppSettings settings;
    // The editor works on a copy, so settings stays as it was until Apply.
    CPreferencesEditor editor(settings);
    editor.Values().PathConfigFiles = "/home/me/cfg";
    editor.Values().PathPictures = "";
    editor.Values().LendDaysDelay = 21;
    // The result tells whether a lending colour changed. Paths and the delay do not count, so it
    // is false here and true for the late colour below.
    EXPECT_FALSE(editor.Apply(settings));
    EXPECT_EQ(settings.PathConfigFiles, "/home/me/cfg/");
    // An empty path gets no slash, which would make it the root folder.
    EXPECT_EQ(settings.PathPictures, "");
    EXPECT_EQ(settings.LendDaysDelay, 21);
    CPreferencesEditor again(settings);
    again.Values().colorElmtLate = 0x0000FF;
    EXPECT_TRUE(again.Apply(settings));

    // The filter list: the nine imports, then the three exports.
    const auto rows = CPreferencesEditor::FilterRows(true, true);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].description, "Cddb/FreeDB CD Import Filter");
    EXPECT_EQ(rows[6].description, "Table Import Filter (any spreadsheet)");
    EXPECT_EQ(rows[7].description, "Tellico Import Filter");
    // The imports take rows 0 to 8, so row 10 is the second export. Its filter number is its own
    // and not the row's.
    EXPECT_EQ(rows[10].filter, 8);
    // The first flag asks for the imports and the second for the exports, so this leaves three
    // rows.
    EXPECT_EQ(CPreferencesEditor::FilterRows(false, true).size(), 3u);
    EXPECT_EQ(CPreferencesEditor::FilterColumns(),
              (std::vector<std::pair<std::string, int>>{{"Description", 300}, {"Format/Source", 120}}));
}

TEST(Preferences, EraseTheLogEmptiesOrCreatesItAndTellsAFailure) {
    CTempFolder folder;
    CScriptedUi ui;
    WriteBytes(folder.File("log.txt"), "old lines\r\n");
    EXPECT_TRUE(CPreferencesEditor::EraseLendLog(folder.File("log.txt"), ui));
    // An existing log is emptied but stays in place.
    EXPECT_EQ(ReadBytes(folder.File("log.txt")), "");
    EXPECT_TRUE(CPreferencesEditor::EraseLendLog(folder.File("new.txt"), ui));
    EXPECT_TRUE(std::filesystem::exists(folder.File("new.txt")));
    EXPECT_FALSE(CPreferencesEditor::EraseLendLog(folder.File("no/such/folder/log.txt"), ui));
    // Only the third call shows a message: its folder does not exist and is not created for it.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, 331);
}
