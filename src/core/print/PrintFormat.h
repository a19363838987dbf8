#pragma once

#include <string>
#include <vector>

#include "app/DateTime.h"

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

// Column widths scaled down in proportion so that they fit the page width (never widened).
std::vector<int> FitColumnWidths(const std::vector<int>& widths, int pageWidth);
