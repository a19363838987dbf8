/*
 * Builds the complete text of a mail message: headers, a base64 text part and, when at least one
 * attachment could be read, a multipart body holding the files. BuildMimeMessage drives the
 * helpers in the order of the output. Free text for headers first has its control characters
 * blanked and addresses must be valid, so no value can start a header line of its own. An
 * attachment that cannot be read does not stop the message; its path goes back to the caller
 * through the skipped list.
 */
#include "mail/MimeMessage.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <random>

#include "mail/MailComposer.h"
#include "pictures/PicturePath.h"
#include "files/FileIo.h"
#include "text/TextHelpers.h"

namespace {

// The length libsodium gives includes a terminating NUL: 3 bytes need 5, of which 4 are kept.
// Empty input gives an empty string.
std::string Base64(std::string_view bytes) {
    std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);  // the terminating NUL
    return out;
}

// Base64 in lines of 76 characters, each ended by CR LF.
std::string Base64Lines(std::string_view bytes) {
    const std::string encoded = Base64(bytes);
    std::string out;
    // Two line end characters for each 76 make one for each 38, and the last 2 cover a short final
    // line: 100 characters need 100 + 2 + 2 = 104.
    out.reserve(encoded.size() + encoded.size() / 38 + 2);
    for (std::size_t at = 0; at < encoded.size(); at += 76) {
        out.append(encoded, at, 76);
        out += "\r\n";
    }
    return out;
}

bool IsPlainAscii(std::string_view text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
    // the cast.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Each control byte becomes one blank, so a CR LF in a subject turns into two blanks and the
// length stays the same. UTF-8 characters above ASCII are untouched, as their bytes all lie at
// 0x80 or higher.
std::string WithoutControls(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return out;
}

// Line feeds (alone or after CR) as CR LF, as a text part's canonical form.
std::string CanonicalLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    // A lone CR also becomes a full line end: "a\r\nb" keeps one break, "a\r\r\nb" has two.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;  // the line feed that follows writes the pair
        if (text[i] == '\n' || text[i] == '\r')
            out += "\r\n";
        else
            out += text[i];
    }
    return out;
}

// The names come from fixed English tables because a mail date must not follow the user's locale.
std::string DateHeader(std::time_t when) {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    localtime_r(&when, &local);
    // Seconds east of UTC as minutes. The sign is printed apart from the absolute value: -12600
    // gives -210 and so "-0330".
    const long offset = local.tm_gmtoff / 60;
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", kDays[local.tm_wday % 7],
                  local.tm_mday, kMonths[local.tm_mon % 12], local.tm_year + 1900, local.tm_hour, local.tm_min,
                  local.tm_sec, offset < 0 ? '-' : '+', std::labs(offset) / 60, std::labs(offset) % 60);
    return text;
}

std::string NewBoundary() {
    // The counter keeps boundaries made in one run apart even if the random number repeats; being
    // atomic, it also holds across threads.
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    // "=_" never occurs in base64 text, so the boundary cannot occur in a part.
    return "=_invenario_" + std::to_string(random()) + "_" + std::to_string(++counter);
}

std::string ContentTypeOf(const std::string& path) {
    static const std::pair<const char*, const char*> kTypes[] = {
        {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}, {".png", "image/png"},       {".gif", "image/gif"},
        {".bmp", "image/bmp"},  {".pdf", "application/pdf"}, {".txt", "text/plain"}, {".htm", "text/html"},
        {".html", "text/html"}};
    // The type is judged by the ending alone, in any case: "A.JPG" is image/jpeg. The content is
    // not looked at, and an unlisted ending is sent as plain bytes.
    const std::string lower = ToLowerAscii(path);
    for (const auto& [extension, type] : kTypes) {
        const std::string_view e(extension);
        if (lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0)
            return type;
    }
    return "application/octet-stream";
}

// Drops the folders, so the recipient does not see where the file lay on the user's disk.
std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return WithoutControls(slash == std::string::npos ? path : path.substr(slash + 1));
}

bool IsPlainName(const std::string& name) {
    // A quote or backslash would need escaping inside the quoted parameter, so such a name takes
    // the encoded form too.
    return IsPlainAscii(name) && name.find_first_of("\"\\") == std::string::npos;
}

// The file name parameter: quoted when plain ASCII, else RFC 2231 percent-encoded UTF-8.
std::string FileNameParameter(const std::string& path) {
    const std::string name = FileNameOf(path);
    if (IsPlainName(name))
        return "filename=\"" + name + "\"";
    std::string encoded = "filename*=UTF-8''";
    static const char kHex[] = "0123456789ABCDEF";
    for (const char c : name) {
        // Unsigned, so that the shift below gives a table index from 0 to 15. The name "ü.jpg" has
        // the bytes C3 BC for its first letter and becomes "%C3%BC.jpg".
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '.' || c == '-' ||
            c == '_') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[u >> 4];
            encoded += kHex[u & 15];
        }
    }
    return encoded;
}

