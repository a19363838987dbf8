// The folder scan import over a small folder the test builds: which files are listed and taken,
// the fields each reader fills, icons, Custom1, links, Cancel, and files that are no files.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "FakePlatform.h"
#include "MetadataFiles.h"
#include "ScriptedUi.h"
#include "TestSupport.h"
#include "settings/AppSettings.h"
#include "filters/MediaImport.h"
#include "catalog/InvenarioDoc.h"
#include "filters/FolderScan.h"
#include "grid/ReportGrid.h"
#include "links/Links.h"

using namespace metadata_files;

namespace {

// The same day as the fake platform's clock.
const CDateTime kToday(2026, 12, 13);

// A folder of one file of each kind the readers take, a subfolder, and things that are no files.
class CScanFolder {
public:
    // The top folder gets eleven files that a scan can take, one of them hidden, plus a backup
    // file and a FIFO that it must leave out. The subfolder adds two files, a link to a file and a
    // link to a folder. The counts in the tests below depend on this set.
    CScanFolder() {
        // The root folder is declared further down but already exists here, as members are built
        // before the constructor's body runs.
        const auto put = [&](const std::string& name, const std::string& bytes) { WriteBytes(root.File(name), bytes); };
        put("photo.jpg", Jpeg(640, 480, CameraTiff(false)));
        put("song.mp3", Mp3(400, true, 4, 8));
        put("untagged.mp3", Mp3(50, false));
        // The underscore and the inner point become spaces in the item's title, "My holiday film".
        // 0x0055 is the audio format tag that is read back as "MPEG-Layer3 (MP3)".
        put("My_holiday.film.avi", Avi("XVID", 0x0055, 91234));
        put("page.html", HtmlPage("Home Page", "All about us"));
        put("tool.dll", Dll(false, {{"CompanyName", "Example Corp"}, {"FileDescription", "Sample tool"},
                                   {"LegalCopyright", "(c) 2026"}}));
        put("bare.dll", Dll(true, {}));
        // The name contains two known extensions, which tests which of them decides the icon.
        put("photo.jpg.html", "<title>t</title>");
        put("notes.txt", std::string(3000, 'n'));
        put(".hidden.txt", "shown as a file manager showing hidden files does");
        put("draft.txt~", "an editor's backup: left out");
        // The folder's name contains ".DOC", so an extension filter for .doc also takes the files
        // inside it.
        std::filesystem::create_directory(root.File("MY.DOCS"));
        put("MY.DOCS/pic.png", "png");
        put("MY.DOCS/big.jpeg", Jpeg(8, 8, ""));
        WriteWordDocument(root.File("letter.doc"), true);
        ::mkfifo(root.File("pipe.mp3").c_str(), 0600);
        // This link leads back to the top folder, so a listing that followed it would go round in
        // circles.
        std::filesystem::create_directory_symlink(root.File(""), root.File("MY.DOCS/loop"));
        std::filesystem::create_symlink(root.File("notes.txt"), root.File("MY.DOCS/notes-link.txt"));
    }
    CTempFolder root;
    std::string Path() const { return root.File(""); }
};

// Holds all that one scan needs, in order of dependency: settings, then document, then grid. A
// test changes the settings first and then calls RunScan.
struct SScan {
    CAppSettings settings;
    CInvenarioDoc doc{settings, "EUR", "tester"};
    CReportGrid grid{doc, {kToday, 2}};
    CScriptedUi ui;
    CFakePlatform platform;
    SFolderScanResult result;

    // Finds the first item with this title, or nullptr. Titles may come from a file's metadata:
    // song.mp3 is found as "Blue in Green" when its tags are read. The document keeps ownership of
    // the item.
    const CInvenarioRecord* Item(const std::string& title) const {
        for (const auto& item : doc.Items())
            if (item->GetFieldText(kFieldTitle) == title)
                return item.get();
        return nullptr;
    }
};

void RunScan(SScan& scan, const std::string& folder, const std::string& linksFile) {
    // Turns the closing summary off for these scans; the test of the command turns it on and
    // checks its message.
    scan.settings.ImportShowSummary = 0;
    scan.result = ScanFolderInto(scan.grid, folder, scan.settings, scan.ui, scan.platform, linksFile);
}

}  // namespace

