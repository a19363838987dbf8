#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "filters/TellicoImport.h"

struct CAppSettings;
class CInvenarioDoc;
class CReportGrid;
class CUiPort;

// How a collection file is read: the Tellico program's (ReadTellicoFile) or GCstar's (ReadGcstarFile).
using CollectionReader = bool (*)(std::string_view bytes, const std::string& path, STellicoCollection& collection,
                                  std::string& error);

// Reads a collection file and adds its items to the grid's document (one run: the summary,
// references, lists); the borrowers its loans name join `borrowers`. False (the user told,
// 60091) when the file cannot be read or is no collection; then nothing is added.
bool ImportCollectionFile(const std::string& path, CollectionReader read, CReportGrid& grid, CUiPort& ui,
                          CBorrowers* borrowers, const SLendContext* lending, const CDateTime& today,
                          STellicoImportResult* result = nullptr);

// "Import Tellico..." and "Import GCstar...": the filter's start, the file chosen, then
// ImportCollectionFile. False when nothing was imported.
bool ImportTellicoCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui, CBorrowers* borrowers,
                          const SLendContext* lending, const CDateTime& today);
bool ImportGcstarCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui, CBorrowers* borrowers,
                         const SLendContext* lending, const CDateTime& today);

// "Export > Tellico-compatible file": the filter's start, the file chosen (never the catalogue
// itself), the collection written. False when nothing was written (the user told, 60096).
bool ExportTellicoCommand(CInvenarioDoc& doc, CAppSettings& settings, CUiPort& ui);
