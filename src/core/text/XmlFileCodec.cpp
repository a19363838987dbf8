/*
 * Turns the bytes of an XML file into text in the system code page and back. Reading loads the
 * whole file and hands it to Decode, which settles the encoding by the first clue that answers: a
 * byte order mark, a declaration, a leading "<", then a test for UTF-8. Zero characters are
 * dropped before the conversion, except from UTF-32. Writing takes the encoding from the
 * declaration in the head alone and converts the pieces as they stream into the replacement file.
 * Nothing is kept between calls: findings, losses and errors go into the caller's CXmlResult.
 */
#include "text/XmlFileCodec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "files/FileIo.h"
#include "text/CodePages.h"
#include "text/TextHelpers.h"

namespace {

// A declaration whose closing quote lies beyond this many bytes counts as absent.
constexpr std::size_t kDeclarationWindow = 1024;

std::string ErrorText(int error) {
    return FileErrorMessage(error);
}

bool IsEncodingChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == ':';
}

// Returns the name as written, without its quotes, or empty when any part is missing. In <?xml
// version="1.0" encoding = 'ISO-8859-1'?> the blanks around "=" are skipped and the name runs to
// the next quote of the kind that opened it.
std::string EncodingFromXmlDeclaration(std::string_view head) {
    if (head.substr(0, 5) != "<?xml")
        return {};
    // Without "?>" the end is npos and substr takes the whole head, so a declaration cut off by
    // the window is still searched.
    std::size_t end = head.find("?>");
    std::string_view decl = head.substr(0, end);
    std::size_t at = decl.find("encoding");
    if (at == std::string_view::npos)
        return {};
    at += 8;
    while (at < decl.size() && (decl[at] == ' ' || decl[at] == '\t' || decl[at] == '\r' || decl[at] == '\n'))
        ++at;
    if (at >= decl.size() || decl[at] != '=')
        return {};
    ++at;
    while (at < decl.size() && (decl[at] == ' ' || decl[at] == '\t' || decl[at] == '\r' || decl[at] == '\n'))
        ++at;
    if (at >= decl.size() || (decl[at] != '"' && decl[at] != '\''))
        return {};
    std::size_t close = decl.find(decl[at], at + 1);
    if (close == std::string_view::npos)
        return {};
    return std::string(decl.substr(at + 1, close - at - 1));
}

// Searches a lower-case copy but cuts the name out of the original. Offsets agree because
// lower-casing replaces A-Z byte for byte.
std::string EncodingFromHtmlMeta(std::string_view head) {
    std::string lower = ToLowerAscii(head);
    std::size_t headStart = lower.find("<head");
    if (headStart == std::string::npos)
        return {};
    // With no "</head" in the window, find gives npos and min turns it into the window's end. The
    // loop also relies on npos being larger than headEnd to stop.
    std::size_t headEnd = std::min(lower.find("</head", headStart), lower.size());
    for (std::size_t meta = lower.find("<meta", headStart); meta < headEnd;
         meta = lower.find("<meta", meta + 5)) {
        std::size_t close = std::min(lower.find('>', meta), headEnd);
        std::string_view tag = std::string_view(lower).substr(meta, close - meta);
        std::size_t equiv = tag.find("http-equiv");
        if (equiv == std::string_view::npos || tag.find("content-type", equiv) == std::string_view::npos)
            continue;
        std::size_t charset = tag.find("charset=");
        if (charset == std::string_view::npos)
            continue;
        // Skips the 8 characters of "charset=". In content="text/html; charset=utf-8" the name
        // then stops at the closing quote; an empty name lets the search go on to the next meta
        // element.
        std::size_t from = meta + charset + 8, to = from;
        while (to < close && IsEncodingChar(head[to])) ++to;
        if (to > from)
            return std::string(head.substr(from, to - from));
    }
    return {};
}

// Tests whether text is UTF-8; a sequence cut by the end of the text does not count against it.
bool LooksLikeUtf8(std::string_view text, std::size_t& nonAscii, bool& truncated) {
    nonAscii = 0;
    truncated = false;
    // Counts multi-byte sequences, not bytes: "é" adds 1 although it takes two bytes. Empty or
    // pure ASCII text passes with a count of 0.
    for (std::size_t i = CCodePages::SkipAscii(text); i < text.size(); i = CCodePages::SkipAscii(text, i)) {
        bool cut = false;
        std::size_t length = CCodePages::Utf8SequenceLength(text, i, &cut);
        if (length == 0) {
            // The cut sequence is not counted in nonAscii; the caller learns of it through
            // truncated.
            if (cut) {
                truncated = true;
                return true;
            }
            return false;
        }
        ++nonAscii;
        i += length;
    }
    return true;
}

std::size_t RemoveNulBytes(std::string& bytes) {
    // The usual text without zero bytes is left untouched after one quick scan.
    if (std::memchr(bytes.data(), '\0', bytes.size()) == nullptr)
        return 0;
    auto end = std::remove(bytes.begin(), bytes.end(), '\0');
    std::size_t removed = static_cast<std::size_t>(bytes.end() - end);
    bytes.erase(end, bytes.end());
    return removed;
}

