/*
 * Shows the links file as sorted rows and sorted sources, both held in memory. An addition, edit
 * or removal goes to the store first, and the rows change only once the store reports success, so
 * they match what was written. Rows are addressed by index and move when others are inserted or
 * erased, which is why the changing methods return the row's new place. Apply only rewrites the
 * index from the sources; the links themselves are already in the file by then.
 */
#include "links/LinksEditor.h"

#include <algorithm>
#include <set>

#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "links/LinkCommands.h"
#include "text/CaseMapping.h"
#include "text/TextHelpers.h"

namespace {

// Keys compare exactly and links by their lower-case form, so "B.txt" comes after "a.txt" under
// the same key. Every search and insertion in the rows depends on this one order.
bool RowBefore(const CLinkRecord& a, const CLinkRecord& b) {
    if (a.key != b.key)
        return a.key < b.key;
    return LowerCaseText(a.link) < LowerCaseText(b.link);
}

}  // namespace

CLinksEditor::CLinksEditor(CLinks store, const CInvenarioDoc* doc) : m_store(std::move(store)) {
    // Comes before any key is read: links still kept under an older form move to the normal key,
    // the only form looked up below.
    m_store.NormalizeIndex();
    std::vector<std::string> candidates = m_store.IndexKeys();
    if (doc) {
        for (const int list : {kListBrand, kListAuthor})
            candidates.insert(candidates.end(), doc->List(list).begin(), doc->List(list).end());
    }
    // Different spellings meet in one normal key, so an index entry "ACME" and a brand "Acme" give
    // a single source and its links are not listed twice.
    std::set<std::string> seen;
    std::vector<std::string> normals;
    for (const std::string& candidate : candidates) {
        std::string normal = NormalizeLinkKey(candidate);
        if (!normal.empty() && seen.insert(normal).second)
            normals.push_back(std::move(normal));
    }
    const std::vector<std::vector<std::string>> lists = m_store.ReadEach(normals);
    for (std::size_t i = 0; i < normals.size(); ++i)
        for (const std::string& link : lists[i]) m_rows.push_back({normals[i], link});
    std::stable_sort(m_rows.begin(), m_rows.end(), RowBefore);
    // The keys are sorted only now because lists[i] belonged to normals[i]; sorting them earlier
    // than the loop but after the reading would put links under the wrong key.
    m_sources = std::move(normals);
    std::sort(m_sources.begin(), m_sources.end());
}

void CLinksEditor::AddSource(const std::string& normal) {
    // The binary search needs m_sources sorted, and inserting at the place it finds keeps it so.
    const auto at = std::lower_bound(m_sources.begin(), m_sources.end(), normal);
    if (at == m_sources.end() || *at != normal)
        m_sources.insert(at, normal);
}

std::size_t CLinksEditor::InsertRow(CLinkRecord record) {
    // Kept as an index, since the insertion may move the vector's storage and invalidate an
    // iterator. A record equal to existing ones goes after them.
    const auto at = std::upper_bound(m_rows.begin(), m_rows.end(), record, RowBefore) - m_rows.begin();
    m_rows.insert(m_rows.begin() + at, std::move(record));
    return static_cast<std::size_t>(at);
}

void CLinksEditor::Remember(std::optional<std::size_t> row) {
    // No row, or one out of range, leaves the earlier remembered row in force.
    if (row && *row < m_rows.size())
        m_remembered = row;
}

std::string CLinksEditor::AddTypedSource(const std::string& sourceText) {
    const std::string normal = NormalizeLinkKey(sourceText);
    if (!normal.empty())
        AddSource(normal);
    return normal;
}

std::string CLinksEditor::KeyFor(const std::string& sourceText) const {
    const std::string normal = NormalizeLinkKey(sourceText);
    if (!normal.empty())
        return normal;
    return m_remembered && *m_remembered < m_rows.size() ? m_rows[*m_remembered].key : std::string();
}

