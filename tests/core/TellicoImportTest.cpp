// The collections of the leading open catalogue program, read from files that program wrote
// itself (tests/data/tellico/README.md says how they were made).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "filters/FilterRegistry.h"
#include "filters/GcstarFile.h"
#include "filters/TellicoExport.h"
#include "filters/TellicoFile.h"
#include "filters/TellicoImport.h"
#include "grid/ReportGrid.h"
#include "lending/Borrowers.h"
#include "lending/LendLog.h"
#include "metadata/ZipArchive.h"
#include "settings/AppSettings.h"

namespace {

// Each test runs catalogue files through two stages: a reader turns bytes into a neutral
// STellicoCollection or an error text, then the import turns that collection into records, picture
// files, borrowers and log lines. GCstar files get their own reader but share the second stage, so
// one fixture serves both. Imports within a test add to the same document, so item numbers follow
// the order of the calls. The export test closes the circle by writing the document out and
// importing it into an empty one. The fixed day decides expected results: a loan due 2026/12/20 is
// 15 days late on it, and an item without a date takes it.
const CDateTime kToday(2027, 1, 4);
const std::string kData = INVENARIO_TEST_DATA "/tellico/";

// googletest builds a new fixture for each test, so files, items and borrowers never carry over
// from one test to the next. Members are built in the order they are declared: settings must stand
// before doc, whose initialiser uses it, and folder comes first so that it is destroyed last.
struct TellicoImport : ::testing::Test {
    TellicoImport() {
        settings.ImportShowSummary = 0;
        settings.EventLogFile = folder.File("lend.log");
        settings.EventLogNewLend = "\"&t\" lent to &p on &d1, due on &d2";
        // The folder has to exist before any test works in it; one test plants a link there by
        // hand before it imports.
        std::filesystem::create_directories(folder.File("Pictures"));
        doc.Properties().picturesFolder = folder.File("Pictures/");
    }

    // Uses EXPECT because a googletest ASSERT cannot stand in a function that returns a value.
    // After a failed read the test therefore goes on with whatever the collection holds. The path
    // goes along with the bytes because a plain XML file names its images relative to where it
    // lies.
    STellicoCollection Read(const std::string& path) {
        STellicoCollection collection;
        std::string error;
        EXPECT_TRUE(ReadTellicoFile(ReadBytes(path), path, collection, error)) << path << ": " << error;
        return collection;
    }

    // Makes a new grid and a new run for each call, all on the one shared doc, so a second import
    // appends: two books imported twice give items 0 to 3. Borrowers are shared too, which lets a
    // test see that a known name is not added again.
    STellicoImportResult Import(const STellicoCollection& collection) {
        CReportGrid grid(doc, {kToday, 2});
        CImportRun run(grid, kToday);
        const SLendContext lending{settings, kToday, pendingLateReturns, nullptr};
        const STellicoImportResult result =
            ImportTellicoCollection(collection, run, {folder.File("Pictures/"), &borrowers, &lending, "tester", kToday});
        // The run is closed only after the import has put its items in; the counts were taken
        // before and are returned unchanged.
        run.Finish(ui, false);
        return result;
    }

    // Gives the field as text whatever its kind, so numbers, dates and icons can all be compared
    // as strings. at() throws on an item number that is too high, which googletest reports as a
    // failure instead of reading past the end.
    std::string Field(std::size_t item, int field) const { return doc.Items().at(item)->GetFieldText(field); }

    CTempFolder folder;
    CAppSettings settings;
    CInvenarioDoc doc{settings, "EUR", "tester"};
    CBorrowers borrowers;
    std::string pendingLateReturns;
    CSilentUiPort ui;
};

}  // namespace

