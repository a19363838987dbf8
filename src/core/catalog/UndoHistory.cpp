#include "catalog/UndoHistory.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "catalog/InvenarioDoc.h"

namespace {

const std::string kNoName;

}  // namespace

// One change of a step. Edits and state changes hold the other version, swapped on undo and
// on redo alike; added and removed items move between the document and the step.
struct SUndoChange {
    enum class EKind { Edit, Added, Removed, State };
    EKind kind = EKind::Edit;
    CInvenarioRecord* item = nullptr;               // Edit
    std::unique_ptr<CInvenarioRecord> other;        // Edit: the item's other version
    std::size_t count = 0;                          // Added: how many items, appended
    std::vector<int> positions;                     // Removed: their places, ascending
    std::vector<std::unique_ptr<CInvenarioRecord>> items;  // Removed (done), Added (undone)
    std::unique_ptr<SDocumentState> state;          // State: the other state
};

struct CUndoHistory::SStep {
    std::string name;
    SDocumentState before;  // while recording
    std::vector<SUndoChange> changes;
    std::unordered_set<const CInvenarioRecord*> noted;  // while recording: items already copied
    std::size_t edits = 0;  // the copies of changed items it holds
};

CUndoHistory::CUndoHistory() = default;
CUndoHistory::~CUndoHistory() = default;

const std::string& CUndoHistory::UndoName() const {
    return CanUndo() ? m_steps[m_next - 1]->name : kNoName;
}

const std::string& CUndoHistory::RedoName() const {
    return CanRedo() ? m_steps[m_next]->name : kNoName;
}

void CUndoHistory::Begin(std::string name, SDocumentState state) {
    m_open = std::make_unique<SStep>();
    m_open->name = std::move(name);
    m_open->before = std::move(state);
}

CUndoHistory::EEnd CUndoHistory::End(const SDocumentState& state, const Items& items) {
    std::unique_ptr<SStep> step = std::move(m_open);
    if (!step)
        return EEnd::NothingNoted;
    if (!step->noted.empty()) {
        // Only records the document holds, or that the step removed from it, can be put back:
        // one pass over the items crosses off the noted ones found.
        std::unordered_set<const CInvenarioRecord*> strangers = step->noted;
        for (const auto& item : items) {
            if (strangers.empty())
                break;
            strangers.erase(item.get());
        }
        for (const SUndoChange& change : step->changes)
            for (const auto& item : change.items) strangers.erase(item.get());
        std::erase_if(step->changes, [&](const SUndoChange& change) {
            return change.kind == SUndoChange::EKind::Edit && strangers.contains(change.item);
        });
    }
    const bool noted = !step->changes.empty();
    // An edit that left its item as it was changes nothing (compared while the step is small
    // enough for it to cost nothing a user notices; a mass edit is a change anyway).
    constexpr std::size_t kMaxComparedEdits = 10000;
    if (step->changes.size() <= kMaxComparedEdits) {
        std::string was;
        std::string now;
        std::erase_if(step->changes, [&](const SUndoChange& change) {
            if (change.kind != SUndoChange::EKind::Edit || !change.other)
                return false;
            was.clear();
            now.clear();
            AppendItemXml(was, *change.other);
            AppendItemXml(now, *change.item);
            return was == now;
        });
    }
    step->edits = static_cast<std::size_t>(std::count_if(step->changes.begin(), step->changes.end(),
                                                         [](const SUndoChange& change) { return change.kind == SUndoChange::EKind::Edit; }));
    if (!(state == step->before)) {
        SUndoChange change;
        change.kind = SUndoChange::EKind::State;
        change.state = std::make_unique<SDocumentState>(std::move(step->before));
        step->changes.insert(step->changes.begin(), std::move(change));
    }
    step->noted.clear();
    if (step->changes.empty())
        return noted ? EEnd::NoChange : EEnd::NothingNoted;  // nothing changed: no step
    m_steps.resize(m_next);  // what was undone can no longer be done again
    if (m_saved != SIZE_MAX && m_saved > m_next)
        m_saved = SIZE_MAX;  // the saved state was among them
    m_steps.push_back(std::move(step));
    ++m_next;
    // The oldest steps go when there are too many, or when their copies of changed items add up
    // (a rating given to a million items a hundred times must not hold a hundred million copies).
    std::size_t edits = 0;
    for (const auto& kept : m_steps) edits += kept->edits;
    while (m_steps.size() > 1 && (m_steps.size() > kMaxSteps || edits > kMaxCopies)) {
        edits -= m_steps.front()->edits;
        m_steps.erase(m_steps.begin());
        --m_next;
        m_saved = m_saved == 0 || m_saved == SIZE_MAX ? SIZE_MAX : m_saved - 1;
    }
    return EEnd::Kept;
}

