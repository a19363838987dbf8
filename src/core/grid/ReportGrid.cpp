/*
 * Presents a document's items as grid rows and carries out the user's actions on them: sorting,
 * selecting, finding, deleting, editing several items at once, and undo. Item rows name their
 * items by index in the document, so a change in the number of items calls for Populate. Changes
 * to values or orders clear m_sortValid. The editing methods call WillChange on each record before
 * touching it and ItemValuesChanged once at the end. The selection is kept both as an ordered list
 * and as a set of keys, which must change together.
 */
#include "grid/ReportGrid.h"

#include <algorithm>
#include <unordered_map>

#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/GridLayout.h"
#include "catalog/LendRules.h"
#include "text/TextHelpers.h"
#include "text/CaseMapping.h"

CReportGrid::CReportGrid(CInvenarioDoc& doc, const SRecordContext& context)
    : m_doc(doc), m_context(context), m_layout(SGridLayout::Initial()) {
    // Captions are looked up by each column's field number, so the order of the columns does not
    // matter.
    for (SGridColumn& column : m_layout.columns)
        column.caption = doc.Headers()[static_cast<std::size_t>(column.field)];
}

void CReportGrid::BestFit(int field, int contentWidth) {
    if (field < 0 || field >= kFieldCount)
        return;
    // Both widths are set so that SetAutoColumnSizing(false), which copies autoWidth into width,
    // keeps this fit. A negative width becomes 0.
    Column(field).width = Column(field).autoWidth = std::max(contentWidth, 0);
}

std::string CReportGrid::WidestText(int field) const {
    std::string widest = Column(field).caption;
    for (const SGridRow& row : m_rows) {
        if (row.group)
            continue;
        std::string text = CellText(row.index, field);
        // Length is counted in bytes, not drawn width, and a tie keeps the earlier text: a caption
        // of 5 bytes gives way only to a cell of 6 or more.
        if (text.size() > widest.size())
            widest = std::move(text);
    }
    return widest;
}

void CReportGrid::ApplyDocumentHeaders() {
    const auto defaults = CInvenarioDoc::HeaderSet(kTypeDefault);
    for (int field = 0; field < kFieldCount; ++field) {
        Column(field).caption = m_doc.Headers()[static_cast<std::size_t>(field)];
        // The internal name comes from the default header set, not from the document, so that a
        // stored layout still finds its columns after the user renames the headers.
        Column(field).internalName = defaults[static_cast<std::size_t>(field)];
    }
    Populate();
}

// Stores the order and marks the sort as stale; the rows are not rebuilt here, so the caller
// follows with Populate.
void CReportGrid::SetGroupOrder(std::vector<int> fields) {
    m_layout.groupOrder = std::move(fields);
    m_sortValid = false;
}

void CReportGrid::SetSortOrder(std::vector<int> fields) {
    m_layout.sortOrder = std::move(fields);
    m_sortValid = false;
}

void CReportGrid::SortBy(int field, bool increasing) {
    if (field < 0 || field >= kFieldCount || !Column(field).sortable)
        return;
    Column(field).sortIncreasing = increasing;
    SetSortOrder({field});
}

// With field 3 the only sort column, a plain click on 3 turns its direction, and one on 5 makes
// the order {5}, increasing. An extending click on 5 gives {3, 5} instead; repeated, it turns 5
// and leaves its place in the order.
void CReportGrid::ClickSort(int field, bool extend) {
    if (field < 0 || field >= kFieldCount || !Column(field).sortable)
        return;
    std::vector<int> order = m_layout.sortOrder;
    const bool sorted = std::find(order.begin(), order.end(), field) != order.end();
    if (!extend) {
        // A second click on the only sort column turns its direction.
        const bool same = order.size() == 1 && sorted;
        SortBy(field, same ? !Column(field).sortIncreasing : true);
        return;
    }
    if (sorted) {
        Column(field).sortIncreasing = !Column(field).sortIncreasing;
    } else {
        Column(field).sortIncreasing = true;
        order.push_back(field);
    }
    SetSortOrder(std::move(order));
}

void CReportGrid::SetAutoColumnSizing(bool on) {
    m_layout.autoColumnSizing = on;
    if (on)
        return;
    // Columns take over the width they were last fitted to, so they do not jump when the sizing is
    // switched off. An autoWidth of 0 means there is none to take over.
    for (SGridColumn& column : m_layout.columns)
        if (column.autoSize && column.autoWidth > 0)
            column.width = column.autoWidth;
}

void CReportGrid::SetFilterText(const std::string& text) {
    m_filter = text;
}

