#include "lending/BorrowerDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/InvenarioAppCore.h"
#include "app/StringTable.h"
#include "platform/QtText.h"
#include "lending/PeopleEditPage.h"

namespace {

QDialogButtonBox* AddButtons(QDialog& dialog, QWidget* content) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(content, 1);
    layout->addWidget(buttons);
    dialog.resize(560, 380);
    return buttons;
}

}  // namespace

std::optional<int> ChooseBorrower(QWidget* parent, CInvenarioAppCore& app, CUiPort& ui) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SelectBorrowerSheet"));
    dialog.setWindowTitle(LoadQString(705));
    auto* page = new CPeopleEditPage(app.Borrowers(), CBorrowersPage::EMode::SingleChoice, ui, false, &dialog);
    std::optional<int> chosen;
    QObject::connect(AddButtons(dialog, page), &QDialogButtonBox::accepted, &dialog, [&] {
        const auto positions = page->Page().Choose(page->SelectedRows());
        if (!positions)
            return;  // nothing chosen: the sheet stays open
        chosen = positions->front();
        dialog.accept();
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen;
}

void ManageBorrowers(QWidget* parent, CInvenarioAppCore& app, CUiPort& ui) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("AssociationsSheet"));
    dialog.setWindowTitle(LoadQString(701));
    auto* tabs = new QTabWidget(&dialog);
    auto* page = new CPeopleEditPage(app.Borrowers(), CBorrowersPage::EMode::Management, ui,
                                     app.Settings().ConfirmDeletion != 0, tabs);
    tabs->addTab(page, page->windowTitle());
    QObject::connect(AddButtons(dialog, tabs), &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted || !page->Page().Modified())
        return;
    app.Borrowers().SetPersons(page->Page().Persons());
    app.Borrowers().Save(app.BorrowersPath());
}
