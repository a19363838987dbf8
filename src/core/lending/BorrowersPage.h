#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lending/Borrowers.h"

class CUiPort;

// The borrowers page without its widgets: the rows it edits (each remembers the list position
// it came from), the buttons' operations, and the result of each mode.
class CBorrowersPage {
public:
    enum class EMode { Management = 0, SingleChoice = 1, MultipleChoice = 2 };
    struct SRow {
        SPerson person;
        int position;  // in the list when the page opened; -1 for a row added here
    };

    CBorrowersPage(const CBorrowers& borrowers, EMode mode);

    EMode Mode() const { return m_mode; }
    const std::vector<SRow>& Rows() const { return m_rows; }
    bool Modified() const { return m_modified; }
    // Management edits; the choosing modes only choose.
    bool Editable() const { return m_mode == EMode::Management; }
    bool MultipleSelection() const { return m_mode != EMode::SingleChoice; }
    // The instruction text of the mode: string 706 or 707, none for management.
    int InstructionId() const;

    // Appends a row named "click to edit"; returns its index.
    int Add();
    // Removes the rows (indexes into Rows()) after question 704 when `confirm`; false when the
    // user said No.
    bool Remove(std::vector<int> rows, CUiPort& ui, bool confirm);
    // Moves a row by one place; at the ends nothing moves, but the page still counts as changed.
    // Returns the row's new index.
    int MoveUp(int row);
    int MoveDown(int row);
    void SetCell(int row, int field, const std::string& text);

    // OK in the choosing modes: the list positions of the chosen rows (`selected` are indexes into
    // Rows()). Single choice refuses (nothing) without a chosen row and gives the first one.
    std::optional<std::vector<int>> Choose(const std::vector<int>& selected) const;
    // OK in management: the persons in row order, to replace the list with.
    std::vector<SPerson> Persons() const;
    // The persons of the list renamed here: (old name, new name) for every row that came from
    // the list and whose name changed other than in letter case (a name emptied is no rename).
    std::vector<std::pair<std::string, std::string>> Renames() const;

private:
    EMode m_mode;
    std::vector<SRow> m_rows;
    std::vector<std::string> m_originalNames;  // by list position
    bool m_modified = false;
};