// Reports a conversion of the text to the system code page and what it lost.
void ReportConversion(CXmlResult& result, const std::string& text, const SConversionStats& stats) {
    result.Add("converted_to", {{"encoding", CCodePages::EncodingName(CCodePages::System())},
                                {"length", std::to_string(text.size())}});
    if (stats.lossCount)
        result.Add("conversion_loss", {{"count", std::to_string(stats.lossCount)}});
}

}  // namespace

// The XML declaration wins; the meta element is consulted only when the declaration names nothing.
std::string CXmlFileCodec::DeclaredEncoding(std::string_view head, bool allowHtmlMeta) {
    head = head.substr(0, kDeclarationWindow);
    std::string encoding = EncodingFromXmlDeclaration(head);
    if (encoding.empty() && allowHtmlMeta)
        encoding = EncodingFromHtmlMeta(head);
    return encoding;
}

bool CXmlFileCodec::Read(const std::string& path, std::string& text, CXmlResult& result) {
    std::string bytes;
    int error = 0;
    // Room for the text to grow in place when it is converted to UTF-8 (at most three bytes a
    // character).
    if (!ReadWholeFile(path, bytes, &error, 3)) {
        result.Add("file_error", {{"type", "read"}}, ErrorText(error));
        return false;
    }
    // Moving passes on the buffer together with the spare room reserved above; a copy could lose
    // that room and force the conversion to allocate again.
    Decode(std::move(bytes), text, result);
    return true;
}

void CXmlFileCodec::Decode(std::string bytes, std::string& text, CXmlResult& result) {
    const std::size_t fileLength = bytes.size();
    const int system = CCodePages::System();
    // compare clamps to the bytes there are, so a file shorter than the mark simply does not
    // match.
    auto starts = [&](std::string_view mark) { return bytes.compare(0, mark.size(), mark) == 0; };

    std::string encoding;
    bool found = false;
    int utf16 = 0;
    // Must come before the UTF-16 test, since FF FE is also the start of this mark. The length 4
    // is given because a plain literal would end at its first zero byte.
    if (starts(std::string_view("\xFF\xFE\0\0", 4))) {
        // UTF-32 little-endian, as the program writes it.
        result.Add("bom", {{"encoding", "UTF-32"}});
        SConversionStats stats;
        text = CCodePages::Convert(std::string_view(bytes).substr(4), kCodePageUtf32, system, &stats);
        ReportConversion(result, text, stats);
        result.Add("read", {{"encoding", "UTF-32"}, {"length", std::to_string(fileLength)}});
        return;
    }
    if (starts("\xEF\xBB\xBF")) {
        encoding = "UTF-8";
        bytes.erase(0, 3);
    } else if (starts("\xFF\xFE")) {
        utf16 = kCodePageUtf16LE;
        encoding = "UTF-16LE";
        bytes.erase(0, 2);
    } else if (starts("\xFE\xFF")) {
        utf16 = kCodePageUtf16BE;
        encoding = "UTF-16BE";
        bytes.erase(0, 2);
    }
    // At this point encoding is set only if a mark was found. A mark therefore overrides whatever
    // the declaration says.
    if (!encoding.empty()) {
        found = true;
        result.Add("bom", {{"encoding", encoding}});
    } else {
        // Text that starts with "<" but declares nothing is taken as UTF-8, the XML default,
        // without being tested. Other text leaves found false and goes to the detection below.
        encoding = DeclaredEncoding(bytes);
        if (encoding.empty() && !bytes.empty() && bytes[0] == '<')
            encoding = "UTF-8";
        found = !encoding.empty();
    }

    if (utf16) {
        // A lone last byte cannot form a unit. With 7 bytes the entry reports 7, the last byte is
        // dropped and 3 units remain.
        if (bytes.size() % 2) {
            result.Add("truncation_error",
                       {{"encoding", encoding}, {"length", std::to_string(bytes.size())}});
            bytes.pop_back();
        }
        // Units are put together from single bytes, so the result does not depend on the machine's
        // byte order: 00 41 in big-endian and 41 00 in little-endian both give 0x0041.
        std::vector<char16_t> units(bytes.size() / 2);
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
        std::size_t nuls = 0, count = 0;
        for (std::size_t i = 0; i < units.size(); ++i) {
            char16_t u = utf16 == kCodePageUtf16BE ? static_cast<char16_t>((p[2 * i] << 8) | p[2 * i + 1])
                                                   : static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
            // Other units are packed to the front; only the first count of them are converted.
            if (u == 0)
                ++nuls;
            else
                units[count++] = u;
        }
        if (nuls)
            result.Add("nulls_removed", {{"count", std::to_string(nuls)}});
        if (utf16 == kCodePageUtf16BE)
            result.Add("endian_swap");
        SConversionStats stats;
        std::string utf8 = CCodePages::Utf16ToUtf8(units.data(), count, &stats);
        text = CCodePages::Convert(utf8, kCodePageUtf8, system, &stats);
        ReportConversion(result, text, stats);
        result.Add("read", {{"encoding", encoding}, {"length", std::to_string(fileLength)}});
        return;
    }

    // Can run only after the UTF-16 and UTF-32 branches have returned, because there zero bytes
    // are parts of ordinary characters.
    if (std::size_t nuls = RemoveNulBytes(bytes))
        result.Add("nulls_removed", {{"count", std::to_string(nuls)}});
    if (!found) {
        std::size_t nonAscii = 0;
        bool truncated = false;
        bool utf8 = LooksLikeUtf8(bytes, nonAscii, truncated);
        // Text that fails the test is assumed to be in the system code page already, so no
        // conversion follows.
        encoding = utf8 ? "UTF-8" : CCodePages::EncodingName(system);
        result.Add("utf8_detection", {{"encoding", encoding}, {"count", std::to_string(nonAscii)}});
        if (truncated)
            result.Add("truncation_error",
                       {{"encoding", encoding}, {"length", std::to_string(bytes.size())}});
    }
    // An encoding that is unknown, has no iconv name or is the system's own leaves the bytes as
    // they are, without a "converted_to" entry.
    const int codePage = CCodePages::FromEncodingName(encoding);
    if (codePage != kCodePageUnknown && codePage != system && CCodePages::IconvName(codePage) &&
        CCodePages::IconvName(system)) {
        SConversionStats stats;
        CCodePages::ConvertInPlace(bytes, codePage, system, &stats);
        text = std::move(bytes);
        ReportConversion(result, text, stats);
    } else {
        text = std::move(bytes);
    }
    // The length is that of the file as read, including the mark and any removed zeros.
    result.Add("read", {{"encoding", encoding}, {"length", std::to_string(fileLength)}});
}

