/*
 * Turns calendar dates into a signed count of days and back. The constructor checks the parts and
 * stores one double; the getters and text methods take it apart again through Split, which rounds
 * to whole seconds. Split does not look at the status: a null or invalid value holds 0 days and
 * would read as 30 December 1899, so the text methods, DatePart and AddDays test the status first.
 */
#include "base/DateTime.h"

#include <cmath>
#include <cstdio>

namespace {

// Days from 1970-01-01 to a civil date, and back (proleptic Gregorian calendar).
long DaysFromCivil(long y, unsigned m, unsigned d) {
    // Years are counted from March, so that a leap day is the last day of its year. For 1970-01-01
    // y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080 - 719468 is
    // 0.
    y -= m <= 2;
    // Integer division rounds toward zero; the - 399 makes it round down, so yoe stays within 0 to
    // 399 for negative years too.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

void CivilFromDays(long z, int& year, int& month, int& day) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365: for doe 135080 this is 135080 - 92 + 3 - 0 =
    // 134991, which gives year 369 of the era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

constexpr long kEpochOffset = 25569;  // days from 1899-12-30 to 1970-01-01

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
        return 29;
    return days[month - 1];
}

}  // namespace

CDateTime::CDateTime(int year, int month, int day, int hour, int minute, int second) {
    // The month test has to stand before DaysInMonth, which indexes its table with month - 1; ||
    // stops at the first part that fails.
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        m_status = EStatus::Invalid;
        return;
    }
    const double date = static_cast<double>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochOffset);
    const double time = (hour * 3600 + minute * 60 + second) / 86400.0;
    // Before 30 December 1899 the day counts down while the time still counts up.
    m_days = date >= 0 ? date + time : date - time;
    m_status = EStatus::Valid;
}

CDateTime CDateTime::Invalid() {
    CDateTime value;
    value.m_status = EStatus::Invalid;
    return value;
}

CDateTime::SParts CDateTime::Split() const {
    SParts parts{};
    const double whole = std::trunc(m_days);
    double fraction = std::fabs(m_days - whole);
    // Many times of day have no exact double, so the seconds are rounded; cutting them off could
    // show 07:59:59 for 08:00:00.
    long seconds = std::lround(fraction * 86400.0);
    long days = static_cast<long>(whole);
    if (seconds >= 86400) {  // rounding up to the next day
        seconds -= 86400;
        days += m_days >= 0 ? 1 : -1;
    }
    CivilFromDays(days - kEpochOffset, parts.year, parts.month, parts.day);
    parts.hour = static_cast<int>(seconds / 3600);
    parts.minute = static_cast<int>(seconds / 60 % 60);
    parts.second = static_cast<int>(seconds % 60);
    return parts;
}

int CDateTime::Year() const {
    return Split().year;
}
int CDateTime::Month() const {
    return Split().month;
}
int CDateTime::Day() const {
    return Split().day;
}
int CDateTime::Hour() const {
    return Split().hour;
}
int CDateTime::Minute() const {
    return Split().minute;
}
int CDateTime::Second() const {
    return Split().second;
}

int CDateTime::DayOfWeek() const {
    const long days = static_cast<long>(std::trunc(m_days)) - kEpochOffset;  // 1970-01-01 was a Thursday
    // In C++ % keeps the sign, so the + 7 lifts days before 1970 back into range: -1 gives (-1 + 7
    // + 3) % 7 = 2, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 3) % 7);
}

CDateTime CDateTime::DatePart() const {
    if (!IsValid())
        return *this;
    return CDateTime(std::trunc(m_days));
}

CDateTime CDateTime::AddDays(int days) const {
    if (!IsValid())
        return *this;
    const SParts p = Split();
    // The time is set aside and joined again by the constructor, as its sign depends on the side
    // of day 0: -1.75 (29 December 1899, 18:00) plus 2 days is 1.75, not 0.25. A result outside
    // the years 100 to 9999 comes out invalid.
    const double date = std::trunc(m_days) + days;
    CDateTime result(date);
    return CDateTime(result.Year(), result.Month(), result.Day(), p.hour, p.minute, p.second);
}

std::string CDateTime::Format(const char* format) const {
    if (m_status == EStatus::Invalid)
        return "Invalid DateTime";
    if (m_status == EStatus::Null)
        return "";
    const SParts p = Split();
    std::string out;
    char buffer[16];
    for (const char* f = format; *f; ++f) {
        // A lone % at the end is copied as it is, which also keeps ++f from stepping onto the
        // terminating null.
        if (*f != '%' || !f[1]) {
            out += *f;
            continue;
        }
        ++f;
        switch (*f) {
            case 'Y':
                std::snprintf(buffer, sizeof buffer, "%04d", p.year);
                break;
            case 'm':
                std::snprintf(buffer, sizeof buffer, "%02d", p.month);
                break;
            case 'd':
                std::snprintf(buffer, sizeof buffer, "%02d", p.day);
                break;
            case 'H':
                std::snprintf(buffer, sizeof buffer, "%02d", p.hour);
                break;
            case 'M':
                std::snprintf(buffer, sizeof buffer, "%02d", p.minute);
                break;
            case 'S':
                std::snprintf(buffer, sizeof buffer, "%02d", p.second);
                break;
            case '%':
                std::snprintf(buffer, sizeof buffer, "%%");
                break;
            default:
                std::snprintf(buffer, sizeof buffer, "%%%c", *f);
                break;
        }
        out += buffer;
    }
    return out;
}

namespace {

// Fills from the right and pads with zeros: 7 in width 2 becomes "07". Digits beyond the width are
// dropped, and value must not be negative.
void PutDigits(char* out, int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

}  // namespace

std::string CDateTime::DateText() const {
    if (m_status != EStatus::Valid)
        return Format("%Y/%m/%d");
    const SParts p = Split();
    char text[10] = {0, 0, 0, 0, '/', 0, 0, '/', 0, 0};
    PutDigits(text, p.year, 4);
    PutDigits(text + 5, p.month, 2);
    PutDigits(text + 8, p.day, 2);
    // The array has no terminating null, so its length has to be passed.
    return std::string(text, sizeof text);
}

std::string CDateTime::TimeText() const {
    if (m_status != EStatus::Valid)
        return Format("%H:%M:%S");
    const SParts p = Split();
    char text[8] = {0, 0, ':', 0, 0, ':', 0, 0};
    PutDigits(text, p.hour, 2);
    PutDigits(text + 3, p.minute, 2);
    PutDigits(text + 6, p.second, 2);
    return std::string(text, sizeof text);
}
