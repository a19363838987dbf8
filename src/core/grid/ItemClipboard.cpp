#include "grid/ItemClipboard.h"

#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "grid/ReportGrid.h"
#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"
#include "text/CaseMapping.h"

std::string CopyItems(const CReportGrid& grid) {
    std::string text;
    const auto& items = grid.Document().Items();
    for (int item : grid.SelectedItems()) AppendItemXml(text, *items[static_cast<std::size_t>(item)]);
    return text;
}

int PasteItems(CReportGrid& grid, std::string_view text, const CDateTime& today, EPastedLoans loans) {
    CInvenarioDoc& doc = grid.Document();
    const CInvenarioRecord blank(today);
    // The titles taken, gathered once: a large paste stays linear in the catalogue's size.
    std::unordered_set<std::string> titles = doc.TakenValues(kFieldTitle);
    CXmlNavigator navigator;
    navigator.SetDocumentText(std::string(text));  // problems such as several top elements do not matter
    int added = 0;
    while (navigator.FindNextElement("item")) {
        // Read where the navigator stands: no copy of the element to parse again.
        std::optional<CInvenarioRecord> record = CreateRecordFromAttributes(navigator, today);
        if (loans == EPastedLoans::Drop) {
            record->SetText(kFieldLendedTo, {});
            record->SetDateTime(kFieldLendedOn, blank.DateTime(kFieldLendedOn));
            record->SetDateTime(kFieldReturnOn, blank.DateTime(kFieldReturnOn));
        }
        // A title already taken gets the next free number; a free one is folded once only.
        std::string folded = FoldCase(record->Text(kFieldTitle));
        if (titles.count(folded) != 0) {
            const std::string title = CInvenarioDoc::MakeUniqueValue(std::string(record->Text(kFieldTitle)), titles);
            folded = FoldCase(title);
            record->SetText(kFieldTitle, title);
        }
        titles.insert(std::move(folded));
        if (doc.Settings().AutoCalcReference) {
            const std::string reference = doc.NextReference();
            if (!reference.empty())
                record->SetText(kFieldReference, reference);
        }
        doc.UpdateListsFromItem(grid.AddItemRecord(std::move(*record), today));
        ++added;
    }
    if (added > 0) {
        doc.SetModifiedFlag();
        grid.Populate();
    }
    return added;
}
