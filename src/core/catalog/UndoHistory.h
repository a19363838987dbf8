#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <memory>
#include <string>
#include <vector>

#include "catalog/DocumentProperties.h"
#include "catalog/InvenarioRecord.h"

class CInvenarioDoc;

// What a document holds besides its items, as one value (small next to the items): what
// properties, headers, lists, the automatic reference and the print formats changes put back.
struct SDocumentState {
    SDocumentProperties properties;
    std::array<std::string, kFieldCount> headers;
    std::array<std::vector<std::string>, 5> lists;
    std::vector<std::string> countries;
    std::string referencePattern, printHeader, printFooter;
    friend bool operator==(const SDocumentState&, const SDocumentState&) = default;
};

// The changes of a document, step by step, for undo and redo. A step stores what changed, not a
// copy of the document: the items it changed as they were before (swapped with the document's on
// undo, and back on redo), the items it added (taken out on undo and kept for redo, never
// copied), the items it removed with their places, and the document's other state when that
// changed. A change made outside a step forgets the history (its places and items could no
// longer be trusted); saving marks the step the file holds, so undoing back to it clears the
// modified flag.
class CUndoHistory {
public:
    CUndoHistory();
    ~CUndoHistory();
    CUndoHistory(const CUndoHistory&) = delete;
    CUndoHistory& operator=(const CUndoHistory&) = delete;

    // Told of each item changed in place by an undo or redo: the version it had, the one it has.
    using Swapped = std::function<void(const CInvenarioRecord& was, const CInvenarioRecord& now)>;

    bool Recording() const { return m_open != nullptr; }
    bool CanUndo() const { return m_next > 0; }
    bool CanRedo() const { return m_next < m_steps.size(); }
    // The names of the steps undo and redo would take back or do again.
    const std::string& UndoName() const;
    const std::string& RedoName() const;
    // Whether the document is as the file holds it (the step saved last, or none).
    bool AtSavedStep() const { return m_saved == m_next; }
    std::size_t Size() const { return m_steps.size(); }

private:
    friend class CInvenarioDoc;
    friend class CUndoScope;
    struct SStep;

    using Items = std::vector<std::unique_ptr<CInvenarioRecord>>;
    static constexpr std::size_t kMaxSteps = 200;
    static constexpr std::size_t kMaxCopies = 2000000;  // copies of changed items over all steps

    void Begin(std::string name, SDocumentState state);
    // Ends the step; it is kept when it changed anything (redo steps are dropped then). Notes of
    // records that are not the document's (a new item's form, a scratch copy) are dropped, and
    // so are edits that left their item as it was (a picture chosen again).
    enum class EEnd { Kept, NothingNoted, NoChange };
    EEnd End(const SDocumentState& state, const Items& items);
    void NoteChange(CInvenarioRecord& item);
    void NoteAdded();
    void NoteRemoved(std::vector<int> positions, Items items);
    void Forget();
    void MarkSaved() { m_saved = m_next; }
    // Takes back or does again one step on the document's items and state; `swapped` hears of
    // each item changed in place, with the version it had (the document holds the other now).
    bool Undo(Items& items, CInvenarioDoc& doc, const Swapped& swapped);
    bool Redo(Items& items, CInvenarioDoc& doc, const Swapped& swapped);

    std::vector<std::unique_ptr<SStep>> m_steps;
    std::size_t m_next = 0;   // steps before it are done, from it on undone
    std::size_t m_saved = 0;  // the step count the file holds; SIZE_MAX: none
    std::unique_ptr<SStep> m_open;  // the step being recorded
};

// One step of a document's history, named for the user ("Lend 'Casablanca'"): every change
// of the document while it lives belongs to it; nested scopes join the outer one.
class CUndoScope {
public:
    CUndoScope(CInvenarioDoc& doc, std::string name);
    ~CUndoScope();
    CUndoScope(const CUndoScope&) = delete;
    CUndoScope& operator=(const CUndoScope&) = delete;

private:
    CInvenarioDoc& m_doc;
    bool m_outer;
};
