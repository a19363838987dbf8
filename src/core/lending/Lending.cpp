/*
 * Carries out lends and returns on a document's items and logs them. The grid commands go through
 * the chosen items, consult CheckBorrowerLimit when lending, and reach LendItemOn or ReturnItem,
 * which change the fields and log the event. An item counts as lent to someone when its borrower
 * text is not empty; the lend state is a separate value that depends on today, so
 * RefreshLendStates recomputes it. After an undo or redo, LogLendUndoChange compares an item's two
 * versions and logs the difference.
 */
#include "lending/Lending.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/UndoHistory.h"
#include "grid/ReportGrid.h"
#include "catalog/LendRules.h"
#include "text/TextHelpers.h"
#include "text/CaseMapping.h"

CDateTime ComputeReturnDate(const SDocumentProperties& rules, const CDateTime& lendDate) {
    if (rules.lendNoRules || !lendDate.IsValid())
        return lendDate;
    CDateTime due = lendDate.AddDays(rules.lendDelay);
    // Weekday 5 is Saturday and 6 is Sunday. With lendWeekDay 0 both move to Monday, with 2 both
    // to Wednesday; with 5 both land on a Saturday again, which stays.
    if (rules.lendWeekEnd && due.IsValid()) {
        const int weekday = due.DayOfWeek();
        if (weekday == 6)
            due = due.AddDays(1 + rules.lendWeekDay);
        else if (weekday == 5)
            due = due.AddDays(2 + rules.lendWeekDay);
    }
    return due;
}

int CountLentItems(const CInvenarioDoc& doc, std::string_view borrower, bool activeOnly) {
    int count = 0;
    for (const auto& item : doc.Items()) {
        const std::string_view lentTo = item->Text(kFieldLendedTo);
        if (lentTo.empty() || (!borrower.empty() && !EqualsFoldingCase(lentTo, borrower)))
            continue;
        if (activeOnly && item->IconCell(kFieldLendState).value == 0)
            continue;
        ++count;
    }
    return count;
}

bool CheckBorrowerLimit(const CInvenarioDoc& doc, const std::string& borrower, bool ask, CUiPort& ui) {
    const SDocumentProperties& rules = doc.Properties();
    if (rules.lendNoRules || borrower.empty() || rules.lendMaxItems == 0)
        return true;
    // Items with lend state 0 count too if they carry the name. With a limit of 3, a borrower
    // holding 2 passes and one holding 3 brings up the question or the refusal.
    const int lent = CountLentItems(doc, borrower, false);
    if (lent < rules.lendMaxItems)
        return true;
    if (!ask)
        return false;
    return ui.Message(334, {std::to_string(rules.lendMaxItems), std::to_string(lent)}, CUiPort::EButtons::YesNo,
                      CUiPort::EIcon::Question) == CUiPort::EAnswer::Yes;
}

void LendItem(CInvenarioDoc& doc, CInvenarioRecord& item, std::string borrower, const SLendContext& context) {
    const CDateTime lendDate = context.today.DatePart();
    LendItemOn(doc, item, std::move(borrower), lendDate, ComputeReturnDate(doc.Properties(), lendDate), context);
}

void LendItemOn(CInvenarioDoc& doc, CInvenarioRecord& item, std::string borrower, const CDateTime& lendDate,
                const CDateTime& dueDate, const SLendContext& context) {
    // An empty borrower would make the item look unlent to ReturnItem and to the counters, so
    // string 230 takes its place.
    if (borrower.empty())
        borrower = LoadString(230);
    doc.WillChange(item);
    // Must come before the new values are set: it logs the old lend's return with the old borrower
    // and dates. For an item without a borrower it does nothing.
    ReturnItem(doc, item, context);
    item.SetText(kFieldLendedTo, borrower);
    item.SetDateTime(kFieldLendedOn, lendDate);
    item.SetDateTime(kFieldReturnOn, dueDate);
    item.SetIconValue(kFieldLendState, ComputeLendState(lendDate, dueDate, context.today));
    WriteLendEvent(ELendEvent::NewLend, doc.Properties().owner, item, lendDate, dueDate, borrower, context);
    doc.SetModifiedFlag();
}

bool ReturnItem(CInvenarioDoc& doc, CInvenarioRecord& item, const SLendContext& context) {
    const std::string borrower(item.Text(kFieldLendedTo));
    if (borrower.empty())
        return false;
    doc.WillChange(item);
    // Logged while the borrower is still in the item. Afterwards the state and borrower are
    // cleared, but both dates stay.
    WriteLendEvent(ELendEvent::Return, doc.Properties().owner, item, item.DateTime(kFieldLendedOn),
                   item.DateTime(kFieldReturnOn), borrower, context);
    item.SetIconValue(kFieldLendState, 0);
    item.SetText(kFieldLendedTo, {});
    doc.SetModifiedFlag();
    return true;
}

