#pragma once

#include <string>

#include "app/DateTime.h"

class QPagedPaintDevice;
struct CAppSettings;
class CReportGrid;

// What a print job adds to the grid: the banner (the program's name and version), the window
// title for "&w" and the time of the job.
struct SGridPrintJob {
    std::string banner;
    std::string windowTitle;
    CDateTime now;
};

// Prints the grid as the view shows it — its visible columns in their order (narrowed to the
// page when wider), its shown rows with their groups, the lend colours — page after page, with
// the column headers on every page and the header and footer lines of the document's formats.
// Returns the number of pages.
int PaintGrid(QPagedPaintDevice& device, const CReportGrid& grid, const CAppSettings& settings, const SGridPrintJob& job);
