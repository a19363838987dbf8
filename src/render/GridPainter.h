#pragma once

#include <string>

#include "base/DateTime.h"
#include "print/PrintFormat.h"

class QPagedPaintDevice;
struct CAppSettings;
class CReportGrid;

// What a print job adds to the grid: the banner (the program's name and version), the window
// title for "&w" and the time of the job.
struct SGridPrintJob {
    std::string banner;
    std::string windowTitle;
    CDateTime now;
    SPageRange pages;  // the pages to print, by their numbers in the whole printout
};

// Prints the grid as the view shows it — its visible columns in their order, its shown rows with
// their groups, the lend colours, and in preview mode each item's summary line under it — with
// the column headers on every page and the header and footer lines of the document's formats.
// Every column is as wide as its header and its widest value (up to a share of the page), so
// every value can be read; columns that do not fit the page continue on the pages after it,
// led by the Title column, before the next rows begin ("&p" counts every page). Returns the
// number of pages printed (those in the job's range).
int PaintGrid(QPagedPaintDevice& device, const CReportGrid& grid, const CAppSettings& settings, const SGridPrintJob& job);
