/*
 * Lists the candidates in a tree and writes the user's choice for each back into the caller's own
 * vector. The constructor makes one row per candidate and ties the three buttons to Choose, which
 * marks the selected candidates, removes their rows and closes the sheet once no row is left.
 * Nothing is recovered or deleted here: the caller, as in OfferRecovery, acts on the choices after
 * the sheet has closed. The vector is held by reference, so it must outlive the sheet and keep its
 * order while the sheet is open.
 */
#include "frame/RecoverySheet.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "desktop/QtText.h"

namespace {

// An empty path is tested first, so a document that was never saved is not shown as missing,
// whatever originalMissing holds.
QString FileColumn(const SRecoveryCandidate& candidate) {
    const QString original = QString::fromStdString(candidate.entry->Note().original);
    if (original.isEmpty())
        return CRecoverySheet::tr("(never saved)");
    return candidate.originalMissing ? CRecoverySheet::tr("%1 (missing)").arg(original) : original;
}

}  // namespace

CRecoverySheet::CRecoverySheet(std::vector<SRecoveryCandidate>& candidates, QWidget* parent)
    : QDialog(parent), m_candidates(candidates), m_list(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("RecoverySheet"));
    setWindowTitle(tr("Recover Unsaved Work"));
    auto* explanation = new QLabel(LoadQString(60071), this);
    explanation->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("RecoveryList"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHeaderLabels({tr("Title"), tr("File"), tr("Last recovery copy"), tr("Changed items")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    explanation->setBuddy(m_list);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const SRecoveryCandidate& candidate = candidates[i];
        const SRecoveryNote& note = candidate.entry->Note();
        auto* row = new QTreeWidgetItem(m_list);
        row->setText(0, QString::fromStdString(note.title));
        row->setText(1, FileColumn(candidate));
        row->setText(2, QDateTime::fromSecsSinceEpoch(note.copied).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        row->setText(3, QString::number(candidate.changedItems));
        row->setTextAlignment(3, Qt::AlignRight);
        // The row carries its index in the vector because its position shifts as rows go: once
        // rows 0 and 1 of three are removed, the last sits at position 0 but still holds 2.
        row->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
        row->setSelected(true);
    }
    // NoUpdate moves only the keyboard position; the default would select this row alone and undo
    // the selection of all rows made above.
    m_list->setCurrentItem(m_list->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);

    auto* buttons = new QDialogButtonBox(this);
    const auto add = [&](const QString& text, const char* name, SRecoveryCandidate::EChoice choice,
                         QDialogButtonBox::ButtonRole role) {
        QPushButton* button = buttons->addButton(text, role);
        button->setObjectName(QLatin1String(name));
        // The choice is captured by value because the click comes after the constructor, and its
        // locals, are gone.
        connect(button, &QPushButton::clicked, this, [this, choice] { Choose(choice); });
        m_buttons.push_back(button);
        return button;
    };
    add(tr("&Recover"), "Recover", SRecoveryCandidate::EChoice::Recover, QDialogButtonBox::AcceptRole)->setDefault(true);
    // The roles only arrange the buttons: the box's accepted and rejected signals are not
    // connected, so each click acts through Choose alone.
    add(tr("&Keep for later"), "KeepForLater", SRecoveryCandidate::EChoice::KeepForLater,
        QDialogButtonBox::RejectRole);
    add(tr("&Discard"), "Discard", SRecoveryCandidate::EChoice::Discard, QDialogButtonBox::DestructiveRole);
    const auto follow = [this] {
        for (QPushButton* button : m_buttons) button->setEnabled(!m_list->selectedItems().isEmpty());
    };
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, follow);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(720, 320);
    m_list->setFocus();
}

void CRecoverySheet::Choose(SRecoveryCandidate::EChoice choice) {
    // What is discarded is gone for good: asked once more.
    if (choice == SRecoveryCandidate::EChoice::Discard &&
        QMessageBox::question(this, windowTitle(), LoadQString(60086), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    // selectedItems returns a list of its own, so deleting rows does not disturb the loop. The
    // choice is stored before the delete, since the row holds the index.
    for (QTreeWidgetItem* row : m_list->selectedItems()) {
        m_candidates[row->data(0, Qt::UserRole).toULongLong()].choice = choice;
        delete row;
    }
    if (m_list->topLevelItemCount() == 0) {
        accept();
        return;
    }
    // With the chosen rows gone, the first one left is selected so that the buttons have something
    // to act on.
    m_list->topLevelItem(0)->setSelected(true);
    m_list->setFocus();
}
