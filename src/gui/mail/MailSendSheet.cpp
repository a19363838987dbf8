/*
 * Builds the mail sheet in code, runs it modally and turns its widgets into a choice for the mail
 * commands. The borrowers feed it twice: their addresses fill the recipient box, and their list is
 * a page of its own for picking several. Widgets are read only after OK. Borrowers picked there
 * are then resolved to addresses, which may ask the user further questions once the sheet has
 * closed.
 */
#include "mail/MailSendSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "settings/AppSettings.h"
#include "app/InvenarioAppCore.h"
#include "base/Platform.h"
#include "base/UiPort.h"
#include "frame/SheetButtons.h"
#include "lending/Borrowers.h"
#include "lending/PeopleEditPage.h"
#include "mail/MailCommands.h"
#include "desktop/QtText.h"
#include "text/TextHelpers.h"

std::optional<SMailSendChoice> AskMailSend(QWidget* parent, CInvenarioAppCore& app, CUiPort& ui) {
    // Comes first, because the recipient box and the borrowers page below are both filled from
    // this list.
    WarnIfBorrowersUnreadable(app.Borrowers(), app.BorrowersPath(), ui, app.Platform().Now());
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("MailSendSheet"));
    dialog.setWindowTitle(LoadQString(607));
    auto* tabs = new QTabWidget(&dialog);

    auto* page = new QWidget(tabs);
    page->setObjectName(QStringLiteral("MailSendPage"));
    auto* recipients = new QComboBox(page);
    recipients->setObjectName(QStringLiteral("RecipientBox"));
    recipients->setEditable(true);
    // Typed text stays in the edit field and is not added to the drop-down list on Enter.
    recipients->setInsertPolicy(QComboBox::NoInsert);
    // Borrowers for whom no address results are left out here, but can still be picked on the
    // borrowers page.
    for (const SPerson& person : app.Borrowers().Persons())
        if (const std::string address = PersonAddress(person.Email()); !address.empty())
            recipients->addItem(Q(address));
    // Adding the first entry to an empty combo box makes it current, which would put that
    // borrower's address in as a recipient. Clearing the text makes the sheet start with nobody
    // chosen.
    recipients->setCurrentText(QString());
    auto* recipientsLabel = new QLabel(QObject::tr("&To (several addresses separated by \";\"):"), page);
    recipientsLabel->setBuddy(recipients);
    auto* body = new QPlainTextEdit(page);
    body->setObjectName(QStringLiteral("MailBody"));
    // Without a readable template the body just starts empty.
    if (std::optional<std::string> text = ReadMailTemplate(app.Settings().MailDefaultFile)) {
        ReplaceAll(*text, "\r\n", "\n");
        body->setPlainText(Q(*text));
    }
    auto* bodyLabel = new QLabel(QObject::tr("&Message: this text comes before the descriptions of the items, "
                                             "their pictures and linked files attached; \"&&n\" stands for the "
                                             "document owner."),
                                 page);
    bodyLabel->setWordWrap(true);
    bodyLabel->setBuddy(body);
    auto* review = new QCheckBox(QObject::tr("Open message for review (user validation before sending email)"), page);
    review->setObjectName(QStringLiteral("ReviewBox"));
    review->setChecked(true);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(recipientsLabel);
    pageLayout->addWidget(recipients);
    pageLayout->addWidget(bodyLabel);
    pageLayout->addWidget(body, 1);
    pageLayout->addWidget(review);
    tabs->addTab(page, QObject::tr("Message"));

    auto* people = new CPeopleEditPage(app.Borrowers(), CBorrowersPage::EMode::MultipleChoice, ui, false, tabs);
    tabs->addTab(people, QObject::tr("Borrowers"));

    QDialogButtonBox* buttons = LayOutSheet(dialog, tabs, QSize(600, 480));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    body->setFocus();
    // The dialog is on the stack and owns the widgets, so they can still be read after it closes,
    // up to the return.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    SMailSendChoice choice;
    choice.body = body->toPlainText().toStdString();
    choice.typedRecipients = recipients->currentText().toStdString();
    // Set before the loop below, which passes it on when a borrower's address has to be found.
    choice.review = review->isChecked();
    // A chosen borrower without an address is named and asked for one (kept when the user says
    // so); one left without goes out of the recipients.
    if (const auto chosen = people->Page().Choose(people->SelectedRows()))
        for (const int position : *chosen) {
            const std::string name = app.Borrowers().GetField(0, position);
            std::string address = BorrowerAddressOrAsk(app.Borrowers(), app.BorrowersPath(), name, ui,
                                                       app.Platform().Now(), choice.review);
            // Of three chosen borrowers, if the second has no address and none is given, two
            // addresses are added and the mail can still go to those.
            if (!address.empty())
                choice.chosenAddresses.push_back(std::move(address));
        }
    return choice;
}
