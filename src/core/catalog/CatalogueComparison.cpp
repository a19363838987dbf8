/*
 * Pairs the items of two catalogue states and turns the pairs into a list of differences. Two
 * index arrays mirror each other: beforeMatch gives an earlier item's partner, afterMatch a later
 * item's, and -1 means none yet. The passes run from strict to loose (same XML, Reference, Title,
 * same position), and each takes only items still at -1, so a stricter match is not overruled. The
 * later items are then walked for changes and additions, and the earlier ones for removals.
 */
#include "catalog/CatalogueComparison.h"

#include <algorithm>
#include <unordered_map>

#include "catalog/InvenarioDoc.h"

namespace {

using Indexes = std::vector<int>;

// The unmatched items of each side by one field's text, for texts that name one item on each side.
void MatchByField(const CInvenarioDoc& before, const CInvenarioDoc& after, int field, std::vector<int>& beforeMatch,
                  std::vector<int>& afterMatch) {
    // Groups the items still unmatched by their text, so a text counts as unique among those
    // alone: a Reference held by two items can still pair one of them once the other is taken.
    // Empty texts are left out, as they name nothing.
    std::unordered_map<std::string, Indexes> earlier, later;
    for (std::size_t i = 0; i < before.Items().size(); ++i)
        if (beforeMatch[i] < 0 && !before.Items()[i]->Text(field).empty())
            earlier[std::string(before.Items()[i]->Text(field))].push_back(static_cast<int>(i));
    for (std::size_t i = 0; i < after.Items().size(); ++i)
        if (afterMatch[i] < 0 && !after.Items()[i]->Text(field).empty())
            later[std::string(after.Items()[i]->Text(field))].push_back(static_cast<int>(i));
    for (const auto& [text, laterItems] : later) {
        const auto found = earlier.find(text);
        if (laterItems.size() != 1 || found == earlier.end() || found->second.size() != 1)
            continue;
        // Both arrays must be set together, since later passes and the final walks each trust
        // their own side.
        afterMatch[static_cast<std::size_t>(laterItems[0])] = found->second[0];
        beforeMatch[static_cast<std::size_t>(found->second[0])] = laterItems[0];
    }
}

}  // namespace

int SCatalogueComparison::Count(SItemDifference::EKind kind) const {
    int count = 0;
    for (const SItemDifference& difference : differences) count += difference.kind == kind;
    return count;
}

SCatalogueComparison CompareCatalogues(const CInvenarioDoc& before, const CInvenarioDoc& after) {
    const auto& earlier = before.Items();
    const auto& later = after.Items();
    std::vector<int> beforeMatch(earlier.size(), -1), afterMatch(later.size(), -1);
    std::vector<bool> same(later.size(), false);

    // Items alike in every field first, so moving or copying items changes nothing.
    std::unordered_map<std::string, Indexes> whole;
    for (std::size_t i = 0; i < earlier.size(); ++i) whole[GetItemXml(*earlier[i])].push_back(static_cast<int>(i));
    // With equal earlier items at 2, 5 and 7 the list becomes 7, 5, 2: the first equal later item
    // takes 2, the second 5, and 7 stays unmatched for the next passes.
    for (auto& [text, items] : whole) std::reverse(items.begin(), items.end());  // taken from the back, in order
    for (std::size_t i = 0; i < later.size(); ++i) {
        const auto found = whole.find(GetItemXml(*later[i]));
        if (found == whole.end() || found->second.empty())
            continue;
        afterMatch[i] = found->second.back();
        beforeMatch[static_cast<std::size_t>(found->second.back())] = static_cast<int>(i);
        found->second.pop_back();
        // Set by this pass alone; pairs found further down are reported as Changed.
        same[i] = true;
    }
    // Reference goes before Title, so it decides when the two point to different items.
    MatchByField(before, after, kFieldReference, beforeMatch, afterMatch);
    MatchByField(before, after, kFieldTitle, beforeMatch, afterMatch);
    // An item retitled without a reference keeps its place when nothing before it went.
    for (std::size_t i = 0; i < std::min(earlier.size(), later.size()); ++i)
        if (beforeMatch[i] < 0 && afterMatch[i] < 0) {
            // Positions must be equal: if item 1 was removed and old item 4 retitled, that item
            // now stands at 3, so this step does not pair it with its old self.
            beforeMatch[i] = static_cast<int>(i);
            afterMatch[i] = static_cast<int>(i);
        }

    SCatalogueComparison comparison;
    for (std::size_t i = 0; i < later.size(); ++i) {
        if (same[i]) {
            ++comparison.unchanged;
            continue;
        }
        SItemDifference difference;
        difference.after = static_cast<int>(i);
        // Stays -1 for an added item; otherwise the kind keeps its default, Changed.
        difference.before = afterMatch[i];
        difference.title = std::string(later[i]->Text(kFieldTitle));
        if (difference.before < 0) {
            difference.kind = SItemDifference::EKind::Added;
        } else {
            const CInvenarioRecord& old = *earlier[static_cast<std::size_t>(difference.before)];
            for (int field = 0; field < kFieldCount; ++field) {
                std::string was = old.GetFieldText(field), now = later[i]->GetFieldText(field);
                if (was != now)
                    difference.fields.push_back({field, std::move(was), std::move(now)});
            }
        }
        comparison.differences.push_back(std::move(difference));
    }
    // Whatever is still at -1 has no partner in the later state.
    for (std::size_t i = 0; i < earlier.size(); ++i) {
        if (beforeMatch[i] >= 0)
            continue;
        SItemDifference removed;
        removed.kind = SItemDifference::EKind::Removed;
        removed.before = static_cast<int>(i);
        removed.title = std::string(earlier[i]->Text(kFieldTitle));
        comparison.differences.push_back(std::move(removed));
    }
    return comparison;
}
