// The menus of the grid's rows, built from the shared command actions.
#include <QAction>
#include <QMenu>

#include "app/InvenarioAppCore.h"
#include "base/StringTable.h"
#include "desktop/QtText.h"
#include "commands/CommandActions.h"
#include "commands/CommandIds.h"
#include "frame/MainFrame.h"

namespace C = CommandId;

namespace {

// Each position has its own command id counted from LendTopBorrowerFirst, so 30 entries use
// offsets 0 to 29. A higher limit needs that many ids set aside.
constexpr int kTopBorrowers = 30;  // the row menu lists this many borrowers

}  // namespace

// Shared actions follow their commands' state, but renamed entries and borrowers copy the enabled
// state while the menu is built, so a menu kept for later would show old states for them.
QMenu* CMainFrame::BuildRowMenu(bool groupRow) {
    auto* menu = new QMenu(this);
    menu->setObjectName(groupRow ? QStringLiteral("RowMenu130") : QStringLiteral("RowMenu146"));
    auto add = [&](int id) { menu->addAction(m_actions->Action(id)); };
    // A shared command under another text (the group row's wording).
    auto addRenamed = [&](int id, const QString& text) {
        // A separate action carries the new text, since renaming the shared one would change it
        // wherever else it appears. Triggering is passed on to the shared action, which ignores it
        // while disabled.
        QAction* shared = m_actions->Action(id);
        QAction* entry = menu->addAction(shared->icon(), text);
        entry->setEnabled(shared->isEnabled());
        connect(entry, &QAction::triggered, shared, &QAction::trigger);
    };
    if (groupRow) {
        add(C::CollapseAll);
        add(C::ExpandAll);
    }
    addRenamed(C::AddNewEntry, tr("Add Entry..."));  // the row menus' own wording
    if (groupRow)
        addRenamed(C::LendItem, tr("Lend Group Items..."));
    else
        add(C::LendItem);
    add(C::LendReturn);
    QMenu* borrowers = menu->addMenu(tr("Lend Top Borrower"));
    const int shown = std::min(m_app.Borrowers().Count(), kTopBorrowers);
    for (int position = 0; position < shown; ++position) {
        const int id = C::LendTopBorrowerFirst + position;
        QString name = QString::fromStdString(m_app.Borrowers().GetField(1, position));
        // A single ampersand would be taken as a shortcut mark: "Smith & Co" must be passed as
        // "Smith && Co" to show one.
        QAction* entry = borrowers->addAction(name.replace(QLatin1Char('&'), QStringLiteral("&&")));
        entry->setEnabled(m_router.State(id).enabled);
        connect(entry, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
    }
    // A disabled entry stands in for the names, so the submenu is not empty.
    if (shown == 0)
        borrowers->addAction(LoadQString(32840))->setEnabled(false);
    menu->addSeparator();
    add(C::EditCut);
    add(C::EditCopy);
    add(C::EditPaste);
    if (groupRow)
        addRenamed(C::DeleteSelected, tr("Delete Group..."));
    else
        add(C::DeleteSelected);
    menu->addSeparator();
    QMenu* rating = menu->addMenu(tr("Set Ratin&g"));
    // Relies on the rating ids being consecutive, with RatingClear just before the first rating.
    // Clearing has the lowest id but is listed last.
    for (int id = C::RatingClear + 1; id <= C::RatingFive; ++id) rating->addAction(m_actions->Action(id));
    rating->addAction(m_actions->Action(C::RatingClear));
    add(C::AddPicture);
    add(C::OpenLinks);
    add(C::Properties);
    return menu;
}

