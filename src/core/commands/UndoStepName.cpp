/*
 * Builds the label of an undo step from the command's menu text and, for commands that act on the
 * selection, the title of the one selected item. OnlySelectedTitle gives an empty title for no
 * selection or several, which UndoStepName takes as no title to add.
 */
#include "commands/UndoStepName.h"

#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "catalog/InvenarioDoc.h"
#include "grid/ReportGrid.h"

namespace C = CommandId;

namespace {

// Reassess Values is left out: it may reassess every item, whatever is selected.
bool ActsOnSelectedItems(int command) {
    switch (command) {
    case C::DeleteSelected:
    case C::EditCut:
    case C::EditSelected:
    case C::Properties:
    case C::AddPicture:
    case C::LendItem:
    case C::LendReturn:
    case C::ReferenceRecalculation:
        return true;
    default:
        // Both ranges include their ends, so every id between the first and last constant counts
        // as acting on the selection.
        return (command >= C::RatingClear && command <= C::RatingFive) ||
               (command >= C::LendTopBorrowerFirst && command <= C::LendTopBorrowerLast);
    }
}

}  // namespace

std::string UndoStepName(int command, std::string_view oneItemTitle) {
    // Lending to one of the top borrowers is a lend like any other.
    const bool lendToTop = command >= C::LendTopBorrowerFirst && command <= C::LendTopBorrowerLast;
    const SCommandInfo* info = FindCommand(lendToTop ? C::LendItem : command);
    std::string name = PlainMenuText(info ? info->text : "");
    // "Lend..." becomes "Lend", while a text of just three dots stays, so the name is not emptied.
    if (name.size() > 3 && name.ends_with("..."))
        name.resize(name.size() - 3);
    if (ActsOnSelectedItems(command) && !oneItemTitle.empty())
        name += " '" + std::string(oneItemTitle) + "'";
    return name;
}

std::string OnlySelectedTitle(const CReportGrid& grid) {
    const std::vector<int> selected = grid.SelectedItems();
    if (selected.size() != 1)
        return {};
    // The selection holds indexes into the document's item list, not item ids.
    return std::string(grid.Document().Items()[static_cast<std::size_t>(selected.front())]->Text(kFieldTitle));
}
