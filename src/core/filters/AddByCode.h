#pragma once

#include <string>
#include <vector>

class CCodeBatch;
class CReportGrid;
class CUiPort;
struct CAppSettings;
struct SSiteDescription;
class CDateTime;

// Adding items by their ISBN or barcode: the rows of a batch become items of the catalogue.

// Adds the rows "Add" adds (CCodeBatch::ToAdd) to the grid's document, in the batch's order: a
// found row with what the site found, its cover kept in the pictures folder under a free name
// (when ImpWebCopyPic is set), a not-found row as an item holding only its code as Reference and
// Title. Each item's Reference is its code as 13 digits, so that it is known as a duplicate the
// next time. The run ends as an import's does (summary, document modified). The ids added.
std::vector<int> AddCodeRows(const CCodeBatch& batch, CReportGrid& grid, const SSiteDescription& site,
                             const CAppSettings& settings, const CDateTime& today, CUiPort& ui);

// The file in the configuration folder that keeps the codes of an unfinished batch, so that a
// crash loses none: written at each change, removed when the list is empty.
std::string KeptCodesPath(const std::string& configFolder);
bool KeepCodes(const std::string& configFolder, const CCodeBatch& batch);
// The codes kept by an earlier batch ("+" marks a second copy); empty when none are kept.
std::string ReadKeptCodes(const std::string& configFolder);
