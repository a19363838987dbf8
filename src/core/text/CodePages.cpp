/*
 * Converts text between code pages with UTF-8 as the pivot: input in another page is first decoded
 * to UTF-8, then encoded to the target unless UTF-8 was wanted. Single-byte pages go through
 * tables built once by iconv and kept in a shared cache; UTF-16 input is decoded by hand, and the
 * rest runs through iconv in a loop that puts a replacement where a character fails. Losses are
 * added to the caller's optional counter and do not stop a conversion. The system code page is a
 * second shared value, read from the locale at first use unless it was set before.
 */
#include "text/CodePages.h"

#include <iconv.h>
#include <langinfo.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "text/CodePageNames.h"
#include "text/TextHelpers.h"

namespace {

std::atomic<int> g_systemCodePage{0};  // 0: not yet taken from the locale

// RAII holder of an iconv descriptor.
class CIconv {
public:
    CIconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~CIconv() {
        if (IsOpen())
            iconv_close(m_cd);
    }
    // Not copyable: two holders of one descriptor would close it twice.
    CIconv(const CIconv&) = delete;
    CIconv& operator=(const CIconv&) = delete;
    // iconv_open reports failure as the value -1, not as null, so each user tests this before
    // converting.
    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return m_cd; }

private:
    iconv_t m_cd;
};

// A single-byte code page as two tables, built once through iconv.
struct SSingleByteTable {
    char32_t toUnicode[256];
    bool defined[256];
    // From 1 to 4, never 0: an undefined byte is stored as "?", one byte long. The in-place
    // decoder relies on this, since its output may not be shorter than its input.
    unsigned char utf8Length[256];
    // Not zero-terminated; only the first utf8Length[b] bytes of a row count.
    char utf8Bytes[256][4];
    // Has 0x10000 entries, so code points from 0x10000 up must be tested for before indexing.
    std::vector<std::int16_t> fromBmp;  // code point -> byte, -1 when absent
    // True when bytes 0x00 to 0x7F each stand for the code point of the same number. Only then may
    // the loops below copy ASCII eight bytes at a time without a table lookup.
    bool asciiCompatible = true;
};

// Converts each of the 256 bytes on its own and records what comes out. Returns nullptr when the
// page is unknown to the table of names or to iconv, or turns out not to be single-byte; callers
// take that as the sign to use another route.
std::unique_ptr<SSingleByteTable> BuildSingleByteTable(int codePage) {
    if (codePage == kCodePageUtf8 || codePage == kCodePageUtf16LE || codePage == kCodePageUtf16BE ||
        codePage == kCodePageUtf32 || codePage == 65000)
        return nullptr;
    const char* name = CCodePages::IconvName(codePage);
    if (!name)
        return nullptr;
    // The byte order is named in the target so that iconv writes no byte order mark: one character
    // then gives exactly four bytes.
    CIconv cd("UTF-32LE", name);
    if (!cd.IsOpen())
        return nullptr;
    auto table = std::make_unique<SSingleByteTable>();
    table->fromBmp.assign(0x10000, -1);
    for (int b = 0; b < 256; ++b) {
        // Puts the descriptor back in its initial state, so that a failed or stateful byte does
        // not affect the next one.
        iconv(cd.Get(), nullptr, nullptr, nullptr, nullptr);
        char in = static_cast<char>(b);
        unsigned char out[8] = {};
        char* inPtr = &in;
        char* outPtr = reinterpret_cast<char*>(out);
        size_t inLeft = 1, outLeft = sizeof out;
        size_t r = iconv(cd.Get(), &inPtr, &inLeft, &outPtr, &outLeft);
        char32_t cp = 0xFFFD;
        bool defined = false;
        if (r == static_cast<size_t>(-1)) {
            if (errno == EINVAL)
                return nullptr;  // a lead byte: not a single-byte code page
            // Undefined bytes of the C1 range keep their own code point, as the
            // Windows conversion does, so that they survive a read and a write.
            if (b >= 0x80 && b <= 0x9F) {
                cp = static_cast<char32_t>(b);
                defined = true;
            }
        } else {
            // No output means the byte was taken as a shift; eight bytes would mean two code
            // points, which one table cell cannot hold.
            if (sizeof out - outLeft != 4)
                return nullptr;  // shift states, not single-byte
            cp = static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) | (out[3] << 24));
            defined = true;
        }
        table->toUnicode[b] = cp;
        table->defined[b] = defined;
        std::string utf8;
        // An undefined byte is decoded as "?", but its defined flag stays false so that it is
        // counted as a loss and left out of the reverse table.
        CCodePages::AppendUtf8(utf8, defined ? cp : U'?');
        table->utf8Length[b] = static_cast<unsigned char>(utf8.size());
        std::memcpy(table->utf8Bytes[b], utf8.data(), utf8.size());
        if (b < 0x80 && (!defined || cp != static_cast<char32_t>(b)))
            table->asciiCompatible = false;
    }
    // Fill the reverse table from the top so that the lowest byte wins for duplicates.
    for (int b = 255; b >= 0; --b)
        if (table->defined[b] && table->toUnicode[b] < 0x10000)
            table->fromBmp[table->toUnicode[b]] = static_cast<std::int16_t>(b);
    return table;
}

