// The file metadata readers on small files built byte by byte: the texts they make, the edge
// cases of each format, damaged files at every length, and a comparison with exiftool.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sys/stat.h>

#include "MetadataFiles.h"
#include "TestSupport.h"
#include "metadata/AviInfo.h"
#include "metadata/ByteSource.h"
#include "metadata/FileVersionInfo.h"
#include "metadata/HtmlHead.h"
#include "metadata/JpegExif.h"
#include "metadata/Mp3Info.h"
#include "metadata/OleSummary.h"

using namespace metadata_files;

namespace {

// Wraps the TIFF block in a 64 x 48 JPEG and lists it. The JPEG stays in a local of its own, so
// its bytes outlive the source that reads them.
std::string Exif(const std::string& tiff) {
    const std::string jpeg = Jpeg(64, 48, tiff);
    CByteSource source(jpeg);
    return ExifLines(source);
}

// The result of Read is dropped on purpose: a file may have frames, a tag, both or neither, and
// the tests ask StreamRead and TagPresent for each part. The info is returned by value and used
// after the source is gone.
CMP3Info Mp3Of(const std::string& bytes) {
    CByteSource source(bytes);
    CMP3Info info;
    info.Read(source);
    return info;
}

// The returned struct carries its own read flag, which a test has to check before it relies on the
// other fields.
SAviInfo AviOf(const std::string& bytes) {
    CByteSource source(bytes);
    return ReadAviInfo(source);
}

}  // namespace

TEST(MetadataTest, CameraJpegGivesItsFrameLineAndTheExifLinesInBothByteOrders) {
    // Labels are padded to 24 characters after two spaces, and an empty line closes the listing.
    // The shutter speed of 1/128 is a power of two (2 to the power -7), whereas the exposure time
    // of 1/125 is a plain fraction, so the two lines differ for one picture.
    const std::string expected =
        "  Maker                   Canon\r\n"
        "  Model                   Canon EOS 400D DIGITAL\r\n"
        "  Orientation             right top\r\n"
        "  X Resolution            72\r\n"
        "  Y Resolution            72\r\n"
        "  Resolution unit         inch\r\n"
        "  DateTime                2026:12:14 10:20:30\r\n"
        "  YCbCr_Positioning       co-sited\r\n"
        "  Exposure time           1/125\r\n"
        "  Fnumber                 5.6\r\n"
        "  Exposure program        Normal program\r\n"
        "  Iso speed rating        400\r\n"
        "  EXIF Version            0221\r\n"
        "  Org. dateTime           2026:12:14 10:20:30\r\n"
        "  Component config.       YCbCr\r\n"
        "  Shutter speed           1/128\r\n"
        "  Aperture                F5.6\r\n"
        "  Exposure bias           1 fl\r\n"
        "  Metering mode           Pattern\r\n"
        "  Flash                   Flash did not fire, compulsory flash mode\r\n"
        "  Focal length            50 mm\r\n"
        "  Color space             uncalibred\r\n"
        "  EXIF image width        64\r\n"
        "  EXIF image height       48\r\n"
        "  Exposure mode           Auto\r\n"
        "  White balance           Manual\r\n"
        "\r\n";
    // One expected text serves both byte orders, so a number read with its bytes swapped shows up
    // as a difference here.
    EXPECT_EQ(Exif(CameraTiff(false)), expected);
    EXPECT_EQ(Exif(CameraTiff(true)), expected);
    // The EXIF block still says 64 x 48, so a line with 640 x 480 can only come from the JPEG's
    // own frame header.
    const std::string jpeg = Jpeg(640, 480, CameraTiff(true));
    CByteSource source(jpeg);
    EXPECT_EQ(JpegFrameSizeLine(source), "640 x 480 pixels, 3 x 8 bits color");
}

TEST(MetadataTest, JpegWithoutExifGivesOnlyTheFrameLine) {
    const std::string jpeg = Jpeg(16, 9, "");
    CByteSource source(jpeg);
    EXPECT_EQ(JpegFrameSizeLine(source), "16 x 9 pixels, 3 x 8 bits color");
    // The same source has just been read for the frame line. The readers must not depend on where
    // an earlier one stopped.
    EXPECT_EQ(ExifLines(source), "");
    CByteSource notJpeg(std::string_view("GIF89a"));
    // Bytes that do not start as a JPEG give an empty line, not an error.
    EXPECT_EQ(JpegFrameSizeLine(notJpeg), "");
}

