// The overview of loans over several catalogues and its calendar file.
#include <gtest/gtest.h>

#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "grid/ReportGrid.h"
#include "lending/Lending.h"
#include "lending/Loans.h"
#include "text/TextHelpers.h"

namespace {

// Every lateness, state and order expected below is reckoned from this fixed date, never from the
// clock: a loan due on 2026/12/09 is 5 days late.
const CDateTime kToday(2026, 12, 14);

struct LoansFixture : ::testing::Test {
    // The state set is 2 for any borrower and 0 for none, whatever the dates say. Faust is stored
    // with 2 and is still expected as 1 from CollectLoans, so the expected state cannot simply be
    // the value set here.
    void Add(CInvenarioDoc& doc, const std::string& title, const std::string& borrower, CDateTime lent, CDateTime due) {
        CInvenarioRecord record(kToday);
        record.SetText(kFieldTitle, title);
        record.SetText(kFieldLendedTo, borrower);
        record.SetDateTime(kFieldLendedOn, lent);
        record.SetDateTime(kFieldReturnOn, due);
        record.SetIconValue(kFieldLendState, borrower.empty() ? 0 : 2);
        doc.AddItem(std::move(record));
    }
    // Reduces the loans to their titles, so that one comparison checks both which loans are there
    // and their order.
    std::vector<std::string> Titles(const std::vector<SLoan>& loans) {
        std::vector<std::string> titles;
        for (const SLoan& loan : loans) titles.push_back(loan.title);
        return titles;
    }
    // Declared ahead of the two catalogues because members are built in declaration order and both
    // take it in their constructors.
    CAppSettings settings;
    CInvenarioDoc films{settings, "€", "Owner"};
    CInvenarioDoc books{settings, "€", "Owner"};
};

}  // namespace

TEST_F(LoansFixture, LateLoansComeFirstAcrossCataloguesAndSortByAnyColumn) {
    films.Properties().title = "Films";
    books.Properties().title = "Books";
    Add(films, "Alien", "Marc", CDateTime(2026, 11, 1), CDateTime(2026, 12, 9));      // 5 days late
    Add(films, "Brazil", "anna", CDateTime(2026, 12, 1), CDateTime(2026, 12, 20));    // lent
    Add(films, "Casablanca", "", CDateTime(2026, 12, 1), CDateTime(2026, 12, 20));    // no borrower
    Add(films, "Dune", "Kenji", CDateTime::Invalid(), CDateTime::Invalid());          // not lent
    Add(books, "Emma", "Zoe", CDateTime(2026, 12, 1), CDateTime(2026, 12, 13));       // 1 day late
    Add(books, "Faust", "Marc", CDateTime(2026, 12, 20), CDateTime(2027, 1, 10));     // reserved
    Add(books, "Gigi", "Bob", CDateTime(2026, 12, 2), CDateTime(2026, 12, 16));       // lent, due sooner
    Add(books, "Hamlet", "Ann", CDateTime(2026, 12, 2), CDateTime(2026, 12, 14));     // due today: not late
    std::vector<SLoan> loans = CollectLoans({{&films, ""}, {&books, ""}}, kToday);
    // The late ones lead, 5 days before 1 day; then the others follow by due date: the 14th, 16th
    // and 20th, then January. Casablanca and Dune drop out.
    EXPECT_EQ(Titles(loans), (std::vector<std::string>{"Alien", "Emma", "Hamlet", "Gigi", "Brazil", "Faust"}));
    EXPECT_EQ(loans[0].daysLate, 5);
    EXPECT_EQ(loans[1].catalogue, "Books");
    // The position of the catalogue in the list given to CollectLoans, counted from 0: books came
    // second.
    EXPECT_EQ(loans[1].source, 1);
    EXPECT_EQ(loans[5].state, 1);
    EXPECT_EQ(LoanCellText(loans[0], ELoanColumn::DaysLate), "5");
    // Hamlet is due today, and a loan that is not late shows an empty cell, not "0".
    EXPECT_EQ(LoanCellText(loans[2], ELoanColumn::DaysLate), "");
    EXPECT_EQ(LoanCellText(loans[0], ELoanColumn::DueOn), "2026/12/09");

    SortLoans(loans, ELoanColumn::Borrower, true);  // without regard to case, stable
    // Ann, anna, Bob, Marc, Marc, Zoe. Alien stays ahead of Faust because it was ahead before this
    // sort, which works on the order the last one left.
    EXPECT_EQ(Titles(loans), (std::vector<std::string>{"Hamlet", "Brazil", "Gigi", "Alien", "Faust", "Emma"}));
    SortLoans(loans, ELoanColumn::DueOn, false);
    EXPECT_EQ(loans.front().title, "Faust");
    SortLoans(loans, ELoanColumn::Catalogue, true);
    EXPECT_EQ(loans.front().catalogue, "Books");
}

