#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Windows code page numbers are the program's names for encodings: files declare
// IANA names, the program maps them to code page numbers and converts through iconv.
constexpr int kCodePageUnknown = -1;
constexpr int kCodePageUtf16LE = 1200;
constexpr int kCodePageUtf16BE = 1201;
constexpr int kCodePageWindows1252 = 1252;
constexpr int kCodePageAscii = 20127;
constexpr int kCodePageUtf32 = 65005;
constexpr int kCodePageUtf8 = 65001;

// What happens to a character that the target code page cannot hold.
enum class EUnmappable {
    Question,      // replaced by "?"
    CharacterRef,  // written as a numeric character reference "&#NNNN;" (XML files)
};

struct SConversionStats {
    std::size_t lossCount = 0;  // characters replaced or dropped
};

class CCodePages {
public:
    // The code page of an IANA encoding name or alias (any letter case); the empty name
    // is the system code page; names beginning "UTF-32" are 65005; names of 100 or more
    // characters and names not in the table are kCodePageUnknown.
    static int FromEncodingName(std::string_view name);

    // The preferred IANA name of a code page ("windows-1252", "UTF-8"), empty when unknown.
    static std::string EncodingName(int codePage);

    // The iconv name of a code page, nullptr when the code page is not known.
    static const char* IconvName(int codePage);

    // The code page of in-memory text. It is the locale's codeset; the C locale's
    // ASCII is taken as UTF-8 since the program's own texts are UTF-8.
    static int System();
    static void SetSystem(int codePage);
    static int FromLocaleCodeset(std::string_view codeset);

    // True when every character of the code page is one byte.
    static bool IsSingleByte(int codePage);

    // Converts text from one code page to another. Invalid input bytes and characters the
    // target cannot hold are counted in stats; unmappable characters follow `unmappable`,
    // invalid input becomes "?". Unknown code pages leave the text unchanged.
    static std::string Convert(std::string_view text, int fromCodePage, int toCodePage,
                               SConversionStats* stats = nullptr,
                               EUnmappable unmappable = EUnmappable::Question);

    // The same conversion on a string that is replaced by the result. Single-byte text going to
    // UTF-8 is converted where it stands (reserve capacity first to spare a reallocation).
    static void ConvertInPlace(std::string& text, int fromCodePage, int toCodePage,
                               SConversionStats* stats = nullptr,
                               EUnmappable unmappable = EUnmappable::Question);

    // UTF-16 code units (host order) to UTF-8; unpaired surrogates become "?" and count as loss.
    static std::string Utf16ToUtf8(const char16_t* units, std::size_t count, SConversionStats* stats);

    // Appends the UTF-8 form of a code point; false for a surrogate or a value past U+10FFFF.
    static bool AppendUtf8(std::string& out, char32_t codePoint);

    // Appends the character in the system code page; false when it has no equivalent there.
    static bool AppendInSystemCodePage(std::string& out, char32_t codePoint);

    // Whether the bytes are valid UTF-8 throughout.
    static bool IsValidUtf8(std::string_view text);
    // Where the first byte outside ASCII is at or after `from`; the text's size when there is none.
    // Eight bytes at a time: most text is ASCII.
    static std::size_t SkipAscii(std::string_view text, std::size_t from = 0) {
        static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the word scan assumes little-endian memory");
        std::size_t i = from;
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            if (const std::uint64_t mask = word & 0x8080808080808080ull)
                return i + (static_cast<unsigned>(__builtin_ctzll(mask)) >> 3);  // little-endian memory
        }
        while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
        return i;
    }
    // Text of an outside source that declares no encoding (an older program's file, a server's
    // reply): UTF-8 when it is valid UTF-8, else windows-1252, in the system code page.
    static std::string FromUtf8OrWindows1252(std::string_view text);

    // Length of the valid UTF-8 sequence at text[pos], 0 when the bytes there are not valid UTF-8.
    // `truncated` is set when a valid beginning is cut by the end of the text.
    static std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos, bool* truncated = nullptr);
};
