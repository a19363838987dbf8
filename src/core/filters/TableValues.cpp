/*
 * Reads the text of single spreadsheet cells as dates, years, numbers and lengths of time, giving
 * nullopt for a cell that does not fit. Each public reader first takes the cell through
 * TableCellText, which strips blanks and the Excel wrapper, and works on what remains. Dates and
 * clock-style lengths are cut up by SplitDigitRuns; the reader then checks the marks and digit
 * counts and leaves the calendar and clock ranges to CDateTime. Nothing is kept between calls.
 */
#include "filters/TableValues.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "text/TextHelpers.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The runs of digits of a text and the single characters between them ("2024-03-01" gives
// 2024, 03, 01 with "-" and "-"); false when anything else stands between them.
struct SDigitRuns {
    // Views into the text that was split, so that text has to outlive them. After a successful
    // split there is one more number than there are marks.
    std::vector<std::string_view> numbers;
    std::vector<char> between;
};

// Appends to `runs` without clearing it, so callers pass a fresh one; a failed split may leave it
// partly filled. Which marks are acceptable is for the caller to check.
bool SplitDigitRuns(std::string_view text, SDigitRuns& runs) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        // No digit here means a leading mark or two marks in a row, as in "2024--03".
        if (at == start)
            return false;
        runs.numbers.push_back(text.substr(start, at - start));
        if (at == text.size())
            break;
        runs.between.push_back(text[at++]);
        // A mark with nothing after it, as in "1.3.", makes the whole text unfit.
        if (at == text.size())
            return false;
    }
    return !runs.numbers.empty();
}

