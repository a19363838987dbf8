/*
 * Shows a finished comparison as a line of counts above a tree of differences. Everything is
 * copied into the widgets while the dialog is built, so neither the comparison nor the document is
 * kept afterwards. Unchanged items appear only in the counts, and the rows follow the order of the
 * comparison.
 */
#include "frame/ComparisonDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "catalog/InvenarioDoc.h"
#include "desktop/QtText.h"


CComparisonDialog::CComparisonDialog(const SCatalogueComparison& comparison, const CInvenarioDoc& now,
                                     const QString& versionName, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ComparisonDialog"));
    setWindowTitle(tr("Changes since the version saved on %1").arg(versionName));
    using EKind = SItemDifference::EKind;
    auto* summary = new QLabel(tr("Changed: %1, added since: %2, removed since: %3, unchanged: %4.")
                                   .arg(comparison.Count(EKind::Changed))
                                   .arg(comparison.Count(EKind::Added))
                                   .arg(comparison.Count(EKind::Removed))
                                   .arg(comparison.unchanged),
                               this);
    summary->setObjectName(QStringLiteral("ComparisonSummary"));
    auto* list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("ComparisonList"));
    list->setHeaderLabels({tr("Item or field"), tr("In the version"), tr("Now")});
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (const SItemDifference& difference : comparison.differences) {
        auto* row = new QTreeWidgetItem(list);
        row->setText(0, OneLineQ(difference.title));
        switch (difference.kind) {
            case EKind::Changed:
                for (const SFieldDifference& field : difference.fields) {
                    auto* fieldRow = new QTreeWidgetItem(row);
                    // The field number indexes the current document's headers without a range
                    // check, so the comparison must come from a document with the same fields. A
                    // field changed from 5 to 7 shows its header, then 5, then 7.
                    fieldRow->setText(0, OneLineQ(now.Headers()[static_cast<std::size_t>(field.field)]));
                    fieldRow->setText(1, OneLineQ(field.before));
                    fieldRow->setText(2, OneLineQ(field.after));
                }
                // Expanding works only for an item already in a tree, which the row is because it
                // was created with the list as its parent.
                row->setExpanded(true);
                break;
            case EKind::Added:
                // The note stands in the column of the side that has the item: "Now" for an added
                // one, "In the version" for a removed one.
                row->setText(2, tr("added since"));
                break;
            case EKind::Removed:
                row->setText(1, tr("removed since"));
                break;
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so it is the rejected signal that ends the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(list, 1);
    layout->addWidget(buttons);
    resize(760, 480);
}