TEST(FolderScan, ListsFilesBeforeSubfoldersAndNothingThatIsNoFile) {
    const CScanFolder folder;
    SFolderListOptions options;
    options.includeHidden = true;
    const SFolderListing flat = ListFolderTree(folder.Path(), options);
    // Eleven counts .hidden.txt, as hidden files were asked for.
    EXPECT_EQ(flat.paths.size(), 11u);  // neither the FIFO nor the backup file
    for (const std::string& name : flat.names)
        EXPECT_TRUE(name != "pipe.mp3" && name != "draft.txt~") << name;
    options.recurse = true;
    const SFolderListing deep = ListFolderTree(folder.Path(), options);
    // Eleven files from the top folder and three from MY.DOCS: pic.png, big.jpeg and
    // notes-link.txt.
    ASSERT_EQ(deep.paths.size(), 14u);  // the link to the folder is not followed; the link to a file is taken
    // The files of the top folder must fill the first eleven places, before anything from the
    // subfolder.
    for (std::size_t i = 0; i < 11; ++i)
        EXPECT_EQ(deep.paths[i].find("MY.DOCS"), std::string::npos) << deep.paths[i];
    EXPECT_TRUE(deep.unreadableFolders.empty());
    EXPECT_EQ(ListFolderFiles(folder.Path()).size(), 10u);  // the icons' listing: no hidden files
    // A folder that does not exist gives an empty listing and is reported as unreadable.
    const SFolderListing missing = ListFolderTree(folder.root.File("nowhere"), options);
    EXPECT_TRUE(missing.paths.empty());
    EXPECT_EQ(missing.unreadableFolders.size(), 1u);
}

TEST(FolderScan, ExtensionsAndWhatTheyTake) {
    // Extensions are turned into capitals, and the tests below match them against paths in small
    // letters, so case does not matter.
    EXPECT_EQ(FolderScanExtensions(".jpg;.mp3"), (std::vector<std::string>{".JPG", ".MP3"}));
    EXPECT_EQ(FolderScanExtensions(".jpg;;.mp3"), (std::vector<std::string>{".JPG"}));  // stops at the empty part
    EXPECT_TRUE(FolderScanExtensions("").empty());
    const std::vector<std::string> docs = {".DOC"};
    // The arguments are the path, the file mode and the extensions. ".DOC" is found inside
    // "MY.DOCS", although the file itself is a .png.
    EXPECT_TRUE(FolderScanTakes("/home/a/MY.DOCS/pic.png", 1, docs));  // anywhere in the path
    EXPECT_FALSE(FolderScanTakes("/home/a/pic.png", 1, docs));
    EXPECT_TRUE(FolderScanTakes("/home/a/pic.png", 0, docs));  // every file in mode 0
    EXPECT_TRUE(FolderScanTakes("/home/a/pic.png", 2, docs));  // a mode above 1 counts as 0
    // Without extensions there is nothing to filter by, so mode 1 takes every file too.
    EXPECT_TRUE(FolderScanTakes("/home/a/pic.png", 1, {}));
    // The match need not end with the extension: ".JPE" is found in ".jpeg".
    EXPECT_TRUE(FolderScanTakes("/a/big.jpeg", 1, {".JPE"}));
}

