#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"

// The values of a spreadsheet's cells in the usual forms, read without regard to the locale the
// program runs in; nothing for a cell that is no such value (it is never guessed).

// "2024-03-01", "2024/3/1", "01/03/2024", "1.3.2024", "01-03-2024" (day and month in `order`),
// "2024-03-01T10:00:00" and "2024/03/01 10:00" (the time is dropped), "2024" (1 January).
std::optional<CDateTime> ReadTableDate(std::string_view cell, EDateOrder order);
// A year: "1999", or the year of a date as ReadTableDate reads it.
std::optional<int> ReadTableYear(std::string_view cell, EDateOrder order);
// A number: "12.50", "12,50", "1,234.50", "1.234,50", "1 234", "$12.50", "12.50 €", "-3"; the
// Excel text form `="0439023483"` is unwrapped first.
std::optional<double> ReadTableNumber(std::string_view cell);
// A length: "1:30:00", "1:30" (hours and minutes), "90" or "90 min" (minutes), "1h 30m", "2 h".
std::optional<CDateTime> ReadTableLength(std::string_view cell);
// A text cell: blanks around it dropped, the Excel text form `="..."` unwrapped.
std::string_view TableCellText(std::string_view cell);
inline std::string ReadTableText(std::string_view cell) {
    return std::string(TableCellText(cell));
}
