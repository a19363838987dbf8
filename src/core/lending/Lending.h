#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "lending/LendLog.h"

class CInvenarioDoc;
class CInvenarioRecord;
class CReportGrid;
class CUiPort;
struct SDocumentProperties;

// The due date of a lend made on `lendDate` under the document's rules: the lend date itself
// without rules, else LENDDELAY days later; a Sunday moves 1 + LENDWEEKDAY days on, a Saturday
// 2 + LENDWEEKDAY days, and the result is not tested again.
CDateTime ComputeReturnDate(const SDocumentProperties& rules, const CDateTime& lendDate);

// Items lent to the borrower (to anyone when the text is empty), names compared without regard
// to case; `activeOnly` counts only items whose lend state is not 0.
int CountLentItems(const CInvenarioDoc& doc, std::string_view borrower, bool activeOnly);

// Whether one more item may be lent to the borrower; over the limit, question 334 decides when
// `ask` is set, else the lend is refused.
bool CheckBorrowerLimit(const CInvenarioDoc& doc, const std::string& borrower, bool ask, CUiPort& ui);

// Lends the item today (an item already lent is returned first), logs the new lend and marks
// the document modified. An empty borrower lends to "Unknow".
void LendItem(CInvenarioDoc& doc, CInvenarioRecord& item, std::string borrower, const SLendContext& context);
// The same with given lend and due dates.
void LendItemOn(CInvenarioDoc& doc, CInvenarioRecord& item, std::string borrower, const CDateTime& lendDate,
                const CDateTime& dueDate, const SLendContext& context);
// Returns the item (logging the return); false when it had no borrower.
bool ReturnItem(CInvenarioDoc& doc, CInvenarioRecord& item, const SLendContext& context);

// The log lines of a lend change taken back or done again by undo and redo (the log is a record
// of events, so its lines stay): `was` is the version the item had, `now` the one it has again.
// A lend taken back is logged as "Cancelled: " and its lend line, a return taken back as
// "Cancelled: " and its return line; redone, they are logged as they were first.
void LogLendUndoChange(const CInvenarioDoc& doc, const CInvenarioRecord& was, const CInvenarioRecord& now, bool undo,
                       const SLendContext& context);

// The grid's lend and return commands on its selected item rows (group rows skipped): lending
// asks the limit question for every item over it (No skips that item); returning takes only
// items whose state is not 0. The grid is repopulated. They return how many items changed.
int LendSelection(CReportGrid& grid, const std::string& borrower, CUiPort& ui, const SLendContext& context);
int ReturnSelection(CReportGrid& grid, const SLendContext& context);
// The same for given items of the grid's document (others are ignored): the loans overview.
int ReturnItems(CReportGrid& grid, const std::vector<const CInvenarioRecord*>& items, const SLendContext& context);
// "Lend Return" is possible when a selected item row holds a lent, reserved or late item.
bool SelectionHasLentItem(const CReportGrid& grid);
// The lend of a multi-item edit: when the edited template has a borrower, every selected item
// row is lent to it with the template's dates as a single lend would be (the limit question,
// No skipping the item; an item lent before returned first, with its line). Returns the items lent.
int ApplyMultipleLend(CReportGrid& grid, const CInvenarioRecord& edited, CUiPort& ui, const SLendContext& context);

// Borrowers renamed in the borrowers list, (old name, new name): the items of the document lent
// under an old name (without regard to case) take its new one, all in one pass, so names that
// swap places swap in the items too. The document is marked modified when any changed, and the
// change is one undo step named `stepName` (or part of the step already being recorded), so the
// rename of a borrower lent items in several catalogues can be taken back in each. Returns how
// many changed. CountLentItems(doc, old, false) tells beforehand.
int RenameBorrowersInItems(CInvenarioDoc& doc, const std::vector<std::pair<std::string, std::string>>& renames,
                           const std::string& stepName);

// The lending report's counters over documents.
struct SLendCounters {
    int reserved = 0;
    int lent = 0;  // late items count here too
    int late = 0;
    int dueToday = 0;
};
// Recomputes every item's lend state from its dates (0 without a borrower) and counts them.
void RefreshLendStates(CInvenarioDoc& doc, const CDateTime& today, SLendCounters& counters);

// The late-return notice: the message for the pending late returns (string 333 for one, 336 for
// several), nothing when there are none or `warnLate` is off. The pending text is emptied.
std::optional<std::string> TakeLateReturnNotice(std::string& pending, bool warnLate);
