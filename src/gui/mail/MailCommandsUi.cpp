/*
 * Connects the grid's mail commands and the sending of the catalogue file to the mail code. A grid
 * command turns the selection into records, asks for recipients where the user must choose them,
 * and then runs its action through one helper that builds the sender and the context. The
 * catalogue takes a shorter path: it uses the same sheet and the same kind of sender, but composes
 * a single message and sends it itself.
 */
#include "mail/MailCommandsUi.h"

#include <QWidget>

#include "settings/AppSettings.h"
#include "app/InvenarioAppCore.h"
#include "base/Platform.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "commands/CommandIds.h"
#include "commands/CommandRouter.h"
#include "grid/ReportGrid.h"
#include "lending/Lending.h"
#include "links/Links.h"
#include "mail/MailCommands.h"
#include "mail/MailSendSheet.h"
#include "mail/MailSender.h"

namespace C = CommandId;

namespace {

// The pointers are borrowed from the grid's document, in the order the grid gives its selected
// indices. They hold only while the document keeps those items, so use them at once and don't
// store them.
std::vector<const CInvenarioRecord*> SelectedRecords(const CReportGrid& grid) {
    std::vector<const CInvenarioRecord*> items;
    for (const int index : grid.SelectedItems()) items.push_back(grid.Document().Items()[static_cast<std::size_t>(index)].get());
    return items;
}

// A sender for one command's messages, with the settings' server; the sender's own address is
// asked for before the first direct send and kept in the settings.
CMailSender SenderFor(CInvenarioAppCore& app, CUiPort& ui) {
    CMailSender sender(SSmtpSettings::FromSettings(app.Settings()), ui, std::string());
    // The sender gets the address of the settings field itself, so the settings must outlive the
    // sender.
    sender.KeepSenderIn(&app.Settings().SenderMail);
    return sender;
}

// Runs a mail command with its context: the document, the borrowers, the links and a sender
// for this command's messages.
template <typename Action>
void WithMailContext(CReportGrid& grid, CInvenarioAppCore& app, CUiPort& ui, Action action) {
    // The links and the sender live in this function, so an action must be done with its context
    // before it returns.
    const CLinks links = app.Links();
    CMailSender sender = SenderFor(app, ui);
    CWaitCursor wait(ui);
    action(SMailContext{grid.Document(), app.Settings(), app.Borrowers(), app.BorrowersPath(), links, sender, ui,
                        app.Platform().Today(), app.Platform().Now()});
}

}  // namespace

void AddMailCommands(CCommandMap& map, CReportGrid& grid, CInvenarioAppCore& app, CUiPort& ui, QWidget* parent) {
    map.Add(
        C::SendByMail,
        [&grid, &app, &ui, parent](int) {
            const std::vector<const CInvenarioRecord*> items = SelectedRecords(grid);
            // The command can be run with nothing selected, so the handler checks for itself and
            // shows no sheet then.
            if (items.empty())
                return;
            const std::optional<SMailSendChoice> choice = AskMailSend(parent, app, ui);
            if (!choice)
                return;
            // The sheet has closed by now, so the wait cursor set in the helper covers the sending
            // and not the time the user spends choosing.
            WithMailContext(grid, app, ui, [&](const SMailContext& context) { SendItemsByMail(context, items, *choice); });
        },
        [&grid] { return !grid.Selection().empty(); });
    map.Add(
        C::LateMailReminder,
        [&grid, &app, &ui](int) {
            SendLateRemindersFor(grid, app, ui, SelectedRecords(grid));
        },
        [&grid] { return SelectionHasLentItem(grid); });
    map.Add(C::LateItemsMailReminder, [&grid, &app, &ui](int) {
        WithMailContext(grid, app, ui, [](const SMailContext& context) { SendLateItemsMailReminders(context); });
    });
}

int SendLateRemindersFor(CReportGrid& grid, CInvenarioAppCore& app, CUiPort& ui,
                         const std::vector<const CInvenarioRecord*>& items) {
    // The helper returns nothing, so the action hands its count out through this captured
    // variable.
    int sent = 0;
    WithMailContext(grid, app, ui, [&](const SMailContext& context) { sent = SendLateMailReminders(context, items); });
    return sent;
}

void SendCatalogueByMail(QWidget* parent, CInvenarioAppCore& app, CUiPort& ui, const CInvenarioDoc& doc) {
    if (doc.PathName().empty())
        return;  // never saved: there is no file to send
    const std::optional<SMailSendChoice> choice = AskMailSend(parent, app, ui);
    if (!choice)
        return;
    CMailSender sender = SenderFor(app, ui);
    bool review = choice->review;
    // Composing comes before the send, which takes the message together with the review flag as it
    // stands afterwards.
    const SMailMessage message = ComposeCatalogueMail(doc, *choice, app.Settings(), review);
    CWaitCursor wait(ui);
    sender.Send(message, true, review);
}
