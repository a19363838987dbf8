// invenario-cli loans: the lent and reserved items of catalogues, late ones first, and their due
// dates as an iCalendar file.
#include <cstdio>
#include <ctime>

#include "CliSupport.h"
#include "catalog/InvenarioDoc.h"
#include "lending/Loans.h"
#include "files/FileIo.h"

namespace {

// struct tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1. This time
// goes only into the calendar; the loans are collected against the platform's own date.
CDateTime NowUtc() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return CDateTime(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace

// Gathers the loans of all the named catalogues into one table and, with --ics, writes the same
// loans as a calendar. The table is printed first, so it is there even if the calendar cannot be
// written.
int RunLoans(const std::vector<std::string>& arguments) {
    std::vector<std::string> catalogues;
    std::string calendarPath;
    // Options and paths may be mixed in any order. An "--ics" without a value falls into the
    // branch for unknown options and is a usage error.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--ics" && i + 1 < arguments.size())
            calendarPath = arguments[++i];
        else if (arguments[i].rfind("--", 0) == 0)
            return kExitUsage;
        else
            catalogues.push_back(arguments[i]);
    }
    if (catalogues.empty())
        return kExitUsage;
    // The calendar is held against each catalogue before the first one is loaded.
    for (const std::string& path : catalogues)
        if (!calendarPath.empty() && OutputIsAnInput(calendarPath, {path}))
            return kExitFailure;
    SEnvironment env;
    CConsoleUi ui;
    // docs owns the documents while sources points into them, so docs has to outlive sources.
    // Growth of the vector moves the owning pointers, not the documents, and the addresses stay
    // valid.
    std::vector<std::unique_ptr<CInvenarioDoc>> docs;
    std::vector<SLoanSource> sources;
    for (const std::string& path : catalogues) {
        docs.push_back(LoadNewForCommand(env, path, ui));
        // One catalogue that fails to load ends the command before the table starts, so no partial
        // list passes for a full one.
        if (!docs.back())
            return kExitFailure;
        sources.push_back({docs.back().get(), path});
    }
    const std::vector<SLoan> loans = CollectLoans(sources, env.platform.Today());
    std::printf("%-9s %-10s %-10s %-24s %s\n", "Days late", "Lent on", "Due on", "Borrower", "Title (catalogue)");
    for (const SLoan& loan : loans) {
        // The first column holds the days late for state 3; state 1 shows as reserved and any
        // other as lent.
        const std::string state = loan.state == 3 ? LoanCellText(loan, ELoanColumn::DaysLate)
                                                  : (loan.state == 1 ? "reserved" : "lent");
        std::printf("%-9s %-10s %-10s %-24s %s (%s)\n", state.c_str(),
                    LoanCellText(loan, ELoanColumn::LentOn).c_str(), LoanCellText(loan, ELoanColumn::DueOn).c_str(),
                    loan.borrower.c_str(), loan.title.c_str(), loan.catalogue.c_str());
    }
    std::printf("%zu loans\n", loans.size());
    // Only the path is tested, not the number of loans: with no loans the calendar is still
    // written.
    if (calendarPath.empty())
        return 0;
    std::string error;
    if (!WriteFileAtomically(calendarPath, LoansCalendar(loans, NowUtc()), &error)) {
        std::fprintf(stderr, "invenario-cli: %s could not be written: %s\n", calendarPath.c_str(),
                     error.c_str());
        return kExitFailure;
    }
    return 0;
}
