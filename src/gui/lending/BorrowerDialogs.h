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