TEST(MetadataTest, ExifValueForms) {
    // One directory entry and the line it should make. The line is written without the empty line
    // that closes a listing; the loop below adds it.
    struct SCase {
        STiffEntry entry;
        std::string line;
    };
    // Exposure time is a plain fraction: 10/1250 is reduced to 1/125. Shutter speed is an
    // exponent: 1 gives 2^-1 = 1/2, and 6.97 gives 2^-6.97 = 0.007977, which is not one over a
    // whole number and so stays decimal. Max aperture 3 gives 2^(3/2) = 2.83, shown as F2.8, and a
    // bias of -2 gives 2^-2 = 1/4. An entry of type 11 (float) is reported with its type in hex,
    // 000B. Trailing blanks and the closing zero of a text are dropped.
    const SCase cases[] = {
        {Short(0x0100, {4000}), "  Image Width             4000 pixels\r\n"},
        {Short(0x0102, {8, 8, 8}), "  Bits per colors         8 8 8 bits\r\n"},
        {Short(0x0128, {9}), "  Resolution unit          9\r\n"},  // a value without a name
        {Rational(0x829A, 10, 1250), "  Exposure time           1/125\r\n"},
        {Rational(0x829A, 2, 1), "  Exposure time           2\r\n"},
        {Rational(0x9201, 1, 1, true), "  Shutter speed           1/2\r\n"},
        {Rational(0x9201, 697, 100, true), "  Shutter speed           0.007977\r\n"},
        {Rational(0x9201, 0, 1, true), "  Shutter speed           1\r\n"},
        {Rational(0x9205, 3, 1), "  Max aperture            F2.8\r\n"},
        {Rational(0x9206, 37, 10), "  Subject distance        3.7 meters\r\n"},
        {Rational(0x9204, static_cast<std::uint32_t>(-2), 1, true), "  Exposure bias           1/4 fl\r\n"},
        {{0x0131, 2, {}, std::string("Editor   \0", 10)}, "  Software                Editor\r\n"},
        {{0x010F, 11, {0x3F800000}}, "  Maker                   format error 000B\r\n"},
        {{0xA300, 7, {}, "\3"}, "  File source             DSC - Digital still camera\r\n"},
        {{0x0006, 1, {}, std::string("\1\2", 2)}, "  Image Type              1 2\r\n"},
        {Ascii(0x010E, ""), ""},  // an empty value gives no line
        {Short(0x0111, {100}), ""},  // strip offsets point elsewhere: not listed
        {Short(0x4242, {1}), ""},    // unknown
    };
    for (const SCase& c : cases) {
        // The entry is the sole one with a value in its block, so the whole output can be compared
        // and a stray extra line fails the test too.
        const std::string lines = Exif(Tiff(false, {c.entry}, {}));
        // An empty expected line means wholly empty output: with nothing listed, the closing empty
        // line is left out as well. The tag is printed in hex on failure, as it is written in the
        // table.
        EXPECT_EQ(lines, c.line.empty() ? "" : c.line + "\r\n") << std::hex << c.entry.tag;
    }
}

