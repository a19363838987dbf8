#pragma once

#include <string>
#include <vector>

class CInvenarioDoc;
class CUiPort;

// One row of the lists editor: a value and the number of the list it belongs to (0 categories,
// 1 brands, 2 authors, 3 format 1, 4 format 2, as the document numbers its lists).
class CTypeListRecord {
public:
    int list = 0;
    std::string label;
};

// The lists editor's rows and rules, which the "Predefined Lists" page shows: the document's
// five value lists as rows in list order, then adding, removing, relabelling and moving rows
// between lists; at OK the document's lists are refilled from the rows in the order they were
// created or loaded (record order, not the order the grid shows them in), labels unchanged:
// duplicates and empty labels stay as the user left them.
class CListsEditor {
public:
    static constexpr int kLists = 5;

    // No document: the page shows string 249 and starts empty; its changes go nowhere.
    explicit CListsEditor(const CInvenarioDoc* doc);

    bool HasDocument() const { return m_hasDocument; }
    const std::vector<CTypeListRecord>& Rows() const { return m_rows; }
    bool Modified() const { return m_modified; }

    // A new row in "Categories" labelled string 703 "click to edit"; its index.
    std::size_t Add();
    // Removes the rows at these indexes, after the question 704 when `confirm` is on; false when
    // the user said No (nothing removed).
    bool Remove(const std::vector<std::size_t>& rows, bool confirm, CUiPort& ui);
    void SetLabel(std::size_t row, const std::string& label);
    void SetList(std::size_t row, int list);

    // Refills the document's five lists from the rows; marks it modified when the page was.
    void Apply(CInvenarioDoc& doc) const;

    // The list names (pieces of string 721).
    static std::string ListName(int list);

private:
    std::vector<CTypeListRecord> m_rows;
    bool m_hasDocument;
    bool m_modified = false;
};