// Returns the cached table, building it under the lock at the first request, so a second thread
// asking meanwhile waits for it. A nullptr result is cached too, and a multi-byte page is probed
// only once. Entries are never removed, so the pointer stays valid after the lock is released.
const SSingleByteTable* SingleByteTable(int codePage) {
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<SSingleByteTable>> cache;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(codePage);
    if (it == cache.end())
        it = cache.emplace(codePage, BuildSingleByteTable(codePage)).first;
    return it->second.get();
}

// A null `stats` means that the caller does not want losses counted.
void CountLoss(SConversionStats* stats) {
    if (stats)
        ++stats->lossCount;
}

// Decodes the UTF-8 sequence of known length at p.
char32_t DecodeUtf8(const unsigned char* p, std::size_t length) {
    switch (length) {
        case 1:
            return p[0];
        case 2:
            return ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
        case 3:
            return ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
        default:
            return ((p[0] & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
    }
}

// Decimal form: U+20AC gives "&#8364;".
std::string CharacterReference(char32_t cp) {
    return "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
}

// Mask of the bytes of an 8-byte word that are not ASCII (their high bit).
std::uint64_t NonAsciiMask(const unsigned char* p) {
    std::uint64_t word;
    // Copied rather than read through a cast pointer, since p may have any alignment. Eight bytes
    // must be readable there.
    std::memcpy(&word, p, 8);
    return word & 0x8080808080808080ull;
}

// Index (0-7) of the lowest byte flagged in a non-zero mask, in memory order.
unsigned FirstFlaggedByte(std::uint64_t mask) {
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the word scan assumes little-endian memory");
    // Counts the zero bits below the lowest flag, which is undefined for a zero mask. With byte 2
    // flagged the lowest set bit is 23, and 23 >> 3 = 2.
    return static_cast<unsigned>(__builtin_ctzll(mask)) >> 3;
}

// Length of single-byte text once in UTF-8; `nonAscii` counts the bytes that are not ASCII.
std::size_t Utf8LengthOf(std::string_view text, const SSingleByteTable& table, std::size_t& nonAscii,
                         SConversionStats* stats) {
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    // Starts from one output byte per input byte and adds only the surplus: ten bytes of which one
    // becomes a two-byte letter give 11.
    std::size_t outLength = n, undefined = 0, i = 0;
    nonAscii = 0;
    auto count = [&](unsigned char b) {
        outLength += table.utf8Length[b] - 1u;
        undefined += !table.defined[b];
        nonAscii += b >= 0x80;
    };
    if (table.asciiCompatible) {
        // ASCII bytes add no surplus and no loss here, so only the flagged ones are visited; `mask
        // &= mask - 1` clears the flag just handled.
        for (; i + 8 <= n; i += 8)
            for (std::uint64_t mask = NonAsciiMask(in + i); mask; mask &= mask - 1)
                count(in[i + FirstFlaggedByte(mask)]);
    }
    for (; i < n; ++i) count(in[i]);
    if (stats)
        stats->lossCount += undefined;
    return outLength;
}

void CopyCharacter(char* out, const SSingleByteTable& table, unsigned char b) {
    for (unsigned k = 0; k < table.utf8Length[b]; ++k) out[k] = table.utf8Bytes[b][k];
}

// Single-byte text to UTF-8 in the same string, working from the end: the output of every
// suffix is at least as long as the suffix, so nothing is overwritten before it is read. A
// large file is then held in memory once instead of twice.
void DecodeSingleByteInPlace(std::string& text, const SSingleByteTable& table, SConversionStats* stats) {
    std::size_t nonAscii = 0;
    const std::size_t outLength = Utf8LengthOf(text, table, nonAscii, stats);
    // Pure ASCII in a compatible page is already its own UTF-8 form.
    if (nonAscii == 0 && table.asciiCompatible)
        return;
    std::size_t i = text.size();
    // Grows the string before its data pointer is taken, since this may move the buffer. From here
    // on `o` is the UTF-8 length of the first `i` bytes, so o >= i holds throughout and both reach
    // 0 together.
    text.resize(outLength);
    char* d = text.data();
    std::size_t o = outLength;
    if (table.asciiCompatible) {
        while (i >= 8) {
            std::uint64_t word;
            std::memcpy(&word, d + i - 8, 8);
            const std::uint64_t mask = word & 0x8080808080808080ull;
            if (mask == 0) {
                // The word was loaded whole before this store, so an overlap of source and target
                // does no harm.
                std::memcpy(d + o - 8, &word, 8);
                i -= 8;
                o -= 8;
                continue;
            }
            // Position of the last non-ASCII byte of the word. With i = 8 and only byte 5 flagged,
            // the highest set bit is 47, 47 >> 3 = 5, and the two bytes after it are ASCII.
            const std::size_t last = i - 8 + (static_cast<unsigned>(63 - __builtin_clzll(mask)) >> 3);
            const std::size_t ascii = i - last - 1;
            // The ASCII tail moves up by o - i bytes, often less than its own length, hence
            // memmove.
            std::memmove(d + o - ascii, d + last + 1, ascii);
            o -= ascii;
            // Read before the copy below, whose target may cover this very byte.
            const auto b = static_cast<unsigned char>(d[last]);
            o -= table.utf8Length[b];
            CopyCharacter(d + o, table, b);
            i = last;
        }
    }
    // Handles the fewer than eight bytes left at the front, or the whole text when the page is not
    // ASCII compatible.
    while (i > 0) {
        const auto b = static_cast<unsigned char>(d[--i]);
        o -= table.utf8Length[b];
        CopyCharacter(d + o, table, b);
    }
}

// Copies runs of ASCII directly and looks up each other character in the reverse table. An invalid
// byte and an unmappable character each count as one loss, and the conversion goes on after them.
std::string EncodeSingleByte(std::string_view utf8, const SSingleByteTable& table, SConversionStats* stats,
                             EUnmappable unmappable) {
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    std::string out;
    out.reserve(n);
    std::size_t i = 0;
    while (i < n) {
        if (table.asciiCompatible && i + 8 <= n) {
            const std::uint64_t mask = NonAsciiMask(in + i);
            // Takes the ASCII bytes before the first flagged one, possibly none; the character
            // that starts there is then decoded below. Fewer than eight remaining bytes are
            // decoded one character at a time.
            const unsigned ascii = mask ? FirstFlaggedByte(mask) : 8u;
            out.append(reinterpret_cast<const char*>(in + i), ascii);
            i += ascii;
            if (ascii == 8)
                continue;
        }
        std::size_t length = CCodePages::Utf8SequenceLength(utf8, i);
        if (length == 0) {  // invalid input byte
            CountLoss(stats);
            out += '?';
            ++i;
            continue;
        }
        char32_t cp = DecodeUtf8(in + i, length);
        i += length;
        int b = cp < 0x10000 ? table.fromBmp[cp] : -1;
        if (b >= 0) {
            out += static_cast<char>(b);
            continue;
        }
        CountLoss(stats);
        // A reference is written as raw ASCII bytes, which mean the same only in a compatible
        // page. Otherwise "?" is looked up, as the page may keep it at another byte.
        if (unmappable == EUnmappable::CharacterRef && table.asciiCompatible)
            out += CharacterReference(cp);
        else
            out += static_cast<char>(table.fromBmp['?'] >= 0 ? table.fromBmp['?'] : '?');
    }
    return out;
}

// Runs iconv over the whole input; `onError` is told the input position of a byte that
// cannot be converted and returns how many input bytes to skip and what to emit instead.
template <typename OnError>
std::string RunIconv(iconv_t cd, std::string_view text, OnError onError) {
    std::string out;
    out.resize(text.size() * 2 + 16);
    // iconv takes a non-const pointer but does not write to its input.
    char* inPtr = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    size_t written = 0;
    while (true) {
        // Computed again on each round, because a resize may have moved the buffer.
        char* outPtr = out.data() + written;
        size_t outLeft = out.size() - written;
        size_t r = iconv(cd, inLeft ? &inPtr : nullptr, &inLeft, &outPtr, &outLeft);
        written = out.size() - outLeft;
        if (r != static_cast<size_t>(-1)) {
            if (inLeft == 0) {
                // Flush any shift state; the second call with a null input does that.
                outPtr = out.data() + written;
                outLeft = out.size() - written;
                if (outLeft < 16) {
                    out.resize(out.size() + 16);
                    continue;
                }
                iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
                written = out.size() - outLeft;
                break;
            }
            continue;
        }
        // The output is full. iconv has already advanced past what it converted, so the loop
        // resumes there after growing the buffer.
        if (errno == E2BIG) {
            out.resize(out.size() * 2 + 16);
            continue;
        }
        std::size_t pos = static_cast<std::size_t>(inPtr - text.data());
        auto [skip, replacement] = onError(pos, errno == EINVAL);
        // Lets a handler ask for more than is left in order to drop the whole rest.
        skip = std::min(skip, inLeft);
        inPtr += skip;
        inLeft -= skip;
        if (out.size() - written < replacement.size() + 16)
            out.resize(out.size() * 2 + replacement.size() + 16);
        std::memcpy(out.data() + written, replacement.data(), replacement.size());
        written += replacement.size();
        // Without progress the same byte would fail again for ever.
        if (skip == 0)
            break;
    }
    out.resize(written);
    return out;
}

// The page needs an iconv name, which Convert checks beforehand. When iconv does not offer the
// conversion, the text is returned unchanged.
std::string DecodeWithIconv(std::string_view text, int codePage, SConversionStats* stats) {
    CIconv cd("UTF-8", CCodePages::IconvName(codePage));
    if (!cd.IsOpen())
        return std::string(text);
    // Bytes to skip after a bad character: one code unit, so that the following units stay
    // aligned.
    std::size_t unit = codePage == kCodePageUtf32                                       ? 4
                       : (codePage == kCodePageUtf16LE || codePage == kCodePageUtf16BE) ? 2
                                                                                        : 1;
    return RunIconv(cd.Get(), text, [&](std::size_t, bool incomplete) {
        CountLoss(stats);
        // An incomplete sequence can only be the end of the input, so the whole tail becomes a
        // single "?".
        return std::pair<std::size_t, std::string>(incomplete ? text.size() : unit, "?");
    });
}

std::string EncodeWithIconv(std::string_view utf8, int codePage, SConversionStats* stats,
                            EUnmappable unmappable) {
    const char* name = CCodePages::IconvName(codePage);
    CIconv cd(name, "UTF-8");
    if (!cd.IsOpen())
        return std::string(utf8);
    // A replacement has to be in the target encoding as well. It is converted with a descriptor of
    // its own, because the main one is in the middle of the text and its shift state must not
    // change.
    auto inTarget = [&](const std::string& ascii) {
        CIconv small(name, "UTF-8");
        return RunIconv(small.Get(), ascii,
                        [](std::size_t, bool) { return std::pair<std::size_t, std::string>(1, ""); });
    };
    // For these Unicode targets the replacement is "?" even when character references were asked
    // for.
    const bool asciiReplacement =
        codePage != kCodePageUtf16LE && codePage != kCodePageUtf16BE && codePage != kCodePageUtf32;
    return RunIconv(cd.Get(), utf8, [&](std::size_t pos, bool) {
        CountLoss(stats);
        std::size_t length = CCodePages::Utf8SequenceLength(utf8, pos);
        // Skips one byte only, so a cut-off tail of E2 82 gives two "?" and two losses.
        if (length == 0)
            return std::pair<std::size_t, std::string>(1, inTarget("?"));
        char32_t cp = DecodeUtf8(reinterpret_cast<const unsigned char*>(utf8.data()) + pos, length);
        bool asRef = unmappable == EUnmappable::CharacterRef && asciiReplacement;
        return std::pair<std::size_t, std::string>(length, inTarget(asRef ? CharacterReference(cp) : "?"));
    });
}

std::string DecodeToUtf8(std::string_view text, int codePage, SConversionStats* stats) {
    if (const SSingleByteTable* table = SingleByteTable(codePage)) {
        std::string out(text);
        DecodeSingleByteInPlace(out, *table, stats);
        return out;
    }
    if (codePage == kCodePageUtf16LE || codePage == kCodePageUtf16BE) {
        // An odd last byte makes no unit: it is dropped and counted as one loss below. Units are
        // put together byte by byte, so the bytes 00 E9 read as big-endian give 0x00E9.
        std::vector<char16_t> units(text.size() / 2);
        const auto* p = reinterpret_cast<const unsigned char*>(text.data());
        const bool big = codePage == kCodePageUtf16BE;
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i] = big ? static_cast<char16_t>((p[2 * i] << 8) | p[2 * i + 1])
                           : static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
        if (text.size() % 2)
            CountLoss(stats);
        return CCodePages::Utf16ToUtf8(units.data(), units.size(), stats);
    }
    return DecodeWithIconv(text, codePage, stats);
}

std::string EncodeFromUtf8(std::string_view utf8, int codePage, SConversionStats* stats,
                           EUnmappable unmappable) {
    if (const SSingleByteTable* table = SingleByteTable(codePage))
        return EncodeSingleByte(utf8, *table, stats, unmappable);
    return EncodeWithIconv(utf8, codePage, stats, unmappable);
}

}  // namespace