TEST(MetadataTest, ExifValuesOutsideTheBlockEndTheListing) {
    std::string tiff = Tiff(false, {Ascii(0x010F, "Canon"), Ascii(0x0110, "A long model name"), Ascii(0x0131, "Tool")}, {});
    // The model's text offset points past the block.
    const std::size_t entry = 8 + 2 + 12 + 8;
    // With F0 FF in its first two bytes the offset is at least 65520 in either byte order, far
    // beyond this small block.
    tiff[entry] = '\xF0';
    tiff[entry + 1] = '\xFF';
    // The listing ends at the first bad value: the maker before it is kept, and the software entry
    // after it is not listed although it is intact.
    EXPECT_EQ(Exif(tiff), "  Maker                   Canon\r\n***wrong data***\r\n\r\n");
    // A directory claiming 65535 entries, an EXIF pointer past the end, a directory pointing at itself.
    std::string huge = Tiff(true, {Ascii(0x010F, "Nikon")}, {});
    // The entry count follows the 8-byte header. Both its bytes are set to FF, so it reads as
    // 65535 whatever the byte order.
    huge[8] = '\xFF';
    huge[9] = '\xFF';
    EXPECT_NE(Exif(huge).find("***wrong data***"), std::string::npos);
    // 0x7FFFFFFF is the largest signed 32-bit number, so a range check that adds a length to the
    // offset in an int would overflow.
    EXPECT_EQ(Exif(Tiff(false, {Ascii(0x010F, "Fuji"), Long(0x8769, 0x7FFFFFFF)}, {})),
              "  Maker                   Fuji\r\n***wrong data***\r\n\r\n");
    // Offset 8 is the first directory itself. It must not be walked again: the maker appears once,
    // and the loop is not reported as wrong data.
    const std::string looped = Exif(Tiff(false, {Ascii(0x010F, "Sony"), Long(0x8769, 8)}, {}));
    EXPECT_EQ(looped, "  Maker                   Sony\r\n\r\n");
}

TEST(MetadataTest, ExifEntriesSharingOneLongValueMakeABoundedListing) {
    // 5,000 entries all pointing at the same 4,000 bytes: a 64 KiB segment that would list
    // over ten megabytes.
    const std::size_t entries = 5000, valueAt = 8 + 2 + 12 * entries + 4;
    // The block is built by hand in little-endian order. The string needs its explicit length
    // because it contains zero bytes, and the count 5000 (0x1388) goes in as 88 13.
    std::string tiff = std::string("II*\0\x08\0\0\0", 8) + char(entries & 0xFF) + char(entries >> 8);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::uint16_t tag = i % 2 ? 0x010E : 0x0006;  // a text, then bytes
        const std::uint16_t type = i % 2 ? 2 : 1;
        // Tag, type and then the count A0 0F 00 00, which is 4000. That is more than the 4 bytes
        // an entry can hold itself, so the field after it is an offset.
        tiff += std::string{char(tag & 0xFF), char(tag >> 8), char(type), '\0', '\xA0', '\x0F', '\0', '\0'};
        // The offset 60014 is 0xEA6E, written as 6E EA 00 00 and the same in all 5000 entries.
        tiff += std::string{char(valueAt & 0xFF), char((valueAt >> 8) & 0xFF), char(valueAt >> 16), '\0'};
    }
    // Four zero bytes say that no further directory follows. The value then covers 2000 letters x
    // and the first 2000 of the y filling.
    tiff += std::string(4, '\0') + std::string(2000, 'x');
    // 65000 bytes still fit in one JPEG segment, whose length field has 16 bits, and the value's
    // end at 64014 lies inside the block. The entries are therefore valid, and what is tested is
    // the limit on output, not the handling of damage.
    tiff.resize(65000, 'y');
    const std::string lines = Exif(tiff);
    // Unlimited, the 2500 byte entries alone would print about 16000 characters each, as a byte
    // such as 120 takes four with its blank.
    EXPECT_LT(lines.size(), 200u * 1024);
    // Searching backwards from position 0 can match there only, so this asks whether the listing
    // starts with the text. 120 is the code of the letter x.
    EXPECT_EQ(lines.rfind("  Image Type              120 120 ", 0), 0u);
}