TEST_F(TellicoImport, BooksComeWithTheirFieldsCoverAndLoan) {
    const STellicoCollection books = Read(kData + "books.tc");
    EXPECT_EQ(books.type, 2);
    EXPECT_EQ(books.title, "My Books");
    const STellicoImportResult result = Import(books);
    // Two books, of which one has a cover and one is lent. The borrower counts as added because
    // the fixture's list starts empty.
    EXPECT_EQ(result.items, 2);
    EXPECT_EQ(result.pictures, 1);
    EXPECT_EQ(result.loans, 1);
    EXPECT_EQ(result.borrowersAdded, 1);
    ASSERT_EQ(doc.Items().size(), 2u);
    const std::pair<int, std::string> hobbit[] = {
        {kFieldTitle, "The Hobbit"},        {kFieldAuthor, "J. R. R. Tolkien"},   {kFieldCoauthor, "Christopher Tolkien"},
        {kFieldBrand, "Allen & Unwin"},     {kFieldYear, "1937"},                 {kFieldType, "Fantasy; Children's"},
        {kFieldFormat1, "Hardback"},        {kFieldReference, "978-0-261-10221-7"}, {kFieldChapters, "310"},
        {kFieldRating, "4"},                {kFieldValue, "12.50"},               {kFieldDate, "2023/05/17"},
        {kFieldPicture, "hobbit-cover.png"}, {kFieldLendedTo, "Kenji Sato"},      {kFieldLendedOn, "2026/12/01"},
        {kFieldReturnOn, "2026/12/20"},     {kFieldLendState, "3"},  // late on 4 January
        {kFieldIcon, "4"}};                                            // a book
    for (const auto& [field, text] : hobbit) EXPECT_EQ(Field(0, field), text) << field;
    // The summary gathers several parts of the entry, so the checks look for pieces of it and do
    // not fix the whole text.
    const std::string summary = Field(0, kFieldSummary);
    EXPECT_NE(summary.find("Bilbo's journey. Classic."), std::string::npos) << summary;  // rich text made plain
    EXPECT_NE(summary.find("Series: Middle-earth"), std::string::npos) << summary;  // no place of its own
    EXPECT_NE(summary.find("Language: English"), std::string::npos) << summary;
    // The loan has fields of its own, checked above, so it must not turn up a second time among
    // the leftovers in the summary.
    EXPECT_EQ(summary.find("Loaned"), std::string::npos) << summary;
    EXPECT_EQ(Field(1, kFieldTitle), "Momo");
    EXPECT_EQ(Field(1, kFieldLendedTo), "");
    EXPECT_EQ(Field(1, kFieldDate), "2027/01/04");  // no purchase date: the day it came in

    // The cover is the archive's image, byte for byte; the borrower is on the list; the loan is logged.
    const std::string archive = ReadBytes(kData + "books.tc");
    // Read is given a limit of 1 << 20, or 1,048,576 bytes. If it yields nothing, the word "none"
    // stands in, so the comparison fails with a readable difference instead of using an empty
    // optional.
    EXPECT_EQ(ReadBytes(folder.File("Pictures/hobbit-cover.png")),
              CZipArchive::OpenMemory(archive)->Read("images/hobbit-cover.png", 1 << 20).value_or("none"));
    // Position 0 is a valid find, so the result is compared with 0 and not tested for truth.
    EXPECT_GE(borrowers.Find("Kenji Sato"), 0);
    const std::string log = ReadBytes(folder.File("lend.log"));
    // rfind with start 0 can match only at the very beginning, so this checks that the log starts
    // with the word.
    EXPECT_EQ(log.rfind("Imported: ", 0), 0u) << log;
    EXPECT_NE(log.find("The Hobbit"), std::string::npos) << log;

    // Imported again: the cover never replaces the one there, nor goes through a link planted at
    // the next free name; the borrower is not added twice.
    ASSERT_EQ(symlink(folder.File("elsewhere.png").c_str(), folder.File("Pictures/hobbit-cover (2).png").c_str()), 0);
    const STellicoImportResult again = Import(books);
    EXPECT_EQ(again.borrowersAdded, 0);
    // Item 2 is the first book of the second import, after items 0 and 1 of the first.
    EXPECT_EQ(Field(2, kFieldPicture), "hobbit-cover (3).png");
    EXPECT_FALSE(std::filesystem::exists(folder.File("elsewhere.png")));
}

