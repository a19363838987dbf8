#pragma once

#include <string>
#include <string_view>

class CReportGrid;

// The name an undo step takes in the Undo and Redo tooltips: the command's menu text (without
// its access key, shortcut and "..."), followed by the item's title in quotes when the command
// works on the selected items and one item is chosen ("Rating 2 'Amélie'"). Commands that do not
// act on the selection (Paste, Document Properties) are named alone, whatever is selected.
std::string UndoStepName(int command, std::string_view oneItemTitle = {});

// The title of the only selected item; empty when none or several are selected.
std::string OnlySelectedTitle(const CReportGrid& grid);
