/*
 * Updates a catalogue from a text table in two steps with a preview between them. The first
 * matches lines to items by key and sorts them into changed, new and unmatched entries, merely
 * counting the unchanged ones, and leaves the catalogue alone. The second carries out the entries
 * whose `apply` is set, changes before additions; the preview can also be written out as text.
 * Entries refer to items by position, so a preview belongs to the document it was made from, and
 * the key is compared again before an item is written.
 */
#include "filters/CsvUpdate.h"

#include <unordered_map>
#include <unordered_set>

#include "catalog/InvenarioDoc.h"
#include "filters/FilterRegistry.h"
#include "grid/ReportGrid.h"
#include "catalog/LendRules.h"
#include "text/TextHelpers.h"
#include "text/CaseMapping.h"

namespace {

int KeyField(EUpdateKey key) {
    return key == EUpdateKey::Reference ? kFieldReference : kFieldTitle;
}

// Line ends written alike: spreadsheets save CR LF as LF.
std::string WithLineFeeds(std::string text) {
    std::string out;
    // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR stays
    // and still counts as a difference.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    return out;
}

// Keeps a text with line ends on one line of the description: an LF becomes a backslash and an
// "n", a CR vanishes.
std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text) line += c == '\r' ? std::string() : c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

}  // namespace

SUpdatePreview PrepareCsvUpdate(const CInvenarioDoc& doc, std::string bytes, EUpdateKey key,
                                const STextFilterOptions& options, const std::vector<std::string>& iconNames,
                                const CDateTime& today) {
    const int keyField = KeyField(key);
    // The items by key; a key held by several items matches none of them.
    std::unordered_map<std::string, int> itemsByKey;
    // How many items hold each key. `itemsByKey` keeps the first position only, so this count must
    // be asked before that position is used.
    std::unordered_map<std::string, int> holders;
    for (std::size_t i = 0; i < doc.Items().size(); ++i) {
        const std::string itemKey(doc.Items()[i]->Text(keyField));
        if (itemKey.empty())
            continue;
        itemsByKey.emplace(itemKey, static_cast<int>(i));
        ++holders[itemKey];
    }
    SUpdatePreview preview;
    preview.key = key;
    std::unordered_set<std::string> seen;
    // True until a line is taken as data. A skipped header leaves it true, so a second header line
    // directly below is skipped too.
    bool first = true;
    ReadTextRecords(std::move(bytes), doc, options, iconNames, nullptr,
                    [&](const std::array<std::string_view, kFieldCount>& texts, std::size_t given, std::size_t fileLine) {
                        SUpdateEntry entry;
                        entry.key = std::string(texts[static_cast<std::size_t>(keyField)]);
                        if (first && (EqualsFoldingCase(entry.key, doc.Headers()[static_cast<std::size_t>(keyField)]) ||
                                          EqualsFoldingCase(entry.key, key == EUpdateKey::Reference ? "Reference" : "Title")))
                            return;  // a header line the reading did not know (headers renamed since)
                        first = false;
                        entry.line = static_cast<int>(fileLine);
                        entry.title = std::string(texts[kFieldTitle]);
                        // The order of these tests matters: `seen` records a key at its first line
                        // whatever becomes of that line, so of two lines with the key "A12" the
                        // second is always unmatched, and a key held by several items is refused
                        // before the lookup could pick the first of them.
                        if (entry.key.empty()) {
                            entry.kind = SUpdateEntry::EKind::Unmatched;
                            entry.reason = key == EUpdateKey::Reference ? "no reference" : "no title";
                        } else if (!seen.insert(entry.key).second) {
                            entry.kind = SUpdateEntry::EKind::Unmatched;
                            entry.reason = "the same key on an earlier line";
                        } else if (const auto count = holders.find(entry.key); count != holders.end() && count->second > 1) {
                            entry.kind = SUpdateEntry::EKind::Unmatched;
                            entry.reason = "held by " + std::to_string(count->second) + " items";
                        } else if (const auto match = itemsByKey.find(entry.key); match == itemsByKey.end()) {
                            entry.kind = SUpdateEntry::EKind::New;
                            // Copied into strings because the preview outlives the reading that
                            // lends these views.
                            for (int field = 0; field < kFieldCount; ++field)
                                entry.texts[static_cast<std::size_t>(field)] = std::string(texts[static_cast<std::size_t>(field)]);
                        } else {
                            // Compared as the catalogue shows them: the line's texts read as an
                            // item's values, then written back.
                            const CInvenarioRecord& item = *doc.Items()[static_cast<std::size_t>(match->second)];
                            const CInvenarioRecord read = CreateRecordFromFieldTexts(texts, today);
                            entry.item = match->second;
                            // Fields beyond those the line gave are not compared: with `given` 3
                            // only fields 0 to 2 can change, so a short line does not blank the
                            // rest of the item.
                            for (int field = 0; field < kFieldCount && static_cast<std::size_t>(field) < given; ++field) {
                                if (IsLendField(field))
                                    continue;
                                std::string before = item.GetFieldText(field), after = read.GetFieldText(field);
                                // A change must pass three tests: the value read differs from the
                                // item's, the raw text differs too (a text equal to what the item
                                // shows is no change, even if reading it alters it), and the
                                // difference is more than CR LF against LF.
                                if (before != after && before != texts[static_cast<std::size_t>(field)] &&
                                    WithLineFeeds(before) != WithLineFeeds(after))
                                    entry.changes.push_back({field, std::move(before), std::move(after)});
                            }
                            // Unchanged lines leave no entry, only this count, which the
                            // description prints at its end.
                            if (entry.changes.empty()) {
                                ++preview.unchanged;
                                return;
                            }
                        }
                        preview.entries.push_back(std::move(entry));
                    });
    return preview;
}