std::optional<std::size_t> CLinksEditor::AddInternetLink(const std::string& sourceText, CUiPort& ui) {
    const std::string key = KeyFor(sourceText);
    if (key.empty())
        return std::nullopt;
    // The address is proposed from the text as typed (its blanks become "-"), or from the
    // remembered key when the box is empty.
    const bool typed = !NormalizeLinkKey(sourceText).empty();
    return AddFileLinks(key, {ProposedLink(typed ? TrimBlanks(sourceText) : key, '-')}, ui);
}

std::optional<std::size_t> CLinksEditor::AddFileLinks(const std::string& sourceText,
                                                      const std::vector<std::string>& paths, CUiPort& ui) {
    const std::string key = KeyFor(sourceText);
    if (key.empty())
        return std::nullopt;
    std::optional<std::size_t> last;
    for (const std::string& path : paths) {
        const ELinkAdd result = m_store.Add(key, path);
        ReportLinkAdd(result, path, m_store, ui);
        if (result != ELinkAdd::Added)
            continue;
        // Each insertion can shift the rows added before it, so only the index of the latest one
        // is kept and returned. A refused path after it changes nothing.
        last = InsertRow({key, TrimBlanks(path)});  // as stored
        m_remembered = last;
        m_modified = true;
        AddSource(key);
    }
    return last;
}

std::optional<std::size_t> CLinksEditor::EditLink(std::size_t row, const std::string& text, CUiPort& ui) {
    if (row >= m_rows.size())
        return std::nullopt;
    const std::string link = TrimBlanks(text);  // as it will be stored
    // The comparison is exact: unchanged text writes nothing, while a change of letter case alone
    // still goes to the store.
    if (link == m_rows[row].link)
        return row;
    const ELinkAdd result = m_store.Replace(m_rows[row].key, m_rows[row].link, text);
    if (result != ELinkAdd::Added) {
        // An emptied text is refused without a message; the missing index tells the caller that
        // the row keeps its link.
        if (!text.empty())
            ReportLinkAdd(result, text, m_store, ui);
        return std::nullopt;
    }
    // Copied before the erasure destroys it, then inserted again because the new text may sort
    // elsewhere. With links a, b and the first changed to c, b moves to 0 and the result is 1.
    CLinkRecord record = m_rows[row];
    record.link = link;
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
    m_remembered = InsertRow(std::move(record));
    m_modified = true;
    return m_remembered;
}

bool CLinksEditor::Erase(const std::vector<std::size_t>& rows, std::size_t selectedCount, bool confirm, CUiPort& ui) {
    if (rows.empty())
        return true;
    if (confirm && ui.Message(704, {std::to_string(selectedCount)}, CUiPort::EButtons::YesNo,
                              CUiPort::EIcon::Question) != CUiPort::EAnswer::Yes)
        return false;
    // The flags let a row listed twice, or out of range, be passed over, so each link is handed to
    // the store once.
    std::vector<bool> erased(m_rows.size(), false);
    std::vector<std::pair<std::string, std::string>> links;
    for (const std::size_t row : rows) {
        if (row >= m_rows.size() || erased[row])
            continue;
        links.emplace_back(m_rows[row].key, m_rows[row].link);
        erased[row] = true;
    }
    if (!m_store.RemoveAll(links)) {  // the rows stay as the file still holds them
        ReportLinkAdd(ELinkAdd::NotWritten, std::string(), m_store, ui);
        return false;
    }
    std::size_t at = 0;
    // Counts along with the rows, which must be tested once each from front to back; the counter
    // is captured by reference so that copies of the predicate share it.
    std::erase_if(m_rows, [&](const CLinkRecord&) { return erased[at++]; });
    // The old index could now point to another source's row.
    m_remembered.reset();
    m_modified = true;
    return true;
}

std::optional<std::size_t> CLinksEditor::FirstRowOf(const std::string& source) const {
    const std::string normal = NormalizeLinkKey(source);
    const auto at = std::find_if(m_rows.begin(), m_rows.end(), [&](const CLinkRecord& r) { return r.key == normal; });
    return at == m_rows.end() ? std::nullopt : std::optional<std::size_t>(at - m_rows.begin());
}

void CLinksEditor::Apply() const {
    m_store.RebuildIndex(m_sources);
}
