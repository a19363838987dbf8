#include "commands/ToolButtonRow.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QToolButton>

#include "base/StringTable.h"
#include "commands/CommandActions.h"
#include "desktop/QtText.h"
#include "text/TextHelpers.h"

namespace {

// Commits and closes the cell editors open in the owner's lists: a button's action rebuilds the
// rows, and an edit left open would then land on whatever row took its cell. Moving the current
// index away and back does it without touching the selection.
void CommitOpenEdits(QWidget* owner) {
    for (QAbstractItemView* view : owner->findChildren<QAbstractItemView*>()) {
        QItemSelectionModel* selection = view->selectionModel();
        if (!selection)
            continue;
        const QModelIndex current = selection->currentIndex();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }
}

}  // namespace

QHBoxLayout* ToolButtonRow(QWidget* owner, int tipString, const std::vector<SToolButton>& entries, bool enabled) {
    auto* row = new QHBoxLayout;
    const std::string tips = LoadString(tipString);
    for (const SToolButton& entry : entries) {
        auto* button = new QToolButton(owner);
        button->setObjectName(QLatin1String(entry.name));
        button->setIcon(CommandIcon(entry.icon));
        button->setToolTip(Q(GetField(tips, entry.tip)));
        button->setEnabled(enabled);
        QObject::connect(button, &QToolButton::clicked, owner, [owner, action = entry.action] {
            CommitOpenEdits(owner);
            action();
        });
        row->addWidget(button);
    }
    row->addStretch(1);
    return row;
}
