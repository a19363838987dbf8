/*
 * Loads documents from disk and saves them through CXmlNavigator, then compares the return value,
 * the keywords in its result, and the text or raw bytes with what is expected. Text in memory is
 * held in the system code page, so loading and saving convert between that and the encoding of the
 * file. Tests that set no code page compare with UTF-8 literals and so rely on UTF-8 being in
 * force; others switch it with CScopedSystemCodePage before loading. Read-only samples come from
 * the fixture folder, while files that are written go into a CTempFolder per test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>

#include "TestSupport.h"
#include "text/XmlNavigator.h"

namespace {

// The euro sign, curly quotes and dash sit at 0x80 to 0x9F in windows-1252, where iso-8859-1 has
// control codes, so mixing up the two encodings fails the comparison. The accented letters alone
// would not show it.
const std::string kTitle = "Café € “quote” – naïve";

std::string Fixture(const std::string& name) {
    return std::string(INVENARIO_TEST_DATA) + "/encodings/" + name;
}

struct SEncodingCase {
    const char* file;
    const char* keywords;  // result keywords the load must report, separated by spaces
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SEncodingCase. Failures then show the file name instead of a dump of the struct's bytes.
void PrintTo(const SEncodingCase& c, std::ostream* os) {
    *os << c.file;
}

class XmlFileEncoding : public ::testing::TestWithParam<SEncodingCase> {};

}  // namespace

TEST_P(XmlFileEncoding, ReadsTheTitleIntoTheSystemCodePage) {
    CXmlNavigator xml;
    ASSERT_TRUE(xml.LoadFile(Fixture(GetParam().file)));
    std::string keywords = GetParam().keywords;
    // Splits at spaces: "read bom" gives "read" with from moving to 5, then "bom" with from moving
    // to 9, which ends the loop. The last word has no space after it, so npos is clamped to the
    // size; unclamped, npos + 1 would wrap to 0 and the loop would never end.
    for (std::size_t from = 0; from < keywords.size();) {
        std::size_t space = std::min(keywords.find(' ', from), keywords.size());
        std::string keyword = keywords.substr(from, space - from);
        EXPECT_TRUE(xml.HasResult(keyword)) << keyword << " in " << xml.GetResult();
        from = space + 1;
    }
    ASSERT_TRUE(xml.FindNextElement("doc"));
    ASSERT_TRUE(xml.FindNextChild("item"));
    EXPECT_EQ(xml.GetChildAttribute("Title"), kTitle);
    // The fixtures hold the same title in different encodings, and each must arrive without a
    // character being replaced.
    EXPECT_FALSE(xml.HasResult("conversion_loss"));
}

INSTANTIATE_TEST_SUITE_P(Encodings, XmlFileEncoding,
                         ::testing::Values(SEncodingCase{"windows-1252.xml", "read converted_to"},
                                           SEncodingCase{"utf8-bom.xml", "read bom"},
                                           SEncodingCase{"utf8-no-declaration.xml", "read"},
                                           SEncodingCase{"utf16le-bom.xml", "read bom converted_to"},
                                           SEncodingCase{"utf16be-bom.xml",
                                                         "read bom endian_swap converted_to"}),
                         [](const ::testing::TestParamInfo<SEncodingCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "utf8-bom.xml" becomes "utf8_bom_xml". The names must also be
                             // unique, so two files may not differ in punctuation alone.
                             std::string name = info.param.file;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(XmlFile, UndeclaredTextStartingWithATagIsUtf8WithoutDetection) {
    CXmlNavigator xml;
    ASSERT_TRUE(xml.LoadFile(Fixture("utf8-no-declaration.xml")));
    // The first character is a tag, which settles the encoding as UTF-8, so the content test that
    // reports this keyword must not run.
    EXPECT_FALSE(xml.HasResult("utf8_detection"));
    EXPECT_NE(xml.GetResult().find("encoding=\"UTF-8\""), std::string::npos);
}

TEST(XmlFile, HtmlMetaCharsetInsideHeadNamesTheEncoding) {
    CXmlNavigator xml;
    ASSERT_TRUE(xml.LoadFile(Fixture("meta-charset.html")));
    EXPECT_NE(xml.GetResult().find("encoding=\"iso-8859-1\""), std::string::npos) << xml.GetResult();
    EXPECT_NE(xml.GetDocumentText().find("<title>Café naïve</title>"), std::string::npos);

    // A meta element after the head does not count: the page starts with "<", so UTF-8.
    CTempFolder folder;
    WriteBytes(
        folder.File("late.html"),
        "<html><head></head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\"></html>");
    ASSERT_TRUE(xml.LoadFile(folder.File("late.html")));
    EXPECT_NE(xml.GetResult().find("encoding=\"UTF-8\""), std::string::npos) << xml.GetResult();
}

TEST(XmlFile, Windows1252IsTakenByteForByteOnAWindows1252System) {
    // Declared before the navigator and alive until the test ends, so both the load and the save
    // happen under this code page.
    CScopedSystemCodePage latin(kCodePageWindows1252);
    const std::string bytes = ReadBytes(Fixture("windows-1252.xml"));
    CXmlNavigator xml;
    ASSERT_TRUE(xml.LoadFile(Fixture("windows-1252.xml")));
    EXPECT_FALSE(xml.HasResult("converted_to"));
    // File and system share one encoding, so no conversion takes place and the text equals the
    // file, byte for byte.
    EXPECT_EQ(xml.GetDocumentText(), bytes);
    CTempFolder folder;
    ASSERT_TRUE(xml.SaveFile(folder.File("out.xml")));
    EXPECT_EQ(ReadBytes(folder.File("out.xml")), bytes);
}

TEST(XmlFile, UndeclaredTextIsTestedForUtf8) {
    CScopedSystemCodePage latin(kCodePageWindows1252);
    CTempFolder folder;
    // The leading line break keeps the text from starting with "<", which would settle on UTF-8
    // without looking further. The accented letters here are two bytes each, C3 A9.
    WriteBytes(folder.File("utf8.txt"), "\r\n<a>été</a>");
    // A lone E9 followed by "t" is not a valid UTF-8 sequence, so this file has to fail the
    // detection.
    WriteBytes(folder.File("latin.txt"), "\r\n<a>\xE9t\xE9</a>");
    CXmlNavigator xml;
    ASSERT_TRUE(xml.LoadFile(folder.File("utf8.txt")));
    EXPECT_TRUE(xml.HasResult("utf8_detection"));
    EXPECT_EQ(xml.GetDocumentText(), "\r\n<a>\xE9t\xE9</a>");
    ASSERT_TRUE(xml.LoadFile(folder.File("latin.txt")));
    // The keyword says that the test was run, not that the text turned out to be UTF-8.
    EXPECT_TRUE(xml.HasResult("utf8_detection"));
    EXPECT_EQ(xml.GetDocumentText(), "\r\n<a>\xE9t\xE9</a>");  // not UTF-8: the system code page
}

TEST(XmlFile, UnknownEncodingKeepsTheBytes) {
    CTempFolder folder;
    const std::string bytes = "<?xml version=\"1.0\" encoding=\"x-nobody-knows\"?><a>\xE9</a>";
    WriteBytes(folder.File("odd.xml"), bytes);
    CXmlNavigator xml;
    // An unknown encoding name is no reason to fail the load. The byte E9 would not survive being
    // decoded as UTF-8, so the comparison below shows that nothing was converted.
    ASSERT_TRUE(xml.LoadFile(folder.File("odd.xml")));
    EXPECT_EQ(xml.GetDocumentText(), bytes);
}

TEST(XmlFile, RemovesNulCharacters) {
    CTempFolder folder;
    // The explicit length is needed because the constructor would otherwise stop at the first NUL:
    // 3 bytes of start tag, 4 of content and 4 of end tag make 11.
    WriteBytes(folder.File("nul.xml"), std::string("<a>x\0y\0</a>", 11));
    CXmlNavigator xml;
    ASSERT_TRUE(xml.LoadFile(folder.File("nul.xml")));
    EXPECT_NE(xml.GetResult().find("<nulls_removed count=\"2\"/>"), std::string::npos) << xml.GetResult();
    EXPECT_EQ(xml.GetDocumentText(), "<a>xy</a>");
}

TEST(XmlFile, EmptyAndMissingFiles) {
    CTempFolder folder;
    WriteBytes(folder.File("empty.xml"), "");
    CXmlNavigator xml;
    // LoadFile returns true once the file could be read, even if it holds no element; that problem
    // appears only in the result. SetDocumentText differs and returns false for empty text.
    ASSERT_TRUE(xml.LoadFile(folder.File("empty.xml")));
    EXPECT_TRUE(xml.HasResult("no_root_element"));
    EXPECT_FALSE(xml.LoadFile(folder.File("missing.xml")));
    EXPECT_TRUE(xml.HasResult("file_error"));
    EXPECT_NE(xml.GetResult().find("No such file"), std::string::npos);
    EXPECT_FALSE(xml.LoadFile(folder.File("")));  // a folder, not a file
    EXPECT_TRUE(xml.HasResult("file_error"));
}

TEST(XmlFile, OddLengthUtf16ReportsTruncation) {
    CTempFolder folder;
    // Two bytes of byte order mark, four complete UTF-16 units and a single stray byte make 11.
    // The stray "x" is half a unit, so it is dropped and reported while the text before it is
    // kept.
    WriteBytes(folder.File("cut.xml"), std::string("\xFF\xFE<\0a\0/\0>\0x", 11));
    CXmlNavigator xml;
    ASSERT_TRUE(xml.LoadFile(folder.File("cut.xml")));
    EXPECT_TRUE(xml.HasResult("truncation_error"));
    EXPECT_EQ(xml.GetDocumentText(), "<a/>");
}

TEST(XmlFile, SavingToWindows1252KeepsCharactersItCannotHoldAsReferences) {
    CTempFolder folder;
    CXmlNavigator xml;
    // The encoding named in the declaration decides how SaveFile writes the document.
    xml.SetDocumentText("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<doc/>\r\n");
    xml.FindNextElement("doc");
    xml.SetAttribute("Title", "日本 – Ωmega € é");
    ASSERT_TRUE(xml.SaveFile(folder.File("out.invx")));
    // Reported although the save succeeds and the references still carry the characters.
    EXPECT_TRUE(xml.HasResult("conversion_loss"));
    // The two Japanese characters are U+65E5 and U+672C, 26085 and 26412 in decimal, and the omega
    // is U+03A9, 937. The dash, euro sign and accented letter exist in windows-1252 and stay
    // single bytes: 96, 80 and E9.
    EXPECT_EQ(ReadBytes(folder.File("out.invx")),
              "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
              "<doc Title=\"&#26085;&#26412; \x96 &#937;mega \x80 \xE9\"/>\r\n");
    CXmlNavigator back;
    ASSERT_TRUE(back.LoadFile(folder.File("out.invx")));
    back.FindNextElement("doc");
    EXPECT_EQ(back.GetAttribute("Title"), "日本 – Ωmega € é");
}

TEST(XmlFile, WritesAndReadsUtf32) {
    CTempFolder folder;
    CXmlNavigator xml;
    xml.SetDocumentText("<?xml version=\"1.0\" encoding=\"UTF-32\"?>\r\n<a t=\"日本 é\"/>\r\n");
    ASSERT_TRUE(xml.SaveFile(folder.File("u32.xml")));
    // A plain "UTF-32" is written little-endian with a byte order mark. Its first two bytes, FF
    // FE, are also the whole mark of UTF-16LE, so a reader has to look at all four bytes to tell
    // them apart.
    EXPECT_EQ(ReadBytes(folder.File("u32.xml")).substr(0, 8), std::string("\xFF\xFE\0\0<\0\0\0", 8));
    CXmlNavigator back;
    ASSERT_TRUE(back.LoadFile(folder.File("u32.xml")));
    EXPECT_EQ(back.GetDocumentText(), xml.GetDocumentText());
}

TEST(XmlFile, RoundTripsEveryFixtureEncoding) {
    CTempFolder folder;
    for (const char* name : {"windows-1252.xml", "utf8-bom.xml", "utf16le-bom.xml", "utf16be-bom.xml"}) {
        CXmlNavigator xml;
        ASSERT_TRUE(xml.LoadFile(Fixture(name)));
        ASSERT_TRUE(xml.SaveFile(folder.File(name)));
        // A second navigator makes sure that the text compared comes from the saved file and not
        // from state left by the first load.
        CXmlNavigator back;
        ASSERT_TRUE(back.LoadFile(folder.File(name)));
        EXPECT_EQ(back.GetDocumentText(), xml.GetDocumentText()) << name;
    }
    // The windows-1252 catalogue comes back byte for byte.
    EXPECT_EQ(ReadBytes(folder.File("windows-1252.xml")), ReadBytes(Fixture("windows-1252.xml")));
}

TEST(XmlFile, SaveReplacesTheFileAtomicallyAndKeepsItsMode) {
    CTempFolder folder;
    const std::string path = folder.File("cat.invx");
    WriteBytes(path, "old");
    // Set with chmod after the file exists, because the umask would filter a mode given at
    // creation. A replacement file made with default permissions would usually end up with a
    // different mode.
    chmod(path.c_str(), 0640);
    CXmlNavigator xml;
    xml.SetDocumentText("<a/>\r\n");
    ASSERT_TRUE(xml.SaveFile(path));
    EXPECT_EQ(ReadBytes(path), "<a/>\r\n");
    struct stat st {};
    stat(path.c_str(), &st);
    // The mask removes the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    int files = 0;
    for ([[maybe_unused]] auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        ++files;
    EXPECT_EQ(files, 1);  // no temporary file left behind

    // SaveFile does not create missing folders; it returns false and reports the error.
    EXPECT_FALSE(xml.SaveFile(folder.File("no-such-folder/cat.invx")));
    EXPECT_TRUE(xml.HasResult("file_error"));
}
