#include "filters/CsvUpdateDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "catalog/InvenarioDoc.h"

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String(" / ")).replace(QLatin1Char('\n'), QLatin1String(" / "));
}

}  // namespace

CCsvUpdateDialog::CCsvUpdateDialog(SUpdatePreview& preview, const CInvenarioDoc& doc, bool byReference, QWidget* parent)
    : QDialog(parent), m_preview(preview), m_list(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("CsvUpdateDialog"));
    setWindowTitle(tr("Update from Text/CSV"));
    resize(760, 480);
    int changed = 0, added = 0, unmatched = 0;
    m_list->setObjectName(QStringLiteral("UpdateList"));
    m_list->setHeaderLabels({tr("Line"), tr("Item or field"), tr("Now"), tr("From the file")});
    for (std::size_t i = 0; i < preview.entries.size(); ++i) {
        const SUpdateEntry& entry = preview.entries[i];
        auto* row = new QTreeWidgetItem(m_list);
        row->setText(0, QString::number(entry.line));
        row->setText(1, Q(entry.title));
        row->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
        switch (entry.kind) {
        case SUpdateEntry::EKind::Changed:
            ++changed;
            for (const SFieldChange& change : entry.changes) {
                auto* field = new QTreeWidgetItem(row);
                field->setText(1, Q(doc.Headers()[static_cast<std::size_t>(change.field)]));
                field->setText(2, Q(change.before));
                field->setText(3, Q(change.after));
            }
            row->setExpanded(true);
            break;
        case SUpdateEntry::EKind::New:
            ++added;
            row->setText(3, tr("new item"));
            break;
        case SUpdateEntry::EKind::Unmatched:
            ++unmatched;
            row->setText(3, tr("left out: %1").arg(Q(entry.reason)));
            row->setForeground(1, palette().color(QPalette::Disabled, QPalette::Text));
            continue;
        }
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, entry.apply ? Qt::Checked : Qt::Unchecked);
    }
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* summary = new QLabel(
        tr("Lines matched by %1 — to change: %2, new: %3, left out: %4, unchanged: %5.")
            .arg(byReference ? tr("Reference") : tr("Title"))
            .arg(changed)
            .arg(added)
            .arg(unmatched)
            .arg(preview.unchanged),
        this);
    summary->setObjectName(QStringLiteral("UpdateSummary"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* apply = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
    apply->setObjectName(QStringLiteral("ApplyUpdate"));
    apply->setEnabled(changed + added > 0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        KeepChoices();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CCsvUpdateDialog::KeepChoices() {
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_list->topLevelItem(i);
        SUpdateEntry& entry = m_preview.entries[row->data(0, Qt::UserRole).toULongLong()];
        entry.apply = entry.kind != SUpdateEntry::EKind::Unmatched && row->checkState(0) == Qt::Checked;
    }
}