// The whole text serves as the head, and the rest emits nothing but reports success.
bool CXmlFileCodec::Write(const std::string& path, const std::string& text, CXmlResult& result,
                          EFileAccess access) {
    return Write(
        path, text, [](const PieceSink&) { return true; }, result, access);
}

// The encoding is fixed from the head before the first byte is written, so the declaration must
// lie wholly in it. A meta element is ignored here. When rest or a write returns false, the write
// callback fails.
bool CXmlFileCodec::Write(const std::string& path, std::string_view head,
                          const std::function<bool(const PieceSink&)>& rest, CXmlResult& result,
                          EFileAccess access) {
    const int system = CCodePages::System();
    const std::string encoding = DeclaredEncoding(head, false);
    const int codePage = CCodePages::FromEncodingName(encoding);
    const bool convert = codePage != kCodePageUnknown && codePage != system &&
                         CCodePages::IconvName(codePage) && CCodePages::IconvName(system);
    SConversionStats stats;
    std::size_t read = 0, written = 0;
    std::string error;
    const bool ok = WriteFileAtomically(
        path,
        [&](const WriteChunk& write) {
            // Marks are written only for converted output, ahead of the first piece. UTF-8 output
            // gets none.
            if (convert && codePage == kCodePageUtf16LE && !write("\xFF\xFE"))
                return false;
            if (convert && codePage == kCodePageUtf16BE && !write("\xFE\xFF"))
                return false;
            if (convert && codePage == kCodePageUtf32 && !write(std::string_view("\xFF\xFE\0\0", 4)))
                return false;
            // Each piece is converted in parts of at most a megabyte, never splitting a UTF-8
            // sequence, so that nothing large is ever held twice.
            auto emit = [&](std::string_view piece) {
                // read counts bytes handed in, written counts bytes put out without the mark.
                read += piece.size();
                if (!convert) {
                    written += piece.size();
                    return write(piece);
                }
                constexpr std::size_t kPart = 1 << 20;
                for (std::size_t from = 0; from < piece.size();) {
                    std::size_t to = std::min(from + kPart, piece.size());
                    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to
                    // its first byte. If "€" (E2 82 AC) starts one byte before the limit, the cut
                    // steps back by one and the next part begins with E2. A cut at the end of the
                    // piece is not checked, which is why pieces must hold whole characters.
                    while (to < piece.size() && to > from &&
                           (static_cast<unsigned char>(piece[to]) & 0xC0) == 0x80)
                        --to;
                    // A part made up of continuation bytes would move the cut back to its start
                    // and loop forever; it is cut at full size instead.
                    if (to == from)
                        to = std::min(from + kPart, piece.size());
                    const std::string bytes = CCodePages::Convert(
                        piece.substr(from, to - from), system, codePage, &stats, EUnmappable::CharacterRef);
                    written += bytes.size();
                    if (!write(bytes))
                        return false;
                    from = to;
                }
                return true;
            };
            return emit(head) && rest(emit);
        },
        &error, access);
    // Reported for a failed write too, with the counts reached by then.
    if (convert) {
        result.Add("converted_from",
                   {{"encoding", CCodePages::EncodingName(system)}, {"length", std::to_string(read)}});
        if (stats.lossCount)
            result.Add("conversion_loss", {{"count", std::to_string(stats.lossCount)}});
    }
    if (!ok) {
        result.Add("file_error", {{"type", "write"}}, error);
        return false;
    }
    result.Add("write", {{"encoding", encoding.empty() ? CCodePages::EncodingName(system) : encoding},
                         {"length", std::to_string(written)}});
    return true;
}