// `item` is an index into the document's items, not a row number, and must be in range.
std::string CReportGrid::CellText(int item, int field) const {
    return m_doc.Items()[static_cast<std::size_t>(item)]->GetDisplayText(field, m_context);
}

namespace {

// Puts the group flag above the 32 bits of the index, so that a group and an item with the same
// index differ: item 5 gives 5, group 5 gives 4294967301. The depth is left out, so a row built
// with depth 0 matches the same row shown deeper down.
std::uint64_t SelectionKey(const SGridRow& row) {
    return (static_cast<std::uint64_t>(row.group) << 32) | static_cast<std::uint32_t>(row.index);
}

}  // namespace

void CReportGrid::Select(const SGridRow& row) {
    // A group row's index counts in m_groups, an item row's in the document's items.
    const std::size_t limit = row.group ? m_groups.size() : m_doc.Items().size();
    if (row.index < 0 || static_cast<std::size_t>(row.index) >= limit)
        return;  // no such row
    // The set refuses a key it already holds, so a row selected twice stays in the list once, at
    // its first place.
    if (m_selectedKeys.insert(SelectionKey(row)).second)
        m_selection.push_back(row);
}

void CReportGrid::Deselect(const SGridRow& row) {
    // Past this test the row is sure to be in the list, which the erase below relies on: it must
    // not be given the end iterator.
    if (m_selectedKeys.erase(SelectionKey(row)) == 0)
        return;
    m_selection.erase(std::find_if(m_selection.begin(), m_selection.end(), [&](const SGridRow& r) {
        return r.group == row.group && r.index == row.index;
    }));
}

// `rows` is a copy, so it stays intact while the grid's own selection is cleared. Rows that do not
// exist and duplicates are dropped by Select.
void CReportGrid::SetSelection(std::vector<SGridRow> rows) {
    m_selection.clear();
    m_selectedKeys.clear();
    for (const SGridRow& row : rows) Select(row);
}

bool CReportGrid::IsSelected(const SGridRow& row) const {
    return m_selectedKeys.count(SelectionKey(row)) != 0;
}

void CReportGrid::SetFocusedRow(const SGridRow& row) {
    m_focus = row;
    m_hasFocus = true;
}

void CReportGrid::FocusFirstRow() {
    // Without rows m_focus keeps its old value, so m_hasFocus has to be asked first.
    m_hasFocus = !m_rows.empty();
    if (m_hasFocus)
        m_focus = m_rows.front();
}

std::vector<int> CReportGrid::SelectedItems() const {
    std::vector<int> items;
    for (const SGridRow& r : m_selection)
        if (!r.group)
            items.push_back(r.index);
    return items;
}

// The lend state is refreshed before the record is moved into the document. Populate is left to
// the caller, so that adding many items rebuilds the rows once, as PasteItems does.
CInvenarioRecord& CReportGrid::AddItemRecord(CInvenarioRecord record, const CDateTime& today) {
    RefreshLendState(record, today);
    m_sortValid = false;
    return m_doc.AddItem(std::move(record));
}

// Counts matching items, not matching fields, and includes items that are not shown, though only
// shown ones are selected: 5 matches of which 2 are filtered out return 5 and select 3. Only the
// fields before kFieldPicture are searched, without regard to case. An empty text matches every
// item.
int CReportGrid::Find(const std::string& text, bool addToSelection) {
    const std::string needle = FoldCase(text);
    if (!addToSelection)
        ClearSelection();
    std::vector<bool> shown(m_doc.Items().size(), false);
    for (const SGridRow& row : ShownRows())
        if (!row.group)
            shown[static_cast<std::size_t>(row.index)] = true;
    int matches = 0;
    m_foundShown.clear();
    for (std::size_t i = 0; i < m_doc.Items().size(); ++i) {
        const CInvenarioRecord& record = *m_doc.Items()[i];
        for (int field = 0; field < kFieldPicture; ++field) {
            if (FoldCase(record.GetFieldText(field)).find(needle) == std::string::npos)
                continue;
            ++matches;
            if (shown[i]) {
                Select({false, 0, static_cast<int>(i)});
                m_foundShown.insert(static_cast<int>(i));
            }
            // Ends as the last match in document order, shown or not; a search without matches
            // leaves the earlier one. It points into the document, so DeleteSelection resets it
            // when that record goes.
            m_lastFound = &record;
            break;
        }
    }
    return matches;
}

