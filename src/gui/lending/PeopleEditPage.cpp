/*
 * Shows the rows of a CBorrowersPage in a table and sends edits, additions, removals and moves
 * back to it. The table can be sorted on screen, so a table row and a page row may differ; each
 * cell therefore stores its page row, and that number is used for every call to the page. After a
 * structural change Fill rebuilds the table from the page. While it does so, m_filling keeps the
 * table's own change signals from being taken for edits by the user.
 */
#include "lending/PeopleEditPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/StringTable.h"
#include "commands/ToolButtonRow.h"
#include "desktop/QtText.h"
#include "text/TextHelpers.h"

namespace {

// Column widths in pixels, in the order of the person's fields.
constexpr int kWidths[SPerson::kFieldCount] = {115, 150, 80, 80, 80};

}  // namespace

CPeopleEditPage::CPeopleEditPage(const CBorrowers& borrowers, CBorrowersPage::EMode mode, CUiPort& ui,
                                 bool confirmDeletion, QWidget* parent)
    : QWidget(parent),
      m_page(borrowers, mode),
      m_ui(ui),
      m_confirmDeletion(confirmDeletion),
      m_instruction(new QLabel(this)),
      m_table(new QTableWidget(0, SPerson::kFieldCount, this)) {
    setObjectName(QStringLiteral("PeopleEditPage"));
    setWindowTitle(tr("People Management"));
    m_instruction->setWordWrap(true);
    if (m_page.InstructionId() != 0)
        m_instruction->setText(LoadQString(m_page.InstructionId()));
    m_instruction->setVisible(m_page.InstructionId() != 0);

    QStringList headers;
    for (int i = 0; i < SPerson::kFieldCount; ++i) {
        // The column titles are parts of one string, and GetField counts them from 1 while the
        // columns count from 0.
        headers << QString::fromStdString(GetField(LoadString(700), i + 1));
        m_table->setColumnWidth(i, kWidths[i]);
    }
    m_table->setHorizontalHeaderLabels(headers);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(m_page.MultipleSelection() ? QAbstractItemView::ExtendedSelection
                                                         : QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(m_page.Editable() ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                     QAbstractItemView::AnyKeyPressed
                                               : QAbstractItemView::NoEditTriggers);
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // The stored page row is used, not item->row(), which would name another person once the
        // table is sorted.
        if (!m_filling)
            m_page.SetCell(item->data(Qt::UserRole).toInt(), item->column(), item->text().toStdString());
    });

    QHBoxLayout* buttons = ToolButtonRow(this, 702,
                                         {{"AddEntry", "list-add", 1, [this] { AddEntry(); }},
                                          {"RemoveEntries", "edit-delete", 2, [this] { RemoveEntries(); }},
                                          {"EntryUp", "go-up", 3, [this] { MoveEntry(true); }},
                                          {"EntryDown", "go-down", 4, [this] { MoveEntry(false); }}},
                                         m_page.Editable());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_instruction);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    Fill();
    // Headers sort on a click; until then the rows stand in list order.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Switched on after the first Fill and with no sort column set, so the rows aren't reordered
    // at once.
    m_table->setSortingEnabled(true);
}

// Replaces every cell with the page's current data and numbers the rows anew, so page rows
// remembered from before a removal or a move may no longer fit.
void CPeopleEditPage::Fill() {
    m_filling = true;
    const bool sorting = m_table->isSortingEnabled();
    // With sorting on, a row could move as soon as its cell in the sort column is set, and its
    // remaining fields would land in another person's row.
    m_table->setSortingEnabled(false);
    m_table->setRowCount(static_cast<int>(m_page.Rows().size()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const SPerson& person = m_page.Rows()[static_cast<std::size_t>(row)].person;
        for (int field = 0; field < SPerson::kFieldCount; ++field) {
            auto* item = new QTableWidgetItem(QString::fromStdString(person.fields[static_cast<std::size_t>(field)]));
            item->setData(Qt::UserRole, row);  // the row of the page, whatever the sorting shows
            m_table->setItem(row, field, item);
        }
    }
    // Switching sorting back on applies the user's chosen column again. It happens before
    // m_filling is cleared, so the whole rebuild counts as filling.
    m_table->setSortingEnabled(sorting);
    m_filling = false;
}

// Translates the selection to page rows, in ascending order whatever the screen shows. If the
// first and third rows on screen hold page rows 4 and 1, the result is {1, 4}. It is empty when
// nothing is selected.
std::vector<int> CPeopleEditPage::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows.push_back(m_table->item(index.row(), 0)->data(Qt::UserRole).toInt());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Looks for the row by its stored number, since sorting may have put it anywhere. A number that
// isn't found, such as -1, leaves nothing selected.
void CPeopleEditPage::SelectRow(int row) {
    m_table->clearSelection();
    for (int shown = 0; shown < m_table->rowCount(); ++shown) {
        if (m_table->item(shown, 0)->data(Qt::UserRole).toInt() == row) {
            m_table->selectRow(shown);
            m_table->setCurrentCell(shown, 0);
        }
    }
}

void CPeopleEditPage::AddEntry() {
    const int row = m_page.Add();
    Fill();
    // Must come after Fill, which creates the new row, and before editItem, which opens the
    // current cell that this call sets.
    SelectRow(row);
    // Typing goes straight into the new person's name.
    m_table->setFocus(Qt::OtherFocusReason);
    m_table->editItem(m_table->currentItem());
}

// Builds a new page in the same mode from the given list, so changes made in the old page and not
// yet in that list are dropped.
void CPeopleEditPage::Reload(const CBorrowers& borrowers) {
    m_page = CBorrowersPage(borrowers, m_page.Mode());
    Fill();
}

void CPeopleEditPage::RemoveEntries() {
    // The table is rebuilt only if Remove reports a change; otherwise the selection stays as it
    // was.
    if (m_page.Remove(SelectedRows(), m_ui, m_confirmDeletion))
        Fill();
}

// Moves one person even if several are selected: the one that stands first in the list, not on
// screen. The row returned by the page is selected again, so repeated clicks keep moving the same
// person.
void CPeopleEditPage::MoveEntry(bool up) {
    const std::vector<int> selected = SelectedRows();
    if (selected.empty())
        return;
    const int row = up ? m_page.MoveUp(selected.front()) : m_page.MoveDown(selected.front());
    Fill();
    SelectRow(row);
}
