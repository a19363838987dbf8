/*
 * Shows the records of a CListsEditor in a sortable three-column grid and passes edits, additions
 * and removals back to it. Each cell carries the index of its record, because after sorting the
 * visible row says nothing about the record's position. A drop-down delegate writes only the
 * number of the chosen list, and the itemChanged handler then updates the editor, the name and the
 * colour. After an add or a successful removal the grid is filled anew, since the stored indexes
 * may no longer match.
 */
#include "associations/ListsEditPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/StringTable.h"
#include "commands/ToolButtonRow.h"
#include "desktop/QtText.h"
#include "text/TextHelpers.h"

namespace {

// The order is that of the grid's columns and also indexes kWidths.
enum EColumn { kColour, kList, kLabel };
constexpr int kWidths[] = {20, 110, 310};

// Each list's colour in the first column.
QIcon ListIcon(int list) {
    // The list number indexes this table directly, so it has to lie between 0 and kLists - 1.
    static const QColor kColours[CListsEditor::kLists] = {QColor(0x36, 0x5f, 0x91), QColor(0xc0, 0x50, 0x4d),
                                                          QColor(0x9b, 0xbb, 0x59), QColor(0xf7, 0x96, 0x46),
                                                          QColor(0x80, 0x64, 0xa2)};
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kColours[list].darker(140));
    painter.setBrush(kColours[list]);
    // The half-pixel edges, 2.5 and 13.5, let the one-pixel outline fall on whole pixels.
    painter.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
    return QIcon(image);
}

// The "List" cells edit through a drop-down of the five names.
class CListNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Each entry carries its list number as data, and the two methods below match by that number,
    // so the shown names play no part in finding a list.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("ListChoice"));
        for (int list = 0; list < CListsEditor::kLists; ++list)
            box->addItem(ListIcon(list), Q(CListsEditor::ListName(list)), list);
        // The choice counts at once, as a user expects of a drop-down in a grid.
        connect(box, &QComboBox::activated, this, [this, box] { emit const_cast<CListNameDelegate*>(this)->commitData(box); });
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* box = static_cast<QComboBox*>(editor);
        box->setCurrentIndex(box->findData(index.data(Qt::UserRole + 1)));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        auto* box = static_cast<QComboBox*>(editor);
        // Only the number is written; the page's itemChanged handler reacts to it and sets the
        // cell's text and the icon beside it.
        model->setData(index, box->currentData(), Qt::UserRole + 1);
    }
};

}  // namespace