// Works out which items go and which row to select afterwards while the old indexes still hold,
// then removes the items and rebuilds the rows. Returns the number of items deleted, so a group
// counts as the items under it.
int CReportGrid::DeleteSelection(CUiPort& ui, bool confirm) {
    const std::vector<SGridRow> selection = m_selection;
    if (selection.empty())
        return 0;
    // Several rows are asked about once, here; a single row gets its own question further down,
    // worded for a group or an item.
    if (confirm && selection.size() > 1 &&
        ui.Message(178, {}, CUiPort::EButtons::YesNo, CUiPort::EIcon::Question) != CUiPort::EAnswer::Yes)
        return 0;

    // Where each row is, so that every selected row is found at once (a selection of all rows
    // costs one pass, not one search per row).
    std::unordered_map<std::uint64_t, std::size_t> position;
    position.reserve(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) position.emplace(SelectionKey(m_rows[i]), i);
    auto rowOf = [&](const SGridRow& row) {
        const auto found = position.find(SelectionKey(row));
        return found == position.end() ? m_rows.end() : m_rows.begin() + static_cast<std::ptrdiff_t>(found->second);
    };

    // The record of the row that follows each selected row among its siblings (the last found wins).
    const CInvenarioRecord* follower = nullptr;
    for (const SGridRow& selected : selection) {
        const auto it = rowOf(selected);
        if (it == m_rows.end())
            continue;
        // Deeper rows are passed over, and a shallower one ends the search. With depths 1, 2, 2, 1
        // the first row's sibling is the fourth. If the sibling is a group, this row gives no
        // follower.
        for (auto next = it + 1; next != m_rows.end() && next->depth >= it->depth; ++next) {
            if (next->depth == it->depth) {
                if (!next->group)
                    follower = m_doc.Items()[static_cast<std::size_t>(next->index)].get();
                break;
            }
        }
    }

    std::vector<int> doomed;
    const bool askEach = confirm && selection.size() == 1;
    for (const SGridRow& selected : selection) {
        if (selected.group) {
            if (askEach && ui.Message(177, {}, CUiPort::EButtons::YesNo, CUiPort::EIcon::Question) !=
                               CUiPort::EAnswer::Yes)
                return 0;
            const auto it = rowOf(selected);
            if (it == m_rows.end())
                continue;
            // The rows of a group come right after it and lie deeper, so the first row at its own
            // depth or above ends it. Subgroups are passed through to their items.
            for (auto child = it + 1; child != m_rows.end() && child->depth > it->depth; ++child)
                if (!child->group)
                    doomed.push_back(child->index);
        } else {
            const CInvenarioRecord& record = *m_doc.Items()[static_cast<std::size_t>(selected.index)];
            if (askEach && ui.Message(179, {std::string(record.Text(kFieldTitle))}, CUiPort::EButtons::YesNo,
                                      CUiPort::EIcon::Question) != CUiPort::EAnswer::Yes)
                return 0;
            doomed.push_back(selected.index);
        }
    }
    // An item selected both by itself and through its group is listed twice. Sorting brings the
    // duplicates together, as unique needs: 4, 2, 4 becomes 2, 4.
    std::sort(doomed.begin(), doomed.end());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    if (doomed.empty())
        return 0;
    // A follower that is itself being deleted cannot be selected afterwards. This has to be
    // checked before RemoveItems, while the indexes still lead to these records.
    for (int index : doomed)
        if (m_doc.Items()[static_cast<std::size_t>(index)].get() == follower)
            follower = nullptr;
    if (m_lastFound) {
        for (int index : doomed)
            if (m_doc.Items()[static_cast<std::size_t>(index)].get() == m_lastFound)
                m_lastFound = nullptr;
    }
    m_doc.RemoveItems(doomed);
    // The found items, the selection and the focus hold indexes from before the removal, which may
    // now name other items.
    m_foundShown.clear();
    ClearSelection();
    m_hasFocus = false;
    m_sortValid = false;
    Populate();
    if (follower) {
        // The follower is searched for by address because its index may have moved: with items 2
        // and 3 deleted, the old item 4 is now item 2.
        for (std::size_t i = 0; i < m_doc.Items().size(); ++i) {
            if (m_doc.Items()[i].get() != follower)
                continue;
            const SGridRow row{false, 0, static_cast<int>(i)};
            for (const SGridRow& shown : ShownRows()) {
                if (!shown.group && shown.index == row.index) {
                    // The shown row is used instead of the one built above because it carries its
                    // real depth.
                    Select(shown);
                    SetFocusedRow(shown);
                }
            }
        }
    }
    m_doc.SetModifiedFlag();
    return static_cast<int>(doomed.size());
}

