#pragma once

#include <string>

// A date and time as days since 30 December 1899 (the fraction is the time of day), with a
// status. Dates of the catalogue and lending use it; their text forms are "%Y/%m/%d" and
// "%H:%M:%S".
// The order of day, month and year in a date written with numbers only, as the user's locale
// writes it (01/03/2024 is 1 March in most of the world, 3 January in the United States).
enum class EDateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

class CDateTime {
public:
    enum class EStatus { Valid, Invalid, Null };

    CDateTime() = default;  // a null value
    explicit CDateTime(double days) : m_days(days), m_status(EStatus::Valid) {}
    // An impossible date or time (month 13, 30 February, hour 24, ...) gives an invalid value.
    CDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static CDateTime Invalid();

    EStatus Status() const { return m_status; }
    bool IsValid() const { return m_status == EStatus::Valid; }
    double Days() const { return m_days; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const;  // 0 Monday to 6 Sunday

    // The same day at 00:00:00.
    CDateTime DatePart() const;
    CDateTime AddDays(int days) const;

    // strftime-like: %Y %m %d %H %M %S %%. An invalid value gives "Invalid DateTime",
    // a null value the empty text.
    std::string Format(const char* format) const;
    // "%Y/%m/%d" and "%H:%M:%S", written directly: grids format them for every row.
    std::string DateText() const;
    std::string TimeText() const;

    friend bool operator==(const CDateTime& a, const CDateTime& b) {
        return a.m_status == b.m_status && (a.m_status != EStatus::Valid || a.m_days == b.m_days);
    }

private:
    struct SParts {
        int year, month, day, hour, minute, second;
    };
    SParts Split() const;

    double m_days = 0;
    EStatus m_status = EStatus::Null;
};
