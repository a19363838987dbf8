#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"

class CInvenarioDoc;
class CInvenarioRecord;

// One catalogue whose loans are listed: the document and the file it was read from (which
// makes each loan's identity stable across runs; empty for a document never saved).
struct SLoanSource {
    const CInvenarioDoc* doc = nullptr;
    std::string path;
};

// One lent or reserved item of an overview of the open catalogues.
struct SLoan {
    int source = 0;  // index into the sources listed
    const CInvenarioRecord* item = nullptr;
    std::string title, borrower, catalogue;  // catalogue: the document's title
    CDateTime lentOn, dueOn;
    int state = 0;      // 1 reserved, 2 lent, 3 late (the lend-state rule)
    int daysLate = 0;   // days past the due date, 0 unless late
    std::string uid;    // stable per loan: catalogue, title, reference, borrower, lend date
};

// Every item with a borrower whose lend state is not 0, in the default order.
std::vector<SLoan> CollectLoans(const std::vector<SLoanSource>& sources, const CDateTime& today);

// The overview's columns, its order of sorting.
enum class ELoanColumn { DaysLate, Title, Borrower, LentOn, DueOn, Catalogue };
constexpr int kLoanColumnCount = 6;
// Sorts by one column (stable; texts without regard to case). The default order is DaysLate
// descending: late loans first, the latest first, then by due date, the nearest first.
void SortLoans(std::vector<SLoan>& loans, ELoanColumn column, bool ascending);
// The text of a loan's cell as the overview and the command-line list show it.
std::string LoanCellText(const SLoan& loan, ELoanColumn column);

// An iCalendar file (RFC 5545) with one all-day event on each loan's due date: SUMMARY
// "Return: <title> (<borrower>)", the loan's UID, lines folded at 75 octets, CR LF line ends.
// `stamp` (UTC) is the file's DTSTAMP. Loans without a valid due date are left out.
std::string LoansCalendar(const std::vector<SLoan>& loans, const CDateTime& stampUtc);
