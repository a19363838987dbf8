#pragma once

#include <string>
#include <vector>

struct CAppSettings;
class CDateTime;
class CReportGrid;
class CUiPort;

// "Save As Web Page...": the common start, the template read, the output file (LOOP mode) or
// folder (FILE mode) chosen, the export with its progress and messages, the page opened when
// ExportOpenResult is set. True when everything was written.
bool ExportHtmlCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui,
                       const std::vector<std::string>& iconNames, const CDateTime& today);
