/*
 * Holds a working copy of the borrowers list while a page edits it or picks from it. The
 * constructor copies each person with its list position and keeps the names as they were; the
 * editing operations then change the copy and leave the list as it is. The result is read back at
 * the end: Persons() gives the new list, Renames() compares current names with the kept ones, and
 * Choose() turns row indexes into list positions.
 */
#include "lending/BorrowersPage.h"

#include <algorithm>

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "text/TextHelpers.h"
#include "text/CaseMapping.h"

CBorrowersPage::CBorrowersPage(const CBorrowers& borrowers, EMode mode) : m_mode(mode) {
    for (int i = 0; i < borrowers.Count(); ++i) {
        m_rows.push_back({borrowers.Persons()[static_cast<std::size_t>(i)], i});
        // Stays in list order and is not touched by moves or removals, so a row's position remains
        // a valid index into it.
        m_originalNames.push_back(borrowers.Persons()[static_cast<std::size_t>(i)].Name());
    }
}

std::vector<std::pair<std::string, std::string>> CBorrowersPage::Renames() const {
    std::vector<std::pair<std::string, std::string>> renames;
    for (const SRow& row : m_rows) {
        if (row.position < 0)
            continue;
        const std::string& old = m_originalNames[static_cast<std::size_t>(row.position)];
        // With "Ann" as the old name, "Anna" gives a pair, while "ANN" or a name of blanks gives
        // none; the new name is passed on untrimmed.
        if (!TrimBlanks(row.person.Name()).empty() && !EqualsFoldingCase(old, row.person.Name()))
            renames.emplace_back(old, row.person.Name());
    }
    return renames;
}

int CBorrowersPage::InstructionId() const {
    switch (m_mode) {
        case EMode::SingleChoice:
            return 706;
        case EMode::MultipleChoice:
            return 707;
        default:
            return 0;
    }
}

int CBorrowersPage::Add() {
    SRow row{{}, -1};
    row.person.fields[0] = LoadString(703);
    m_rows.push_back(std::move(row));
    m_modified = true;
    return static_cast<int>(m_rows.size()) - 1;
}

bool CBorrowersPage::Remove(std::vector<int> rows, CUiPort& ui, bool confirm) {
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](int r) { return r < 0 || r >= static_cast<int>(m_rows.size()); }),
               rows.end());
    // Indexes outside the rows are gone by now; with nothing left the call succeeds without a
    // question and without marking the page changed.
    if (rows.empty())
        return true;
    if (confirm && ui.Message(704, {std::to_string(rows.size())}, CUiPort::EButtons::YesNo,
                              CUiPort::EIcon::Question) != CUiPort::EAnswer::Yes)
        return false;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Works from the highest index down, because an erase shifts the rows after it: for rows 1 and
    // 3, erasing 1 first would turn 3 into 2.
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) m_rows.erase(m_rows.begin() + *r);
    m_modified = true;
    return true;
}

int CBorrowersPage::MoveUp(int row) {
    m_modified = true;
    if (row <= 0 || row >= static_cast<int>(m_rows.size()))
        return row;
    std::swap(m_rows[static_cast<std::size_t>(row)], m_rows[static_cast<std::size_t>(row - 1)]);
    return row - 1;
}

int CBorrowersPage::MoveDown(int row) {
    m_modified = true;
    if (row < 0 || row + 1 >= static_cast<int>(m_rows.size()))
        return row;
    std::swap(m_rows[static_cast<std::size_t>(row)], m_rows[static_cast<std::size_t>(row + 1)]);
    return row + 1;
}

void CBorrowersPage::SetCell(int row, int field, const std::string& text) {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || field < 0 || field >= SPerson::kFieldCount)
        return;
    std::string& cell = m_rows[static_cast<std::size_t>(row)].person.fields[static_cast<std::size_t>(field)];
    if (cell != text) {
        cell = text;
        m_modified = true;
    }
}

std::optional<std::vector<int>> CBorrowersPage::Choose(const std::vector<int>& selected) const {
    std::vector<int> positions;
    for (int r : selected)
        if (r >= 0 && r < static_cast<int>(m_rows.size()))
            positions.push_back(m_rows[static_cast<std::size_t>(r)].position);
    if (m_mode == EMode::SingleChoice) {
        if (positions.empty())
            return std::nullopt;
        // Keeps the first valid row in the order of `selected`.
        positions.resize(1);
    }
    return positions;
}

std::vector<SPerson> CBorrowersPage::Persons() const {
    std::vector<SPerson> persons;
    for (const SRow& row : m_rows) persons.push_back(row.person);
    return persons;
}
