#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "catalog/InvenarioRecord.h"
#include "catalog/GridLayout.h"
#include "catalog/UndoHistory.h"

class CInvenarioDoc;
class CUiPort;

// A row the grid lists: an item row or a group row.
struct SGridRow {
    bool group = false;
    int depth = 0;  // nesting level, 0 outermost
    int index = 0;  // item: index into the document's items; group: index into Groups()
};

struct SGridGroup {
    std::string caption;
    std::string key;  // the captions of the group and its parents, identifying it across regrouping
    int depth = 0;
    int count = 0;  // item rows inside, nested ones included
    bool expanded = true;
};

// A row as exports and prints see it: its 1-based position among all rows of the view, group
// rows counted.
struct SViewRow {
    SGridRow row;
    int position = 0;
};

// The item grid of one document without its drawing: columns, filter, grouping, sorting,
// collapsing, selection, and the rows the view lists in view order. The document owns the
// items; the grid keeps only indexes and its own display state.
class CReportGrid {
public:
    CReportGrid(CInvenarioDoc& doc, const SRecordContext& context);

    CInvenarioDoc& Document() { return m_doc; }
    const CInvenarioDoc& Document() const { return m_doc; }

    // The layout; after changing the orders through it, or item values from outside the grid,
    // call InvalidateSort().
    SGridLayout& Layout() { return m_layout; }
    const SGridLayout& Layout() const { return m_layout; }
    void InvalidateSort() { m_sortValid = false; }

    // Columns, by field index, and their left-to-right order.
    SGridColumn& Column(int field) { return m_layout.columns[static_cast<std::size_t>(field)]; }
    const SGridColumn& Column(int field) const { return m_layout.columns[static_cast<std::size_t>(field)]; }
    const std::vector<int>& ColumnOrder() const { return m_layout.columnOrder; }
    // Best fit: the view measures the widest content of a column and hands the width here.
    void BestFit(int field, int contentWidth);
    // The widest text a column shows (header caption included), in characters, for the view
    // to measure from.
    std::string WidestText(int field) const;
    // The caption of each column from the document's headers, the internal name from the
    // "Default" set; the grid is repopulated.
    void ApplyDocumentHeaders();

    // Group and sort orders (field indexes, outermost or most significant first).
    const std::vector<int>& GroupOrder() const { return m_layout.groupOrder; }
    const std::vector<int>& SortOrder() const { return m_layout.sortOrder; }
    void SetGroupOrder(std::vector<int> fields);
    void SetSortOrder(std::vector<int> fields);
    // Sorts by one column alone (the column header menu); nothing when it is not sortable.
    void SortBy(int field, bool increasing);
    // A click on a column header: alone, the column becomes the only sort column (a second click
    // on it turns its direction); with `extend` (Shift held) it joins the end of the sort order,
    // or turns its direction when it is in the order already. Nothing for an unsortable column.
    void ClickSort(int field, bool extend);
    // Automatic column sizing on or off; off gives every resizable column back the width it had
    // before sizing squeezed it (its asked-for width).
    void SetAutoColumnSizing(bool on);

    // Switches that the layout does not keep.
    bool previewMode = false;
    bool shadeGroupHeadings = true;
    bool boldGroupRows = false;

    // The filter text of the filter bar.
    void SetFilterText(const std::string& text);
    const std::string& FilterText() const { return m_filter; }

    // Rebuilds the rows from the items: filter, sort, group. Collapsed groups stay collapsed.
    void Populate();
    const std::vector<SGridRow>& Rows() const { return m_rows; }
    const std::vector<SGridGroup>& Groups() const { return m_groups; }
    // The rows currently shown: not inside a collapsed group.
    std::vector<SGridRow> ShownRows() const;
    // The same, one row at a time, without a copy of them all.
    void ForEachShownRow(const std::function<void(const SGridRow&)>& visit) const;
    // Every row of the view in view order with its 1-based position (group rows count).
    std::vector<SViewRow> ViewRows() const;
    // Item rows that pass the filter (group rows not counted).
    int ShownItemCount() const { return m_shownItems; }

    void SetExpanded(int group, bool expanded);
    void SetAllExpanded(bool expanded);
    bool IsRowShown(const SGridRow& row) const;

