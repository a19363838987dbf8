/*
 * Keeps the rows of a batch of product codes and moves each through its lookup states. AddRow
 * sorts a new row into Invalid, Duplicate or Waiting; StartNext hands out a waiting row, and
 * Finish stores the answer for it. The methods share two counters of state: m_listed, how many
 * rows hold a code, and m_scan, the position before which no row waits. Whatever sets a row back
 * to Waiting must therefore pull m_scan back too, or StartNext would pass over it.
 */
#include "webquery/CodeBatch.h"

#include <algorithm>

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "text/TextHelpers.h"

CCodeBatch::CCodeBatch(std::unordered_set<std::string> catalogued) : m_catalogued(std::move(catalogued)) {}

std::vector<int> CCodeBatch::Enter(std::string_view text) {
    std::vector<int> ids;
    for (std::string& given : SplitProductCodes(text)) ids.push_back(AddRow(std::move(given), false));
    return ids;
}

int CCodeBatch::EnterCode(const std::string& code, bool secondCopy) {
    return AddRow(code, secondCopy);
}

// Rows are appended with growing ids, which is the order Find relies on. The code is read from the
// text before the text is moved into the row.
int CCodeBatch::AddRow(std::string given, bool secondCopy) {
    SCodeRow row;
    row.id = m_nextId++;
    row.code = ReadProductCode(given);
    row.given = std::move(given);
    row.secondCopy = secondCopy;
    if (!row.code.IsValid()) {
        row.state = ECodeState::Invalid;
    } else {
        row.inCatalogue = m_catalogued.count(row.code.ean13) != 0;
        // Counts the row even when it is a duplicate or a second copy, and tells whether an
        // earlier row holds the code. Entering a new code twice gives count 1 and Waiting, then
        // count 2 and Duplicate; with secondCopy set the second row would wait as well.
        const bool listed = m_listed[row.code.ean13]++ > 0;
        row.state = (row.inCatalogue || listed) && !secondCopy ? ECodeState::Duplicate : ECodeState::Waiting;
    }
    m_rows.push_back(std::move(row));
    return m_rows.back().id;
}

// Binary search by id, valid because rows are appended in id order and removal keeps the order of
// the rest. The pointer lasts until m_rows next grows or shrinks.
SCodeRow* CCodeBatch::Find(int id) {
    const auto found = std::lower_bound(m_rows.begin(), m_rows.end(), id,
                                        [](const SCodeRow& row, int wanted) { return row.id < wanted; });
    return found != m_rows.end() && found->id == id ? &*found : nullptr;
}

const SCodeRow* CCodeBatch::Row(int id) const {
    return const_cast<CCodeBatch*>(this)->Find(id);
}

std::optional<int> CCodeBatch::StartNext() {
    // m_scan stays on the row handed out; the next call steps over it because it is then
    // LookingUp. Finished rows are thus not scanned again on each call.
    for (; m_scan < m_rows.size(); ++m_scan) {
        if (m_rows[m_scan].state == ECodeState::Waiting) {
            m_rows[m_scan].state = ECodeState::LookingUp;
            return m_rows[m_scan].id;
        }
    }
    return std::nullopt;
}

// An answer is taken only while its row is LookingUp, so one that arrives after the row was
// removed or set back to Waiting is dropped.
void CCodeBatch::Finish(int id, SCodeLookup lookup) {
    SCodeRow* row = Find(id);
    if (!row || row->state != ECodeState::LookingUp)
        return;  // removed, or retried meanwhile
    switch (lookup.result) {
        case SCodeLookup::EResult::Found:
            row->state = ECodeState::Found;
            row->ticked = true;
            row->item = std::move(lookup.item);
            row->pictureBytes = std::move(lookup.pictureBytes);
            break;
        case SCodeLookup::EResult::NotFound:
            row->state = ECodeState::NotFound;
            row->ticked = false;
            break;
        case SCodeLookup::EResult::Failed:
            row->state = ECodeState::Failed;
            row->ticked = false;
            row->reason = std::move(lookup.reason);
            break;
    }
}

bool CCodeBatch::Retry(int id) {
    SCodeRow* row = Find(id);
    if (!row || (row->state != ECodeState::Failed && row->state != ECodeState::LookingUp))
        return false;
    row->state = ECodeState::Waiting;
    row->reason.clear();
    // The row's index is its distance from the start of the vector. With m_scan at 4 and the row
    // at index 1, the scan resumes at 1; a row beyond m_scan leaves it alone.
    m_scan = std::min(m_scan, static_cast<std::size_t>(row - m_rows.data()));
    return true;
}

bool CCodeBatch::AddAnyway(int id) {
    SCodeRow* row = Find(id);
    if (!row || row->state != ECodeState::Duplicate)
        return false;
    row->secondCopy = true;
    row->state = ECodeState::Waiting;
    m_scan = std::min(m_scan, static_cast<std::size_t>(row - m_rows.data()));
    return true;
}

