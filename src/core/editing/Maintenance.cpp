/*
 * Bulk changes to a document's type list and item fields. The two that alter items call WillChange
 * before each write, then InvalidateSort and Populate, since a new value can move a row in the
 * sorted grid.
 */
#include "editing/Maintenance.h"

#include <algorithm>
#include <cstdlib>

#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "grid/ReportGrid.h"
#include "text/TextHelpers.h"
#include "text/CaseMapping.h"

int TypeCleanUp(CInvenarioDoc& doc, CUiPort& ui) {
    int removed = 0;
    std::size_t position = 0;
    // The size is read anew each turn because removals shorten the list. With A, B, C and B
    // unused, position stays at 1 after the removal and C is tested next.
    while (position < doc.List(kListType).size()) {
        const std::string entry = doc.List(kListType)[position];
        bool used = false;
        for (const auto& item : doc.Items()) {
            if (EqualsFoldingCase(item->Text(kFieldType), entry)) {
                used = true;
                break;
            }
        }
        if (used) {
            ++position;
        } else {
            doc.RemoveListEntry(kListType, position);  // the next entry moves into its place
            ++removed;
        }
    }
    if (removed > 0) {
        doc.SetModifiedFlag();
        ui.Message(270, {std::to_string(removed)}, CUiPort::EButtons::Ok, CUiPort::EIcon::Information);
    }
    return removed;
}

bool ReassessValues(CReportGrid& grid, const std::string& amount, bool multiply, bool allItems, CUiPort& ui) {
    CInvenarioDoc& doc = grid.Document();
    const std::optional<double> factor = ParseDecimal(amount);
    if (!factor) {
        ui.Message(60051, {doc.Headers()[kFieldValue], amount}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
        return false;
    }
    const float x = static_cast<float>(*factor);
    std::vector<int> items;
    if (allItems) {
        for (std::size_t i = 0; i < doc.Items().size(); ++i) items.push_back(static_cast<int>(i));
    } else {
        items = grid.SelectedItems();
        // An empty selection counts as success: the amount's range is not checked and the document
        // is not marked modified.
        if (items.empty()) {
            grid.Populate();
            return true;
        }
    }
    // Reads the item's value when called, so the write loop gets the result that was checked,
    // provided no index occurs twice. A value of 200 with 1.5 becomes 300 multiplied or 201.5
    // added.
    auto reassessed = [&](int index) {
        const float v = static_cast<float>(doc.Items()[static_cast<std::size_t>(index)]->Number(kFieldValue));
        return multiply ? v * x : v + x;
    };
    // Every result is checked before any is written: an overflow changes nothing.
    const bool inRange = IsStorableAmount(x) && std::all_of(items.begin(), items.end(), [&](int index) {
                             return IsStorableAmount(reassessed(index));
                         });
    if (!inRange) {
        ui.Message(60006, {amount}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
        return false;
    }
    for (int index : items) {
        CInvenarioRecord& item = *doc.Items()[static_cast<std::size_t>(index)];
        doc.WillChange(item);
        item.SetNumber(kFieldValue, reassessed(index));
    }
    doc.SetModifiedFlag();
    grid.InvalidateSort();
    grid.Populate();
    return true;
}

void RecalculateReferences(CReportGrid& grid) {
    CInvenarioDoc& doc = grid.Document();
    if (doc.ReferenceFormat().empty())
        return;  // no pattern: nothing to number
    for (int index : grid.SelectedItems()) {
        const std::string reference = doc.NextReference();
        // When no reference comes back, the item keeps its old one.
        if (!reference.empty()) {
            CInvenarioRecord& item = *doc.Items()[static_cast<std::size_t>(index)];
            doc.WillChange(item);
            item.SetText(kFieldReference, reference);
        }
    }
    grid.InvalidateSort();
    grid.Populate();
    doc.SetModifiedFlag();
}
