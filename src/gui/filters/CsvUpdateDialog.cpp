/*
 * Shows what an update from a file would change and records which entries the user wants applied.
 * The caller's `prepare` function computes a preview for a key; `Fill` turns it into rows, and
 * choosing another key replaces the preview and the rows together. Ticks live only in the rows
 * until Apply, when `KeepChoices` copies them into the preview before the dialog closes. Each row
 * carries the index of its entry, so rows and preview must always come from the same `Fill`.
 */
#include "filters/CsvUpdateDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "catalog/InvenarioDoc.h"
#include "desktop/QtText.h"


// `doc` is kept by reference for the field names and must outlive the dialog. `prepare` is kept as
// well, since it runs again at each change of key.
CCsvUpdateDialog::CCsvUpdateDialog(const CInvenarioDoc& doc, EUpdateKey proposed, CsvUpdatePrepare prepare,
                                   QWidget* parent)
    : QDialog(parent), m_doc(doc), m_prepare(std::move(prepare)), m_matchBy(new QComboBox(this)),
      m_summary(new QLabel(this)), m_list(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("CsvUpdateDialog"));
    setWindowTitle(tr("Update from Text/CSV"));
    resize(760, 480);
    m_matchBy->setObjectName(QStringLiteral("MatchBy"));
    m_matchBy->addItems({tr("Reference"), tr("Title")});
    // This is set before the signal is connected, so the proposed key doesn't prepare a preview
    // here; the constructor does that once at its end.
    m_matchBy->setCurrentIndex(proposed == EUpdateKey::Reference ? 0 : 1);
    m_summary->setObjectName(QStringLiteral("UpdateSummary"));
    m_list->setObjectName(QStringLiteral("UpdateList"));
    m_list->setHeaderLabels({tr("Line"), tr("Item or field"), tr("Now"), tr("From the file")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // `Fill` enables or disables this button, so it must exist before the first call.
    m_apply = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
    m_apply->setObjectName(QStringLiteral("ApplyUpdate"));
    auto* choice = new QFormLayout;
    choice->addRow(tr("&Match items by:"), m_matchBy);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(m_summary);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // The ticks are copied before `accept`, so the preview is complete by the time the caller sees
    // the dialog accepted. Cancel skips this and leaves the `apply` flags as they were prepared.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        KeepChoices();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_matchBy, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The new preview replaces the old one whole, so ticks changed under the previous key are
        // lost.
        m_preview = m_prepare(index == 0 ? EUpdateKey::Reference : EUpdateKey::Title);
        Fill();
    });
    m_preview = m_prepare(proposed);
    Fill();
}

void CCsvUpdateDialog::Fill() {
    m_list->clear();
    int changed = 0, added = 0, unmatched = 0;
    for (std::size_t i = 0; i < m_preview.entries.size(); ++i) {
        const SUpdateEntry& entry = m_preview.entries[i];
        auto* row = new QTreeWidgetItem(m_list);
        row->setText(0, QString::number(entry.line));
        row->setText(1, OneLineQ(entry.title));
        // The entry's index travels with the row, and `KeepChoices` finds the entry by it instead
        // of relying on the row's position.
        row->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
        switch (entry.kind) {
        case SUpdateEntry::EKind::Changed:
            ++changed;
            for (const SFieldChange& change : entry.changes) {
                auto* field = new QTreeWidgetItem(row);
                field->setText(1, OneLineQ(m_doc.Headers()[static_cast<std::size_t>(change.field)]));
                field->setText(2, OneLineQ(change.before));
                field->setText(3, OneLineQ(change.after));
            }
            row->setExpanded(true);
            break;
        case SUpdateEntry::EKind::New:
            ++added;
            row->setText(3, tr("new item"));
            break;
        case SUpdateEntry::EKind::Unmatched:
            ++unmatched;
            row->setText(3, tr("unmatched: %1").arg(OneLineQ(entry.reason)));
            row->setForeground(1, palette().color(QPalette::Disabled, QPalette::Text));
            // This continues the `for` loop, not just the `switch`: the row gets no check state
            // and therefore shows no box.
            continue;
        }
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, entry.apply ? Qt::Checked : Qt::Unchecked);
    }
    m_summary->setText(tr("To change: %1, new: %2, unmatched: %3, unchanged: %4.")
                           .arg(changed)
                           .arg(added)
                           .arg(unmatched)
                           .arg(m_preview.unchanged));
    // Entries are counted, not ticks: 3 changed and 1 new enable Apply even with every box
    // cleared, while a file with only unmatched or unchanged lines disables it.
    m_apply->setEnabled(changed + added > 0);
}

void CCsvUpdateDialog::KeepChoices() {
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_list->topLevelItem(i);
        SUpdateEntry& entry = m_preview.entries[row->data(0, Qt::UserRole).toULongLong()];
        // Unmatched entries are forced to false whatever their row says, because they have no box.
        entry.apply = entry.kind != SUpdateEntry::EKind::Unmatched && row->checkState(0) == Qt::Checked;
    }
}
