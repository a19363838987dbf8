#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "mail/MailComposer.h"

struct CAppSettings;
class CBorrowers;
class CInvenarioDoc;
class CInvenarioRecord;
class CLinks;
class CMailSender;
class CUiPort;

// What the mail commands work with besides the document.
struct SMailContext {
    CInvenarioDoc& doc;
    const CAppSettings& settings;
    CBorrowers& borrowers;
    std::string borrowersPath;
    const CLinks& links;
    CMailSender& sender;
    CUiPort& ui;
    CDateTime today;
    CDateTime now;
};

// "Send by Mail..." once the message page and the borrowers page were filled in: the items'
// message to the recipients (for review when there is none). False when nothing was sent or shown.
bool SendItemsByMail(const SMailContext& context, const std::vector<const CInvenarioRecord*>& items,
                     const SMailSendChoice& choice);

// The address of a borrower: the one in the borrowers list, else the one the user gives when
// asked (the question names the borrower; "Permanently add email" keeps a valid answer in the
// list, which is saved). Empty when the user gives none. `review` comes back as the question's
// "Open each email for editing" box when it was asked.
std::string BorrowerAddressOrAsk(CBorrowers& borrowers, const std::string& borrowersPath, const std::string& borrower,
                                 CUiPort& ui, const CDateTime& now, bool& review);

// The reminder of one lent item to its borrower: the stored address, or one asked for (with the
// choice of keeping it in the borrowers list and of reviewing). False when nothing was sent or shown.
bool SendReminder(const SMailContext& context, const CInvenarioRecord& item, const std::string& reminderTemplate,
                  bool showErrors);

// The reminder template (MailRemindFile); says 611 when it cannot be read.
std::optional<std::string> LoadReminderTemplate(const CAppSettings& settings, CUiPort& ui);

// "Late Mail Reminder...": a reminder for each of the items that is lent or late (state 2 or 3
// by the lend-state rule). The number of messages sent or shown.
int SendLateMailReminders(const SMailContext& context, const std::vector<const CInvenarioRecord*>& items);

// "Late Items Mail Reminder...": a reminder for every late item of the document (332 when no
// item is lent). The number of messages sent or shown.
int SendLateItemsMailReminders(const SMailContext& context);

// The lend state of an item by the lend-state rule (0 without a borrower).
int LendStateOn(const CInvenarioRecord& item, const CDateTime& today);