CListsEditPage::CListsEditPage(const CInvenarioDoc* doc, bool confirmDeletion, CUiPort& ui, QWidget* parent)
    : QWidget(parent), m_editor(doc), m_ui(ui), m_confirmDeletion(confirmDeletion), m_table(new QTableWidget(0, 3, this)) {
    setObjectName(QStringLiteral("ListsEditPage"));
    setWindowTitle(tr("Predefined Lists"));
    auto* explanation = new QLabel(
        tr("You can manage the pre-defined LISTs that are available when adding/editing an item, they are saved with "
           "the document. Changes won't affect current entries. Click Cancel to discard your changes."),
        this);
    explanation->setWordWrap(true);
    // Without a document the page still opens, with string 249 as its heading.
    auto* heading = new QLabel(m_editor.HasDocument() ? tr("Predefined Lists") : LoadQString(249), this);
    heading->setObjectName(QStringLiteral("ListsHeading"));

    m_table->setObjectName(QStringLiteral("ListsGrid"));
    QStringList headers;
    for (int column = 0; column < 3; ++column) {
        headers << Q(GetField(LoadString(720), column + 1));
        // Wide enough for the header's text too.
        m_table->setColumnWidth(column, std::max(kWidths[column], fontMetrics().horizontalAdvance(headers.back()) + 24));
    }
    m_table->setHorizontalHeaderLabels(headers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);  // compact rows, as in the grid
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::SelectedClicked);
    m_table->setItemDelegateForColumn(kList, new CListNameDelegate(m_table));
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_filling)
            return;
        // This is the record's index, not the visible row: in a sorted grid the top row may well
        // hold record 7.
        const std::size_t row = item->data(Qt::UserRole).toULongLong();
        if (item->column() == kLabel) {
            m_editor.SetLabel(row, item->text().toStdString());
        } else if (item->column() == kList) {
            // The row shows its new list's name and colour in place, so an open editor stays valid.
            const int list = item->data(Qt::UserRole + 1).toInt();
            m_editor.SetList(row, list);
            // setText and setIcon emit itemChanged again; without the flag the handler would run
            // again for its own changes.
            m_filling = true;
            item->setText(Q(CListsEditor::ListName(list)));
            // The row is asked for only now, because a grid sorted by list name may have moved the
            // item when its text changed.
            if (QTableWidgetItem* colour = m_table->item(item->row(), kColour))
                colour->setIcon(ListIcon(list));
            m_filling = false;
        }
    });

    QHBoxLayout* buttons = ToolButtonRow(this, 702,
                                         {{"AddEntry", "list-add", 1, [this] { AddEntry(); }},
                                          {"RemoveEntries", "edit-delete", 2, [this] { RemoveEntries(); }}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(heading);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    Fill();
    // Enabling sorting sorts at once by the indicated column. With -1 there is none, so the grid
    // starts in the order of the records until the user clicks a header.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
}

// Writes all records into the grid in record order and then restores the sorting the user had
// chosen.
void CListsEditPage::Fill() {
    m_filling = true;
    const bool sorting = m_table->isSortingEnabled();
    // With sorting on, placing an item could move its row in the middle of the loop, and the
    // remaining cells of that record would land in another row.
    m_table->setSortingEnabled(false);
    const auto& rows = m_editor.Rows();
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int shown = 0; shown < m_table->rowCount(); ++shown) {
        const CTypeListRecord& record = rows[static_cast<std::size_t>(shown)];
        auto* colour = new QTableWidgetItem(ListIcon(record.list), QString());
        // The colour follows from the list and is not edited by itself.
        colour->setFlags(colour->flags() & ~Qt::ItemIsEditable);
        auto* list = new QTableWidgetItem(Q(CListsEditor::ListName(record.list)));
        list->setData(Qt::UserRole + 1, record.list);
        auto* label = new QTableWidgetItem(Q(record.label));
        int column = kColour;
        for (QTableWidgetItem* item : {colour, list, label}) {
            item->setData(Qt::UserRole, static_cast<qulonglong>(shown));  // the record, whatever the sorting shows
            // The table takes ownership of the item and deletes the one that was in the cell
            // before.
            m_table->setItem(shown, column++, item);
        }
    }
    m_table->setSortingEnabled(sorting);
    m_filling = false;
}

// Translates the selected visible rows into record indexes. If the top two rows of a sorted grid
// hold records 7 and 2, the result is 2, 7. selectedRows gives one index for a row, so no record
// comes twice.
std::vector<std::size_t> CListsEditPage::SelectedRows() const {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows.push_back(m_table->item(index.row(), kLabel)->data(Qt::UserRole).toULongLong());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Searches the visible rows for the record, as sorting may have put it anywhere. A record that is
// not in the grid leaves nothing selected.
void CListsEditPage::SelectRow(std::size_t row) {
    m_table->clearSelection();
    for (int shown = 0; shown < m_table->rowCount(); ++shown) {
        if (m_table->item(shown, kLabel)->data(Qt::UserRole).toULongLong() == row) {
            m_table->selectRow(shown);
            // The label cell becomes current, so the edit key opens the label of the row.
            m_table->setCurrentCell(shown, kLabel);
            m_table->scrollToItem(m_table->item(shown, kLabel));
        }
    }
}

void CListsEditPage::AddEntry() {
    // The index returned refers to the editor's records; the grid has no such row until Fill has
    // run, so the selection comes after it.
    const std::size_t row = m_editor.Add();
    Fill();
    SelectRow(row);
    m_table->setFocus(Qt::OtherFocusReason);
}

void CListsEditPage::RemoveEntries() {
    // If the editor reports that nothing was removed, the grid and its selection stay untouched.
    if (m_editor.Remove(SelectedRows(), m_confirmDeletion, m_ui))
        Fill();
}