TEST(MetadataTest, Mp3StreamAndTags) {
    const CMP3Info v11 = Mp3Of(Mp3(1000, true, 7, 8));
    EXPECT_TRUE(v11.StreamRead());
    EXPECT_TRUE(v11.TagPresent());
    EXPECT_EQ(v11.BitRate(), 128);
    EXPECT_EQ(v11.SampleRate(), 44100);
    // 417000 bytes are 3336000 bits, and divided by 128000 that is 26.06, cut to whole seconds.
    EXPECT_EQ(v11.Seconds(), 26);  // 1000 frames of 417 bytes at 128 kbit/s
    EXPECT_EQ(v11.Title(), "Blue in Green");
    EXPECT_EQ(v11.Artist(), "Bill Evans Trio");
    EXPECT_EQ(v11.Album(), "Portrait");
    EXPECT_EQ(v11.Year(), "1959");
    EXPECT_EQ(v11.Track(), 7);
    EXPECT_EQ(v11.Comment(), "Take 3");
    EXPECT_EQ(Id3GenreName(v11.Genre()), "Jazz");

    // Track 0 stands for no track number, and here the longer comment must come back whole. A
    // genre number beyond the names is kept as it is, while its name is empty.
    const CMP3Info v1 = Mp3Of(Mp3(10, true, 0, 200));
    EXPECT_EQ(v1.Track(), 0);
    EXPECT_EQ(v1.Comment(), "Original take, remastered");
    EXPECT_EQ(v1.Genre(), 200);
    EXPECT_EQ(Id3GenreName(v1.Genre()), "");

    const CMP3Info untagged = Mp3Of(Mp3(10, false));
    EXPECT_TRUE(untagged.StreamRead());
    EXPECT_FALSE(untagged.TagPresent());
    // Without a tag the genre is 255 and not 0, because 0 is a real genre in the ID3 list.
    EXPECT_EQ(untagged.Genre(), 255);
    EXPECT_EQ(untagged.Track(), 0);
}

TEST(MetadataTest, Mp3FrameSearchIsBoundedAndSkipsALeadingId3v2Tag) {
    // FF FF has the sync bits, but the bit rate index that follows is the invalid value 15, so no
    // position is a real frame header. The search has to give up instead of walking the whole
    // megabyte.
    const CMP3Info sync = Mp3Of(std::string(1 << 20, '\xFF'));  // every position a false sync
    EXPECT_FALSE(sync.StreamRead());
    // 20000 bytes of tag (a cover picture) before the frames: past the 10000 tries of the search.
    std::string tagged = std::string("ID3\x03\x00\x00", 6) + std::string("\x00\x01\x1C\x20", 4) + std::string(20000, 'p');
    // The four size bytes of an ID3v2 tag carry 7 bits each: 00 01 1C 20 is 16384 + 28 * 128 + 32
    // = 20000. Skipping that many bytes after the 10-byte header lands on the first frame.
    const CMP3Info covered = Mp3Of(tagged + Mp3(100, true, 1));
    EXPECT_TRUE(covered.StreamRead());
    EXPECT_EQ(covered.BitRate(), 128);
    // The track comes from the tag at the file's end, which must still be found when another tag
    // stands in front.
    EXPECT_EQ(covered.Track(), 1);
    // MPEG-2 layer III, 64 kbit/s at 22050 Hz: 72 * 64000 / 22050 = 208 bytes a frame.
    std::string mpeg2;
    // A frame here is its 4 header bytes and 204 zeros, 208 in all. The strings have explicit
    // lengths because of the zeros in them.
    for (int i = 0; i < 500; ++i)
        mpeg2 += std::string("\xFF\xF3\x80\x00", 4) + std::string(204, '\0');
    // False syncs of another version inside the data of an MPEG-2 stream are passed over.
    mpeg2 += std::string("\xFF\xFB\x90\x00", 4) + std::string(413, '\0');
    const CMP3Info two = Mp3Of(mpeg2);
    EXPECT_EQ(two.MpegVersion(), 2);
    EXPECT_EQ(two.SampleRate(), 22050);
    EXPECT_EQ(two.BitRate(), 64);
    // The foreign frame at the end adds 417 bytes to the 104000, which makes 13.05 seconds and so
    // still 13.
    EXPECT_EQ(two.Seconds(), 13);  // 500 * 208 * 8 / 64000 = 13.0
}

