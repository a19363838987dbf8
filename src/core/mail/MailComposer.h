#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "mail/MailMessage.h"

struct CAppSettings;
class CInvenarioDoc;
class CInvenarioRecord;
class CLinks;

// A template file (the reminder or the default message): read line by line, every line ending in
// CR LF, so the text always ends with a line break. Text that is not UTF-8 is taken as
// windows-1252. Nothing when the file cannot be read.
std::optional<std::string> ReadMailTemplate(const std::string& path);

// The footer of every message (string 606) with the document owner and the maker's web address.
std::string MailFooter(const std::string& owner, const CAppSettings& settings);

// The text block of an item for "Send by Mail...": one "header: value" line for each field from
// Title to Custom1 and a blank line; with MailIncludePictures its picture joins the attachments;
// with MailIncludeLinks the links of its title, brand and author are listed (string 608) and join
// the attachments once (compared without regard to case), then a blank line.
std::string DescribeItemForMail(const CInvenarioDoc& doc, const CInvenarioRecord& item, const CAppSettings& settings,
                                const CLinks& links, std::vector<std::string>& attachments);

// The reminder template with &t, &p, &n, &d1, &d2, &ds, &dy and &r replaced (in one pass; HTML
// escaped in a template holding "<html>").
std::string FillReminderTemplate(const CInvenarioDoc& doc, const CInvenarioRecord& item, std::string text,
                                 const CDateTime& today);

// The addresses typed on the message page: split at ";", taken in order up to the first empty
// piece, not trimmed.
std::vector<std::string> SplitTypedAddresses(const std::string& text);

// An address a message can be sent to: a dot-atom local part "@" a domain of two labels or more
// (letters, digits, "-"), at most 254 bytes, not starting with "-". Nothing that could read as a
// header, a group, a URI or a program option passes.
bool IsValidMailAddress(const std::string& address);
// The address a borrower's Email field gives (blanks around it are no part of it).
std::string PersonAddress(const std::string& email);

// The variables of a mail text replaced in one pass, so a value holding "&r" or "&n" stays as
// it is; with `html` the values are escaped for HTML.
std::string ReplaceMailVariables(std::string_view text, const std::vector<std::pair<std::string, std::string>>& values,
                                 bool html);

// "Send by Mail...": what the message page and the borrowers page gave.
struct SMailSendChoice {
    std::string body;
    std::string typedRecipients;
    std::vector<std::string> chosenAddresses;  // the chosen borrowers' Email, in the order chosen
    bool review = true;
};

// The message of "Send by Mail..." for the items (the selected rows' items, in order); nothing
// when there is no item. `review` comes back forced on when there is no recipient.
std::optional<SMailMessage> ComposeItemsMail(const CInvenarioDoc& doc, const std::vector<const CInvenarioRecord*>& items,
                                             const SMailSendChoice& choice, const CAppSettings& settings,
                                             const CLinks& links, bool& review);

// The message of File > "Send...": the catalogue file itself attached, the user's text and the
// footer; subject "Invenario: " and the document's title (its file name when it has none).
// `review` comes back forced on when there is no recipient.
SMailMessage ComposeCatalogueMail(const CInvenarioDoc& doc, const SMailSendChoice& choice, const CAppSettings& settings,
                                  bool& review);

// The reminder of a lent item to one address: subject string 612, the filled template and the
// footer, no attachment.
SMailMessage ComposeReminder(const CInvenarioDoc& doc, const CInvenarioRecord& item, const std::string& reminderTemplate,
                             const std::string& address, const CAppSettings& settings, const CDateTime& today);
