/*
 * Works out what goes on printed pages, as plain data without drawing anything. For the headers
 * and footers, PrepareJobFormats settles the formats once per job and ExpandPrintFormat then fills
 * one in with a page's values; the first must run before the second, which does not know "&u".
 * PaginateRows splits the rows down the pages and PlanColumnBands the columns across them, both
 * greedily and in order. ParsePageRange reads the user's choice of pages. The functions share no
 * changing state.
 */
#include "print/PrintFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <numeric>

#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "text/TextHelpers.h"

namespace {

// Hours 0 and 12 both leave remainder 0 and are shown as 12: 00:05 gives "12:05 AM", 12:05 gives
// "12:05 PM" and 13:05 gives "01:05 PM".
std::string TwelveHourTime(const CDateTime& now) {
    const int hour = ParseLeadingInteger(now.Format("%H"));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%s %s", hour % 12 == 0 ? 12 : hour % 12, now.Format("%M").c_str(),
                  hour < 12 ? "AM" : "PM");
    return text;
}

// "Monday, 14 December 2026".
std::string LongDate(const CDateTime& now) {
    static const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    // Day 0 is taken as Monday. Months count from 1, so adding 11 modulo 12 turns 1 into index 0
    // and 12 into index 11. The day number goes through an integer to lose its leading zero.
    return std::string(kDays[now.DayOfWeek() % 7]) + ", " + std::to_string(ParseLeadingInteger(now.Format("%d"))) +
           " " + kMonths[(now.Month() + 11) % 12] + " " + std::to_string(now.Year());
}

}  // namespace

SPrintJobFormats PrepareJobFormats(const CInvenarioDoc& doc, const CAppSettings& settings, const std::string& banner) {
    SPrintJobFormats formats{doc.printHeader.empty() ? settings.DefaultPrintHeader : doc.printHeader,
                             doc.printFooter.empty() ? settings.DefaultPrintFooter : doc.printFooter};
    // "&u" becomes the owner, whose own "&" stay text ("&&" is an ampersand and is kept as it is).
    std::string owner = doc.Properties().owner;
    // Doubled here, then halved again by ExpandPrintFormat: the owner "A & B" travels as "A && B"
    // and prints as "A & B".
    ReplaceAll(owner, "&", "&&");
    for (std::string* format : {&formats.header, &formats.footer}) {
        std::string out;
        for (std::size_t i = 0; i < format->size(); ++i) {
            // The "&" and the character after it are consumed as a pair, so in "&&u" the "u" is
            // plain text and no owner is put in. A plain search for "&u" would get this wrong. An
            // "&" at the very end is copied as it is.
            if ((*format)[i] == '&' && i + 1 < format->size()) {
                const char next = (*format)[++i];
                out += next == 'u' ? owner : std::string{'&', next};
                continue;
            }
            out += (*format)[i];
        }
        *format = std::move(out);
    }
    // Comes after the owner is filled in, so a "&u" inside the banner is not replaced. The other
    // codes in it are still expanded later with the footer.
    if (!banner.empty() && formats.footer.find(banner) == std::string::npos)
        formats.footer = banner + formats.footer;
    return formats;
}

// One pass over the format, with the current line and section as its state. For page 2 of 5,
// "List&bPage &p/&P" gives one line with "List" on the left and "Page 2/5" in the centre.
std::vector<SPrintLine> ExpandPrintFormat(const std::string& format, const SPrintPageValues& values) {
    std::vector<SPrintLine> lines;
    if (format.empty())
        return lines;
    lines.emplace_back();
    int section = 0;  // 0 left, 1 centre, 2 right
    // Looked up afresh for each piece of text, since a new line or "&b" changes the place and a
    // growing vector may move its lines.
    auto target = [&]() -> std::string& {
        SPrintLine& line = lines.back();
        return section == 0 ? line.left : section == 1 ? line.centre : line.right;
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        // These are two typed characters, a backslash and an "n", not a line feed. The new line
        // starts on the left again.
        if (c == '\\' && next == 'n') {
            lines.emplace_back();
            section = 0;
            ++i;
            continue;
        }
        // An "&" that ends the format has nothing to combine with and is printed.
        if (c != '&' || next == '\0') {
            target() += c;
            continue;
        }
        ++i;
        switch (next) {
            case 'd': target() += values.now.DateText(); break;
            case 'D': target() += LongDate(values.now); break;
            case 't': target() += TwelveHourTime(values.now); break;
            case 'T': target() += values.now.Format("%H:%M"); break;
            case 'p': target() += std::to_string(values.page); break;
            case 'P': target() += std::to_string(values.pages); break;
            case 'w': target() += values.windowTitle; break;
            case '&': target() += '&'; break;
            case 'b':
                // A third "&b" on a line has no effect; the text goes on at the right.
                if (section < 2)
                    ++section;
                break;
            default:  // not a variable: as written
                target() += c;
                target() += next;
        }
    }
    return lines;
}