int LendSelection(CReportGrid& grid, const std::string& borrower, CUiPort& ui, const SLendContext& context) {
    CInvenarioDoc& doc = grid.Document();
    int lent = 0;
    for (int index : grid.SelectedItems()) {
        // Tested anew for each item, as lending raises the count: with a limit of 3 and 2 items
        // lent, the first unlent item passes and the second brings up the question.
        if (!CheckBorrowerLimit(doc, borrower, true, ui))
            continue;
        LendItem(doc, *doc.Items()[static_cast<std::size_t>(index)], borrower, context);
        ++lent;
    }
    grid.InvalidateSort();  // lend states and borrowers changed
    grid.Populate();
    if (lent > 0)
        doc.SetModifiedFlag();
    return lent;
}

int ReturnSelection(CReportGrid& grid, const SLendContext& context) {
    std::vector<const CInvenarioRecord*> items;
    for (int index : grid.SelectedItems()) items.push_back(grid.Document().Items()[static_cast<std::size_t>(index)].get());
    return ReturnItems(grid, items, context);
}

int ReturnItems(CReportGrid& grid, const std::vector<const CInvenarioRecord*>& items, const SLendContext& context) {
    CInvenarioDoc& doc = grid.Document();
    // Only the document's own items are returned: the given ones it holds, found in one pass.
    std::unordered_map<const CInvenarioRecord*, CInvenarioRecord*> held;
    held.reserve(items.size());
    // The given pointers serve as keys and are not dereferenced; an entry still null after the
    // pass stands for an item the document does not hold. A repeated pointer shares one entry.
    for (const CInvenarioRecord* wanted : items) held.emplace(wanted, nullptr);
    for (const auto& itemPointer : doc.Items())
        if (const auto found = held.find(itemPointer.get()); found != held.end())
            found->second = itemPointer.get();
    int returned = 0;
    for (const CInvenarioRecord* wanted : items) {  // in the order given: the log's order
        const auto found = held.find(wanted);
        if (!found->second)
            continue;
        CInvenarioRecord& item = *found->second;
        // ReturnItem sets the state to 0, so an item given twice is returned and counted once.
        if (item.IconCell(kFieldLendState).value != 0 && ReturnItem(doc, item, context))
            ++returned;
    }
    grid.InvalidateSort();  // lend states and borrowers changed
    grid.Populate();
    if (returned > 0)
        doc.SetModifiedFlag();
    return returned;
}

int ApplyMultipleLend(CReportGrid& grid, const CInvenarioRecord& edited, CUiPort& ui, const SLendContext& context) {
    const std::string borrower(edited.Text(kFieldLendedTo));
    if (borrower.empty())
        return 0;
    CInvenarioDoc& doc = grid.Document();
    int lent = 0;
    for (int index : grid.SelectedItems()) {
        if (!CheckBorrowerLimit(doc, borrower, true, ui))
            continue;
        // The dates come from the edited record as they are, so the document's delay and weekend
        // rules are not applied here.
        LendItemOn(doc, *doc.Items()[static_cast<std::size_t>(index)], borrower, edited.DateTime(kFieldLendedOn),
                   edited.DateTime(kFieldReturnOn), context);
        ++lent;
    }
    if (lent > 0) {
        grid.InvalidateSort();  // lend states and borrowers changed
        grid.Populate();
    }
    return lent;
}

bool SelectionHasLentItem(const CReportGrid& grid) {
    for (int index : grid.SelectedItems())
        if (grid.Document().Items()[static_cast<std::size_t>(index)]->IconCell(kFieldLendState).value != 0)
            return true;
    return false;
}

int RenameBorrowersInItems(CInvenarioDoc& doc, const std::vector<std::pair<std::string, std::string>>& renames,
                           const std::string& stepName) {
    // Opened before the first WillChange so that all the renames fall into one step; it lasts
    // until the function returns.
    CUndoScope step(doc, stepName);
    int changed = 0;
    for (const auto& item : doc.Items()) {
        const std::string_view borrower = item->Text(kFieldLendedTo);
        if (borrower.empty())
            continue;
        // Each item is looked up once, by the name it had before this pass; of several pairs with
        // the same old name the first applies.
        const auto rename = std::find_if(renames.begin(), renames.end(),
                                         [&](const auto& r) { return EqualsFoldingCase(borrower, r.first); });
        // An empty new name would turn a lent item into one without a borrower, so such a pair is
        // passed over.
        if (rename == renames.end() || rename->second.empty())
            continue;
        doc.WillChange(*item);
        item->SetText(kFieldLendedTo, rename->second);
        ++changed;
    }
    if (changed > 0)
        doc.SetModifiedFlag();
    return changed;
}