TEST(FolderScan, EachReaderFillsItsFields) {
    const CScanFolder folder;
    SScan scan;
    // No recursion, every file taken and no links written, so the result is one item for each of
    // the eleven files.
    scan.settings.ImpFolderRecursePath = 0;
    scan.settings.ImpFolderFileMode = 0;
    scan.settings.ImpFolderAddLink = 0;
    RunScan(scan, folder.Path(), folder.root.File("Website.ini"));
    EXPECT_EQ(scan.result.items, 11);
    struct SExpect {
        std::string title;
        int field;
        std::string value;
    };
    const SExpect expected[] = {
        {"photo.jpg", kFieldPicture, "photo.jpg"},
        {"photo.jpg", kFieldIcon, "38"},
        {"photo.jpg", kFieldType, ".jpg file"},
        {"Blue in Green", kFieldType, "Jazz"},
        {"Blue in Green", kFieldAuthor, "Bill Evans Trio"},
        {"Blue in Green", kFieldCoauthor, "Portrait"},
        {"Blue in Green", kFieldFormat1, "BitRate:128 Kbits/s"},
        {"Blue in Green", kFieldLength, "00:00:10"},
        {"Blue in Green", kFieldYear, "1959"},
        {"Blue in Green", kFieldChapters, "4"},
        {"Blue in Green", kFieldIcon, "9"},
        {"untagged.mp3", kFieldFormat1, ""},  // no tag: no MP3 fields
        {"My holiday film", kFieldFormat1, "XviD"},
        {"My holiday film", kFieldFormat2, "MPEG-Layer3 (MP3)"},
        {"My holiday film", kFieldLength, "01:00:49"},
        {"My holiday film", kFieldIcon, "1"},
        {"Sample tool v1.2.3.4", kFieldBrand, "Example Corp"},
        {"Sample tool v1.2.3.4", kFieldCountry, "English (United States)"},
        {"Sample tool v1.2.3.4", kFieldIcon, "25"},
        {"bare.dll", kFieldBrand, ""},
        {"letter.doc", kFieldAuthor, "Ada Lovelace"},
        {"letter.doc", kFieldIcon, "3"},
        {"photo.jpg.html", kFieldIcon, "95"},  // the later match wins
        {"notes.txt", kFieldIcon, "82"},
        {"notes.txt", kFieldCustom1, folder.Path()},
        {"notes.txt", kFieldQuantity, "1"},
    };
    for (const SExpect& e : expected) {
        const CInvenarioRecord* item = scan.Item(e.title);
        // Stops the test at a missing title, as the next line reads through the pointer.
        ASSERT_NE(item, nullptr) << e.title;
        EXPECT_EQ(item->GetFieldText(e.field), e.value) << e.title << " field " << e.field;
    }
    const auto summary = [&](const std::string& title) { return scan.Item(title)->GetFieldText(kFieldSummary); };
    // 3000 bytes divided by 1024 are 2.93.
    EXPECT_EQ(summary("notes.txt"), "Filesize: 2.93 Kb");
    EXPECT_EQ(summary("Blue in Green"), "Filesize: 163.02 Kb\r\nBitRate:128 Kbits/s, Sample Rate:44 KHz");
    // The page's title and text go into the summary in small letters, while the item keeps the
    // file name as its title.
    EXPECT_EQ(summary("page.html"), "Filesize: 0.15 Kb\r\nhome page\r\nall about us\r\n");
    // A search from the end limited to position 0 succeeds only if the text starts with "Filesize:
    // ".
    EXPECT_EQ(summary("photo.jpg").rfind("Filesize: ", 0), 0u);
    EXPECT_NE(summary("photo.jpg").find("\r\n640 x 480 pixels, 3 x 8 bits color\r\n  Maker                   Canon\r\n"),
              std::string::npos);
    EXPECT_NE(summary("My holiday film").find("\r\nVideo: XviD (4CC: XVID)\r\n"), std::string::npos);
    EXPECT_NE(summary("Sample tool v1.2.3.4").find("\r\ntool.dll\r\nFileVersion: 1.2.3.4\r\n(c) 2026\r\n"),
              std::string::npos);
    EXPECT_NE(summary("letter.doc").find("\r\nTitle: Annual report\r\n"), std::string::npos);
    EXPECT_EQ(scan.Item("photo.jpg")->GetFieldText(kFieldDate).substr(0, 2), "20");
}

TEST(FolderScan, MetadataOffExtensionsRecursionAndLinks) {
    const CScanFolder folder;
    SScan scan;
    scan.settings.ImpFolderRecursePath = 1;
    scan.settings.ImpFolderFileMode = 1;
    // The extensions count because the file mode is 1; in the test before, mode 0 took every file.
    scan.settings.ImpFolderExtension = ".doc;.mp3";
    scan.settings.ImpFolderReadMetatags = 0;
    scan.settings.ImpFolderAddPath = 0;
    scan.settings.ImpFolderAddLink = 1;
    const std::string linksFile = folder.root.File("Website.ini");
    RunScan(scan, folder.Path(), linksFile);
    // song.mp3, untagged.mp3, letter.doc, and the three files of MY.DOCS (".DOC" in the folder
    // name), the link to a file among them.
    EXPECT_EQ(scan.result.items, 6);
    // Each item gets one link.
    EXPECT_EQ(scan.result.links, 6);
    ASSERT_NE(scan.Item("song.mp3"), nullptr);  // no reader: the file's name stays the title
    // The folder path is not added with this setting off; in the test before, Custom1 held it.
    EXPECT_EQ(scan.Item("song.mp3")->GetFieldText(kFieldCustom1), "");
    EXPECT_NE(scan.Item("pic.png"), nullptr);
    std::vector<std::string> links;
    // Links are looked up by the item's title in capitals, and the link found is the full path of
    // the file.
    CLinks(linksFile).Read({"SONG.MP3"}, links);
    EXPECT_EQ(links, std::vector<std::string>{folder.root.File("song.mp3")});
}

TEST(FolderScan, CancelKeepsTheItemsAddedSoFar) {
    const CScanFolder folder;
    SScan scan;
    scan.settings.ImpFolderRecursePath = 0;
    scan.settings.ImpFolderFileMode = 0;
    scan.settings.ImpFolderAddLink = 0;
    scan.ui.cancelAtStatus = 1;  // the first status of the file loop, after its first file
    RunScan(scan, folder.Path(), folder.root.File("Website.ini"));
    // Cancelling stops the loop but takes nothing back: the one item stays and the document counts
    // as modified, so it can still be saved.
    EXPECT_TRUE(scan.result.cancelled);
    EXPECT_EQ(scan.result.items, 1);
    EXPECT_EQ(scan.doc.Items().size(), 1u);
    EXPECT_TRUE(scan.doc.IsModified());
}