// Expects digits only. A run too large for an int gives 0, because from_chars leaves `value`
// untouched when the result is out of range.
int ToInt(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::optional<CDateTime> MakeDate(int year, int month, int day) {
    const CDateTime date(year, month, day);
    return date.IsValid() ? std::optional(date) : std::nullopt;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view TrimmedView(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The Excel text form `="..."`, as some exports keep leading zeros.
std::string_view Unwrapped(std::string_view cell) {
    // The length test keeps out a bare `="`, for which size minus 3 would wrap round. For
    // `="007"`, six characters long, substr(2, 3) gives 007.
    if (cell.size() >= 3 && cell.substr(0, 2) == "=\"" && cell.back() == '"')
        return cell.substr(2, cell.size() - 3);
    return cell;
}

}  // namespace

// Trims outside first so that the wrapper is found at the very front, then again for blanks inside
// its quotes. The result points into `cell` and is valid only as long as its characters are.
std::string_view TableCellText(std::string_view cell) {
    return TrimmedView(Unwrapped(TrimmedView(cell)));
}

std::optional<CDateTime> ReadTableDate(std::string_view cell, EDateOrder order) {
    std::string_view text = TableCellText(cell);
    // A time after the date ("T10:00:00", " 10:00") is dropped.
    if (const std::size_t time = text.find_first_of("T "); time != std::string_view::npos && time >= 4)
        text = text.substr(0, time);
    SDigitRuns runs;
    if (!SplitDigitRuns(text, runs))
        return std::nullopt;
    if (runs.numbers.size() == 1)
        return runs.numbers[0].size() == 4 ? MakeDate(ToInt(runs.numbers[0]), 1, 1) : std::nullopt;
    // Three numbers guarantee two marks, so the count has to be tested before between[1] is read.
    // Mixed marks such as "2024-03/01" are refused.
    if (runs.numbers.size() != 3 || runs.between[0] != runs.between[1] ||
        std::string_view("-/.").find(runs.between[0]) == std::string_view::npos)
        return std::nullopt;
    const std::string_view a = runs.numbers[0], b = runs.numbers[1], c = runs.numbers[2];
    if (a.size() == 4)  // year first, whatever the locale: 2024-03-01
        return b.size() <= 2 && c.size() <= 2 ? MakeDate(ToInt(a), ToInt(b), ToInt(c)) : std::nullopt;
    if (c.size() != 4 || a.size() > 2 || b.size() > 2)
        return std::nullopt;  // two-digit years are not guessed
    // "03/04/2024" becomes 4 March with MonthDayYear and 3 April with any other order.
    return order == EDateOrder::MonthDayYear ? MakeDate(ToInt(c), ToInt(a), ToInt(b))
                                             : MakeDate(ToInt(c), ToInt(b), ToInt(a));
}

std::optional<int> ReadTableYear(std::string_view cell, EDateOrder order) {
    const std::string_view text = TableCellText(cell);
    if (text.size() == 4 && std::all_of(text.begin(), text.end(), IsDigit))
        return ToInt(text);
    // The order still matters for the year alone: with MonthDayYear, "13/01/2024" asks for a month
    // 13.
    if (const std::optional<CDateTime> date = ReadTableDate(text, order))
        return date->Year();
    return std::nullopt;
}

std::optional<double> ReadTableNumber(std::string_view cell) {
    const std::string_view text = TableCellText(cell);
    // Currency signs, letters and blanks around the number go ("$12.50", "12.50 EUR", "12,50 €").
    std::string kept;
    // Other characters are dropped as long as no digit has been kept. After a digit, letters and
    // bytes from 0x80 up (the "€" sign is three of them) are still dropped, but any other ASCII
    // character ends the reading.
    for (const char c : text)
        if (IsDigit(c) || c == '.' || c == ',' || c == '-' || c == '+')
            kept += c;
        else if (c == ' ' || static_cast<unsigned char>(c) == 0xC2 || static_cast<unsigned char>(c) == 0xA0)
            continue;  // thousands blanks, a no-break space among them
        else if (!kept.empty() && kept.find_first_of("0123456789") != std::string::npos &&
                 std::isalpha(static_cast<unsigned char>(c)) == 0 && static_cast<unsigned char>(c) < 0x80)
            return std::nullopt;  // "12/50", "1:30": no number
    if (kept.find_first_of("0123456789") == std::string::npos)
        return std::nullopt;
    const std::size_t dot = kept.rfind('.'), comma = kept.rfind(',');
    // "1.234,50" has its comma last, so the dots go and "1234,50" is passed on; "1,234.50" becomes
    // "1234.50".
    if (dot != std::string::npos && comma != std::string::npos) {
        // Both marks: the last is the decimal mark, the other groups thousands.
        const char thousands = dot > comma ? ',' : '.';
        std::erase(kept, thousands);
    } else if (const std::size_t mark = dot != std::string::npos ? dot : comma; mark != std::string::npos &&
               std::count(kept.begin(), kept.end(), kept[mark]) > 1) {
        std::erase(kept, kept[mark]);  // "1,234,567": thousands only
    }
    return ParseDecimal(kept);
}

// The length is returned as a time of day on 30 December 1899, day zero of the date count, so that
// its day value is just the fraction of a day.
std::optional<CDateTime> ReadTableLength(std::string_view cell) {
    std::string text = ReadTableText(cell);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SDigitRuns runs;
    // Only colons between two or three numbers make a clock time. "90" has no mark and falls
    // through to the loop below, as does "1h 30m", which does not split.
    if (SplitDigitRuns(text, runs) && !runs.between.empty() && runs.between[0] == ':' && runs.numbers.size() <= 3 &&
        (runs.between.size() < 2 || runs.between[1] == ':')) {
        const int hours = ToInt(runs.numbers[0]), minutes = ToInt(runs.numbers[1]);
        const int seconds = runs.numbers.size() == 3 ? ToInt(runs.numbers[2]) : 0;
        const CDateTime time(1899, 12, 30, hours, minutes, seconds);
        return time.IsValid() ? std::optional(time) : std::nullopt;
    }
    // Hours and minutes in words: "1h 30m", "2 h", "90 min", "90".
    int minutes = 0;
    bool any = false;
    std::size_t at = 0;
    // Each round takes one number and the unit after it, a missing unit meaning minutes: "1h 30m"
    // adds 60 and then 30, giving 90. A round without a digit returns, so the loop cannot stand
    // still.
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        if (at == start)
            return std::nullopt;
        const int number = ToInt(text.substr(start, at - start));
        while (at < text.size() && text[at] == ' ') ++at;
        const std::size_t unit = at;
        while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) ++at;
        const std::string_view word = std::string_view(text).substr(unit, at - unit);
        if (word.empty() || word == "m" || word == "min" || word == "mins" || word == "minutes" || word == "minute")
            minutes += number;
        else if (word == "h" || word == "hr" || word == "hrs" || word == "hour" || word == "hours")
            minutes += number * 60;
        else
            return std::nullopt;
        any = true;
    }
    // A time of day cannot hold 24 hours or more, and an empty cell never sets `any`. A plain "0"
    // does pass, as a length of zero.
    if (!any || minutes >= 24 * 60)
        return std::nullopt;
    return CDateTime(1899, 12, 30, minutes / 60, minutes % 60, 0);
}