TEST_F(TellicoImport, VideosAndMusicTakeTheirPeopleStudiosAndTracks) {
    // The order matters below: the film becomes item 0 and the album item 1.
    Import(Read(kData + "videos.tc"));
    Import(Read(kData + "albums.tc"));
    ASSERT_EQ(doc.Items().size(), 2u);
    const std::pair<int, std::string> alien[] = {
        {kFieldTitle, "Alien"},           {kFieldAuthor, "Ridley Scott"}, {kFieldCoauthor, "Sigourney Weaver; Tom Skerritt"},
        {kFieldBrand, "20th Century Fox"}, {kFieldYear, "1979"},          {kFieldType, "Science Fiction; Horror"},
        {kFieldFormat1, "DVD"},           {kFieldLength, "01:57:00"},     {kFieldCountry, "USA; UK"},
        {kFieldRating, "5"},              {kFieldSummary, "In space no one can hear you scream."}};
    for (const auto& [field, text] : alien) EXPECT_EQ(Field(0, field), text) << field;
    const std::pair<int, std::string> album[] = {{kFieldTitle, "Kind of Blue"}, {kFieldAuthor, "Miles Davis"},
                                                 {kFieldBrand, "Columbia"},     {kFieldFormat1, "Compact Disc"},
                                                 {kFieldChapters, "2"},         {kFieldYear, "1959"}};
    for (const auto& [field, text] : album) EXPECT_EQ(Field(1, field), text) << field;
    // The searched text runs on into the second track's name, so it also proves the order of the
    // tracks and the "; " between them.
    EXPECT_NE(Field(1, kFieldSummary).find("So What - Miles Davis - 9:22; Freddie Freeloader"), std::string::npos)
        << Field(1, kFieldSummary);
}

// The images of a plain file lie in a folder named after it, here Books_files for Books.xml. The
// file is copied to the temporary folder so that this neighbour can be made there; renaming one
// without the other would lose the cover.
TEST_F(TellicoImport, APlainFileFindsItsImagesBesideIt) {
    const std::string plain = folder.File("Books.xml");
    std::filesystem::copy_file(kData + "books-plain.xml", plain);
    std::filesystem::create_directories(folder.File("Books_files"));
    // These bytes are no real image. The import has to carry them over unchanged, which the
    // comparison below relies on.
    WriteBytes(folder.File("Books_files/hobbit-cover.png"), "PNG bytes");
    const STellicoImportResult result = Import(Read(plain));
    EXPECT_EQ(result.items, 2);
    EXPECT_EQ(result.pictures, 1);
    EXPECT_EQ(ReadBytes(folder.File("Pictures/hobbit-cover.png")), "PNG bytes");
    EXPECT_EQ(result.loans, 0);  // its exports leave loans out
}