TEST(MetadataTest, AviStreamsAndTheirTableNames) {
    // A video handler and an audio format tag go into the fixture; the other fields are what the
    // reader should report for them.
    struct SCase {
        std::string handler;
        std::uint16_t audioTag;
        std::string video, fourCC, audio;
        int channels, samples;
    };
    // The handler is looked up regardless of case and reported in capitals: mjpg becomes MJPG. An
    // audio tag missing from the table reads Undefined and tag 0 gives an empty name; both leave
    // channels and sample rate at 0.
    const SCase cases[] = {
        {"XVID", 0x0055, "XviD", "XVID", "MPEG-Layer3 (MP3)", 2, 44100},
        {"mjpg", 0x0001, "Motion JPEG avec tables de Huffman", "MJPG", "PCM", 2, 44100},
        {"DIV3", 0x0101, "DivX 3 Low-Motion", "DIV3", "BeCubed", 2, 44100},  // the first row of a repeated tag
        {"ABCD", 0x4242, "Undefined", "ABCD", "Undefined", 0, 0},
        {"cvid", 0, "Cinepak", "CVID", "", 0, 0},
    };
    for (const SCase& c : cases) {
        const SAviInfo avi = AviOf(Avi(c.handler, c.audioTag));
        // Stops the test at once, since the other fields mean nothing when the file was not read.
        ASSERT_TRUE(avi.read) << c.handler;
        EXPECT_EQ(avi.videoCodec, c.video) << c.handler;
        EXPECT_EQ(avi.fourCC, c.fourCC);
        EXPECT_EQ(avi.audioCodec, c.audio) << c.handler;
        EXPECT_EQ(avi.channels, c.channels) << c.handler;
        EXPECT_EQ(avi.samplesPerSecond, c.samples) << c.handler;
    }
    const SAviInfo avi = AviOf(Avi("XVID", 0x0055, 91234));
    EXPECT_DOUBLE_EQ(avi.FrameRate(), 25.0);
    // 91234 frames at 25 a second last 3649.36 seconds: one hour and 49 seconds, with the rest cut
    // off.
    EXPECT_EQ(avi.PlayingTime(), "01:00:49");
    EXPECT_EQ(avi.Description(),
              "Video: XviD (4CC: XVID)\r\nFrame size: 320 x 240\r\nFrame rate: 25.00\r\nTotal frames: 91234\r\n"
              "Audio: MPEG-Layer3 (MP3) - 2c 44Khz");
    // NTSC video: 33367 us a frame is 29.97 frames a second, and an hour of it is an hour.
    SAviInfo ntsc = avi;
    // The scale is the time of one frame in microseconds. Time and rate are worked out from the
    // fields when asked for, so changing a copy is enough. 107892 * 33367 is 3600032364, more than
    // a signed 32-bit number holds. A rate rounded to 30 would give 00:59:56 instead of an hour.
    ntsc.scale = 33367;
    ntsc.frames = 107892;
    EXPECT_EQ(ntsc.PlayingTime(), "01:00:00");
    EXPECT_NE(ntsc.Description().find("Frame rate: 29.97\r\n"), std::string::npos);
    // A header that claims more than the file holds is read as far as it goes.
    std::string cut = Avi("XVID", 0x0055).substr(0, 220);
    EXPECT_TRUE(AviOf(cut).read);
}

TEST(MetadataTest, VersionResourcesOf32And64BitLibraries) {
    // The blanks after the description are there to be trimmed by FileDescription.
    const std::vector<std::pair<std::string, std::string>> texts = {{"CompanyName", "Example Corp"},
                                                                    {"FileDescription", "Sample library   "},
                                                                    {"LegalCopyright", "(c) 2026"}};
    // The two executable formats have optional headers of different size, so the way to the
    // resources differs between them.
    for (bool pe64 : {false, true}) {
        const std::string dll = Dll(pe64, texts);
        CByteSource source(dll);
        CFileVersionInfo version;
        ASSERT_TRUE(version.Read(source)) << pe64;
        EXPECT_EQ(version.FileDescription(), "Sample library");
        EXPECT_EQ(version.Value("CompanyName"), "Example Corp");
        EXPECT_EQ(version.Value("Comments"), "");
        // Value gives an empty text for a missing entry; Has is what tells missing from empty.
        EXPECT_FALSE(version.Has("Comments"));
        // The number is not among the texts above; the fixture supplies it itself.
        EXPECT_EQ(version.FileVersion(), "1.2.3.4");
        EXPECT_EQ(version.LanguageName(), "English (United States)");
    }
    const std::string bare = Dll(false, {});
    CByteSource source(bare);
    CFileVersionInfo version;
    // Without any texts the library counts as having no version information, and Read says so.
    EXPECT_FALSE(version.Read(source));
    EXPECT_EQ(WindowsLanguageName(0x0407), "German (Germany)");
    EXPECT_EQ(WindowsLanguageName(0x040C), "French (France)");
    EXPECT_EQ(WindowsLanguageName(0x0000), "Language Neutral");
    // An unknown language number falls back to the same name as number 0.
    EXPECT_EQ(WindowsLanguageName(0x7777), "Language Neutral");
}