void CUndoHistory::NoteChange(CInvenarioRecord& item) {
    if (!m_open || !m_open->noted.insert(&item).second)
        return;
    SUndoChange change;
    change.item = &item;
    change.other = std::make_unique<CInvenarioRecord>(item);
    m_open->changes.push_back(std::move(change));
}

void CUndoHistory::NoteAdded() {
    if (!m_open)
        return;
    if (m_open->changes.empty() || m_open->changes.back().kind != SUndoChange::EKind::Added) {
        SUndoChange change;
        change.kind = SUndoChange::EKind::Added;
        m_open->changes.push_back(std::move(change));
    }
    ++m_open->changes.back().count;
}

void CUndoHistory::NoteRemoved(std::vector<int> positions, Items items) {
    if (!m_open)
        return;
    SUndoChange change;
    change.kind = SUndoChange::EKind::Removed;
    change.positions = std::move(positions);
    change.items = std::move(items);
    m_open->changes.push_back(std::move(change));
}

void CUndoHistory::Forget() {
    m_open.reset();
    m_steps.clear();
    m_next = 0;
    m_saved = SIZE_MAX;
}

namespace {

// Puts removed items back at their places in one pass (places ascending, as they were).
void Reinsert(std::vector<std::unique_ptr<CInvenarioRecord>>& items, SUndoChange& change) {
    std::vector<std::unique_ptr<CInvenarioRecord>> merged;
    merged.reserve(items.size() + change.items.size());
    std::size_t kept = 0;
    for (std::size_t k = 0; k < change.positions.size(); ++k) {
        while (merged.size() < static_cast<std::size_t>(change.positions[k]) && kept < items.size())
            merged.push_back(std::move(items[kept++]));
        merged.push_back(std::move(change.items[k]));
    }
    while (kept < items.size()) merged.push_back(std::move(items[kept++]));
    items = std::move(merged);
    change.items.clear();
}

// Takes the items at the places out again in one pass.
void TakeOut(std::vector<std::unique_ptr<CInvenarioRecord>>& items, SUndoChange& change) {
    change.items.clear();
    std::size_t next = 0, kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (next < change.positions.size() && static_cast<std::size_t>(change.positions[next]) == i) {
            change.items.push_back(std::move(items[i]));
            ++next;
        } else {
            items[kept++] = std::move(items[i]);
        }
    }
    items.resize(kept);
}

// An item changed in place and its other version change places (undo and redo alike).
void SwapEdit(SUndoChange& change, const CUndoHistory::Swapped& swapped) {
    std::swap(*change.item, *change.other);
    if (swapped)
        swapped(*change.other, *change.item);
}

void SwapState(SUndoChange& change, CInvenarioDoc& doc) {
    SDocumentState current = doc.State();
    doc.RestoreState(*change.state);
    *change.state = std::move(current);
}

}  // namespace

bool CUndoHistory::Undo(Items& items, CInvenarioDoc& doc, const Swapped& swapped) {
    if (!CanUndo() || m_open)
        return false;
    SStep& step = *m_steps[--m_next];
    for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change) {
        switch (change->kind) {
        case SUndoChange::EKind::Edit: SwapEdit(*change, swapped); break;
        case SUndoChange::EKind::State: SwapState(*change, doc); break;
        case SUndoChange::EKind::Added:
            change->items.assign(std::make_move_iterator(items.end() - static_cast<std::ptrdiff_t>(change->count)),
                                 std::make_move_iterator(items.end()));
            items.resize(items.size() - change->count);
            break;
        case SUndoChange::EKind::Removed: Reinsert(items, *change); break;
        }
    }
    return true;
}

bool CUndoHistory::Redo(Items& items, CInvenarioDoc& doc, const Swapped& swapped) {
    if (!CanRedo() || m_open)
        return false;
    SStep& step = *m_steps[m_next++];
    for (SUndoChange& change : step.changes) {
        switch (change.kind) {
        case SUndoChange::EKind::Edit: SwapEdit(change, swapped); break;
        case SUndoChange::EKind::State: SwapState(change, doc); break;
        case SUndoChange::EKind::Added:
            for (auto& item : change.items) items.push_back(std::move(item));
            change.items.clear();
            break;
        case SUndoChange::EKind::Removed: TakeOut(items, change); break;
        }
    }
    return true;
}

CUndoScope::CUndoScope(CInvenarioDoc& doc, std::string name) : m_doc(doc), m_outer(!doc.History().Recording()) {
    if (m_outer)
        m_doc.BeginUndoStep(std::move(name));
}

CUndoScope::~CUndoScope() {
    if (m_outer)
        m_doc.EndUndoStep();
}