// An empty name means the system code page. Names of 100 characters or more are refused before
// lookup, and a name beginning with "utf-32", such as "utf-32le", gives the one UTF-32 page.
int CCodePages::FromEncodingName(std::string_view name) {
    if (name.empty())
        return System();
    if (name.size() >= 100)
        return kCodePageUnknown;
    const std::string lower = ToLowerAscii(name);
    if (lower.rfind("utf-32", 0) == 0)
        return kCodePageUtf32;
    return LookupEncodingAlias(lower);
}

std::string CCodePages::EncodingName(int codePage) {
    const SCodePageInfo* info = FindCodePageInfo(codePage);
    return info ? info->preferredName : "";
}

const char* CCodePages::IconvName(int codePage) {
    const SCodePageInfo* info = FindCodePageInfo(codePage);
    return info ? info->iconvName : nullptr;
}

// An empty codeset is replaced by "UTF-8" first, because FromEncodingName would answer an empty
// name by calling System, which calls this method. ASCII and unknown codesets also become UTF-8,
// of which ASCII is a subset.
int CCodePages::FromLocaleCodeset(std::string_view codeset) {
    int codePage = FromEncodingName(codeset.empty() ? std::string_view("UTF-8") : codeset);
    if (codePage == kCodePageAscii || codePage == kCodePageUnknown)
        return kCodePageUtf8;
    return codePage;
}

