#include "grid/ItemClipboard.h"

#include <future>
#include <system_error>
#include <unordered_map>

#include "settings/AppSettings.h"
#include "catalog/CatalogueBlockReader.h"
#include "catalog/InvenarioDoc.h"
#include "grid/ReportGrid.h"
#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"
#include "text/CaseMapping.h"

namespace {

void AppendItemsXml(std::string& text, const std::vector<std::unique_ptr<CInvenarioRecord>>& items, const int* from,
                    const int* to) {
    for (; from != to; ++from) AppendItemXml(text, *items[static_cast<std::size_t>(*from)]);
}

}  // namespace

std::string CopyItems(const CReportGrid& grid) {
    const auto& items = grid.Document().Items();
    const std::vector<int> selected = grid.SelectedItems();
    const int* begin = selected.data();
    const int* end = begin + selected.size();
    std::string text;
    // Many items are written on two cores, a half each, into texts sized from the first items
    // written, so that neither grows by copying itself.
    constexpr std::size_t kItemsForTwoCores = 4096, kSampleItems = 64;
    if (selected.size() < kItemsForTwoCores) {
        AppendItemsXml(text, items, begin, end);
        return text;
    }
    AppendItemsXml(text, items, begin, begin + kSampleItems);
    const std::size_t perItem = text.size() / kSampleItems + 16;
    text.reserve(perItem * selected.size());
    const int* middle = begin + selected.size() / 2;
    std::future<std::string> secondHalf;
    try {
        secondHalf = std::async(std::launch::async, [&] {
            std::string half;
            half.reserve(perItem * static_cast<std::size_t>(end - middle));
            AppendItemsXml(half, items, middle, end);
            return half;
        });
    } catch (const std::system_error&) {
        AppendItemsXml(text, items, begin + kSampleItems, end);  // no thread to be had: all on this one
        return text;
    }
    AppendItemsXml(text, items, begin + kSampleItems, middle);
    text += secondHalf.get();
    return text;
}

int PasteItems(CReportGrid& grid, std::string_view text, const CDateTime& today, EPastedLoans loans) {
    CInvenarioDoc& doc = grid.Document();
    const CInvenarioRecord blank(today);
    // The titles taken, gathered once: a large paste stays linear in the catalogue's size.
    std::unordered_set<std::string> titles = doc.TakenValues(kFieldTitle);
    std::unordered_map<std::string, std::string> lastUniqueTitle;
    // Items as the program copies them are read on both cores; any other text through the
    // navigator, which takes the item elements at its top level.
    std::vector<std::unique_ptr<CInvenarioRecord>> read;
    CXmlNavigator navigator;
    std::size_t nextRead = 0;
    if (!ReadItemElements(text, today, read))
        navigator.SetDocumentText(std::string(text));  // problems such as several top elements do not matter
    auto nextRecord = [&]() -> std::unique_ptr<CInvenarioRecord> {
        if (nextRead < read.size())
            return std::move(read[nextRead++]);
        if (read.empty() && navigator.FindNextElement("item"))
            return std::make_unique<CInvenarioRecord>(CreateRecordFromAttributes(navigator, today));
        return nullptr;
    };
    int added = 0;
    while (std::unique_ptr<CInvenarioRecord> record = nextRecord()) {
        if (loans == EPastedLoans::Drop) {
            record->SetText(kFieldLendedTo, {});
            record->SetDateTime(kFieldLendedOn, blank.DateTime(kFieldLendedOn));
            record->SetDateTime(kFieldReturnOn, blank.DateTime(kFieldReturnOn));
        }
        // A title already taken gets the next free number; a free one is folded once only. The
        // numbers tried for a title only ever become taken during a paste, so the search for a
        // title met again goes on from the number it last got instead of from the start.
        std::string folded = FoldCase(record->Text(kFieldTitle));
        if (titles.count(folded) != 0) {
            std::string& last = lastUniqueTitle[std::string(record->Text(kFieldTitle))];
            last = CInvenarioDoc::MakeUniqueValue(last.empty() ? std::string(record->Text(kFieldTitle)) : last, titles);
            folded = FoldCase(last);
            record->SetText(kFieldTitle, last);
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
