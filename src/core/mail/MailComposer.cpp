/*
 * Builds the mail messages for items, for the whole catalogue and for loan reminders, and leaves
 * the sending to others. A body is the user's text or a template with its variables replaced,
 * followed by any item texts and the footer. Replacement happens before these are joined, so an
 * "&n" inside an item's text stays as it is. The template reader, the address checks and the
 * variable replacement are also usable alone.
 */
#include "mail/MailComposer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/InvenarioRecord.h"
#include "filters/HtmlTemplate.h"
#include "lending/LendLog.h"
#include "links/Links.h"
#include "pictures/PicturePath.h"
#include "files/FileIo.h"
#include "text/CodePages.h"
#include "text/TextHelpers.h"
#include "base/ShippedFiles.h"
#include "base/Version.h"

namespace {

// 4 times 2^20, that is 4,194,304 bytes, given to the file reader as its limit.
constexpr std::size_t kMaxTemplateBytes = std::size_t{4} << 20;

SMailMessage FromInvenario(const CAppSettings& settings) {
    SMailMessage message;
    message.senderName = "Invenario";
    message.sender = settings.SenderMail;
    return message;
}

}  // namespace

// Looks for the exact lower-case html start tag without attributes, anywhere in the text; anything
// else counts as plain text. The answer decides whether inserted values are escaped.
bool IsHtmlBody(const std::string& body) {
    return body.find("<html>") != std::string::npos;
}

std::optional<std::string> ReadMailTemplate(const std::string& path) {
    std::string bytes;
    if (path.empty() || !ReadWholeFile(path, bytes, nullptr, 1, kMaxTemplateBytes))
        return std::nullopt;
    // Text that is not valid UTF-8 is taken as Windows-1252 and converted (65001 is UTF-8). Valid
    // UTF-8 must skip this step, or its accented letters would be encoded twice.
    if (!CCodePages::IsValidUtf8(bytes))
        bytes = CCodePages::Convert(bytes, 1252, 65001);
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16);
    std::size_t start = 0;
    // Gives every line a CR LF ending, whether it had LF or CR LF, and a last line without an
    // ending gets one too. An empty line stays as a bare CR LF.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool last = end == std::string::npos;
        if (last)
            end = bytes.size();
        std::size_t lineEnd = end;
        if (lineEnd > start && bytes[lineEnd - 1] == '\r')
            --lineEnd;
        text.append(bytes, start, lineEnd - start);
        text += "\r\n";
        // After an unended last line this is one past the size, which ends the loop. After a final
        // LF it equals the size, so no extra empty line is added.
        start = end + 1;
    }
    return text;
}

std::string MailFooter(const std::string& owner, const CAppSettings& settings) {
    // No web site set (or a placeholder): the program's name and version stand in its place.
    return FormatText(LoadString(606), {owner, IsPlaceholderAddress(settings.WebSiteAddress)
                                                   ? "Invenario " + GetProgramVersion()
                                                   : settings.WebSiteAddress});
}

std::string DescribeItemForMail(const CInvenarioDoc& doc, const CInvenarioRecord& item, const CAppSettings& settings,
                                const CLinks& links, std::vector<std::string>& attachments) {
    std::string text;
    // Relies on the field numbers from title to custom 1 being consecutive and on the headers
    // being indexed by them. Empty fields get their line too, so an item's text is never empty.
    for (int field = kFieldTitle; field <= kFieldCustom1; ++field)
        text += doc.Headers()[static_cast<std::size_t>(field)] + ": " + item.GetFieldText(field) + "\n";
    text += "\n";
    if (settings.MailIncludePictures && !item.Text(kFieldPicture).empty()) {
        // Only a file inside the pictures folder: a catalogue from elsewhere cannot attach others.
        const std::string picture = PicturePath(doc.PicturesFolderPath(), std::string(item.Text(kFieldPicture)));
        if (!picture.empty())
            attachments.push_back(picture);
    }
    if (settings.MailIncludeLinks) {
        std::vector<std::string> found;
        // Links come in the order title, brand, author, and their numbers start from 1 again for
        // each item.
        links.Read({std::string(item.Text(kFieldTitle)), std::string(item.Text(kFieldBrand)),
                    std::string(item.Text(kFieldAuthor))},
                   found);
        int number = 1;
        for (const std::string& link : found) {
            text += FormatText(LoadString(608), {std::to_string(number++), link});
            // The attachments are shared by all items of the message, so a link that two items
            // have, in whatever letter case, is listed in both texts but attached once.
            const bool known = std::any_of(attachments.begin(), attachments.end(),
                                           [&](const std::string& path) { return EqualsNoCase(path, link); });
            if (!known)
                attachments.push_back(link);
        }
        text += "\n";
    }
    return text;
}

