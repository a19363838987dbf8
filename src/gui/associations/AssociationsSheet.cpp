/*
 * Runs the modal sheet with the lists, links and borrowers pages and, on OK, carries the edits of
 * the pages that came into view to where they belong. Each page works on its own editor while the
 * dialog is up, and one set of page indexes, filled by the tab handler, decides afterwards what is
 * applied. Borrowers are stored and saved before the user is asked whether lent items follow a
 * rename. The result tells the caller whether lists or items changed.
 */
#include "associations/AssociationsSheet.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTabWidget>
#include <QTimer>
#include <set>

#include "app/InvenarioAppCore.h"
#include "base/Platform.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "associations/LinksEditPage.h"
#include "associations/ListsEditPage.h"
#include "catalog/InvenarioDoc.h"
#include "frame/SheetButtons.h"
#include "lending/Lending.h"
#include "links/Links.h"
#include "lending/PeopleEditPage.h"
#include "desktop/QtText.h"

namespace {

// Items lent under a name that was changed may follow the person: every question is asked on
// the items as they are, then the accepted renames are applied together.
bool FollowRenames(const CBorrowersPage& page, CUiPort& ui, const std::vector<CInvenarioDoc*>& documents,
                   const std::string& stepName) {
    // Applying each rename at once would falsify later questions: with A to B and B to C, the
    // count for B would include the items just moved from A.
    std::vector<std::pair<std::string, std::string>> accepted;
    for (const auto& [oldName, newName] : page.Renames()) {
        int lent = 0;
        for (const CInvenarioDoc* doc : documents) lent += CountLentItems(*doc, oldName, false);
        if (lent > 0 && ui.Message(60009, {oldName, newName, std::to_string(lent)}, CUiPort::EButtons::YesNo,
                                   CUiPort::EIcon::Question) == CUiPort::EAnswer::Yes)
            accepted.emplace_back(oldName, newName);
    }
    bool itemsChanged = false;
    // The |= runs the call for each document, even after an earlier one has changed.
    for (CInvenarioDoc* doc : documents) itemsChanged |= RenameBorrowersInItems(*doc, accepted, stepName) > 0;
    return itemsChanged;
}

}  // namespace

SAssociationsResult EditAssociations(QWidget* parent, CInvenarioAppCore& app, CUiPort& ui, int startPage,
                                     CInvenarioDoc* active, const std::vector<CInvenarioDoc*>& documents,
                                     const std::string& stepName) {
    WarnIfBorrowersUnreadable(app.Borrowers(), app.BorrowersPath(), ui, app.Platform().Now());
    const bool confirm = app.Settings().ConfirmDeletion != 0;
    // Declared before the dialog and so destroyed after it, because the tab handler keeps a
    // reference to this set.
    std::set<int> shown;  // the pages the user has seen: only they apply their changes
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("AssociationsSheet"));
    dialog.setWindowTitle(LoadQString(701));
    auto* tabs = new QTabWidget(&dialog);
    auto* lists = new CListsEditPage(active, confirm, ui, tabs);
    auto* links = new CLinksEditPage(app.Links(), active, confirm, ui, tabs);
    auto* people = new CPeopleEditPage(app.Borrowers(), CBorrowersPage::EMode::Management, ui, confirm, tabs);
    // The order here fixes the indexes 0, 1 and 2 that `startPage` and `shown` use below.
    for (QWidget* page : std::initializer_list<QWidget*>{lists, links, people}) tabs->addTab(page, page->windowTitle());
    // A start page out of range opens the nearest one: -1 gives page 0 and 7 gives page 2.
    tabs->setCurrentIndex(std::clamp(startPage, 0, 2));
    // A links file that exists but cannot be read is left alone, and the user is told once.
    const CLinks linkStore = app.Links();
    auto tellUnreadableLinks = [&ui, linkStore] {
        std::string reason;
        if (!linkStore.CanRead(&reason))
            ui.Message(60042, {linkStore.Path(), reason}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
    };
    // The opening page was set before the handler below is connected, so it has to be entered by
    // hand.
    shown.insert(tabs->currentIndex());
    // The zero timer fires once the dialog's event loop runs, so the message does not come up
    // before the sheet is started.
    if (tabs->currentIndex() == 1)
        QTimer::singleShot(0, &dialog, tellUnreadableLinks);
    QObject::connect(tabs, &QTabWidget::currentChanged, &dialog, [&shown, tellUnreadableLinks](int index) {
        if (index == 1 && shown.count(1) == 0)
            tellUnreadableLinks();
        shown.insert(index);
    });

    QDialogButtonBox* buttons = LayOutSheet(dialog, tabs, QSize(620, 460));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);

    SAssociationsResult result;
    if (dialog.exec() != QDialog::Accepted)
        return result;
    // A closed dialog is only hidden, so the pages and their editors can still be read until this
    // function returns.
    if (shown.count(0) && active) {
        lists->Editor().Apply(*active);
        result.listsChanged = lists->Editor().Modified();
    }
    if (shown.count(1))
        links->Editor().Apply();
    if (shown.count(2) && people->Page().Modified()) {
        app.Borrowers().SetPersons(people->Page().Persons());
        SaveBorrowers(app.Borrowers(), app.BorrowersPath(), ui, app.Platform().Now());
        result.itemsChanged = FollowRenames(people->Page(), ui, documents, stepName);
    }
    return result;
}
