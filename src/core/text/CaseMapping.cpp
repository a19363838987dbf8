#include "text/CaseMapping.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstring>
#include <cwctype>
#include <langinfo.h>
#include <locale.h>

#include "text/CodePages.h"

namespace {

// The character type rules, made once: the user's when they are UTF-8 ones.
locale_t CaseLocale() {
    static const locale_t locale = [] {
        if (locale_t user = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0))) {
            if (std::strcmp(nl_langinfo_l(CODESET, user), "UTF-8") == 0)
                return user;
            freelocale(user);
        }
        return newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    }();
    return locale;
}

// The length of the UTF-8 sequence at the start of `text` and its code point; 0 when the
// bytes are no well-formed sequence.
std::size_t DecodeUtf8(std::string_view text, char32_t& point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || length > text.size())
        return 0;
    point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (byte(i) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return length;
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// The rules every user shares, for comparisons that must not change with the desktop's language.
locale_t SharedCaseLocale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

// Appends the text with each letter mapped by `mapPoint` (code point to code point).
template <typename MapPoint>
void AppendMappedLetters(std::string& out, std::string_view text, MapPoint mapPoint) {
    while (!text.empty()) {
        char32_t point = 0;
        const std::size_t length = DecodeUtf8(text, point);
        if (length == 0) {  // no UTF-8: the byte as it is
            out += text.front();
            text.remove_prefix(1);
            continue;
        }
        const char32_t mapped = mapPoint(point);
        // A mapping outside Unicode or into the surrogates would make no valid text.
        AppendUtf8(out, mapped <= 0x10FFFF && (mapped < 0xD800 || mapped > 0xDFFF) ? mapped : point);
        text.remove_prefix(length);
    }
}

template <typename Map>
std::string MapLetters(std::string_view text, Map map, locale_t locale = CaseLocale()) {
    std::string out;
    out.reserve(text.size());
    AppendMappedLetters(out, text, [&](char32_t point) {
        return locale ? static_cast<char32_t>(map(static_cast<wint_t>(point), locale)) : point;
    });
    return out;
}

}  // namespace

std::string UpperCaseText(std::string_view text) {
    return MapLetters(text, [](wint_t c, locale_t l) { return towupper_l(c, l); });
}

std::string LowerCaseText(std::string_view text) {
    return MapLetters(text, [](wint_t c, locale_t l) { return towlower_l(c, l); });
}

std::string FoldCase(std::string_view text) {
    std::string out;
    AppendFoldedCase(out, text);
    return out;
}

void AppendFoldedCase(std::string& out, std::string_view text) {
    // The two-byte letters (Latin, Greek, Cyrillic and more) from a table made once, since folding
    // runs for every value of a large catalogue as it loads.
    static const std::array<char32_t, 0x800> kFoldedBelow800 = [] {
        std::array<char32_t, 0x800> folded{};
        const locale_t locale = SharedCaseLocale();
        for (char32_t point = 0; point < 0x800; ++point)
            folded[point] = locale ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(point), locale)) : point;
        for (char32_t point = 'A'; point <= 'Z'; ++point)
            folded[point] = point - 'A' + 'a';  // ASCII lowered as in ASCII-only text, with or without the rules
        return folded;
    }();
    const std::size_t start = out.size();
    out.append(text);
    char* d = out.data() + start;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(d[i]);
        if (c >= 0x80)
            break;
        if (c >= 'A' && c <= 'Z')
            d[i] = static_cast<char>(c - 'A' + 'a');
    }
    if (i == text.size())
        return;
    out.resize(start + i);
    const locale_t locale = SharedCaseLocale();
    AppendMappedLetters(out, text.substr(i), [locale](char32_t point) {
        if (point < 0x800)
            return kFoldedBelow800[point];
        return locale ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(point), locale)) : point;
    });
}

bool EqualsFoldingCase(std::string_view a, std::string_view b) {
    if (a.size() == b.size() &&
        std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
            const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
            return fold(x) == fold(y);
        }))
        return true;  // the common case, without building folded copies
    return (HasNonAscii(a) || HasNonAscii(b)) && FoldCase(a) == FoldCase(b);
}

bool HasNonAscii(std::string_view text) {
    return CCodePages::SkipAscii(text) < text.size();
}
