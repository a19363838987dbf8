/*
 * Gathers the lent and reserved items of several catalogues into one list and exports that list as
 * calendar text. CollectLoans copies what it needs from each item, works out lateness against the
 * given day, gives each loan an identifier and ends with SortLoans, which orders through Compare.
 * LoanCellText and LoansCalendar read the finished loans; in the calendar, free text passes
 * through CalendarText before AddLine folds it. No state is kept between calls.
 */
#include "lending/Loans.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "catalog/InvenarioDoc.h"
#include "catalog/InvenarioRecord.h"
#include "catalog/LendRules.h"
#include "text/TextHelpers.h"
#include "text/CaseMapping.h"

namespace {

// Drops the time of day, so subtracting two results counts calendar days: due at 100.9 and today
// at 101.1 gives 1, though a fifth of a day has passed. Flooring also rounds negative values down,
// where a plain cast would go towards zero.
int WholeDays(const CDateTime& date) {
    return static_cast<int>(std::floor(date.Days()));
}

// The same catalogue gives the same loans whichever way its path was written.
std::string CatalogueKey(const std::string& path) {
    if (path.empty())
        return path;
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

int CompareNoCase(const std::string& a, const std::string& b) {
    const std::string x = FoldCase(a), y = FoldCase(b);
    return x < y ? -1 : (y < x ? 1 : 0);
}

int CompareDates(const CDateTime& a, const CDateTime& b) {
    // Dates that are not valid sort before every date.
    if (a.IsValid() != b.IsValid())
        return a.IsValid() ? 1 : -1;
    if (!a.IsValid() || a.Days() == b.Days())
        return 0;
    return a.Days() < b.Days() ? -1 : 1;
}

int Compare(const SLoan& a, const SLoan& b, ELoanColumn column) {
    switch (column) {
    case ELoanColumn::DaysLate:
        if (a.daysLate != b.daysLate)
            return a.daysLate < b.daysLate ? -1 : 1;
        // With equal days late, a due on day 110 and b on day 120 compare as -1, negated to 1, so
        // a comes first in a descending sort.
        return -CompareDates(a.dueOn, b.dueOn);  // among equals, the nearest due date counts as later
    case ELoanColumn::Title: return CompareNoCase(a.title, b.title);
    case ELoanColumn::Borrower: return CompareNoCase(a.borrower, b.borrower);
    case ELoanColumn::LentOn: return CompareDates(a.lentOn, b.lentOn);
    case ELoanColumn::DueOn: return CompareDates(a.dueOn, b.dueOn);
    case ELoanColumn::Catalogue: return CompareNoCase(a.catalogue, b.catalogue);
    }
    return 0;
}

// iCalendar text values: backslash, semicolon and comma escaped, line breaks as "\n".
std::string CalendarText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The CR of a CR LF pair is skipped and its LF writes the escape, so the pair gives one
        // "\n"; a lone CR or LF gives one too.
        if (c == '\\' || c == ';' || c == ',')
            out += {'\\', c};
        else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        else if (c == '\n' || c == '\r')
            out += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            out += ' ';  // no other control character may stand in a value
        else
            out += c;
    }
    return out;
}

// One content line, folded before 75 octets without splitting a UTF-8 sequence.
void AddLine(std::string& out, const std::string& line) {
    std::size_t start = 0, limit = 75;
    while (line.size() - start > limit) {
        // line[cut] exists because more than limit octets remain. If it is a continuation byte,
        // the cut moves back to the character's first octet: a two-byte character at octets 74 and
        // 75 is cut at 74.
        std::size_t cut = start + limit;
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        if (cut == start)
            cut = start + limit;  // no character starts there (not UTF-8): cut by octets
        out.append(line, start, cut - start);
        out += "\r\n ";
        start = cut;
        limit = 74;  // the folded line's leading blank counts
    }
    out.append(line, start, std::string::npos);
    out += "\r\n";
}

}  // namespace

