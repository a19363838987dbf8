#pragma once

#include <string>
#include <string_view>

class CReportGrid;
class CDateTime;

// Items travel through the clipboard (and between views when rows are dragged) as the `item`
// element texts of the items, one after the other.

// The clipboard text of the selected item rows, in selection order; group rows are skipped.
std::string CopyItems(const CReportGrid& grid);

// Adds the items of a clipboard text to the grid's document: each `item` element at the top
// level gives a record (elements that give none are skipped) whose title is made unique, whose
// reference becomes the next automatic one when AutoCalcReference is on, and which feeds the
// lists. When any was added the document is marked modified and the grid repopulated. Returns
// how many were added. A copy is a new item, not lent (borrower and lend dates are those of a new
// item): the loan belongs to the original. Only items that were cut, pasted once, move with
// their loan (`EPastedLoans::Keep`).
enum class EPastedLoans { Drop, Keep };
int PasteItems(CReportGrid& grid, std::string_view text, const CDateTime& today,
               EPastedLoans loans = EPastedLoans::Drop);
