/*
 * Checks CDateTime as a count of days from a fixed day zero, with the time as a fraction, and how
 * impossible dates, null and calendar steps behave.
 */
#include <gtest/gtest.h>

#include "base/DateTime.h"

TEST(DateTime, CountsDaysFrom30December1899) {
    EXPECT_EQ(CDateTime(1899, 12, 30).Days(), 0.0);
    EXPECT_EQ(CDateTime(1900, 1, 1).Days(), 2.0);
    EXPECT_EQ(CDateTime(2011, 2, 3).Days(), 40577.0);
    EXPECT_DOUBLE_EQ(CDateTime(1899, 12, 30, 18, 0, 0).Days(), 0.75);
    const CDateTime d(2024, 2, 29, 23, 59, 59);
    EXPECT_EQ(d.Format("%Y/%m/%d %H:%M:%S"), "2024/02/29 23:59:59");
    // Six hours into the day before day zero: the count is negative, yet the time must still read
    // forward as 06:00.
    EXPECT_EQ(CDateTime(1899, 12, 29, 6, 0, 0).Format("%Y/%m/%d %H:%M:%S"), "1899/12/29 06:00:00");
}

TEST(DateTime, ImpossibleValuesAreInvalid) {
    for (const CDateTime& bad :
         {CDateTime(2011, 2, 30), CDateTime(2011, 13, 1), CDateTime(2011, 0, 1), CDateTime(2023, 2, 29),
          CDateTime(2011, 1, 1, 24, 0, 0), CDateTime(2011, 1, 1, 0, 60, 0), CDateTime(2011, 1, 1, 0, 0, 60),
          CDateTime(0, 1, 1)}) {
        EXPECT_FALSE(bad.IsValid());
        EXPECT_EQ(bad.DateText(), "Invalid DateTime");
    }
    EXPECT_EQ(CDateTime().DateText(), "");  // null
}

TEST(DateTime, DayOfWeekDatePartAndAddDays) {
    EXPECT_EQ(CDateTime(2026, 12, 14).DayOfWeek(), 0);  // a Monday
    EXPECT_EQ(CDateTime(2026, 12, 13).DayOfWeek(), 6);  // a Sunday
    EXPECT_EQ(CDateTime(2026, 12, 13, 10, 30, 0).DatePart(), CDateTime(2026, 12, 13));
    // 25 + 10 = 35, less December's 31 days, is 4 January.
    EXPECT_EQ(CDateTime(2026, 12, 25).AddDays(10).DateText(), "2027/01/04");
}