// Reads the locale at the first call and keeps the answer, so a setlocale made later has no effect
// on it. Two threads may both find 0 and work it out; no lock is needed for that.
int CCodePages::System() {
    int codePage = g_systemCodePage.load();
    if (codePage == 0) {
        codePage = FromLocaleCodeset(nl_langinfo(CODESET));
        g_systemCodePage.store(codePage);
    }
    return codePage;
}

// Takes precedence over the locale; passing 0 makes the next System call read the locale again.
void CCodePages::SetSystem(int codePage) {
    g_systemCodePage.store(codePage);
}

// Builds and caches the table if this is the first question about the page.
bool CCodePages::IsSingleByte(int codePage) {
    return SingleByteTable(codePage) != nullptr;
}

std::string CCodePages::Convert(std::string_view text, int fromCodePage, int toCodePage,
                                SConversionStats* stats, EUnmappable unmappable) {
    // With equal pages or one that has no iconv name, the bytes come back as they are and no loss
    // is counted.
    if (fromCodePage == toCodePage || !IconvName(fromCodePage) || !IconvName(toCodePage))
        return std::string(text);
    if (fromCodePage == kCodePageUtf8)
        return EncodeFromUtf8(text, toCodePage, stats, unmappable);
    std::string utf8 = DecodeToUtf8(text, fromCodePage, stats);
    if (toCodePage == kCodePageUtf8)
        return utf8;
    // Both steps add to the same `stats`, so the count covers decoding and encoding.
    return EncodeFromUtf8(utf8, toCodePage, stats, unmappable);
}

