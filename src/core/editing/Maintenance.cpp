#include "editing/Maintenance.h"

#include <cstdlib>

#include "app/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "grid/ReportGrid.h"
#include "text/TextHelpers.h"

int TypeCleanUp(CInvenarioDoc& doc, CUiPort& ui) {
    int removed = 0;
    std::size_t position = 0;
    while (position < doc.List(kListType).size()) {
        const std::string entry = doc.List(kListType)[position];
        bool used = false;
        for (const auto& item : doc.Items()) {
            if (EqualsNoCase(item->Text(kFieldType), entry)) {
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

void ReassessValues(CReportGrid& grid, const std::string& amount, bool multiply, bool allItems) {
    CInvenarioDoc& doc = grid.Document();
    std::string number = amount;
    ReplaceAll(number, ",", ".");
    const float x = std::strtof(number.c_str(), nullptr);
    auto reassess = [&](CInvenarioRecord& item) {
        const float v = static_cast<float>(item.Number(kFieldValue));
        const float result = multiply ? v * x : v + x;
        item.SetNumber(kFieldValue, result);
    };
    if (allItems) {
        for (const auto& item : doc.Items()) reassess(*item);
    } else {
        const std::vector<int> selected = grid.SelectedItems();
        if (selected.empty()) {
            grid.Populate();
            return;
        }
        for (int index : selected) reassess(*doc.Items()[static_cast<std::size_t>(index)]);
    }
    doc.SetModifiedFlag();
    grid.InvalidateSort();
    grid.Populate();
}

void RecalculateReferences(CReportGrid& grid) {
    CInvenarioDoc& doc = grid.Document();
    for (int index : grid.SelectedItems()) {
        const std::string reference = doc.NextReference();
        if (!reference.empty())
            doc.Items()[static_cast<std::size_t>(index)]->SetText(kFieldReference, reference);
    }
    grid.InvalidateSort();
    grid.Populate();
    doc.SetModifiedFlag();
}