TEST(MetadataTest, WordDocumentSummaryWithAndWithout) {
    const CTempFolder dir;
    const std::string with = dir.File("with.doc"), without = dir.File("without.doc");
    // Both files must exist before the checks, or a failed write would look like a document
    // without a summary.
    ASSERT_TRUE(WriteWordDocument(with, true));
    ASSERT_TRUE(WriteWordDocument(without, false));
    const SOleSummary summary = ReadOleSummary(with);
    EXPECT_TRUE(summary.read);
    // The author has a field of its own and does not appear among the lines.
    EXPECT_EQ(summary.author, "Ada Lovelace");
    EXPECT_EQ(summary.lines,
              "Title: Annual report\r\nSubject: Figures of the year\r\nkeywords: report, figures\r\n"
              "Template: Normal.dot\r\nComment: Draft for the board\r\n");
    EXPECT_FALSE(ReadOleSummary(without).read);
    EXPECT_FALSE(ReadOleSummary(dir.File("missing.doc")).read);
    // The first byte is that of a compound document's signature but the second is not, so this
    // tests the rejection of a near miss from memory.
    EXPECT_FALSE(ReadOleSummaryFromMemory(std::string(4096, '\xD0')).read);
}

TEST(MetadataTest, SummaryPropertyTypes) {
    // A property set with a code page, an 8-bit author in windows-1252, a wide title, a revision
    // and a save time of 2026-12-14 09:30:00 UTC.
    std::string section;
    // Writes a number as four bytes, lowest first, as the format stores it. The list of chars
    // keeps zero bytes, which a plain C string would end at.
    const auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    // Each value is preceded by its type. Property 1 has type 2, a 16-bit number: E4 04 is 0x04E4,
    // code page 1252. Type 30 is an 8-bit text with its length in bytes, type 31 a wide text with
    // its length in characters (4, so 8 bytes), and type 64 a file time with the low half first.
    std::vector<std::pair<std::uint32_t, std::string>> properties = {
        {1, u32(2) + std::string("\xE4\x04\0\0", 4)},
        {4, u32(30) + u32(6) + std::string("Ren\xE9\0\0", 6)},
        {2, u32(31) + u32(4) + std::string("B\0o\0x\0\0\0", 8)},
        {9, u32(30) + u32(4) + std::string("12\0\0", 4)},
        {13, u32(64) + u32(0xB0A21C00u) + u32(0x01DD8BADu)},
    };
    std::string table, values;
    // Offsets count from the start of the section: 8 bytes for size and count, then 8 for each of
    // the five properties, so the first value is at 48.
    const std::size_t valuesStart = 8 + 8 * properties.size();
    for (const auto& [pid, value] : properties) {
        // The offset is taken before the value is appended, so it points at the value's type. The
        // author takes 14 bytes, which puts the title at 70, not on a multiple of four.
        table += u32(pid) + u32(static_cast<std::uint32_t>(valuesStart + values.size()));
        values += value;
    }
    section = u32(static_cast<std::uint32_t>(valuesStart + values.size())) + u32(static_cast<std::uint32_t>(properties.size())) +
              table + values;
    const std::string formatId("\xE0\x85\x9F\xF2\xF9\x4F\x68\x10\xAB\x91\x08\x00\x2B\x27\xB3\xD9", 16);
    // The header is 4 + 4 + 16 + 4 + 16 + 4 = 48 bytes long, and its last number is that 48: the
    // place where the section starts.
    const std::string stream = std::string("\xFE\xFF\0\0", 4) + u32(0x20006) + std::string(16, '\0') + u32(1) + formatId +
                               u32(48) + section;
    // The save time is shown in local time and in the locale's date form, so both are fixed before
    // parsing. tzset makes the new time zone take effect.
    setenv("TZ", "UTC", 1);
    setenv("LC_ALL", "C", 1);
    tzset();
    const SOleSummary summary = ParseSummaryInformation(stream);
    EXPECT_TRUE(summary.read);
    // E9 is an accented e in windows-1252 and becomes the two UTF-8 bytes C3 A9.
    EXPECT_EQ(summary.author, "Ren\xC3\xA9");
    // The lines follow an order of the reader's own: the save time, property 13 and last in the
    // set, comes before the revision, property 9.
    EXPECT_EQ(summary.lines, "Title: Box\r\nLast saved: 12/14/26 09:30:00\r\nrevision: 12\r\n");
    // Offsets past the stream give nothing, not a crash.
    EXPECT_EQ(ParseSummaryInformation(stream.substr(0, 60)).lines, "");
    // The stream has 158 bytes and 128 are left. The author lies at 104 to 117 and survives, while
    // the title from 118 to 133 is cut. One bad property must not cost the good ones.
    EXPECT_EQ(ParseSummaryInformation(stream.substr(0, stream.size() - 30)).author, "Ren\xC3\xA9");
}

