#pragma once

#include <string>

#include "base/DateTime.h"
#include "filters/TellicoImport.h"

struct CAppSettings;
class CInvenarioDoc;
class CReportGrid;
class CUiPort;

// Reads a collection file and adds its items to the grid's document (one run: the summary,
// references, lists); the borrowers its loans name join `borrowers`. False (the user told,
// 60091) when the file cannot be read or is no collection; then nothing is added.
bool ImportTellicoFile(const std::string& path, CReportGrid& grid, CUiPort& ui, CBorrowers* borrowers,
                       const SLendContext* lending, const CDateTime& today, STellicoImportResult* result = nullptr);

// "Import Tellico...": the filter's start, the file chosen, then ImportTellicoFile. False when
// nothing was imported.
bool ImportTellicoCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui, CBorrowers* borrowers,
                          const SLendContext* lending, const CDateTime& today);

// "Export > Tellico-compatible file": the filter's start, the file chosen (never the catalogue
// itself), the collection written. False when nothing was written (the user told, 60096).
bool ExportTellicoCommand(CInvenarioDoc& doc, CAppSettings& settings, CUiPort& ui);
