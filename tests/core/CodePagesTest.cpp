/*
 * Checks CCodePages in the order in which text meets it: encoding names and locale codesets become
 * code page numbers, these become iconv names, and Convert changes text from one code page to
 * another. Characters the target lacks become "?" or a numeric reference, and SConversionStats
 * counts them either way. The UTF-16 and UTF-8 helpers are tested on their own.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "TestSupport.h"
#include "text/CodePageNames.h"
#include "text/CodePages.h"

TEST(CodePages, MapsEncodingNamesWithoutRegardToCase) {
    struct {
        const char* name;
        int codePage;
    } cases[] = {
        {"windows-1252", 1252},
        {"WINDOWS-1252", 1252},
        {"iso-8859-1", 28591},
        {"Latin1", 28591},
        {"utf-8", 65001},
        {"UTF8", 65001},
        {"utf-16le", 1200},
        {"UTF-16", 1200},
        {"utf-16be", 1201},
        {"shift_jis", 932},
        {"koi8-r", 20866},
        {"big5", 950},
        {"UTF-32", 65005},
        {"utf-32le", 65005},
        {"UTF-32-anything", 65005},
        {"us-ascii", 20127},
        {"no-such-encoding", kCodePageUnknown},
    };
    // UTF-16 without a byte order means little-endian, 1200 like utf-16le. UTF-32-anything shows
    // that the start of the name is enough for 65005.
    for (const auto& c : cases) EXPECT_EQ(CCodePages::FromEncodingName(c.name), c.codePage) << c.name;
}

TEST(CodePages, EmptyNameIsTheSystemCodePageAndLongNamesAreUnknown) {
    CScopedSystemCodePage system(kCodePageWindows1252);
    EXPECT_EQ(CCodePages::FromEncodingName(""), 1252);
    // Both names are 99 characters long; the first starts with a known name, which must not be
    // enough.
    EXPECT_EQ(CCodePages::FromEncodingName("utf-8" + std::string(94, ' ')),
              kCodePageUnknown);  // 100 characters
    EXPECT_EQ(CCodePages::FromEncodingName(std::string(99, 'x')), kCodePageUnknown);
}

TEST(CodePages, SystemCodePageComesFromTheLocaleCodeset) {
    EXPECT_EQ(CCodePages::FromLocaleCodeset("UTF-8"), kCodePageUtf8);
    EXPECT_EQ(CCodePages::FromLocaleCodeset("ISO-8859-15"), 28605);
    // The C locale's ASCII: the program's own texts are UTF-8.
    EXPECT_EQ(CCodePages::FromLocaleCodeset("ANSI_X3.4-1968"), kCodePageUtf8);
}

TEST(CodePages, EveryCodePageOfTheTableOpensInIconv) {
    for (int codePage :
         {37,    437,   850,   866,   874,   932,   936,   949,   950,   1200,  1201,  1250,  1251,
          1252,  1253,  1254,  1255,  1256,  1257,  1258,  1361,  10000, 20127, 20866, 21866, 28591,
          28592, 28595, 28597, 28599, 28605, 50220, 51932, 51949, 54936, 65000, 65001, 65005}) {
        const char* name = CCodePages::IconvName(codePage);
        // This has to stop the test, because iconv_open must not be given a null name.
        ASSERT_NE(name, nullptr) << codePage;
        iconv_t cd = iconv_open("UTF-8", name);
        EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << name;
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
    }
}

TEST(CodePages, ConvertsWindows1252BothWaysIncludingC1Characters) {
    const std::string latin = "Caf\xE9 \x80 \x93quote\x94 \x96 na\xEFve";
    const std::string utf8 = "Café € “quote” – naïve";
    SConversionStats stats;
    EXPECT_EQ(CCodePages::Convert(latin, 1252, kCodePageUtf8, &stats), utf8);
    EXPECT_EQ(stats.lossCount, 0u);
    EXPECT_EQ(CCodePages::Convert(utf8, kCodePageUtf8, 1252, &stats), latin);
    EXPECT_EQ(stats.lossCount, 0u);
    // Bytes undefined in windows-1252 survive a round trip.
    const std::string undefined = "\x81\x8D\x8F\x90\x9D";
    // This works only if the five bytes get five different UTF-8 forms; a common "?" could not be
    // turned back.
    EXPECT_EQ(CCodePages::Convert(CCodePages::Convert(undefined, 1252, kCodePageUtf8), kCodePageUtf8, 1252),
              undefined);
}

TEST(CodePages, CountsAndReplacesCharactersWithoutEquivalent) {
    SConversionStats stats;
    // The literal is split because "\xACb" would be read as one hex escape.
    EXPECT_EQ(CCodePages::Convert("a\xE2\x82\xAC"
                                  "b",
                                  kCodePageUtf8, 28591, &stats),
              "a?b");  // € is not Latin-1
    EXPECT_EQ(stats.lossCount, 1u);
    stats = {};
    // 日 is U+65E5 = 26085 and 本 is U+672C = 26412. A reference counts as a loss although it keeps
    // the character's number, while é exists in windows-1252 and becomes one byte.
    EXPECT_EQ(CCodePages::Convert("日本 é", kCodePageUtf8, 1252, &stats, EUnmappable::CharacterRef),
              "&#26085;&#26412; \xE9");
    EXPECT_EQ(stats.lossCount, 2u);
    stats = {};
    EXPECT_EQ(CCodePages::Convert("x\xFFy", kCodePageUtf8, 1252, &stats), "x?y");  // invalid UTF-8 input
    EXPECT_EQ(stats.lossCount, 1u);
}

TEST(CodePages, ConvertsMultiByteCodePagesThroughIconv) {
    const std::string sjis = "\x93\xFA\x96\x7B";  // 日本 in Shift_JIS
    EXPECT_EQ(CCodePages::Convert(sjis, 932, kCodePageUtf8), "日本");
    EXPECT_EQ(CCodePages::Convert("日本", kCodePageUtf8, 932), sjis);
    SConversionStats stats;
    EXPECT_EQ(CCodePages::Convert("€ x", kCodePageUtf8, 20866, &stats, EUnmappable::CharacterRef),
              "&#8364; x");
    EXPECT_EQ(stats.lossCount, 1u);
    EXPECT_FALSE(CCodePages::IsSingleByte(932));
    EXPECT_TRUE(CCodePages::IsSingleByte(1252));
    EXPECT_TRUE(CCodePages::IsSingleByte(37));  // EBCDIC: one byte, not ASCII
    EXPECT_EQ(CCodePages::Convert("A", kCodePageUtf8, 37), "\xC1");
}

TEST(CodePages, DecodesUtf16WithSurrogatesAndFlagsUnpairedOnes) {
    // 0xD83D and 0xDE00 form a pair: 0x10000 + (0x3D << 10) + 0x200 = U+1F600, four bytes in
    // UTF-8. The low surrogate 0xDC00 has no partner and becomes the "?".
    const char16_t units[] = {u'a', 0xD83D, 0xDE00, 0xDC00, u'b'};
    SConversionStats stats;
    EXPECT_EQ(CCodePages::Utf16ToUtf8(units, 5, &stats), "a\xF0\x9F\x98\x80?b");
    EXPECT_EQ(stats.lossCount, 1u);
}

TEST(CodePages, ValidatesUtf8Sequences) {
    bool truncated = false;
    EXPECT_EQ(CCodePages::Utf8SequenceLength("é", 0), 2u);
    // A length of 0 stands for invalid. C0 80 would be U+0000 in two bytes, ED A0 80 would be
    // U+D800 and F4 90 80 80 would be U+110000.
    EXPECT_EQ(CCodePages::Utf8SequenceLength("\xC0\x80", 0), 0u);          // overlong
    EXPECT_EQ(CCodePages::Utf8SequenceLength("\xED\xA0\x80", 0), 0u);      // surrogate
    EXPECT_EQ(CCodePages::Utf8SequenceLength("\xF4\x90\x80\x80", 0), 0u);  // past U+10FFFF
    // Two of the three bytes of €: the length is still 0, but the flag tells a sequence cut off at
    // the end from a broken one.
    EXPECT_EQ(CCodePages::Utf8SequenceLength("\xE2\x82", 0, &truncated), 0u);
    EXPECT_TRUE(truncated);
}