std::vector<SPageRows> PaginateRows(const std::vector<int>& heights, const std::vector<int>& depths,
                                    const std::vector<bool>& groupRows, int bodyHeight) {
    // A deeper row straight after a group row is its child. The size checks let the lists be
    // shorter than the heights; a missing entry means no heading.
    auto heads = [&](std::size_t group, std::size_t next) {  // `next` is a row of `group`
        return group < groupRows.size() && groupRows[group] && next < depths.size() && group < depths.size() &&
               depths[next] > depths[group];
    };
    std::vector<SPageRows> pages;
    std::size_t first = 0;
    // Rows are added while they fit, then headings left at the foot are handed on. With four rows
    // of height 10, a body of 30 and groups at rows 0 and 2, rows 0 to 2 fit, but row 2 heads row
    // 3, so the pages become rows 0-1 and 2-3. The first row is taken whatever its height and is
    // not handed on, so the loop always advances.
    while (first < heights.size()) {
        std::size_t end = first;
        int used = 0;
        while (end < heights.size() && (end == first || used + heights[end] <= bodyHeight)) used += heights[end++];
        // Group rows at the foot of the page go with the rows they head, unless they fill it.
        std::size_t keep = end;
        while (keep > first + 1 && heads(keep - 1, keep)) --keep;
        if (keep > first && keep < end)
            end = keep;
        pages.push_back({first, end - first});
        first = end;
    }
    if (pages.empty())
        pages.push_back({0, 0});  // an empty grid still prints its page with the headers
    return pages;
}

// Fills a band until the next column would not fit. Widths 50, 60, 40 and 70 on a page of 120 with
// column 0 repeated give the bands {0,1}, {0,2} and {0,3}; the last one is exactly full.
std::vector<std::vector<std::size_t>> PlanColumnBands(const std::vector<int>& widths, int pageWidth,
                                                      std::optional<std::size_t> repeated) {
    // The title's place, or the column count when there is none.
    const std::size_t title = repeated.value_or(widths.size()) < widths.size() ? *repeated : widths.size();
    std::vector<std::vector<std::size_t>> bands(1);
    int used = 0;
    bool titlePrinted = false;
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const bool isTitle = column == title;
        // A title further right may have been pulled forward: widths 80, 80 and 30 on 120 with
        // title 2 give {0} and {2,1}, and column 2 must not be printed again at its own place.
        if (isTitle && titlePrinted)
            continue;  // it leads the bands already
        const int width = std::max(widths[column], 0);
        // A band is closed only when it holds something, so an oversized column does not leave an
        // empty band before it.
        if (!bands.back().empty() && used + width > pageWidth) {
            bands.emplace_back();
            used = 0;
            // The title leads the new band when it leaves room for the column that needed it.
            if (title < widths.size() && !isTitle && widths[title] + width <= pageWidth) {
                bands.back().push_back(title);
                used = widths[title];
                titlePrinted = true;
            }
        }
        bands.back().push_back(column);
        used += width;
        titlePrinted = titlePrinted || isTitle;
    }
    return bands;
}

std::optional<SPageRange> ParsePageRange(const std::string& text) {
    // The whole piece must be digits of a number from 1 up. from_chars skips no spaces and takes
    // no plus sign, and a number too large for int is an error, so such input is refused.
    auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 1)
            return std::nullopt;
        return value;
    };
    const std::size_t dash = text.find('-');
    const std::string_view all(text);
    // Without a dash the substring is the whole text. With a leading dash, as in "-5", it is empty
    // and the range is refused.
    const std::optional<int> from = number(all.substr(0, dash));
    if (!from)
        return std::nullopt;
    if (dash == std::string::npos)
        return SPageRange{*from, *from};
    // "5-" becomes 5 to 0, the open end. A typed "5-0" cannot produce that, because number refuses
    // 0.
    if (dash + 1 == text.size())
        return SPageRange{*from, 0};
    const std::optional<int> to = number(all.substr(dash + 1));
    if (!to || *to < *from)
        return std::nullopt;
    return SPageRange{*from, *to};
}