    // Selection (several rows, in the order they were selected) and the focused row.
    const std::vector<SGridRow>& Selection() const { return m_selection; }
    void ClearSelection() { SetSelection({}); }
    void Select(const SGridRow& row);
    void Deselect(const SGridRow& row);
    void SetSelection(std::vector<SGridRow> rows);
    bool IsSelected(const SGridRow& row) const;
    const SGridRow* FocusedRow() const { return m_hasFocus ? &m_focus : nullptr; }
    void SetFocusedRow(const SGridRow& row);
    void FocusFirstRow();
    // The item rows of the selection, in selection order, group rows skipped.
    std::vector<int> SelectedItems() const;

    // Operations the view offers.
    // Adds an item: its lend state is computed again from its dates (0 without a borrower).
    CInvenarioRecord& AddItemRecord(CInvenarioRecord record, const CDateTime& today);
    // Selects the shown rows of items whose text (fields 0 to 22) holds `text` in lower case.
    // Returns how many items matched.
    int Find(const std::string& text, bool addToSelection);
    const CInvenarioRecord* LastFound() const { return m_lastFound; }
    // The items the last Find selected (shown ones only).
    bool WasFound(int item) const { return m_foundShown.count(item) != 0; }
    // Deletes the selection, asking through the UI when `confirm` (never for Cut). Returns the
    // number of items deleted.
    int DeleteSelection(CUiPort& ui, bool confirm);
    // Takes back (or does again) the document's last step and lists the items anew; the
    // selection is cleared (its rows may be gone). False when there was none.
    bool UndoStep(const CUndoHistory::Swapped& swapped = nullptr);
    bool RedoStep(const CUndoHistory::Swapped& swapped = nullptr);
    // Writes into every selected item each field (but Title and the lend fields, which change
    // only through a lend: ApplyMultipleLend) in which `edited` differs from `untouched`
    // (numbers and codes by value, texts and dates by their text without regard to case).
    // Returns the items changed.
    int ApplyMultipleProperties(const CInvenarioRecord& edited, const CInvenarioRecord& untouched);
    // Sets the document's print formats; an empty text leaves that format as it is.
    void SetPrintHeaderFooter(const std::string& header, const std::string& footer);
    // After a document is loaded: captions from its headers, its layout, rows, the first row focused.
    void AttachLoadedDocument();
    // Before a save: the document carries this grid's layout.
    void StoreLayoutInDocument();
    void StepQuantity(int step);  // +1 or -1 on every selected item, never below 0
    void SetRating(int stars);    // 0 to 5 on every selected item

    // The record context the captions and displayed texts use.
    const SRecordContext& Context() const { return m_context; }
    void SetContext(const SRecordContext& context) {
        m_context = context;
        m_sortValid = false;  // date captions depend on "now"
    }

    // The text of an item's cell as the grid shows it.
    std::string CellText(int item, int field) const;

private:
    bool PassesFilter(const CInvenarioRecord& record, const std::vector<std::string>& words) const;
    void SortItems();
    void RemoveDeletedFromSelection();
    // After an undo or redo: headers, no selection (its rows may be gone), the items listed anew.
    bool ShowHistoryStep();
    // Item values changed through the grid: the document is modified and the sort keys are stale.
    void ItemValuesChanged();

    CInvenarioDoc& m_doc;
    SRecordContext m_context;
    SGridLayout m_layout;
    std::string m_filter;
    std::vector<int> m_filterTextFields;                   // visible text columns, in column order
    std::vector<int> m_filterOtherFields;                  // visible number and date columns
    std::vector<std::uint32_t> m_sorted;                   // item indexes in sort order (all items)
    std::vector<std::vector<std::uint32_t>> m_captionIds;  // per group level, per sorted position
    std::vector<std::string> m_captions;                   // caption texts by number
    bool m_sortValid = false;
    std::vector<SGridRow> m_rows;
    std::vector<SGridGroup> m_groups;
    std::unordered_set<std::string> m_collapsed;  // keys of collapsed groups
    int m_shownItems = 0;
    std::vector<SGridRow> m_selection;
    std::unordered_set<std::uint64_t> m_selectedKeys;  // the selection again, for quick look-ups
    SGridRow m_focus;
    bool m_hasFocus = false;
    const CInvenarioRecord* m_lastFound = nullptr;
    std::unordered_set<int> m_foundShown;
};
