/*
 * Carries out the mail commands: a message is composed from the document and settings in the
 * context, then handed to the context's sender. Any outcome other than Failed counts as sent or
 * shown. The reminder commands read their template once before going through the items, so no
 * borrower's address is asked for when the template cannot be read.
 */
#include "mail/MailCommands.h"

#include "settings/AppSettings.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/InvenarioRecord.h"
#include "base/InputRequest.h"
#include "lending/Borrowers.h"
#include "lending/Lending.h"
#include "catalog/LendRules.h"
#include "mail/MailSender.h"

// Without a borrower the state is 0 whatever the dates hold. The callers below take 2 and above as
// lent or late, and 3 as late.
int LendStateOn(const CInvenarioRecord& item, const CDateTime& today) {
    if (item.Text(kFieldLendedTo).empty())
        return 0;
    return ComputeLendState(item.DateTime(kFieldLendedOn), item.DateTime(kFieldReturnOn), today);
}

bool SendItemsByMail(const SMailContext& context, const std::vector<const CInvenarioRecord*>& items,
                     const SMailSendChoice& choice) {
    bool review = choice.review;
    // The composer sets review, turning it on when there is no recipient, so the sending below
    // must use this variable and not choice.review.
    const std::optional<SMailMessage> message =
        ComposeItemsMail(context.doc, items, choice, context.settings, context.links, review);
    if (!message)
        return false;
    return context.sender.Send(*message, true, review) != EMailOutcome::Failed;
}

std::string BorrowerAddressOrAsk(CBorrowers& borrowers, const std::string& borrowersPath, const std::string& borrower,
                                 CUiPort& ui, const CDateTime& now, bool& review) {
    const int person = borrowers.Find(borrower);
    // A stored address is returned at once and leaves review as the caller set it; an empty one
    // leads to the question, as an unknown borrower does.
    if (person >= 0)
        if (std::string address = PersonAddress(borrowers.GetField(2, person)); !address.empty())
            return address;
    SInputRequest request;
    request.mode = SInputRequest::EmailAddress;
    request.name = borrower;
    // The caller's value is the box's starting state, and the answer replaces it below.
    request.check2 = review;
    const std::optional<SInputResult> answer = ui.AskInput(request);
    if (!answer)
        return {};
    std::string address = PersonAddress(answer->text);
    review = answer->check2;
    // The answer is returned for this message whether or not it is kept in the list.
    if (answer->check1 && IsValidMailAddress(address)) {  // only an address that can be used is kept
        borrowers.SetField(borrower, 2, address);
        SaveBorrowers(borrowers, borrowersPath, ui, now);
    }
    return address;
}

bool SendReminder(const SMailContext& context, const CInvenarioRecord& item, const std::string& reminderTemplate,
                  bool showErrors) {
    const std::string borrower(item.Text(kFieldLendedTo));
    if (borrower.empty())
        return false;
    // The setting is only the starting value; the address question may change it for this message.
    bool review = context.settings.OpenEmailForEdit != 0;
    const std::string address =
        BorrowerAddressOrAsk(context.borrowers, context.borrowersPath, borrower, context.ui, context.now, review);
    if (address.empty())
        return false;
    const SMailMessage message =
        ComposeReminder(context.doc, item, reminderTemplate, address, context.settings, context.today);
    return context.sender.Send(message, showErrors, review) != EMailOutcome::Failed;
}

std::optional<std::string> LoadReminderTemplate(const CAppSettings& settings, CUiPort& ui) {
    std::optional<std::string> text = ReadMailTemplate(settings.MailRemindFile);
    if (!text)
        ui.Message(611, {settings.MailRemindFile}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
    return text;
}

int SendLateMailReminders(const SMailContext& context, const std::vector<const CInvenarioRecord*>& items) {
    if (items.empty())
        return 0;
    const std::optional<std::string> reminder = LoadReminderTemplate(context.settings, context.ui);
    if (!reminder)
        return 0;
    int sent = 0;
    // The state is tested first, so an item that is not lent never leads to an address question. A
    // reminder that fails or is cancelled is not counted, and the loop goes on with the next item.
    for (const CInvenarioRecord* item : items)
        if (LendStateOn(*item, context.today) > 1 && SendReminder(context, *item, *reminder, true))
            ++sent;
    return sent;
}

int SendLateItemsMailReminders(const SMailContext& context) {
    // Tested before the template is read, so message 332 does not come together with 611.
    if (CountLentItems(context.doc, "", true) == 0) {
        context.ui.Message(332, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
        return 0;
    }
    const std::optional<std::string> reminder = LoadReminderTemplate(context.settings, context.ui);
    if (!reminder)
        return 0;
    int sent = 0;
    // Takes state 3 only, whereas the command for given items also reminds of loans in state 2.
    for (const auto& item : context.doc.Items())
        if (LendStateOn(*item, context.today) == 3 && SendReminder(context, *item, *reminder, true))
            ++sent;
    return sent;
}
