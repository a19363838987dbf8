#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"

struct CAppSettings;
class CInvenarioDoc;

// The header and footer formats of one print job or preview.
struct SPrintJobFormats {
    std::string header;
    std::string footer;
};

// The formats a job prints with: the document's own (the settings' defaults where the document
// has none), "&u" replaced by the owner, and the banner put in front of the footer unless the
// footer holds it already. The document's formats are not changed.
SPrintJobFormats PrepareJobFormats(const CInvenarioDoc& doc, const CAppSettings& settings, const std::string& banner);

// What the page variables stand for.
struct SPrintPageValues {
    CDateTime now;
    std::string windowTitle;  // &w
    int page = 1;             // &p
    int pages = 1;            // &P
};

// One printed line of a header or footer: the text before the first "&b" goes left, the text
// between the first and the second centred, the rest right.
struct SPrintLine {
    std::string left, centre, right;
    friend bool operator==(const SPrintLine&, const SPrintLine&) = default;
};

// A format expanded for a page: "&d" and "&D" the date (short, long), "&t" and "&T" the time
// (12-hour, 24-hour), "&p" and "&P" the page and the page count, "&w" the window title, "&&" an
// ampersand, the two characters "\n" a new line; any other "&" and letter stay as written. An
// empty format gives no line.
std::vector<SPrintLine> ExpandPrintFormat(const std::string& format, const SPrintPageValues& values);

// The rows of each page: `heights` are the rows' heights in view order, `depths` their nesting
// levels, `groupRows` which are group rows, `bodyHeight` the room a page has for rows (below the
// column headers). A group row never ends a page when its own first row follows it (it moves to
// the next page with it; a collapsed group, followed by no row of its own, stays); a row taller
// than a page gets one of its own.
struct SPageRows {
    std::size_t first = 0;
    std::size_t count = 0;
    friend bool operator==(const SPageRows&, const SPageRows&) = default;
};
std::vector<SPageRows> PaginateRows(const std::vector<int>& heights, const std::vector<int>& depths,
                                    const std::vector<bool>& groupRows, int bodyHeight);

// The columns of each page across, for a grid wider than the page: `widths` are the columns'
// widths in print order (each as wide as its header and its widest value, up to a cap), and
// every band after the first starts with the `repeated` column (the title) when there is one,
// so that a reader knows which item a row is. A column wider than the page gets a band of its
// own (cut at the page edge). An empty grid has one empty band.
std::vector<std::vector<std::size_t>> PlanColumnBands(const std::vector<int>& widths, int pageWidth,
                                                      std::optional<std::size_t> repeated);

// The pages a job prints, counted from 1; `to` 0: to the end.
struct SPageRange {
    int from = 1;
    int to = 0;
    bool Contains(int page) const { return page >= from && (to == 0 || page <= to); }
};
// "A-B", "A-", "A" (one page): the range, none for anything else (a page before 1, B before A).
std::optional<SPageRange> ParsePageRange(const std::string& text);
