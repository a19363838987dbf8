#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "filters/CsvUpdate.h"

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

// The bytes of a Text/CSV file to import; nothing (told) when it cannot be read (60053, with the
// system's reason) or holds no text (60052).
std::optional<std::string> ReadTextFileForImport(const std::string& path, CUiPort& ui);

// "Update from Text/CSV...": a file chosen beside the catalogue, then `review` with the key proposed
// (Reference, or Title when no item has a reference) and a way to prepare the preview by either
// key; it returns the preview with the entries chosen, or nothing to cancel. Then the update.
// True when items changed or were added.
using CsvUpdatePrepare = std::function<SUpdatePreview(EUpdateKey key)>;
using CsvUpdateReview = std::function<std::optional<SUpdatePreview>(EUpdateKey proposed, const CsvUpdatePrepare& prepare)>;
bool UpdateFromTextCommand(CReportGrid& grid, const CAppSettings& settings, CUiPort& ui,
                           const std::vector<std::string>& iconNames, const CDateTime& today,
                           const CsvUpdateReview& review);
