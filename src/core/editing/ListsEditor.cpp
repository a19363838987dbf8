/*
 * Flattens the document's value lists into one vector of rows and rebuilds the lists from it. The
 * rows are copies, so edits reach the document only through Apply, which also passes on the
 * modified mark they left.
 */
#include "editing/ListsEditor.h"

#include <algorithm>
#include <array>

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "text/TextHelpers.h"

static_assert(CListsEditor::kLists == kListCount);

CListsEditor::CListsEditor(const CInvenarioDoc* doc) : m_hasDocument(doc != nullptr) {
    if (!doc)
        return;
    for (int list = 0; list < kLists; ++list)
        for (const std::string& label : doc->List(list)) m_rows.push_back({list, label});
}

std::size_t CListsEditor::Add() {
    m_rows.push_back({0, LoadString(703)});
    m_modified = true;
    return m_rows.size() - 1;
}

bool CListsEditor::Remove(const std::vector<std::size_t>& rows, bool confirm, CUiPort& ui) {
    if (rows.empty())
        return true;
    if (confirm && ui.Message(704, {std::to_string(rows.size())}, CUiPort::EButtons::YesNo, CUiPort::EIcon::Question) !=
                       CUiPort::EAnswer::Yes)
        return false;
    // Rows are marked first and erased in one pass, so no index shifts midway and repeated or
    // out-of-range ones do nothing. Removing 1 and 3 of five rows keeps 0, 2 and 4.
    std::vector<bool> removed(m_rows.size(), false);
    for (const std::size_t row : rows)
        if (row < removed.size())
            removed[row] = true;
    std::size_t at = 0;
    // Relies on the rows being visited once each, front to back, to keep the counter in step.
    std::erase_if(m_rows, [&](const CTypeListRecord&) { return removed[at++]; });
    m_modified = true;
    return true;
}

void CListsEditor::SetLabel(std::size_t row, const std::string& label) {
    if (row >= m_rows.size() || m_rows[row].label == label)
        return;
    m_rows[row].label = label;
    m_modified = true;
}

void CListsEditor::SetList(std::size_t row, int list) {
    if (row >= m_rows.size() || list < 0 || list >= kLists || m_rows[row].list == list)
        return;
    m_rows[row].list = list;
    m_modified = true;
}

void CListsEditor::Apply(CInvenarioDoc& doc) const {
    if (!m_hasDocument)
        return;
    std::array<std::vector<std::string>, kLists> lists;
    // Indexing is in range because SetList refuses other list numbers.
    for (const CTypeListRecord& row : m_rows) lists[static_cast<std::size_t>(row.list)].push_back(row.label);
    // Lists without rows are set too, so emptied ones end up empty.
    for (int list = 0; list < kLists; ++list) doc.SetListEntries(list, std::move(lists[static_cast<std::size_t>(list)]));
    if (m_modified)
        doc.SetModifiedFlag();
}

std::string CListsEditor::ListName(int list) {
    return GetField(LoadString(721), list + 1);
}
