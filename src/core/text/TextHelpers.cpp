/*
 * Cuts, cleans, compares, escapes and hashes byte strings, and turns numbers into text and back.
 * The functions keep no state between calls and have no required order. Letter case is changed for
 * A to Z only, so the bytes of other UTF-8 characters pass through whole. HtmlToText is the part
 * that depends on the system code page, reaching it through CCodePages for the characters that
 * entities stand for. Floating-point numbers go through to_chars and from_chars, which ignore the
 * locale, so the decimal mark written is a point.
 */
#include "text/TextHelpers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "text/CodePages.h"

// Fields count from 1, and the default stands for a missing field, not for an empty one: in "a;"
// with the separator ";" field 2 is empty and field 3 gives the default.
std::string GetField(std::string_view text, int n, std::string_view defaultValue, char separator) {
    if (text.empty() || n < 1)
        return std::string(defaultValue);
    std::size_t start = 0;
    for (int piece = 1; piece < n; ++piece) {
        std::size_t sep = text.find(separator, start);
        if (sep == std::string_view::npos)
            return std::string(defaultValue);
        start = sep + 1;
    }
    std::size_t end = text.find(separator, start);
    return std::string(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

// Builds the result apart and swaps it in at the end, so inserted text is not searched again and
// matches do not overlap: "aa" to "b" in "aaa" gives "ba" and a count of 1.
std::size_t ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty())
        return 0;
    std::size_t pos = text.find(what);
    if (pos == std::string::npos)
        return 0;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0, count = 0;
    for (; pos != std::string::npos; pos = text.find(what, from)) {
        out.append(text, from, pos - from);
        out.append(with);
        from = pos + what.size();
        ++count;
    }
    out.append(text, from, std::string::npos);
    text.swap(out);
    return count;
}