TEST(MetadataTest, HtmlHeadIsReadInSmallLetters) {
    const std::string page = HtmlPage("My Collection &amp; More", "Films, Books");
    CByteSource source(page);
    const SHtmlHead head = ReadHtmlHead(source);
    // The entity is decoded and the text put in small letters, and so is the description below.
    EXPECT_EQ(head.title, "my collection & more");
    EXPECT_EQ(head.description, "films, books");
    // Forty empty lines, a mere 40 bytes, are enough to put the title beyond the part of the page
    // that is searched.
    std::string late(40, '\n');
    late += "<title>Too late</title>";
    CByteSource lateSource(late);
    EXPECT_EQ(ReadHtmlHead(lateSource).title, "");
}

// Every reader on every prefix of every fixture: nothing read past the input (the sanitizer
// build checks), no hang, and the short files give less or nothing.
TEST(MetadataTest, TruncatedFilesAtEveryLength) {
    // The fixtures are kept small because the work grows with the square of their size: the
    // readers run again for every length.
    const std::string files[] = {Jpeg(64, 48, CameraTiff(false)), Jpeg(64, 48, CameraTiff(true)), Mp3(3, true, 2),
                                 Avi("XVID", 0x0055), Dll(false, {{"FileDescription", "x"}}),
                                 Dll(true, {{"CompanyName", "y"}}), HtmlPage("t", "d")};
    for (const std::string& file : files) {
        // Both ends count: length 0 is the empty file and the last round is the complete one.
        for (std::size_t length = 0; length <= file.size(); ++length) {
            // The prefix is a string of its own, not a view into the whole file, so reading past
            // it leaves its memory and the sanitizer can notice.
            const std::string prefix = file.substr(0, length);
            CByteSource source(prefix);
            // The results are ignored. The readers also run on formats that are not theirs, and
            // one source serves them one after another.
            JpegFrameSizeLine(source);
            ExifLines(source);
            CMP3Info mp3;
            mp3.Read(source);
            ReadAviInfo(source);
            CFileVersionInfo version;
            version.Read(source);
            ReadHtmlHead(source);
            ParseSummaryInformation(prefix);
        }
    }
    SUCCEED();
}