void CCodeBatch::AskAgain() {
    for (SCodeRow& row : m_rows) {
        if (row.state == ECodeState::NotFound || row.state == ECodeState::Failed || row.state == ECodeState::LookingUp) {
            row.state = ECodeState::Waiting;
            row.ticked = false;
            row.reason.clear();
        }
    }
    // Rows anywhere in the list may wait again, so the scan restarts at the top.
    m_scan = 0;
}

// Walks the rows in order, remembering the codes met so far. If a found row and two duplicates
// share a code and the found row goes, the first duplicate becomes Waiting and the second stays
// Duplicate.
void CCodeBatch::RecheckDuplicates() {
    std::unordered_set<std::string> seen;
    for (SCodeRow& row : m_rows) {
        if (!row.code.IsValid())
            continue;
        // Noted for rows in any state, since a found or waiting row above also makes a later one a
        // duplicate.
        const bool first = seen.insert(row.code.ean13).second;
        if (row.state != ECodeState::Duplicate)
            continue;
        row.inCatalogue = m_catalogued.count(row.code.ean13) != 0;
        if (!row.inCatalogue && first)
            row.state = ECodeState::Waiting;
    }
    m_scan = 0;
}

// A tick on a row in any other state is ignored, as there is no lookup result to add.
void CCodeBatch::SetTicked(int id, bool ticked) {
    if (SCodeRow* row = Find(id); row && (row->state == ECodeState::Found || row->state == ECodeState::NotFound))
        row->ticked = ticked;
}

void CCodeBatch::Unlist(const SCodeRow& row) {
    if (!row.code.IsValid())
        return;
    const auto listed = m_listed.find(row.code.ean13);
    if (listed != m_listed.end() && --listed->second <= 0)
        m_listed.erase(listed);
}

// Rows are uncounted before they are erased, while their codes can still be read. Collecting the
// ids in a set keeps an id given twice from being uncounted twice.
void CCodeBatch::Remove(const std::vector<int>& ids) {
    const std::unordered_set<int> gone(ids.begin(), ids.end());
    for (const SCodeRow& row : m_rows)
        if (gone.count(row.id))
            Unlist(row);
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(), [&](const SCodeRow& row) { return gone.count(row.id) != 0; }),
                 m_rows.end());
    RecheckDuplicates();
}

int CCodeBatch::Count(ECodeState state) const {
    return static_cast<int>(
        std::count_if(m_rows.begin(), m_rows.end(), [state](const SCodeRow& row) { return row.state == state; }));
}

std::vector<int> CCodeBatch::ToAdd() const {
    std::vector<int> ids;
    for (const SCodeRow& row : m_rows)
        if (row.ticked && (row.state == ECodeState::Found || row.state == ECodeState::NotFound))
            ids.push_back(row.id);
    return ids;
}

// The codes must enter m_catalogued before Remove, whose recheck then keeps remaining duplicates
// as Duplicate and marks them inCatalogue. The other way round, they would be set to Waiting.
void CCodeBatch::Added(const std::vector<int>& ids) {
    for (const int id : ids)
        if (const SCodeRow* row = Find(id); row && row->code.IsValid())
            m_catalogued.insert(row->code.ean13);
    Remove(ids);
}

std::string CCodeBatch::KeptText() const {
    std::string text;
    for (const SCodeRow& row : m_rows) {
        if (row.given.empty())
            continue;
        if (row.secondCopy)
            text += '+';
        text += row.given;
        text += '\n';
    }
    return text;
}

std::vector<std::pair<std::string, bool>> CCodeBatch::ReadKeptText(std::string_view text) {
    std::vector<std::pair<std::string, bool>> codes;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a final line break, end is npos and substr takes the whole rest.
        std::string line = TrimBlanks(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line[0] == '#')
            continue;
        const bool secondCopy = line[0] == '+';
        // "+123" yields the code "123" with secondCopy true; a line holding just "+" yields
        // nothing.
        if (secondCopy)
            line.erase(0, 1);
        if (!line.empty())
            codes.emplace_back(std::move(line), secondCopy);
    }
    return codes;
}

std::string CodeStateText(const SCodeRow& row) {
    switch (row.state) {
        case ECodeState::Invalid:
            return FormatText(LoadString(60106), {row.code.problem});
        case ECodeState::Duplicate:
            return LoadString(row.inCatalogue ? 60104 : 60105);
        case ECodeState::Waiting:
            return LoadString(60101);
        case ECodeState::LookingUp:
            return LoadString(60102);
        case ECodeState::Found:
            return LoadString(row.secondCopy ? 60108 : 60107);
        case ECodeState::NotFound:
            return LoadString(60103);
        case ECodeState::Failed:
            return FormatText(LoadString(60109), {row.reason});
    }
    return {};
}