void CCodePages::ConvertInPlace(std::string& text, int fromCodePage, int toCodePage, SConversionStats* stats,
                                EUnmappable unmappable) {
    if (toCodePage == kCodePageUtf8 && fromCodePage != kCodePageUtf8) {
        // Only a single-byte page going to UTF-8 is really converted within the string; other
        // pairs build a new string that replaces it.
        if (const SSingleByteTable* table = SingleByteTable(fromCodePage)) {
            DecodeSingleByteInPlace(text, *table, stats);
            return;
        }
    }
    text = Convert(text, fromCodePage, toCodePage, stats, unmappable);
}

std::string CCodePages::Utf16ToUtf8(const char16_t* units, std::size_t count, SConversionStats* stats) {
    std::string out;
    out.reserve(count * 3 / 2);
    for (std::size_t i = 0; i < count; ++i) {
        char32_t u = units[i];
        if (u < 0x80) {
            out += static_cast<char>(u);
            continue;
        }
        // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and
        // the second unit is skipped. A surrogate without its partner, including a high one at the
        // very end, becomes "?" and one loss.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            u = 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            CountLoss(stats);
            out += '?';
            continue;
        }
        AppendUtf8(out, u);
    }
    return out;
}

// Returns false and leaves `out` untouched for surrogates and for values above 0x10FFFF.
bool CCodePages::AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        if (cp >= 0xD800 && cp <= 0xDFFF)
            return false;
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        return false;
    }
    return true;
}

