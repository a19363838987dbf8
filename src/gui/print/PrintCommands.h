#pragma once

class QWidget;
class CCommandMap;
class CInvenarioAppCore;
class CReportGrid;
class CUiPort;

// The view's printing: "Print..." (the printer dialog, then the job), the same without the
// dialog, "Print Preview" and "Page Setup..." (the document's header and footer formats and the
// printer's page). One printer for the whole program keeps the user's choices. A job printed to a PDF file
// is written through the safe writer; a failure is told through `ui`.
void AddPrintCommands(CCommandMap& map, CReportGrid& grid, CInvenarioAppCore& app, CUiPort& ui, QWidget* parent);
// Print Setup: the printer and its options for the next jobs, without printing. The
// application's command, so it is at hand with no catalogue open.
void ShowPrintSetup(QWidget* parent);