namespace {

std::string InSystemCodePage(char32_t codePoint) {
    std::string out;
    if (CCodePages::AppendInSystemCodePage(out, codePoint))
        return out;
    return std::string(1, '?');
}

// The character a short numeric reference stands for. References below 128 are the ASCII
// character; 128 to 159 are read as windows-1252 the way browsers read them; higher values
// are Unicode code points. The result is in the system code page.
std::string NumericReferenceCharacter(int value) {
    if (value == 0)
        return "";
    if (value < 0x80)
        return std::string(1, static_cast<char>(value));
    // Unicode has control characters in this range, windows-1252 mostly printable ones: 150 is an
    // en dash there.
    if (value < 0xA0) {
        std::string byte(1, static_cast<char>(value));
        return CCodePages::Convert(byte, kCodePageWindows1252, CCodePages::System());
    }
    return InSystemCodePage(static_cast<char32_t>(value));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void HtmlToText(std::string& text) {
    // A tag cut off at the start of the fragment.
    std::size_t firstClose = text.find('>');
    // With no "<" at all, find gives npos, which is greater than any position, so the fragment
    // 'href="x">Hello' also becomes "Hello".
    if (firstClose != std::string::npos && text.find('<') > firstClose)
        text.erase(0, firstClose + 1);

    // Scripts go before the other tags, since the tag loop would remove only the two script tags
    // and leave the code between them as text. The 9 is the length of "</script>".
    for (std::size_t open; (open = text.find("<script")) != std::string::npos;) {
        std::size_t close = text.find("</script>", open);
        if (close == std::string::npos)
            break;
        ReplaceAll(text, std::string(text, open, close + 9 - open), "");
    }
    for (std::size_t open; (open = text.find('<')) != std::string::npos;) {
        std::size_t close = text.find('>', open);
        if (close == std::string::npos)
            break;
        ReplaceAll(text, std::string(text, open, close + 1 - open), "");
    }

    // "&#8217;" must be replaced here: the numeric loop further down takes at most three digits
    // and would read it as 821, leaving "7;" behind.
    static const struct {
        const char* entity;
        char32_t character;
    } kEntities[] = {
        {"&nbsp;", U' '},   {"&#160;", U' '},   {"&amp;", U'&'},    {"&lt;", U'<'},     {"&gt;", U'>'},
        {"&aring;", U'å'},  {"&auml;", U'ä'},   {"&eacute;", U'é'}, {"&iacute;", U'í'}, {"&ograve;", U'ò'},
        {"&Agrave;", U'À'}, {"&agrave;", U'à'}, {"&egrave;", U'è'}, {"&ouml;", U'ö'},   {"&szlig;", U'ß'},
        {"&ccedil;", U'ç'}, {"&#8217;", U'\''}, {"&quot;", U'"'},
    };
    for (const auto& e : kEntities) {
        if (text.find(e.entity) != std::string::npos)
            ReplaceAll(text, e.entity, InSystemCodePage(e.character));
    }
    // A tag cut off at the end of the fragment has no ">" and outlasts the tag loop; these two
    // calls take the known pieces of an image tag out of it.
    ReplaceAll(text, "<img", "");
    ReplaceAll(text, "src=", "");

    // The search starts from the beginning each round, so a reference without a decimal digit,
    // such as "&#x41;", has to end the loop or it would be found again for ever.
    for (std::size_t at; (at = text.find("&#")) != std::string::npos;) {
        std::size_t digits = 0;
        while (digits < 3 && at + 2 + digits < text.size() && IsDigit(text[at + 2 + digits])) ++digits;
        if (digits == 0)
            break;
        std::string number = text.substr(at + 2, digits);
        std::string character = NumericReferenceCharacter(std::stoi(number));
        // The form with the semicolon goes first; otherwise "&#65;" would become "A;".
        ReplaceAll(text, "&#" + number + ";", character);
        ReplaceAll(text, "&#" + number, character);
    }
}

std::string FixCase(std::string_view text) {
    int capitals = 0, smalls = 0;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z')
            ++capitals;
        if (c >= 'a' && c <= 'z')
            ++smalls;
    }
    // Text with at least as many capitals as small letters is taken as written in capitals: "ROMA"
    // (4 to 0) becomes "Roma", while "Roma" (1 to 3) stays.
    if (text.empty() || capitals < smalls)
        return std::string(text);
    std::string out = ToLowerAscii(text);
    if (out[0] >= 'a' && out[0] <= 'z')
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

std::string MakeFileName(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // strchr also finds the terminating zero of its list, so a zero byte needs the extra test to
    // be kept.
    for (char c : text)
        if (!std::strchr("\\/:*?><|\"", c) || c == '\0')
            out += c;
    return out;
}

// An empty folder stays empty, as a slash alone would turn a relative path into one from the root.
std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string ProposedFileName(std::string_view title, std::string_view extension, std::size_t maxBytes) {
    std::string name = MakeFileName(title);
    const std::size_t room = maxBytes > extension.size() ? maxBytes - extension.size() : 0;
    if (name.size() > room) {
        // name[cut] is the first byte to be dropped; if it continues a character, the cut moves
        // back to that character's start. "caffè" has 6 bytes, so with ".txt" and a limit of 9
        // there is room for 5, the cut falls inside "è" and moves to 4: "caff.txt".
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // a continuation byte
        name.resize(cut);
    }
    return name + std::string(extension);
}

int ParseLeadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    // Capping at every digit keeps long input from overflowing. The cap is one above the largest
    // int so that -2147483648 can be reached; a positive value is lowered by one after the sign is
    // applied. Text without leading digits gives 0.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL)
            value = 2147483648LL;
    }
    value = negative ? -value : value;
    if (value > 2147483647LL)
        value = 2147483647LL;
    return static_cast<int>(value);
}

namespace {
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

// Shares LowerAscii with ToLowerAscii, so two texts are equal here exactly when their lower-case
// forms are; CProfileFile::Delete relies on this to match its index.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerAscii(c);
    return out;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

std::string EscapeBackslashes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

std::string UnescapeBackslashes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        // Stepping onto the escaped character uses it up, so the second of two backslashes cannot
        // begin another escape. An unknown escape loses its backslash; a single backslash at the
        // end of the text is kept.
        switch (text[++i]) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:
                out += text[i];
                break;
        }
    }
    return out;
}

// A 64-bit FNV-1a hash as 16 hexadecimal digits, padded with zeros to a fixed length.
std::string PartsDigest(std::initializer_list<std::string_view> parts) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::string_view part : parts) {
        for (const char c : part) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
        // Closes each part, so that "ab", "c" and "a", "bc" feed different bytes to the hash.
        hash ^= 0x1f;
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value))
        value = 0;
    // The largest double has 309 digits before the point, which leaves room for about 200
    // decimals; a result that does not fit gives "0".
    char buffer[512];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return "0";
    std::string text(buffer, end);
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);  // no "-0.00"
    return text;
}

std::string FormatGeneral(double value, int digits) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<double> ParseDecimal(std::string_view text) {
    const std::string trimmed = TrimBlanks(text);
    std::string number;
    std::size_t i = 0;
    // The plus sign is dropped because from_chars does not accept one.
    if (i < trimmed.size() && (trimmed[i] == '-' || trimmed[i] == '+'))
        number += trimmed[i++] == '-' ? "-" : "";
    bool digits = false;
    bool mark = false;
    for (; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            number += c;
        } else if ((c == '.' || c == ',') && !mark) {
            mark = true;
            number += '.';
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