void RefreshLendStates(CInvenarioDoc& doc, const CDateTime& today, SLendCounters& counters) {
    const std::string todayText = today.DateText();
    for (const auto& item : doc.Items()) {
        // The state must be fresh before the switch reads it. The counters are added to, not
        // reset, so one SLendCounters can total several documents.
        RefreshLendState(*item, today);
        if (item->Text(kFieldLendedTo).empty())
            continue;
        switch (item->IconCell(kFieldLendState).value) {
            case 1:
                ++counters.reserved;
                break;
            case 2:
                ++counters.lent;
                break;
            case 3:
                ++counters.lent;
                ++counters.late;
                break;
            default:
                break;
        }
        if (EqualsNoCase(item->GetFieldText(kFieldReturnOn), todayText))
            ++counters.dueToday;
    }
}

std::optional<std::string> TakeLateReturnNotice(std::string& pending, bool warnLate) {
    // Emptied first, so the entries are dropped even when the notice is switched off.
    std::string text = std::exchange(pending, {});
    int count = 0;
    // Each entry ends in one mark, so removing the marks also counts the entries. For a single
    // entry this leaves title, days and due date, and field 3 is read without the mark trailing
    // the date.
    for (std::size_t at = text.find("\n!"); at != std::string::npos; at = text.find("\n!", at)) {
        text.erase(at, 2);
        ++count;
    }
    if (count == 0 || !warnLate)
        return std::nullopt;
    if (count == 1)
        return FormatText(LoadString(333), {GetField(text, 1), GetField(text, 2), GetField(text, 3)});
    return FormatText(LoadString(336), {std::to_string(count)});
}

void LogLendUndoChange(const CInvenarioDoc& doc, const CInvenarioRecord& was, const CInvenarioRecord& now, bool undo,
                       const SLendContext& context) {
    const auto lentIn = [](const CInvenarioRecord& item) {
        return std::tuple(std::string(item.Text(kFieldLendedTo)), item.GetFieldText(kFieldLendedOn),
                          item.GetFieldText(kFieldReturnOn));
    };
    if (lentIn(was) == lentIn(now))
        return;  // no lend change in this item
    const std::string& owner = doc.Properties().owner;
    // Undo: `was` is the version taken back. Redo: `now` is the version done again.
    const CInvenarioRecord& done = undo ? was : now;
    const CInvenarioRecord& other = undo ? now : was;
    const auto write = [&](ELendEvent kind, const CInvenarioRecord& item, const std::string& prefix) {
        std::string line = BuildLendEventLine(kind, owner, item, item.DateTime(kFieldLendedOn),
                                              item.DateTime(kFieldReturnOn), std::string(item.Text(kFieldLendedTo)),
                                              context.settings, context.today);
        AppendLendLogLine(prefix + line, context);  // no late notice: the event is not happening now
    };
    const std::string prefix = undo ? kCancelledEventPrefix : "";
    const bool doneLent = !done.Text(kFieldLendedTo).empty(), otherLent = !other.Text(kFieldLendedTo).empty();
    if (doneLent && otherLent && done.GetFieldText(kFieldLendedOn) == other.GetFieldText(kFieldLendedOn) &&
        done.GetFieldText(kFieldReturnOn) == other.GetFieldText(kFieldReturnOn))
        return;  // the same lend under a renamed borrower: no event
    // A lend that replaced another returned that one first: its return is part of the event,
    // logged after the lend is cancelled, or before the lend when done again.
    const bool replaced = doneLent && otherLent;
    // Take Ann's lend replaced by one to Bob: undo logs the cancelled lend to Bob, then Ann's
    // cancelled return; redo logs Ann's return here, then the lend to Bob.
    if (replaced && !undo)
        write(ELendEvent::Return, other, prefix);
    if (doneLent)
        write(ELendEvent::NewLend, done, prefix);  // a lend taken back or done again
    // A redone replacement has already logged the return above, so it is excluded here. When
    // `done` has no borrower the event was a plain return: undo logs it as cancelled, redo logs it
    // again.
    if (otherLent && (undo || !doneLent))
        write(ELendEvent::Return, other, prefix);  // a return taken back or done again
}