// Appends the character only if the system code page can hold it; otherwise returns false with
// `out` unchanged, so the caller can choose another form.
bool CCodePages::AppendInSystemCodePage(std::string& out, char32_t cp) {
    const int system = System();
    if (system == kCodePageUtf8)
        return AppendUtf8(out, cp);
    if (const SSingleByteTable* table = SingleByteTable(system)) {
        int b = cp < 0x10000 ? table->fromBmp[cp] : -1;
        if (b < 0)
            return false;
        out += static_cast<char>(b);
        return true;
    }
    std::string utf8;
    if (!AppendUtf8(utf8, cp))
        return false;
    // The encoder would put "?" for a missing character, so a local loss count tells a failure
    // from a genuine "?".
    SConversionStats stats;
    std::string converted = EncodeFromUtf8(utf8, system, &stats, EUnmappable::Question);
    if (stats.lossCount)
        return false;
    out += converted;
    return true;
}

// Length of the well-formed sequence at `pos`, or 0 when there is none or `pos` is at or past the
// end. `truncated` is set only when the text ends inside a sequence whose bytes fit so far: E2 82
// at the end sets it, E2 41 does not.
std::size_t CCodePages::Utf8SequenceLength(std::string_view text, std::size_t pos, bool* truncated) {
    if (truncated)
        *truncated = false;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    if (pos >= n)
        return 0;
    unsigned char c = p[pos];
    if (c < 0x80)
        return 1;
    std::size_t length;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // C0 and C1 are left out because they could only start overlong forms. The narrower
    // second-byte ranges below serve the same end: E0 and F0 exclude overlong forms, ED the
    // surrogates, and F4 values above 0x10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            lo = 0xA0;
        if (c == 0xED)
            hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            lo = 0x90;
        if (c == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (pos + k >= n) {
            if (truncated)
                *truncated = true;
            return 0;
        }
        unsigned char b = p[pos + k];
        if (k == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF))
            return 0;
    }
    return length;
}

// Jumps from one non-ASCII stretch to the next and checks that each lead byte is followed by its
// number of continuation bytes. Empty text passes.
bool CCodePages::IsValidUtf8(std::string_view text) {
    for (std::size_t i = SkipAscii(text); i < text.size(); i = SkipAscii(text, i)) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // Tested before the continuation bytes are read, so a sequence cut off by the end fails
        // without reading past it.
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// The result is in the system code page, which need not be UTF-8. Text that does not pass as UTF-8
// is read as Windows-1252, where a lone E9 is "é".
std::string CCodePages::FromUtf8OrWindows1252(std::string_view text) {
    return Convert(text, IsValidUtf8(text) ? kCodePageUtf8 : kCodePageWindows1252, System());
}
