#pragma once

#include <optional>
#include <vector>

class CInvenarioAppCore;
class CInvenarioDoc;
class CUiPort;
class QWidget;

// "Select Borrower": the borrowers page choosing one person (OK or a double-click); "Add..." adds
// a person to the list. The list position of the chosen one, nothing when the user cancels. OK
// without a choice keeps the sheet open.
std::optional<int> ChooseBorrower(QWidget* parent, CInvenarioAppCore& app, CUiPort& ui);

// "Borrowers management...": the borrowers page in its management mode inside the
// "Associations" sheet; after OK with changes the list is replaced and People.xml written (a
// failure is told and the list kept). For each renamed person with items lent under the old name
// in `documents`, the user is offered to move them to the new name (60009). True when items changed.
bool ManageBorrowers(QWidget* parent, CInvenarioAppCore& app, CUiPort& ui, const std::vector<CInvenarioDoc*>& documents);