std::vector<SLoan> CollectLoans(const std::vector<SLoanSource>& sources, const CDateTime& today) {
    std::vector<SLoan> loans;
    std::unordered_map<std::string, int> uses;  // identical loans (copies lent together) numbered on
    for (std::size_t source = 0; source < sources.size(); ++source) {
        const CInvenarioDoc& doc = *sources[source].doc;
        const std::string key = CatalogueKey(sources[source].path);
        for (const auto& itemPointer : doc.Items()) {
            const CInvenarioRecord& item = *itemPointer;
            if (item.Text(kFieldLendedTo).empty())
                continue;
            SLoan loan;
            loan.state = ComputeLendState(item.DateTime(kFieldLendedOn), item.DateTime(kFieldReturnOn), today);
            if (loan.state == 0)
                continue;
            loan.source = static_cast<int>(source);
            // Points into the document, so the loan must not outlive the item there.
            loan.item = &item;
            loan.title = item.Text(kFieldTitle);
            loan.borrower = item.Text(kFieldLendedTo);
            loan.catalogue = doc.Properties().title;
            loan.lentOn = item.DateTime(kFieldLendedOn);
            loan.dueOn = item.DateTime(kFieldReturnOn);
            loan.daysLate = loan.state == 3 ? WholeDays(today) - WholeDays(loan.dueOn) : 0;
            // A change to any of these parts gives another UID, which calendar programs take for a
            // different event.
            loan.uid = PartsDigest({key, item.Text(kFieldTitle), item.Text(kFieldReference), item.Text(kFieldLendedTo),
                                    item.GetFieldText(kFieldLendedOn)}) +
                       "@loans.invenario";
            // Counted under the plain UID before the suffix goes in: the first copy keeps it, the
            // second sees 1 and gets "-2" before the "@", the third "-3". Numbers follow the order
            // of sources and items, so this comes before sorting.
            if (const int earlier = uses[loan.uid]++; earlier > 0)
                loan.uid.insert(loan.uid.find('@'), "-" + std::to_string(earlier + 1));
            loans.push_back(std::move(loan));
        }
    }
    SortLoans(loans, ELoanColumn::DaysLate, false);
    return loans;
}

void SortLoans(std::vector<SLoan>& loans, ELoanColumn column, bool ascending) {
    std::stable_sort(loans.begin(), loans.end(), [&](const SLoan& a, const SLoan& b) {
        // Equal loans must give false in both directions, as std::stable_sort requires. Testing
        // the sign instead of reversing the list also keeps their previous order when descending.
        const int order = Compare(a, b, column);
        return ascending ? order < 0 : order > 0;
    });
}

std::string LoanCellText(const SLoan& loan, ELoanColumn column) {
    switch (column) {
    case ELoanColumn::DaysLate: return loan.state == 3 ? std::to_string(loan.daysLate) : std::string();
    case ELoanColumn::Title: return loan.title;
    case ELoanColumn::Borrower: return loan.borrower;
    case ELoanColumn::LentOn: return loan.lentOn.IsValid() ? loan.lentOn.DateText() : std::string();
    case ELoanColumn::DueOn: return loan.dueOn.IsValid() ? loan.dueOn.DateText() : std::string();
    case ELoanColumn::Catalogue: return loan.catalogue;
    }
    return {};
}

std::string LoansCalendar(const std::vector<SLoan>& loans, const CDateTime& stampUtc) {
    std::string out;
    AddLine(out, "BEGIN:VCALENDAR");
    AddLine(out, "VERSION:2.0");
    AddLine(out, "PRODID:-//Invenario//Loans//EN");
    AddLine(out, "CALSCALE:GREGORIAN");
    // The Z labels the time as UTC but converts nothing, so the caller must pass UTC.
    const std::string stamp = stampUtc.Format("%Y%m%dT%H%M%SZ");
    for (const SLoan& loan : loans) {
        if (!loan.dueOn.IsValid())
            continue;
        AddLine(out, "BEGIN:VEVENT");
        AddLine(out, "UID:" + loan.uid);
        AddLine(out, "DTSTAMP:" + stamp);
        AddLine(out, "DTSTART;VALUE=DATE:" + loan.dueOn.Format("%Y%m%d"));
        // DTEND is exclusive: an item due on 31 May ends on 1 June to fill that one day.
        AddLine(out, "DTEND;VALUE=DATE:" + loan.dueOn.AddDays(1).Format("%Y%m%d"));
        AddLine(out, "SUMMARY:" + CalendarText("Return: " + loan.title + " (" + loan.borrower + ")"));
        std::string description = "Lent to " + loan.borrower;
        if (loan.lentOn.IsValid())
            description += " on " + loan.lentOn.DateText();
        if (!loan.catalogue.empty())
            description += "\n" + loan.catalogue;
        // The line break joined in above becomes the two characters "\n" here; left raw, it would
        // end the content line early.
        AddLine(out, "DESCRIPTION:" + CalendarText(description));
        AddLine(out, "TRANSP:TRANSPARENT");
        AddLine(out, "END:VEVENT");
    }
    AddLine(out, "END:VCALENDAR");
    return out;
}