namespace {

// exiftool's value of one tag ("-s3": the value alone), empty when it has none.
std::string ExifTool(const std::string& path, const std::string& tag, bool numeric = true) {
    // With -n exiftool prints raw numbers, without it the readable form. The path is put in single
    // quotes and so must not contain one. Error output is dropped, so a failure shows as an empty
    // value.
    const std::string command = std::string("exiftool -s3 ") + (numeric ? "-n -" : "-") + tag + " '" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {};
    std::string out;
    char buffer[256];
    // Output longer than the buffer arrives in pieces and is joined.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        out += buffer;
    pclose(pipe);
    // Only line ends are removed; blanks belong to the value and take part in the comparison.
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

}  // namespace

// An independent reader of the same files, so that a misreading of a format cannot be
// confirmed by fixtures made with the same misunderstanding.
TEST(MetadataTest, ValuesAgreeWithExifTool) {
    // The tool is optional: without it the test is skipped, not failed.
    if (std::system("command -v exiftool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "exiftool is not installed";
    const CTempFolder dir;
    // Writes a fixture into the temporary folder and returns its path, since exiftool needs a real
    // file.
    const auto write = [&](const std::string& name, const std::string& bytes) {
        WriteBytes(dir.File(name), bytes);
        return dir.File(name);
    };
    const std::string jpeg = write("camera.jpg", Jpeg(640, 480, CameraTiff(true)));
    EXPECT_EQ(ExifTool(jpeg, "ImageWidth"), "640");
    EXPECT_EQ(ExifTool(jpeg, "Model"), "Canon EOS 400D DIGITAL");
    EXPECT_EQ(ExifTool(jpeg, "ExposureTime"), "0.008");  // 1/125
    auto source = CByteSource::OpenFile(jpeg);
    const std::string lines = ExifLines(*source);
    EXPECT_NE(lines.find("  Model                   Canon EOS 400D DIGITAL\r\n"), std::string::npos);
    EXPECT_NE(lines.find("  Iso speed rating        " + ExifTool(jpeg, "ISO") + "\r\n"), std::string::npos);

    const std::string mp3 = write("song.mp3", Mp3(400, true, 5));
    CMP3Info info;
    ASSERT_TRUE(info.Open(mp3));
    // BitRate is in kbit/s, whereas exiftool gives bits per second here.
    EXPECT_EQ(std::to_string(info.BitRate() * 1000), ExifTool(mp3, "AudioBitrate"));
    // This tag is asked for without -n, because the rate in Hz is its readable form.
    EXPECT_EQ(std::to_string(info.SampleRate()), ExifTool(mp3, "SampleRate", false));
    EXPECT_EQ(info.Title(), ExifTool(mp3, "Title"));
    EXPECT_EQ(std::to_string(info.Track()), ExifTool(mp3, "Track"));

    const std::string avi = write("clip.avi", Avi("DX50", 0x0001, 1500));
    auto aviSource = CByteSource::OpenFile(avi);
    const SAviInfo aviInfo = ReadAviInfo(*aviSource);
    // If exiftool gives no value, stod throws on the empty text and the test fails.
    EXPECT_DOUBLE_EQ(aviInfo.FrameRate(), std::stod(ExifTool(avi, "FrameRate")));
    EXPECT_EQ(std::to_string(aviInfo.frames), ExifTool(avi, "FrameCount"));
    EXPECT_EQ(aviInfo.fourCC, ExifTool(avi, "VideoCodec"));
    EXPECT_EQ(std::to_string(aviInfo.channels), ExifTool(avi, "NumChannels"));
    EXPECT_EQ(std::to_string(aviInfo.samplesPerSecond), ExifTool(avi, "SampleRate"));

    for (bool pe64 : {false, true}) {
        const std::string dll = write(pe64 ? "64.dll" : "32.dll", Dll(pe64, {{"FileDescription", "Reader test"},
                                                                             {"CompanyName", "Example Corp"}}));
        CFileVersionInfo version;
        ASSERT_TRUE(version.Open(dll));
        EXPECT_EQ(version.FileDescription(), ExifTool(dll, "FileDescription"));
        EXPECT_EQ(version.Value("CompanyName"), ExifTool(dll, "CompanyName"));
        // FileVersionNumber is the numeric version from the fixed block of the resource. The
        // fixture's texts contain no version, so both sides must have read that block.
        EXPECT_EQ(version.FileVersion(), ExifTool(dll, "FileVersionNumber"));
    }

    const std::string doc = dir.File("letter.doc");
    ASSERT_TRUE(WriteWordDocument(doc, true));
    const SOleSummary summary = ReadOleSummary(doc);
    EXPECT_EQ(summary.author, ExifTool(doc, "Author"));
    EXPECT_NE(summary.lines.find("Title: " + ExifTool(doc, "Title") + "\r\n"), std::string::npos);
    EXPECT_NE(summary.lines.find("keywords: " + ExifTool(doc, "Keywords") + "\r\n"), std::string::npos);

    // Reading leaves the files as they were.
    struct stat before {}, after {};
    ::stat(doc.c_str(), &before);
    // The document has been read before; this further reading stands between two stat calls, so a
    // change of time or size points to the reader.
    ReadOleSummary(doc);
    ::stat(doc.c_str(), &after);
    EXPECT_EQ(before.st_mtime, after.st_mtime);
    EXPECT_EQ(before.st_size, after.st_size);
}
