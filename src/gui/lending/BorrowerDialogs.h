#pragma once

#include <optional>

class CInvenarioAppCore;
class CUiPort;
class QWidget;

// "Select Borrower": the borrowers page choosing one person; the list position of the chosen
// one, nothing when the user cancels. OK without a choice keeps the sheet open.
std::optional<int> ChooseBorrower(QWidget* parent, CInvenarioAppCore& app, CUiPort& ui);

// "Borrowers management...": the borrowers page in its management mode inside the
// "Associations" sheet; after OK with changes the list is replaced and People.xml written.
void ManageBorrowers(QWidget* parent, CInvenarioAppCore& app, CUiPort& ui);
