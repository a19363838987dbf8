#pragma once

#include <string>
#include <vector>

class CInvenarioDoc;

// One field of an item that differs between two states of a catalogue.
struct SFieldDifference {
    int field = 0;
    std::string before, after;
};

// One item that differs: in the later state only, in the earlier only, or in both with other values.
struct SItemDifference {
    enum class EKind { Added, Removed, Changed };
    EKind kind = EKind::Changed;
    int before = -1;  // the item's index in the earlier state (Removed, Changed)
    int after = -1;   // and in the later one (Added, Changed)
    std::string title;
    std::vector<SFieldDifference> fields;  // Changed: the fields that differ
};

struct SCatalogueComparison {
    std::vector<SItemDifference> differences;  // in the later state's order, the removed ones last
    int unchanged = 0;
    int Count(SItemDifference::EKind kind) const;
};

// What changed from one state of a catalogue to another (an earlier version, a file and a copy
// of its unsaved edits). Items alike in every field are the same item, wherever they are; of the
// others, an item is matched with the one of the other state that has its Reference, or else
// its Title, when that names a single item on each side; the rest were added or removed.
SCatalogueComparison CompareCatalogues(const CInvenarioDoc& before, const CInvenarioDoc& after);