TEST_F(TellicoImport, ABadFileIsToldAndGivesNothing) {
    const std::string zip = ReadBytes(kData + "books.tc");
    std::string plain = ReadBytes(kData + "books-plain.xml");
    std::string future = plain;
    // 18 is the length of syntaxVersion="11" with its quotes. Should the data file be remade with
    // another version, find gives npos and replace throws, so the test cannot pass by accident.
    future.replace(future.find("syntaxVersion=\"11\""), 18, "syntaxVersion=\"12\"");
    // Each case pairs bytes with a piece of the expected message. Half a zip lacks the directory
    // that the format keeps at its end, while half an XML file breaks off inside its elements, and
    // the two are told apart.
    const struct {
        std::string bytes;
        const char* says;
    } cases[] = {
        {zip.substr(0, zip.size() / 2), "damaged"},
        {future, "syntax version 12"},
        {"<?xml version=\"1.0\"?><catalogue/>", "not a Tellico collection"},
        {"<tellico syntaxVersion=\"11\"></tellico>", "no collection"},
        {plain.substr(0, plain.size() / 2), "cut short"},
        {"", "not a Tellico collection"},
    };
    for (const auto& c : cases) {
        STellicoCollection collection;
        std::string error;
        // All cases go under the same .tc name, though only the first holds zip bytes, so the
        // differing messages come from the content. No x.tc is ever written; the reader works on
        // the bytes it is handed.
        EXPECT_FALSE(ReadTellicoFile(c.bytes, folder.File("x.tc"), collection, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // A failed read must leave no entries, even where the cut comes after some of the text.
        EXPECT_TRUE(collection.entries.empty());
    }
}

// Nobody is locked in: a catalogue exported as a collection reads back with its fields, its
// covers and its loans (the program itself opens the same file in the tool test).
TEST_F(TellicoImport, ACatalogueExportedAsACollectionReadsBackWhole) {
    Import(Read(kData + "books.tc"));
    Import(Read(kData + "videos.tc"));
    ASSERT_EQ(doc.Items().size(), 3u);
    // The edits run inside an undo step, and WillChange is called for the record before its first
    // change; keep that order when adding edits.
    doc.BeginUndoStep("Edit");
    doc.WillChange(*doc.Items()[1]);
    // Fills fields that the imports above are not checked for, because comparing empty with empty
    // would pass even if the export dropped them.
    doc.Items()[1]->SetText(kFieldFormat2, "Paperback copy");
    doc.Items()[1]->SetText(kFieldCustom1, "Shelf A1");
    doc.Items()[1]->SetNumber(kFieldQuantity, 3);
    doc.EndUndoStep();
    for (const bool zip : {true, false}) {
        const std::string path = folder.File(zip ? "out.tc" : "out.xml");
        STellicoExportResult written;
        std::string error;
        ASSERT_TRUE(WriteTellicoFile(doc, path, zip, written, error)) << error;
        EXPECT_EQ(written.items, 3);
        // Only the zip form carries the cover, whereas the loan is written in both.
        EXPECT_EQ(written.covers, zip ? 1 : 0);
        EXPECT_EQ(written.loans, 1);

        // Each pass reads into a new document and a new pictures folder, so item numbers match
        // those of doc and the second pass sees nothing of the first.
        CInvenarioDoc back(settings, "EUR", "tester");
        CReportGrid grid(back, {kToday, 2});
        CImportRun run(grid, kToday);
        CTempFolder pictures;
        const SLendContext lending{settings, kToday, pendingLateReturns, nullptr};
        // No borrower list is given here, yet the lend fields are still compared below. The run is
        // not finished either, since the items are already in the document when the import
        // returns.
        ImportTellicoCollection(Read(path), run, {pictures.File("") + "/", nullptr, &lending, "tester", kToday});
        ASSERT_EQ(back.Items().size(), 3u);
        // Compares 20 fields for each of 3 items, 60 checks a pass. Picture and summary are not in
        // the list; the cover is compared by its bytes below.
        for (std::size_t item = 0; item < 3; ++item)
            for (const int field : {kFieldTitle, kFieldAuthor, kFieldCoauthor, kFieldBrand, kFieldYear, kFieldType,
                                    kFieldFormat1, kFieldFormat2, kFieldReference, kFieldChapters, kFieldLength,
                                    kFieldRating, kFieldValue, kFieldQuantity, kFieldDate, kFieldCountry,
                                    kFieldCustom1, kFieldLendedTo, kFieldLendedOn, kFieldReturnOn})
                EXPECT_EQ(back.Items()[item]->GetFieldText(field), Field(item, field)) << item << " " << field;
        if (zip) {
            // The name is taken from the record because the import picks it, and may number it
            // when a name is taken.
            EXPECT_EQ(ReadBytes(pictures.File(std::string(back.Items()[0]->Text(kFieldPicture)))),
                      ReadBytes(folder.File("Pictures/hobbit-cover.png")));
        }
    }
}

// GCstar's collections (tests/data/gcstar/README.md) come in through the same import.
TEST_F(TellicoImport, GcstarCollectionsOfEachKindComeIn) {
    // Fills the same collection type as the Tellico reader, which is why Import needs no second
    // version.
    const auto readGcstar = [](const std::string& name) {
        const std::string path = INVENARIO_TEST_DATA "/gcstar/" + name;
        STellicoCollection collection;
        std::string error;
        EXPECT_TRUE(ReadGcstarFile(ReadBytes(path), path, collection, error)) << name << ": " << error;
        return collection;
    };
    const STellicoImportResult films = Import(readGcstar("films.gcs"));
    EXPECT_EQ(films.items, 2);
    EXPECT_EQ(films.pictures, 1);
    EXPECT_EQ(films.loans, 1);
    Import(readGcstar("books.gcs"));
    Import(readGcstar("musics.gcs"));
    Import(readGcstar("games.gcs"));
    // Two films come first as items 0 and 1, then the book, the album and the game as 2, 3 and 4.
    // The table below depends on this order.
    ASSERT_EQ(doc.Items().size(), 5u);
    // Rows name their item because four kinds are mixed. The empty borrower of item 1 shows that
    // the first film's loan does not spill over to the next.
    const struct {
        std::size_t item;
        int field;
        const char* text;
    } expected[] = {
        {0, kFieldTitle, "Alien"},          {0, kFieldAuthor, "Ridley Scott"},
        {0, kFieldCoauthor, "Sigourney Weaver; Tom Skerritt"},   {0, kFieldYear, "1979"},
        {0, kFieldLength, "01:57:00"},      {0, kFieldFormat1, "DVD"},
        {0, kFieldType, "Science Fiction; Horror"},              {0, kFieldCountry, "USA; UK"},
        {0, kFieldRating, "4"},             {0, kFieldDate, "2024/01/02"},
        {0, kFieldPicture, "alien.jpg"},    {0, kFieldLendedTo, "Kenji Sato"},
        {0, kFieldLendedOn, "2026/12/01"},  {0, kFieldLendState, "3"},
        {1, kFieldTitle, "Heat"},           {1, kFieldLendedTo, ""},          {1, kFieldLength, "02:50:00"},
        {2, kFieldTitle, "The Hobbit"},     {2, kFieldAuthor, "J. R. R. Tolkien"}, {2, kFieldBrand, "Allen & Unwin"},
        {2, kFieldYear, "1937"},            {2, kFieldReference, "9780261102217"}, {2, kFieldChapters, "310"},
        {2, kFieldRating, "5"},             {2, kFieldFormat1, "Hardback"},
        {3, kFieldTitle, "Kind of Blue"},   {3, kFieldAuthor, "Miles Davis"}, {3, kFieldBrand, "Columbia"},
        {3, kFieldYear, "1959"},            {3, kFieldChapters, "2"},         {3, kFieldCountry, "USA"},
        {4, kFieldTitle, "Myst"},           {4, kFieldAuthor, "Cyan"},        {4, kFieldBrand, "Broderbund"},
        {4, kFieldFormat1, "PC"},           {4, kFieldYear, "1993"},          {4, kFieldType, "Adventure"},
    };
    for (const auto& e : expected) EXPECT_EQ(Field(e.item, e.field), e.text) << e.item << " " << e.field;
    EXPECT_NE(Field(0, kFieldSummary).find("In space no one can hear you scream."), std::string::npos);
    // XML cannot hold a bare ampersand in ordinary text, so finding it here shows that the escaped
    // form was decoded.
    EXPECT_NE(Field(0, kFieldSummary).find("Director's cut & extras."), std::string::npos);
    EXPECT_NE(Field(2, kFieldSummary).find("Series: Middle-earth"), std::string::npos) << Field(2, kFieldSummary);
    // The poster comes from the pictures folder beside the collection, not from the path the file
    // gives, which leads out of it.
    EXPECT_EQ(ReadBytes(folder.File("Pictures/alien.jpg")), "JPEG bytes of a poster");

    // A file that is none, or that was cut short, imports nothing and says why.
    const std::string filmsFile = ReadBytes(INVENARIO_TEST_DATA "/gcstar/films.gcs");
    // One input is well formed but has no content, the other is a real file cut after 600 bytes.
    for (const std::string& bad : {std::string("<collection type=\"Films\"/>"), filmsFile.substr(0, 600)}) {
        STellicoCollection none;
        std::string error;
        EXPECT_FALSE(ReadGcstarFile(bad, "x.gcs", none, error)) << bad;
        // Only the presence of a message is checked, not its wording.
        EXPECT_NE(error, "");
        EXPECT_TRUE(none.entries.empty());
    }
    EXPECT_EQ(Field(0, kFieldIcon), "1");  // a film
    EXPECT_NE(Field(0, kFieldSummary).find("Location: Shelf 3"), std::string::npos) << Field(0, kFieldSummary);
}
