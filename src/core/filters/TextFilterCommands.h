#pragma once

#include <string>
#include <vector>

struct CAppSettings;
class CReportGrid;
class CUiPort;
class CDateTime;

// The document commands of the Text/CSV filters, as the Import and Export menus run them on the
// active view's grid: the common start (the filter id recorded, the properties sheet first when
// AlwaysShowFilterProps is set; Cancel ends), the file chooser, the work with its progress and
// messages. `settings` are the application's (the sheet edits them); `iconNames` its 98 icon
// names. True when a file was written or read.
bool ExportTextCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui,
                       const std::vector<std::string>& iconNames);
bool ImportTextCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui,
                       const std::vector<std::string>& iconNames, const CDateTime& today);
