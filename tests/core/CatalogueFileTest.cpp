/*
 * Checks how catalogues are saved and loaded, mostly by writing a small XML text to a temporary
 * folder, loading it and looking at the document, or by saving a document and looking at the
 * bytes. The fixture's settings, scripted user interface and folder are shared by the loads and
 * saves of one test, and a fixed date and writer info make the written bytes predictable. The
 * cases cover the round trip, defaults for absent parts, damaged or oversized input, failed saves
 * and copies.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "ScriptedUi.h"
#include "TestSupport.h"
#include "settings/AppSettings.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"
#include "text/XmlNavigator.h"

namespace {

const CDateTime kToday(2026, 12, 13);
const SWriterInfo kWriter{"6.1.0 Test Linux SP0.0", "/opt/invenario/"};

struct CatalogueFile : ::testing::Test {
    // The default pictures folder has to exist before a load, since a catalogue whose folder is
    // missing makes the load ask a question, and several tests expect no messages.
    CatalogueFile() {
        settings.PathPictures = folder.File("Pictures/");
        std::filesystem::create_directories(settings.PathPictures);
    }

    // Loads a catalogue text written to a file; the pictures folder exists unless it says else.
    std::unique_ptr<CInvenarioDoc> Load(const std::string& text) {
        WriteBytes(folder.File("in.invx"), text);
        // The owner and currency given here are only starting values; a PROPERTIES element in the
        // text can replace them.
        auto doc = std::make_unique<CInvenarioDoc>(settings, "€", "tester");
        // Expects success even for text that is no catalogue, which the bad file cases rely on. It
        // is an EXPECT because the ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(LoadCatalogue(*doc, folder.File("in.invx"), ui, kToday).ok);
        return doc;
    }

    // Puts 69 bytes before the body: 45 for the declaration, 20 for the root tag and two line
    // ends. The tests that cut a text at a fixed length depend on this, so a change here moves
    // their cuts.
    std::string Wrap(const std::string& body) {
        return "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<INVENARIO.DOCUMENT>\r\n" + body +
               "</INVENARIO.DOCUMENT>\r\n";
    }

    CTempFolder folder;
    CAppSettings settings;
    CScriptedUi ui;
};

}  // namespace

TEST_F(CatalogueFile, SavesEveryElementInOrderAndReadsItBack) {
    CInvenarioDoc doc(settings, "€", "Zoë");
    doc.Properties().title = "Films & <Séries>";
    // A folder other than the one in the settings, because an equal one is not written to the
    // file. It is created as well, or loading the file back would ask about it and the check for
    // no messages would fail.
    doc.Properties().picturesFolder = folder.File("Elsewhere/");
    std::filesystem::create_directories(doc.Properties().picturesFolder);
    doc.SetReferencePattern("F-0000");
    doc.Properties().referenceCounter = 12;
    doc.SetHeader(2, "Film");
    doc.AddToList(kListType, "Drama");
    doc.AddToList(kListFormat2, "DTS");
    SRecordValues v;
    v.title = "Amélie";
    // The dash and the curly quotes exist in windows-1252 but the last two characters do not, so
    // this text comes back whole only if the writer has another way to store them. The markup
    // characters and the line end must survive too.
    v.summary = "a < b > c & d\r\nsecond line — “quoted” 日本";
    v.date = v.lendedOn = v.returnOn = kToday;
    v.length = CDateTime(2026, 12, 13, 2, 2, 0);
    doc.AddItem(CInvenarioRecord(v));
    // Set so that the check after the save shows the save clearing it.
    doc.SetModifiedFlag();

    ASSERT_TRUE(SaveCatalogue(doc, folder.File("out.invx"), ui, kWriter).ok);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.WindowTitle(), "Films & <Séries>");
    // The range is 28 and the steps come to 27 for one item and two list entries, so the bar need
    // not reach its end; it must only be hidden afterwards.
    EXPECT_EQ(ui.progressRange, 1 + 2 + 25);
    EXPECT_EQ(ui.progressSteps, 24 + 1 + 2);
    EXPECT_FALSE(ui.progressVisible);

    const std::string bytes = ReadBytes(folder.File("out.invx"));
    // The opening is compared byte for byte, which fixes the element order, the line ends, the
    // escaping and the encoding: ë is the byte EB and the euro sign the byte 80. The default print
    // header has its ampersands escaped like other text.
    const std::string expectedStart =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<INVENARIO.DOCUMENT>\r\n<VERSIONINFO>\r\n"
        "<FILEVERSION>700</FILEVERSION>\r\n<OSINFO>6.1.0 Test Linux SP0.0</OSINFO>\r\n"
        "<FOLDER>/opt/invenario/</FOLDER>\r\n</VERSIONINFO>\r\n<PROPERTIES>\r\n<OWNER>Zo\xEB</OWNER>\r\n"
        "<TITLE>Films &amp; "
        "&lt;S\xE9ries&gt;</TITLE>\r\n<CURRENCY>\x80</CURRENCY>\r\n<NBITEMS>1</NBITEMS>\r\n"
        "<NBLISTS>2</NBLISTS>\r\n<PRINTHEADER>&amp;u&amp;b&amp;w&amp;b&amp;d &amp;t</PRINTHEADER>\r\n";
    EXPECT_EQ(bytes.substr(0, expectedStart.size()), expectedStart);
    // The pictures path contains the temporary folder, so only its tag is looked for. The other
    // pieces run across the ends of elements, as from REFINDEX into HEADERS, so finding them also
    // proves the order.
    for (const char* piece :
         {"<PICTUREPATH>",
          "<LENDDELAY>10</LENDDELAY>\r\n<LENDMAXITEMS>0</LENDMAXITEMS>\r\n<LENDWEEKEND>1</LENDWEEKEND>",
          "<REFFORMAT>F-0000</REFFORMAT>\r\n<REFINDEX>12</REFINDEX>\r\n</PROPERTIES>\r\n<HEADERS>\r\n"
          "<header index=\"0\" title=\"Icon\"/>\r\n",
          "<header index=\"23\" title=\"Picture\"/>\r\n</HEADERS>\r\n"
          "<ReportControl CompactMode=\"1\" Schema=\"37\" ShowGroupBox=\"1\" ShowIconView=\"0\">\r\n",
          "\t<Header AutoColumnSizing=\"0\"/>\r\n</ReportControl>\r\n<ITEMS>\r\n<item Icon=\"5\"",
          "</ITEMS>\r\n<LISTS>\r\n<list Type=\"type\" Label=\"Drama\"/>\r\n<list Type=\"format2\" "
          "Label=\"DTS\"/>\r\n"
          "</LISTS>\r\n</INVENARIO.DOCUMENT>\r\n"})
        EXPECT_NE(bytes.find(piece), std::string::npos) << piece;

    // Starts with another currency and owner than the saved document, so the values checked below
    // can only have come from the file.
    CInvenarioDoc back(settings, "$", "other");
    ASSERT_TRUE(LoadCatalogue(back, folder.File("out.invx"), ui, kToday).ok);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(back.Properties().owner, "Zoë");
    EXPECT_EQ(back.Properties().title, "Films & <Séries>");
    EXPECT_EQ(back.Properties().currency, "€");
    EXPECT_EQ(back.Properties().picturesFolder, doc.Properties().picturesFolder);
    // The pattern "F-0000" is stored in the file as it was typed, while the document gives it as a
    // printf format: four zeros become %04u.
    EXPECT_EQ(back.ReferenceFormat(), "F-%04u");
    EXPECT_EQ(back.Properties().referenceCounter, 12);
    EXPECT_EQ(back.Headers()[2], "Film");
    ASSERT_EQ(back.Items().size(), 1u);
    EXPECT_EQ(back.Items()[0]->Text(kFieldSummary), v.summary);
    // Comparing the items as XML covers the fields not checked one by one, the dates and the
    // length among them.
    EXPECT_EQ(GetItemXml(*back.Items()[0]), GetItemXml(*doc.Items()[0]));
    EXPECT_EQ(back.List(kListFormat2), std::vector<std::string>{"DTS"});
    EXPECT_EQ(back.WindowTitle(), "Films & <Séries>");
    EXPECT_FALSE(back.IsModified());

    // Saved again, the file comes back byte for byte.
    ASSERT_TRUE(SaveCatalogue(back, folder.File("again.invx"), ui, kWriter).ok);
    EXPECT_EQ(ReadBytes(folder.File("again.invx")), bytes);
}

TEST_F(CatalogueFile, OldVersionsAndMissingPartsLoadWithDefaults) {
    auto doc =
        Load(Wrap("<VERSIONINFO><FILEVERSION>650</FILEVERSION><EXTRA>x</EXTRA></VERSIONINFO>"
                  "<PROPERTIES><OWNER>Ann</OWNER><PRINTFOOTER>f</PRINTFOOTER></PROPERTIES>"
                  "<ITEMS><item Title=\"A\"/></ITEMS>"));
    // The document keeps the version it was read with, but a save writes 700 whatever that was, as
    // the check after the save shows.
    EXPECT_EQ(doc->Properties().fileVersion, 650);
    EXPECT_EQ(doc->Properties().owner, "Ann");
    EXPECT_EQ(doc->printHeader, "");  // no PRINTHEADER: an empty print header
    EXPECT_EQ(doc->printFooter, "f");
    EXPECT_EQ(doc->Items().size(), 1u);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_TRUE(SaveCatalogue(*doc, folder.File("out.invx"), ui, kWriter).ok);
    EXPECT_NE(ReadBytes(folder.File("out.invx")).find("<FILEVERSION>700</FILEVERSION>"), std::string::npos);

    // Here the whole element is absent, so the values set when the document was made stay. That
    // differs from the case above, where PROPERTIES is present without a PRINTHEADER and the print
    // header becomes empty.
    auto bare = Load(Wrap("<ITEMS><item Title=\"A\"/></ITEMS>"));  // no VERSIONINFO, no PROPERTIES
    EXPECT_EQ(bare->Properties().fileVersion, 700);
    EXPECT_EQ(bare->printHeader, settings.DefaultPrintHeader);
    EXPECT_EQ(bare->Properties().owner, "tester");
}

TEST_F(CatalogueFile, PicturesFolderEqualApartFromCaseIsNotWritten) {
    CInvenarioDoc doc(settings, "€", "tester");
    std::string upper = settings.PathPictures;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    doc.Properties().picturesFolder = upper;
    ASSERT_TRUE(SaveCatalogue(doc, folder.File("out.invx"), ui, kWriter).ok);
    EXPECT_EQ(ReadBytes(folder.File("out.invx")).find("PICTUREPATH"), std::string::npos);
    CInvenarioDoc back(settings, "€", "tester");
    ASSERT_TRUE(LoadCatalogue(back, folder.File("out.invx"), ui, kToday).ok);
    // With no path in the file, the load takes the folder from the settings in its own spelling,
    // not the upper-case one the document had.
    EXPECT_EQ(back.Properties().picturesFolder, settings.PathPictures);
}

// There are 24 headers, numbered 0 to 23, so 24 and -1 lie just outside on either side. They must
// be dropped without stopping the valid headers that follow them.
TEST_F(CatalogueFile, HeadersOutsideTheRangeAreIgnored) {
    auto doc =
        Load(Wrap("<HEADERS><header index=\"24\" title=\"x\"/><header index=\"-1\" title=\"y\"/>"
                  "<header index=\"2\" title=\"Film\"/><header index=\"abc\" title=\"Zero\"/></HEADERS>"));
    EXPECT_EQ(doc->Headers()[2], "Film");
    EXPECT_EQ(doc->Headers()[0], "Zero");  // a bad number reads as 0
    EXPECT_EQ(doc->Headers()[3], "Type");  // the other headers keep the defaults
    EXPECT_EQ(doc->Headers()[23], "Picture");
}

// A save writes LISTS after ITEMS. Here it comes first, and the reader on its way to the items
// passes it over and does not go back, so "Drama" is lost while the item is still read.
TEST_F(CatalogueFile, ElementsOutOfOrderAreSkipped) {
    auto doc =
        Load(Wrap("<LISTS><list Type=\"type\" Label=\"Drama\"/></LISTS>"
                  "<ITEMS><item Title=\"A\" Type=\"War\"/></ITEMS>"));
    EXPECT_EQ(doc->Items().size(), 1u);
    EXPECT_EQ(doc->List(kListType), std::vector<std::string>{"War"});  // from the item only
}

// Of four entries one remains: "SONY" repeats "Sony" apart from case and the first spelling wins,
// "country" is not a type that LISTS can fill, and an empty label is not added.
TEST_F(CatalogueFile, ListTypesIgnoreCaseAndUnknownTypes) {
    auto doc =
        Load(Wrap("<LISTS><list Type=\"Brand\" Label=\"Sony\"/><list Type=\"brand\" Label=\"SONY\"/>"
                  "<list Type=\"country\" Label=\"France\"/><list Type=\"type\" Label=\"\"/></LISTS>"));
    EXPECT_EQ(doc->List(kListBrand), std::vector<std::string>{"Sony"});
    EXPECT_TRUE(doc->CountryList().empty());
    EXPECT_EQ(doc->ListEntryCount(), 1u);
}

// With no items the element is written closed in itself, not as an opening and a closing tag.
TEST_F(CatalogueFile, DocumentWithoutItemsWritesAnEmptyItemsElement) {
    CInvenarioDoc doc(settings, "€", "tester");
    ASSERT_TRUE(SaveCatalogue(doc, folder.File("out.invx"), ui, kWriter).ok);
    const std::string bytes = ReadBytes(folder.File("out.invx"));
    EXPECT_NE(bytes.find("<NBITEMS>0</NBITEMS>"), std::string::npos);
    EXPECT_NE(bytes.find("<ITEMS/>\r\n"), std::string::npos);
}

TEST_F(CatalogueFile, MissingPicturesFolderAsksAndRestoresTheSetting) {
    const std::string text = Wrap("<PROPERTIES><PICTUREPATH>/nowhere/pictures/</PICTUREPATH></PROPERTIES>");
    // No answer has been scripted, and the path from the file then stays although its folder does
    // not exist.
    auto kept = Load(text);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, 220);
    EXPECT_NE(ui.messages[0].text.find("(/nowhere/pictures/)"), std::string::npos);
    EXPECT_EQ(ui.messages[0].buttons, CUiPort::EButtons::YesNo);
    EXPECT_EQ(kept->Properties().picturesFolder, "/nowhere/pictures/");  // answered No

    // A Yes puts the folder of the settings in place of the missing one, and the document must not
    // count that as a change of its own.
    ui.answers = {CUiPort::EAnswer::Yes};
    auto restored = Load(text);
    EXPECT_EQ(restored->Properties().picturesFolder, settings.PathPictures);
    EXPECT_FALSE(restored->IsModified());
}

// The catalogue lies in the temporary folder, so "Covers/" means the folder created there. No
// message may come, which shows that the existence check uses the resolved path and not the
// program's working folder.
TEST_F(CatalogueFile, RelativePicturesFolderIsTakenFromTheCatalogueFolder) {
    std::filesystem::create_directories(folder.File("Covers"));
    auto doc = Load(Wrap("<PROPERTIES><PICTUREPATH>Covers/</PICTUREPATH></PROPERTIES>"));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(doc->Properties().picturesFolder, "Covers/");  // written back as it came
    EXPECT_EQ(doc->PicturesFolderPath(), folder.File("Covers/"));
}

TEST_F(CatalogueFile, BadFilesOpenEmpty) {
    // The binary case starts with a NUL and so gives its length of 5; without it the string would
    // be empty and only repeat the first case.
    struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not xml", "just some words\n"},
        {"another root", "<?xml version=\"1.0\"?><OTHER><ITEMS><item Title=\"x\"/></ITEMS></OTHER>"},
        {"binary", std::string("\x00\xFF\xFE<\x01", 5)},
    };
    for (const auto& c : cases) {
        // A file that can be read but holds no catalogue still loads with success, as Load
        // expects, and gives a new document's state: no items and version 700.
        auto doc = Load(c.text);
        EXPECT_TRUE(doc->Items().empty()) << c.name;
        EXPECT_EQ(doc->Properties().fileVersion, 700) << c.name;
    }
    // The body starts at byte 69 and its items element ends at 118, so a cut at 130 falls inside
    // the root's closing tag, after "</INVENARIO.". The test sets only an upper bound on the
    // items.
    auto truncated = Load(Wrap("<ITEMS><item Title=\"A\"/><item Title=\"B\"/></ITEMS>").substr(0, 130));
    EXPECT_LE(truncated->Items().size(), 2u);
    // A catalogue cut short says so; a whole one does not.
    for (const auto& [text, early] : {std::pair{Wrap("<ITEMS><item Title=\"A\"/></ITEMS>"), false},
                                      std::pair{Wrap("<ITEMS><item Title=\"A\"/>").substr(0, 110), true}}) {
        // In the second text the item ends at byte 93 and the cut at 110 falls within the root's
        // closing tag, with ITEMS never closed. Such a file still counts as a catalogue that
        // loaded; only endedEarly tells it from a whole one.
        WriteBytes(folder.File("in.invx"), text);
        CInvenarioDoc read(settings, "€", "tester");
        const SCatalogueResult result = LoadCatalogue(read, folder.File("in.invx"), ui, kToday);
        EXPECT_TRUE(result.ok && result.isCatalogue);
        EXPECT_EQ(result.endedEarly, early) << text;
    }

    CInvenarioDoc doc(settings, "€", "tester");
    const SCatalogueResult missing = LoadCatalogue(doc, folder.File("missing.invx"), ui, kToday);
    // Unlike damaged content, a file that cannot be opened is a failure, and the error carries the
    // system's own reason.
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("No such file"), std::string::npos) << missing.error;
}

TEST_F(CatalogueFile, HugeClaimsAndHugeValuesStayBounded) {
    std::string headers;
    // The index runs from 0 to 29, so each valid header is set hundreds of times and the indexes
    // 24 to 29 are ignored.
    for (int i = 0; i < 10000; ++i)
        headers += "<header index=\"" + std::to_string(i % 30) + "\" title=\"h\"/>";
    // NBITEMS claims 2 to the power of 40 items while the text has one. The title is 3,145,728
    // characters long and must arrive uncut.
    auto doc = Load(Wrap("<PROPERTIES><NBITEMS>1099511627776</NBITEMS></PROPERTIES><HEADERS>" + headers +
                         "</HEADERS><ITEMS><item Title=\"" + std::string(3 << 20, 'x') + "\"/></ITEMS>"));
    EXPECT_EQ(doc->Items().size(), 1u);
    EXPECT_EQ(doc->Items()[0]->Text(kFieldTitle).size(), 3u << 20);
    EXPECT_EQ(doc->Headers()[5], "h");
    // The claimed count is capped at the largest 32-bit signed value before 25 is added. The sum,
    // 2,147,483,672, no longer fits 32 bits, hence the LL.
    EXPECT_EQ(ui.progressRange, 2147483647LL + 25);
}

TEST_F(CatalogueFile, FailedSaveLeavesTheOldFileAndTheModifiedFlag) {
    CInvenarioDoc doc(settings, "€", "tester");
    doc.SetModifiedFlag();
    // The parent folders do not exist, so the new file cannot even be made. The document must stay
    // marked as modified, since its changes are on no disk yet.
    const SCatalogueResult result = SaveCatalogue(doc, folder.File("no/such/folder/out.invx"), ui, kWriter);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(doc.IsModified());

    // The last step, the rename, fails: nothing of the old entry changes and no temporary file stays.
    std::filesystem::create_directories(folder.File("keep.invx"));
    // A folder that is not empty stands at the target path, and a file cannot be renamed over it.
    // The save therefore fails only after its new file has been written.
    WriteBytes(folder.File("keep.invx/inside"), "the user's data");
    EXPECT_FALSE(SaveCatalogue(doc, folder.File("keep.invx"), ui, kWriter).ok);
    EXPECT_EQ(ReadBytes(folder.File("keep.invx/inside")), "the user's data");
    int entries = 0;
    // Counts the entries at the top of the temporary folder only. A temporary file left behind
    // would make a third, and so would a folder "no" created by the first failed save.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.File(""))) ++entries;
    EXPECT_EQ(entries, 2);  // Pictures/ and keep.invx/, nothing else
}

TEST_F(CatalogueFile, CountriesComeFromTheItemsOfEachLoad) {
    auto doc = Load(
        Wrap("<ITEMS><item Country=\"France\"/><item Country=\"france\"/><item Country=\"Japan\"/></ITEMS>"));
    // Countries are gathered from the items, compared without regard to case; the first spelling
    // stays.
    EXPECT_EQ(doc->CountryList(), (std::vector<std::string>{"France", "Japan"}));
    // With this setting off, items no longer add to the country list, so it stays empty.
    settings.AutoUpdateTypes = 0;
    auto off = Load(Wrap("<ITEMS><item Country=\"France\"/></ITEMS>"));
    EXPECT_TRUE(off->CountryList().empty());
}

TEST_F(CatalogueFile, WhatIsWrittenIsWellFormedForAnyReader) {
    // Control characters XML cannot hold become spaces; a layout the file left open (which held the
    // items) is written as a closed default layout, and the items are not lost.
    auto doc = Load(Wrap("<ReportControl CompactMode=\"1\" Schema=\"37\" ShowGroupBox=\"1\"><Columns>"
                         "<ITEMS><item Title=\"Casa&#1;blan\x1b" "ca\" Summary=\"two\tlines\r\nhere\"/></ITEMS>"));
    // The literal above is split after \x1b because the letters c and a are hexadecimal digits and
    // would be taken into the escape. The reference to character 1 and this raw byte are the two
    // characters that must come out as spaces.
    ASSERT_EQ(doc->Items().size(), 1u);
    const std::string text = BuildCatalogueText(*doc, ui, kWriter);
    EXPECT_NE(text.find("Title=\"Casa blan ca\""), std::string::npos);
    // Tabs and line ends in values are character references: a standard reader would make raw
    // ones spaces. This reader gives them back.
    EXPECT_NE(text.find("two&#9;lines&#13;&#10;here"), std::string::npos);
    // Loading the text just built shows that the references turn back into the same tab and line
    // end.
    EXPECT_EQ(Load(text)->Items().at(0)->Text(kFieldSummary), "two\tlines\r\nhere");
    // Looks at the bytes themselves: below 0x20 only tabs and line ends may occur in the text.
    for (char c : text)
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n');
    CXmlNavigator check;
    check.SetDocumentText(text);
    EXPECT_TRUE(check.CheckWellFormed()) << check.GetResult();
    EXPECT_NE(text.find("</ReportControl>"), std::string::npos);  // the layout as an untouched grid has it
}

// The copy is written before the save, because a save clears the modified flag and could not show
// that the copy left it alone. The path name must stay empty too, so the copy does not become the
// document's file.
TEST_F(CatalogueFile, ACopyIsWrittenAsASaveWritesItAndLeavesTheDocumentAsItIs) {
    CInvenarioDoc doc(settings, "€", "tester");
    doc.Properties().title = "Films";
    doc.AddItem(CInvenarioRecord(kToday));
    doc.SetModifiedFlag();
    const std::string copy = folder.File("copy.invx"), saved = folder.File("saved.invx");
    std::string error;
    ASSERT_TRUE(WriteCatalogueCopy(doc, copy, ui, kWriter, EFileAccess::OwnerOnly, &error)) << error;
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.PathName(), "");
    struct stat st {};
    ASSERT_EQ(stat(copy.c_str(), &st), 0);
    // The mask leaves the permission bits, and 0600 lets the owner alone read and write.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_TRUE(SaveCatalogue(doc, saved, ui, kWriter).ok);
    // Both files were written from the same document with the same writer info, so not a byte may
    // differ.
    EXPECT_EQ(ReadBytes(copy), ReadBytes(saved));
    EXPECT_FALSE(WriteCatalogueCopy(doc, folder.File("no-folder/copy.invx"), ui, kWriter, EFileAccess::OwnerOnly, &error));
    EXPECT_NE(error, "");
}