// Only fields in which `edited` differs from `untouched` are written, so the selected items keep
// their own values elsewhere: a quantity of 1 in both changes nothing, while 1 edited to 4 gives
// every selected item 4. The title and the lend fields are left alone. Returns the number of
// selected items, changed or not.
int CReportGrid::ApplyMultipleProperties(const CInvenarioRecord& edited, const CInvenarioRecord& untouched) {
    const std::vector<int> items = SelectedItems();
    for (int i : items) {
        CInvenarioRecord& record = *m_doc.Items()[static_cast<std::size_t>(i)];
        m_doc.WillChange(record);
        for (int field = 0; field < kFieldCount; ++field) {
            if (field == kFieldTitle || IsLendField(field))
                continue;
            switch (FieldKind(field)) {
                case EFieldKind::Number:
                case EFieldKind::Amount:
                    if (edited.Number(field) != untouched.Number(field))
                        record.SetNumber(field, edited.Number(field));
                    break;
                case EFieldKind::Icon:
                case EFieldKind::Rating:
                    if (edited.IconCell(field).value != untouched.IconCell(field).value)
                        record.SetIconValue(field, edited.IconCell(field).value);
                    break;
                case EFieldKind::LendState:
                    break;
                case EFieldKind::Text:
                    // Texts that differ only in case count as unchanged.
                    if (!EqualsFoldingCase(edited.Text(field), untouched.Text(field)))
                        record.SetText(field, edited.Text(field));
                    break;
                case EFieldKind::Time:
                case EFieldKind::Date:
                    if (!EqualsFoldingCase(edited.GetFieldText(field), untouched.GetFieldText(field)))
                        record.SetDateTime(field, edited.DateTime(field));
                    break;
            }
        }
    }
    if (!items.empty())
        ItemValuesChanged();
    return static_cast<int>(items.size());
}

void CReportGrid::SetPrintHeaderFooter(const std::string& header, const std::string& footer) {
    if (!header.empty())
        m_doc.printHeader = header;
    if (!footer.empty())
        m_doc.printFooter = footer;
}

void CReportGrid::AttachLoadedDocument() {
    // Must precede ReadGridLayout, which matches columns by the internal names set here.
    ApplyDocumentHeaders();
    if (!m_doc.layoutText.empty())
        ReadGridLayout(m_layout, m_doc.layoutText);
    // The layout just read may bring other group and sort orders, so the rows built by
    // ApplyDocumentHeaders are built again.
    m_sortValid = false;
    Populate();
    FocusFirstRow();
}

void CReportGrid::StoreLayoutInDocument() {
    m_doc.layoutText = WriteGridLayout(m_layout);
}

void CReportGrid::StepQuantity(int step) {
    const std::vector<int> items = SelectedItems();
    for (int i : items) {
        CInvenarioRecord& record = *m_doc.Items()[static_cast<std::size_t>(i)];
        m_doc.WillChange(record);
        // The quantity stops at zero: 2 with a step of -3 gives 0.
        record.SetNumber(kFieldQuantity, std::max(0.0, record.Number(kFieldQuantity) + step));
    }
    if (!items.empty())
        ItemValuesChanged();
}

bool CReportGrid::UndoStep(const CUndoHistory::Swapped& swapped) {
    // The view is refreshed only when the document did take a step back; otherwise selection and
    // rows stay as they are.
    return m_doc.Undo(swapped) && ShowHistoryStep();
}

bool CReportGrid::RedoStep(const CUndoHistory::Swapped& swapped) {
    return m_doc.Redo(swapped) && ShowHistoryStep();
}

// Returns true in every case, so that the undo and redo steps can chain it after their own result.
bool CReportGrid::ShowHistoryStep() {
    ApplyDocumentHeaders();  // a headers change taken back or done again
    ClearSelection();
    InvalidateSort();
    Populate();
    return true;
}

void CReportGrid::SetRating(int stars) {
    const std::vector<int> items = SelectedItems();
    for (int i : items) {
        CInvenarioRecord& record = *m_doc.Items()[static_cast<std::size_t>(i)];
        m_doc.WillChange(record);
        // Out-of-range values go to the nearest end: 7 becomes 5, -1 becomes 0.
        record.SetIconValue(kFieldRating, std::clamp(stars, 0, 5));
    }
    if (!items.empty())
        ItemValuesChanged();
}

// Called once after a whole batch of edits. It does not run Populate, so the rows are not rebuilt
// here.
void CReportGrid::ItemValuesChanged() {
    m_doc.SetModifiedFlag();
    m_sortValid = false;  // the sort keys came from the old values
}
