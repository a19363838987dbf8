#pragma once

#include <string>

class CDateTime;
class CReportGrid;
class CUiPort;

// Imports a legacy (6.4-6.6) catalogue file into the grid's document: its items and, with
// ImportUpdateTypes, its type and condition lists. Afterwards the Custom1 column is titled
// "Folder" and the grid grouped and sorted by it; the document is marked modified; message 753
// (ImportShowSummary) counts the lines read. A file that cannot be imported
// gives message 752 with its step and adds nothing. The number of items added, -1 on failure.
int ImportLegacyFile(const std::string& path, CReportGrid& grid, CUiPort& ui, const CDateTime& today);

// "Import Invenario 6.x...": the document's last import filter set to the legacy one (0), the
// file chosen, then ImportLegacyFile. False when cancelled or nothing could be imported.
bool ImportLegacyCommand(CReportGrid& grid, CUiPort& ui, const CDateTime& today);