// Goes through the text once from left to right and never looks again at what it inserted, so a
// title containing "&p" is not expanded. Where several names match at one place, the first in
// `values` wins, so the caller's order matters.
std::string ReplaceMailVariables(std::string_view text, const std::vector<std::pair<std::string, std::string>>& values,
                                 bool html) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size();) {
        const auto match = std::find_if(values.begin(), values.end(), [&](const auto& value) {
            return text.compare(i, value.first.size(), value.first) == 0;
        });
        // A name has to begin with "&" to be replaced. An "&" that starts no known name is copied
        // like any other character.
        if (text[i] != '&' || match == values.end()) {
            out += text[i++];
            continue;
        }
        // Only the inserted value is escaped; the text around it is the template's own markup and
        // passes unchanged.
        if (html)
            AppendHtmlEscaped(match->second, out);
        else
            out += match->second;
        i += match->first.size();
    }
    return out;
}

std::string FillReminderTemplate(const CInvenarioDoc& doc, const CInvenarioRecord& item, std::string text,
                                 const CDateTime& today) {
    // Without a borrower, the two dates and the days late show string 555, even if the item still
    // holds dates.
    const bool lent = !item.Text(kFieldLendedTo).empty();
    const CDateTime& due = item.DateTime(kFieldReturnOn);
    const std::string notAvailable = LoadString(555);
    // The longer names first, so that "&d1" is not read as "&d" followed by "1".
    return ReplaceMailVariables(text,
                                {{"&d1", lent ? item.GetFieldText(kFieldLendedOn) : notAvailable},
                                 {"&d2", lent ? item.GetFieldText(kFieldReturnOn) : notAvailable},
                                 {"&ds", lent ? DaysLateText(due, today) : notAvailable},
                                 {"&dy", today.Format("%Y/%m/%d")},
                                 {"&t", std::string(item.Text(kFieldTitle))},
                                 {"&p", std::string(item.Text(kFieldLendedTo))},
                                 {"&n", doc.Properties().owner},
                                 {"&r", GetField(LoadString(553), IsLateOn(due, today) ? 1 : 2)}},
                                IsHtmlBody(text));
}

std::vector<std::string> SplitTypedAddresses(const std::string& text) {
    std::vector<std::string> addresses;
    std::size_t start = 0;
    while (start < text.size()) {
        // A last piece without ";" runs to the end of the text. "one;two" gives two pieces, and
        // "one;;two" gives only "one".
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (end == start)
            break;  // an empty piece ends the list
        addresses.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return addresses;
}

// Accepts a plain address only, without a display name or quoted part: at most 254 bytes, with
// exactly one "@" that is not the first character.
bool IsValidMailAddress(const std::string& address) {
    if (address.empty() || address.size() > 254 || address.front() == '-')
        return false;
    const std::size_t at = address.find('@');
    if (at == 0 || at == std::string::npos || address.find('@', at + 1) != std::string::npos)
        return false;
    const std::string_view local = std::string_view(address).substr(0, at);
    const std::string_view domain = std::string_view(address).substr(at + 1);
    // The local part a dot-atom: letters, digits and these signs, dots only between them.
    auto atomCharacter = [](char c) {
        // The cast is needed because a byte of an accented letter can be negative as a char, and
        // isalnum is undefined for such values.
        return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
    };
    auto dotted = [](std::string_view text, auto allowed) {
        // The empty test must come first, since front and back are undefined on an empty view. It
        // also refuses an address that ends at its "@".
        if (text.empty() || text.front() == '.' || text.back() == '.' || text.find("..") != std::string_view::npos)
            return false;
        return std::all_of(text.begin(), text.end(), [&](char c) { return c == '.' || allowed(c); });
    };
    // The domain: labels of letters, digits and "-", at least two.
    auto labelCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; };
    return dotted(local, atomCharacter) && dotted(domain, labelCharacter) && domain.find('.') != std::string_view::npos &&
           domain.front() != '-';
}