std::string AddressList(const std::vector<std::string>& addresses) {
    std::string list;
    for (const std::string& address : addresses) {
        if (!IsValidMailAddress(address))
            continue;
        // The line break followed by a blank folds the header, so a long list stays one header
        // with one address a line.
        if (!list.empty())
            list += ",\r\n ";
        list += address;
    }
    return list;
}

// The text as one header value: controls as blanks, and when it is not plain ASCII (or too long
// for a line), RFC 2047 encoded words of whole UTF-8 characters.
std::string EncodeHeaderText(const std::string& text) {
    const std::string clean = WithoutControls(text);
    if (IsPlainAscii(clean) && clean.size() <= 900)
        return clean;  // a header line stays well within the 998 characters a line may hold
    // Encoded words of at most 39 bytes of text each (52 characters of base64, a line of at most
    // 76 with "Subject: " before the first), cut between characters, never inside one.
    std::string out;
    std::size_t start = 0;
    while (start < clean.size()) {
        // When byte 39 continues a character begun at 38, the end moves back to 38 and the whole
        // character goes to the next word. Stopping at start + 1 leaves at least one byte in each
        // word, so the loop ends even on malformed text.
        std::size_t end = std::min(start + 39, clean.size());
        while (end < clean.size() && end > start + 1 && (static_cast<unsigned char>(clean[end]) & 0xC0) == 0x80) --end;
        // Readers drop the white space between neighbouring encoded words, so the fold adds no
        // blank to the decoded text.
        if (!out.empty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + Base64(std::string_view(clean).substr(start, end - start)) + "?=";
        start = end;
    }
    return out;
}

}  // namespace

std::string BuildMimeMessage(const SMailMessage& message, const SMimeOptions& options,
                             std::vector<std::string>* skipped) {
    std::string out;
    std::string from = message.sender;
    if (!IsValidMailAddress(from))
        from.clear();
    // Without a valid sender the From header is left out altogether, which a review file may be; a
    // direct send has settled its sender before.
    if (!from.empty())
        out += "From: " + (message.senderName.empty() ? std::string() : EncodeHeaderText(message.senderName) + " ") +
               "<" + from + ">\r\n";
    const std::string to = AddressList(message.recipients);
    if (!to.empty())
        out += "To: " + to + "\r\n";
    out += "Subject: " + EncodeHeaderText(message.subject) + "\r\n";
    out += "Date: " + DateHeader(options.date) + "\r\n";
    if (!options.messageId.empty())
        out += "Message-ID: <" + WithoutControls(options.messageId) + ">\r\n";
    // Mail programs that know this header open the file as a draft to edit and send, not as a
    // received message.
    if (options.unsent)
        out += "X-Unsent: 1\r\n";
    out += "MIME-Version: 1.0\r\n";

    const bool html = IsHtmlBody(message.body);
    std::string body = message.body;
    if (html) {
        // CR LF is reduced first, otherwise a CR would be left before each "<br>".
        ReplaceAll(body, "\r\n", "\n");
        ReplaceAll(body, "\n", "<br>");
    }
    // Starts with its own headers and the blank line that ends them, so the same text can either
    // finish the message's headers or stand as the first part of a multipart body.
    const std::string textPart = std::string("Content-Type: ") + (html ? "text/html" : "text/plain") +
                                 "; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
                                 Base64Lines(html ? body : CanonicalLineEnds(body));

    std::vector<std::pair<std::string, std::string>> files;  // path, bytes
    // The files are read before any more is written, because whether one could be read decides the
    // form of the message. All their bytes are held in memory together.
    for (const std::string& path : message.attachments) {
        std::string bytes;
        if (ReadWholeFile(path, bytes, nullptr, 1, kMaxPictureBytes))
            files.emplace_back(path, std::move(bytes));
        else if (skipped)
            skipped->push_back(path);
    }
    if (files.empty())
        return out + textPart;

    const std::string boundary = NewBoundary();
    // The quotes are required, as the boundary contains "=".
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    // Text before the first boundary is ignored by MIME readers and seen in those that know no
    // MIME.
    out += "This is a message in MIME format.\r\n";
    out += "--" + boundary + "\r\n" + textPart;
    for (const auto& [path, bytes] : files) {
        // A boundary must begin a line. It does because Base64Lines ends its last line with CR LF,
        // and with empty content the blank line after the headers serves.
        out += "--" + boundary + "\r\n";
        out += "Content-Type: " + ContentTypeOf(path);
        // Readers that know no RFC 2231 names take the encoded word of the type's name.
        if (const std::string name = FileNameOf(path); !IsPlainName(name))
            out += "; name=\"=?UTF-8?B?" + Base64(name) + "?=\"";
        out += "\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment; " + FileNameParameter(path) + "\r\n\r\n";
        out += Base64Lines(bytes);
    }
    // The two closing dashes mark the end of the last part.
    out += "--" + boundary + "--\r\n";
    return out;
}