TEST_F(LoansFixture, TheCalendarHoldsOneAllDayEventPerDueDateWithStableIdentities) {
    Add(films, "Alien, the \"director's\"; cut\nextended", "Marc", CDateTime(2026, 11, 1), CDateTime(2026, 12, 9));
    // "SUMMARY:Return: " and the 40 letters take 56 octets, and each é takes two. Nine of them
    // reach 74, so a fold at exactly 75 would cut the tenth in half.
    Add(films, std::string(40, 'x') + "ééééééééééééééééééééééééééééééé€€€", "Anna", CDateTime(2026, 12, 1),
        CDateTime(2026, 12, 31));
    const std::vector<SLoan> loans = CollectLoans({{&films, "/tmp/films.invx"}}, kToday);
    const std::string calendar = LoansCalendar(loans, CDateTime(2026, 12, 14, 9, 30, 0));
    EXPECT_EQ(calendar.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", 0), 0u);
    // DTEND is exclusive in iCalendar, so an all-day event ends on the day after the due date. The
    // second loan carries this over the end of the year.
    EXPECT_NE(calendar.find("DTSTART;VALUE=DATE:20261209\r\nDTEND;VALUE=DATE:20261210\r\n"), std::string::npos);
    EXPECT_NE(calendar.find("DTSTART;VALUE=DATE:20261231\r\nDTEND;VALUE=DATE:20270101\r\n"), std::string::npos);
    EXPECT_NE(calendar.find("SUMMARY:Return: Alien\\, the \"director's\"\\; cut\\nextended (Marc)\r\n"),
              std::string::npos);
    EXPECT_NE(calendar.find("DTSTAMP:20261214T093000Z\r\n"), std::string::npos);
    // Every line ends in CR LF and keeps within 75 octets; folds never split a character.
    std::size_t start = 0;
    while (start < calendar.size()) {
        const std::size_t end = calendar.find("\r\n", start);
        // Must be an ASSERT: going on with npos would wrap `start` round to 1 and the loop would
        // never end.
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(end - start, 75u);
        // A line that begins with a space continues the one before, so the first octet of its text
        // is at end + 3.
        if (end + 3 < calendar.size() && calendar[end + 2] == ' ') {
            const auto next = static_cast<unsigned char>(calendar[end + 3]);
            // In UTF-8 the later octets of a character have 10 as their top bits: é is C3 A9, and
            // A9 & C0 gives 80.
            EXPECT_NE(next & 0xC0, 0x80) << "a fold inside a character";
        }
        start = end + 2;
    }
    // The same loans give the same identities; another catalogue path gives others.
    EXPECT_EQ(CollectLoans({{&films, "/tmp/../tmp/films.invx"}}, kToday)[0].uid, loans[0].uid);
    EXPECT_NE(CollectLoans({{&films, "/tmp/other.invx"}}, kToday)[0].uid, loans[0].uid);
    EXPECT_NE(loans[0].uid, loans[1].uid);
    // Two copies lent together are two events; the digest itself is the reminder log's.
    Add(films, "Alien, the \"director's\"; cut\nextended", "Marc", CDateTime(2026, 11, 1), CDateTime(2026, 12, 9));
    const std::vector<SLoan> copies = CollectLoans({{&films, "/tmp/films.invx"}}, kToday);
    // Both Alien copies are due before the third loan, so they take places 0 and 1.
    ASSERT_EQ(copies.size(), 3u);
    // The copies agree in every part, so the second keeps the 16 digits of the first and is told
    // apart by "-2".
    EXPECT_EQ(copies[1].uid, copies[0].uid.substr(0, 16) + "-2@loans.invenario");
    // Pinned to a literal, so a change to the digest or to the order of its parts shows up here;
    // it would change the identities of loans already exported.
    EXPECT_EQ(PartsDigest({"/tmp/films.invx", "Alien", "", "Marc", "2026/11/01", "2026/12/09"}), "dc707f8cd67c9ab7");
}

TEST_F(LoansFixture, ReturnsFromTheOverviewTakeOnlyTheDocumentsOwnLentItems) {
    Add(films, "Alien", "Marc", CDateTime(2026, 12, 1), CDateTime(2026, 12, 20));
    Add(films, "Brazil", "", CDateTime::Invalid(), CDateTime::Invalid());
    Add(films, "Casablanca", "Anna", CDateTime(2026, 12, 1), CDateTime(2026, 12, 20));
    Add(books, "Emma", "Zoe", CDateTime(2026, 12, 1), CDateTime(2026, 12, 20));
    CReportGrid grid(films, {CDateTime(2026, 12, 14, 12, 0, 0), 2});
    std::string pending;
    const SLendContext context{settings, kToday, pending};
    // Cleared after the items are added, so that the flag found set below comes from the return.
    films.SetModifiedFlag(false);
    const auto& items = films.Items();
    // A book's item, a film not lent and a pointer given twice are passed over.
    EXPECT_EQ(ReturnItems(grid, {books.Items()[0].get(), items[2].get(), items[1].get(), items[2].get()}, context), 1);
    EXPECT_TRUE(items[2]->Text(kFieldLendedTo).empty());
    // Alien is lent too but was not in the list, so it keeps its borrower.
    EXPECT_EQ(std::string(items[0]->Text(kFieldLendedTo)), "Marc");
    EXPECT_EQ(std::string(books.Items()[0]->Text(kFieldLendedTo)), "Zoe");
    EXPECT_TRUE(films.IsModified());
    films.SetModifiedFlag(false);
    // With nothing of its own to return, the call gives 0 and must leave the flag clear.
    EXPECT_EQ(ReturnItems(grid, {books.Items()[0].get()}, context), 0);
    EXPECT_FALSE(films.IsModified());
}