// An entry of blanks alone becomes empty, so the callers' empty tests treat it as no address.
std::string PersonAddress(const std::string& email) {
    return TrimBlanks(email);
}

namespace {

// A message of the send sheet: from the program, to the chosen borrowers and the typed
// addresses; `review` comes back forced on when there is no recipient.
SMailMessage AddressedAsChosen(const SMailSendChoice& choice, const CAppSettings& settings, bool& review) {
    SMailMessage message = FromInvenario(settings);
    message.recipients = choice.chosenAddresses;
    for (std::string& typed : SplitTypedAddresses(choice.typedRecipients)) message.recipients.push_back(std::move(typed));
    // Overwrites whatever the caller had in review, so its value counts only after composing.
    review = choice.review || message.recipients.empty();
    return message;
}

// The user's own text of the send sheet, "&n" standing for the owner.
std::string UsersText(const CInvenarioDoc& doc, const SMailSendChoice& choice) {
    // The user's text alone decides whether the owner's name is escaped, before item texts or
    // footer are added.
    return ReplaceMailVariables(choice.body, {{"&n", doc.Properties().owner}}, IsHtmlBody(choice.body));
}

}  // namespace

std::optional<SMailMessage> ComposeItemsMail(const CInvenarioDoc& doc, const std::vector<const CInvenarioRecord*>& items,
                                             const SMailSendChoice& choice, const CAppSettings& settings,
                                             const CLinks& links, bool& review) {
    SMailMessage message = AddressedAsChosen(choice, settings, review);
    std::string itemsText;
    for (const CInvenarioRecord* item : items) itemsText += DescribeItemForMail(doc, *item, settings, links, message.attachments);
    // Every item gives at least its field lines, so this happens only when the list of items is
    // empty.
    if (itemsText.empty())
        return std::nullopt;
    // &n stands for the owner in the user's own text only: item texts are taken as they are.
    message.body = UsersText(doc, choice) + "\n" + itemsText + MailFooter(doc.Properties().owner, settings);
    // A single item is named by its title; several are given by their number in string 610.
    message.subject = items.size() == 1 ? "Invenario: " + std::string(items.front()->Text(kFieldTitle))
                                        : FormatText(LoadString(610), {std::to_string(items.size())});
    return message;
}

SMailMessage ComposeCatalogueMail(const CInvenarioDoc& doc, const SMailSendChoice& choice, const CAppSettings& settings,
                                  bool& review) {
    SMailMessage message = AddressedAsChosen(choice, settings, review);
    message.body = UsersText(doc, choice) + "\n" + MailFooter(doc.Properties().owner, settings);
    const std::string& title = doc.WindowTitle();
    // Without a window title the file name stands in, without its folders: "lists/books.dat" gives
    // "Invenario: books.dat".
    message.subject = "Invenario: " + (title.empty() ? std::filesystem::path(doc.PathName()).filename().string() : title);
    // This is the path of the document's file, so changes not yet saved there are not part of the
    // attachment.
    message.attachments = {doc.PathName()};
    return message;
}

SMailMessage ComposeReminder(const CInvenarioDoc& doc, const CInvenarioRecord& item, const std::string& reminderTemplate,
                             const std::string& address, const CAppSettings& settings, const CDateTime& today) {
    SMailMessage message = FromInvenario(settings);
    message.recipients = {address};
    message.subject = FormatText(LoadString(612), {std::string(item.Text(kFieldTitle))});
    // The footer is added after the replacement, so an "&" sequence in the owner's name or the web
    // address is not read as a variable.
    message.body = FillReminderTemplate(doc, item, reminderTemplate, today) + MailFooter(doc.Properties().owner, settings);
    return message;
}
