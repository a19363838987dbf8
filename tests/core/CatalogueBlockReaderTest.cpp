/*
 * Checks that a catalogue loaded from a file in blocks is the same document as one parsed from its
 * whole text. The fixture writes each case's bytes to a file, asks the block reader directly
 * whether it takes them, then loads them by both routes and compares the texts the two documents
 * write. The first test goes through small texts, some of which the block reader must decline; the
 * second builds a text of several megabytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "base/UiPort.h"
#include "catalog/CatalogueBlockReader.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"
#include "settings/AppSettings.h"

namespace {

// The day is passed in and never read from the clock, so both loads of a comparison work with the
// same date.
const CDateTime kToday(2026, 12, 13);
const SWriterInfo kWriter{"6.1.0 Test Linux SP0.0", "/opt/invenario/"};

struct CatalogueBlockReader : ::testing::Test {
    // Writes the bytes to a file and loads it as the program opens files, and the same bytes
    // through the reader of whole texts: both documents must write the same catalogue.
    // Both with the program's blocks and with blocks of a few bytes, so that items and the
    // ends of the items cross the blocks' ends and every block is split between two threads.
    void ExpectSameAsWholeText(const std::string& bytes, bool readInBlocks) {
        for (const SBlockSizes& blocks : {SBlockSizes(), SBlockSizes{61, 32}}) {
            SCOPED_TRACE(blocks.block);
            ExpectSameAsWholeText(bytes, readInBlocks, blocks);
        }
    }

    void ExpectSameAsWholeText(const std::string& bytes, bool readInBlocks, const SBlockSizes& blocks) {
        const std::string path = folder.File("in.invx");
        WriteBytes(path, bytes);
        SBlockReadCatalogue read;
        // Checked apart from the loads below, because those must agree whether or not the block
        // reader takes the file. Without this line a text that stopped being read in blocks would
        // go unnoticed.
        EXPECT_EQ(ReadCatalogueInBlocks(path, kToday, ui, read, blocks), readInBlocks);

        CInvenarioDoc fromFile(settings, "€", "tester");
        const SCatalogueResult fileResult = LoadCatalogue(fromFile, path, ui, kToday, blocks);
        CInvenarioDoc whole(settings, "€", "tester");
        const SCatalogueResult wholeResult = LoadCatalogueBytes(whole, bytes, ui, kToday);
        // Bytes in memory carry no path, so the document gets the file's path here and both stand
        // alike before they are written out.
        whole.SetPathName(path);
        EXPECT_EQ(fileResult.ok, wholeResult.ok);
        EXPECT_EQ(fileResult.endedEarly, wholeResult.endedEarly);
        EXPECT_EQ(fromFile.Items().size(), whole.Items().size());
        // The written text takes in properties, lists and items at once, and the same writer info
        // on both sides leaves only the documents to differ.
        EXPECT_EQ(BuildCatalogueText(fromFile, ui, kWriter), BuildCatalogueText(whole, ui, kWriter));
    }

    // The frame around the items stays fixed: NBITEMS says 3 however many items are passed. The
    // title holds the single byte E9, which is é in windows-1252 but not valid UTF-8 before a "<",
    // so the case declared as UTF-8 also compares how both routes treat a bad byte.
    static std::string Catalogue(const std::string& items, const std::string& declaration =
                                                               "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n") {
        return declaration +
               "<INVENARIO.DOCUMENT>\r\n<PROPERTIES><TITLE>Caf\xE9</TITLE><NBITEMS>3</NBITEMS></PROPERTIES>\r\n"
               "<ITEMS>\r\n" +
               items + "</ITEMS>\r\n<LISTS><list Type=\"Type\" Label=\"Vinyl\"/></LISTS>\r\n</INVENARIO.DOCUMENT>\r\n";
    }

    CTempFolder folder;
    CAppSettings settings;
    CSilentUiPort ui;
};

}  // namespace

TEST_F(CatalogueBlockReader, ReadsWhatTheWholeTextReaderReads) {
    // Accents in windows-1252, references, attributes out of order, repeated and unknown ones,
    // single quotes, spaces around "=", an item with no attributes.
    const std::string plain =
        "<item Icon=\"3\" Title=\"Am\xE9lie &amp; &lt;co&gt; &#233;&#x263A; &bogus; &\" Type=\"DVD\" Year=\"2001\""
        " Length=\"01:02:03\" Date=\"2001/04/25\" Lended_To=\"Zo\xEB\" Lended_on=\"2026/12/01\" Value=\"12.5\"/>\r\n"
        "<item Year='1999' Title='It\"s' Title=\"second\" Unknown=\"x\" Type\t=\r\n'CD' Summary=\"a > b\"/>\r\n"
        "\t<item/>\r\n";
    // The last member says whether the block reader must take the text; where it is false, the
    // load must still match the whole text. The NUL case gives its length, 19, or the string would
    // end at the NUL. The cut case keeps nine bytes from where the items start, which leaves
    // "<item Tit". The 1200 spaces push the charset past the file's first kilobyte, though it
    // stands near the start once the items are taken out.
    const struct {
        const char* name;
        std::string bytes;
        bool inBlocks;
    } cases[] = {
        {"plain items", Catalogue(plain), true},
        {"declared UTF-8", Catalogue("<item Title=\"Amélie\"/>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), true},
        {"no declaration", Catalogue("<item Title=\"x\"/>", ""), true},
        {"no items", Catalogue(""), true},
        {"an item with content", Catalogue("<item Title=\"a\"><note/></item>\r\n"), false},
        {"a comment between items", Catalogue("<item Title=\"a\"/><!-- b --><item Title=\"c\"/>"), false},
        {"a NUL byte in a value", Catalogue(std::string("<item Title=\"a\0b\"/>", 19)), false},
        {"a < in a value", Catalogue("<item Title=\"a<b\"/>"), false},
        {"a byte order mark", "\xEF\xBB\xBF" + Catalogue("<item Title=\"a\"/>", ""), false},
        {"cut short inside an item", Catalogue("<item Title=\"a\"/>").substr(0, Catalogue("").find("</ITEMS>") + 9),
         false},
        {"items shown in a comment first",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<INVENARIO.DOCUMENT>\r\n<!-- <ITEMS><item Title=\"no\"/>"
         "</ITEMS> -->\r\n<ITEMS><item Title=\"yes\"/></ITEMS>\r\n</INVENARIO.DOCUMENT>\r\n",
         true},
        {"an encoding named only after the items, within the frame's first kilobyte",
         "<INVENARIO.DOCUMENT><ITEMS>" + std::string(1200, ' ') + "<item Title=\"Caf\xC3\xA9\"/></ITEMS>"
         "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"></head>"
         "<LISTS><list Type=\"Type\" Label=\"D\xC3\xA9j\xC3\xA0\"/></LISTS></INVENARIO.DOCUMENT>",
         false},
        {"items outside the document",
         "<?xml version=\"1.0\"?>\r\n<OTHER><ITEMS><item Title=\"a\"/></ITEMS></OTHER>\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameAsWholeText(c.bytes, c.inBlocks);
    }
}

TEST_F(CatalogueBlockReader, ReadsManyBlocksOnBothCoresAsOneText) {
    // Over 4 MB of items: items cross the blocks' ends and every block is split between two threads.
    std::string items;
    for (int i = 0; i < 24000; ++i) {
        const std::string n = std::to_string(i);
        // The summary grows from 0 to 199 letters and starts again, so item lengths keep changing
        // and block ends fall at different places within the items.
        items += "<item Icon=\"" + std::to_string(i % 60) + "\" Title=\"Title " + n +
                 " d\xE9j\xE0 &amp; vu\" Type=\"Type" + std::to_string(i % 7) + "\" Author=\"Author " +
                 std::to_string(i % 500) + "\" Year=\"" + std::to_string(1950 + i % 70) +
                 "\" Reference=\"REF-" + n + "\" Summary=\"" + std::string(static_cast<std::size_t>(i % 200), 's') +
                 "\" Lended_To=\"" + (i % 11 == 0 ? "Ren\xE9" : "") + "\" Lended_on=\"2026/11/01\"/>\r\n";
    }
    const std::string bytes = Catalogue(items);
    // 5,242,880 bytes at least, so that a change to the generated items cannot quietly make the
    // text too short for this test.
    ASSERT_GT(bytes.size(), std::size_t{5} << 20);
    // The overload with given sizes is called directly, which keeps the 61-byte blocks of the
    // other overload away from a text this long.
    ExpectSameAsWholeText(bytes, true, SBlockSizes());
    // The sizes are 65,536 and 16,384 bytes; the text is more than eighty times the larger one.
    ExpectSameAsWholeText(bytes, true, SBlockSizes{std::size_t{1} << 16, std::size_t{1} << 14});
}
