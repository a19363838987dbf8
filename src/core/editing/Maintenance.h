#pragma once

#include <string>

class CInvenarioDoc;
class CReportGrid;
class CUiPort;

// "Type Clean-up": removes the entries of the type list that no item uses (compared without
// regard to case); when any went, the document is marked modified and message 270 tells how
// many. Returns the count.
int TypeCleanUp(CInvenarioDoc& doc, CUiPort& ui);

// "Reassess Values...": the amount text (either decimal mark, whatever the locale) added to or
// multiplied into the Value of every item (all, or the selected item rows), in single
// precision. The document is marked modified and the grid repopulated. Text that is no number
// is refused with message 60051 (never taken as 0); when the amount or any result is out of
// range (IsStorableAmount) message 60006 says so. Either way nothing changes: false.
bool ReassessValues(CReportGrid& grid, const std::string& amount, bool multiply, bool allItems, CUiPort& ui);

// "Reference recalculation": the next automatic reference for every selected item row, in
// selection order (the counter advances once per item); the document is marked modified.
void RecalculateReferences(CReportGrid& grid);
