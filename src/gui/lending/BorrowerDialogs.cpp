/*
 * Runs the modal sheet that picks one borrower and can add a new one on the way. The page shows
 * its own copy of the list, while "Add..." changes the application's list, saves it and then
 * reloads the page from it. OK and a double-click share one handler, which alone accepts the
 * dialog, so an accepted sheet has a choice to return.
 */
#include "lending/BorrowerDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>

#include "app/InvenarioAppCore.h"
#include "base/Platform.h"
#include "base/UiPort.h"
#include "base/InputRequest.h"
#include "frame/SheetButtons.h"
#include "lending/Lending.h"
#include "text/TextHelpers.h"
#include "base/StringTable.h"
#include "desktop/QtText.h"
#include "lending/PeopleEditPage.h"

std::optional<int> ChooseBorrower(QWidget* parent, CInvenarioAppCore& app, CUiPort& ui) {
    WarnIfBorrowersUnreadable(app.Borrowers(), app.BorrowersPath(), ui, app.Platform().Now());
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SelectBorrowerSheet"));
    dialog.setWindowTitle(LoadQString(705));
    auto* page = new CPeopleEditPage(app.Borrowers(), CBorrowersPage::EMode::SingleChoice, ui, false, &dialog);
    std::optional<int> chosen;
    // The handlers capture local variables by reference, which works because exec() below keeps
    // this function running for as long as the dialog can call them.
    auto choose = [&] {
        const auto positions = page->Page().Choose(page->SelectedRows());
        if (!positions)
            return;  // nothing chosen: the sheet stays open
        chosen = positions->front();
        dialog.accept();
    };
    QDialogButtonBox* buttons = LayOutSheet(dialog, page, QSize(560, 380));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, choose);
    QObject::connect(page->Table(), &QTableWidget::itemDoubleClicked, &dialog, choose);
    // "Add...": a new person joins the list (and People.xml) and is selected.
    QPushButton* add = buttons->addButton(LoadQString(60013) + QStringLiteral("..."), QDialogButtonBox::ActionRole);
    add->setObjectName(QStringLiteral("AddBorrower"));
    QObject::connect(add, &QPushButton::clicked, &dialog, [&] {
        SInputRequest request;
        request.mode = SInputRequest::Query;
        request.caption = LoadString(60013);
        request.prompt = LoadString(60014);
        const std::optional<SInputResult> answer = ui.AskInput(request);
        // A cancelled question and a blank answer both become an empty name, and the list stays as
        // it was.
        const std::string name = answer ? TrimBlanks(answer->text) : std::string();
        if (name.empty())
            return;
        CBorrowers& borrowers = app.Borrowers();
        // A name already in the list isn't added or saved again; the existing person is just
        // selected below.
        if (borrowers.Find(name) < 0) {
            borrowers.SetField(name, 1, name);
            SaveBorrowers(borrowers, app.BorrowersPath(), ui, app.Platform().Now());
        }
        // Reload must come before SelectRow, since a new person has no row until then. Find's list
        // position serves directly as the page's row index. The person stays in the list even if
        // the sheet is cancelled afterwards.
        page->Reload(borrowers);
        page->SelectRow(borrowers.Find(name));
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen;
}