TEST(FolderScan, TheCommandAsksForTheFolderAndTellsTheSummary) {
    const CScanFolder folder;
    SScan scan;
    scan.settings.AlwaysShowFilterProps = 1;
    scan.settings.ImportShowSummary = 1;
    scan.settings.ImpFolderRecursePath = 0;
    scan.settings.ImpFolderFileMode = 1;
    scan.settings.ImpFolderExtension = ".txt";
    scan.settings.ImpFolderAddLink = 1;
    // This folder lies inside the scanned one, but recursion is off, so nothing written there is
    // picked up by the scan.
    scan.settings.PathConfigFiles = folder.root.File("config");
    std::filesystem::create_directory(scan.settings.PathConfigFiles);
    // The answer of the scripted folder dialog.
    scan.ui.chosen = {folder.Path()};
    // notes.txt and .hidden.txt match; draft.txt~ contains ".txt" too but is left out as a backup.
    EXPECT_EQ(ImportFolderScanCommand(scan.grid, scan.settings, scan.ui, scan.platform), 2);  // with .hidden.txt
    EXPECT_EQ(scan.ui.sheets, std::vector<int>{kFolderScanFilter});
    // Must hold before the first message is read by index.
    ASSERT_EQ(scan.ui.messages.size(), 1u);
    EXPECT_EQ(scan.ui.messages[0].id, 753);
    // Two items and two links make four, whereas the return value counts the items alone.
    EXPECT_NE(scan.ui.messages[0].text.find(": 4 items"), std::string::npos);  // the items and their links
    scan.ui = CScriptedUi();  // no folder chosen: nothing happens
    // -1 means that no import took place, which is different from an import that adds 0 items.
    EXPECT_EQ(ImportFolderScanCommand(scan.grid, scan.settings, scan.ui, scan.platform), -1);
}

TEST(FolderScan, MediaArrivalsStartTheirImportWithoutTheSheet) {
    CAppSettings settings;
    settings.AutoImportOnMediaInsertion = 1;
    settings.AlwaysShowFilterProps = 1;
    settings.ImpFolderPath = "/home/me/Music/";
    // The flag marks an audio CD, the text is the folder where a data medium is mounted. An audio
    // CD needs no folder; a data medium without one has nothing to scan.
    const SMediaArrival stick{false, "/media/me/STICK"}, audio{true, ""}, unmounted{false, ""};
    struct SCase {
        SMediaArrival arrival;
        bool documentActive;
        int autoImport;
        EMediaImport expected;
    };
    // The last two cases show that a folder scan also needs an active document and the setting
    // switched on.
    const SCase cases[] = {
        {stick, true, 1, EMediaImport::FolderScan}, {audio, true, 1, EMediaImport::AudioCd},
        {unmounted, true, 1, EMediaImport::None},   {stick, false, 1, EMediaImport::None},
        {stick, true, 0, EMediaImport::None},
    };
    for (const SCase& c : cases) {
        settings.AutoImportOnMediaInsertion = c.autoImport;
        EXPECT_EQ(MediaImportFor(c.arrival, c.documentActive, settings), c.expected);
    }
    settings.AutoImportOnMediaInsertion = 1;
    // Starts at a value the setting never has here, so a scan callback that was not called would
    // be noticed.
    int sheetDuringScan = -1;
    // The first callback imports an audio CD, the second scans a folder. The -2 belongs to the
    // callback that must not run: the result 7 can only come from the scan.
    const int added = RunMediaImport(
        stick, true, settings, [] { return -2; },
        [&] {
            // Read while the scan runs, because the setting is switched off only for that time and
            // has its old value again afterwards.
            sheetDuringScan = settings.AlwaysShowFilterProps;
            return 7;
        });
    EXPECT_EQ(added, 7);
    EXPECT_EQ(sheetDuringScan, 0);
    EXPECT_EQ(settings.AlwaysShowFilterProps, 1);  // restored
    // The mount folder replaces the earlier path, gains a closing slash and, unlike the sheet
    // setting, is not put back.
    EXPECT_EQ(settings.ImpFolderPath, "/media/me/STICK/");  // kept
    EXPECT_EQ(RunMediaImport(audio, true, settings, [] { return 3; }, [] { return -2; }), 3);
    // Without an active document the result is -1 and not the value of either callback.
    EXPECT_EQ(RunMediaImport(stick, false, settings, [] { return 3; }, [] { return 4; }), -1);
}