int ApplyCsvUpdate(CReportGrid& grid, const SUpdatePreview& preview, const CDateTime& today) {
    CInvenarioDoc& doc = grid.Document();
    int applied = 0;
    for (const SUpdateEntry& entry : preview.entries) {
        if (!entry.apply || entry.kind != SUpdateEntry::EKind::Changed || entry.item < 0 ||
            static_cast<std::size_t>(entry.item) >= doc.Items().size())
            continue;
        CInvenarioRecord& item = *doc.Items()[static_cast<std::size_t>(entry.item)];
        // A position alone could now name another item, so the key must still be the one the line
        // was matched by.
        if (item.Text(KeyField(preview.key)) != entry.key)
            continue;  // the catalogue changed since the preview
        // The whole record is rebuilt from texts: the item's current ones, lend fields included,
        // overlaid with the changed fields. `values` owns the strings and is complete before
        // `texts` points into it, as a later assignment could leave a view dangling.
        std::array<std::string, kFieldCount> values;
        std::array<std::string_view, kFieldCount> texts;
        for (int field = 0; field < kFieldCount; ++field) values[static_cast<std::size_t>(field)] = item.GetFieldText(field);
        for (const SFieldChange& change : entry.changes) values[static_cast<std::size_t>(change.field)] = change.after;
        for (int field = 0; field < kFieldCount; ++field) texts[static_cast<std::size_t>(field)] = values[static_cast<std::size_t>(field)];
        // Called while the item still holds its old values; the next line overwrites them.
        doc.WillChange(item);
        item = CreateRecordFromFieldTexts(texts, today);
        RefreshLendState(item, today);
        if (doc.Settings().ImportUpdateTypes)
            doc.UpdateListsFromItem(item);
        ++applied;
    }
    // Additions come after the loop above, so the positions stored in the preview are used up
    // before the run adds items.
    CImportRun run(grid, today);
    // Only when references are the key, since there the reference is what ties a line to its item.
    if (preview.key == EUpdateKey::Reference)
        run.KeepGivenReferences();
    for (const SUpdateEntry& entry : preview.entries) {
        if (!entry.apply || entry.kind != SUpdateEntry::EKind::New)
            continue;
        std::array<std::string_view, kFieldCount> texts;
        // Views are enough here: the strings belong to the preview, which outlives the run.
        for (int field = 0; field < kFieldCount; ++field) texts[static_cast<std::size_t>(field)] = entry.texts[static_cast<std::size_t>(field)];
        run.AddFields(texts);
    }
    applied += run.Count();
    // With nothing applied the document is not marked as modified and the grid keeps its order and
    // contents.
    if (applied > 0) {
        doc.SetModifiedFlag();
        grid.InvalidateSort();
        grid.Populate();
    }
    return applied;
}

// Lists every entry in the preview's order, also those whose `apply` is off, so the totals tell
// what was found and not what will be applied.
std::string DescribeCsvUpdate(const CInvenarioDoc& doc, const SUpdatePreview& preview) {
    std::string text;
    int changed = 0, added = 0, unmatched = 0;
    for (const SUpdateEntry& entry : preview.entries) {
        const std::string name = "line " + std::to_string(entry.line) + " \"" + OneLine(entry.title) + "\"";
        switch (entry.kind) {
        case SUpdateEntry::EKind::Changed:
            ++changed;
            text += "changed: " + name + "\n";
            for (const SFieldChange& change : entry.changes)
                text += "  " + OneLine(doc.Headers()[static_cast<std::size_t>(change.field)]) + ": " + OneLine(change.before) +
                        " -> " + OneLine(change.after) + "\n";
            break;
        case SUpdateEntry::EKind::New:
            ++added;
            text += "new: " + name + "\n";
            break;
        case SUpdateEntry::EKind::Unmatched:
            ++unmatched;
            text += "unmatched: " + name + " (" + entry.reason + ")\n";
            break;
        }
    }
    text += std::to_string(changed) + " changed, " + std::to_string(added) + " new, " + std::to_string(unmatched) +
            " unmatched, " + std::to_string(preview.unchanged) + " unchanged\n";
    return text;
}
