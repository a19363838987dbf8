#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "catalog/InvenarioRecord.h"
#include "lending/LendLog.h"

class CReportGrid;
class CUiPort;

// The values of the item properties page, as the controls show them.
struct SItemForm {
    int icon = 5;  // -1 for none
    std::string title, type, brand, author, coauthor;
    int year = 0;
    std::string country;
    int rating = 0;
    CDateTime length, date;
    int chapters = 0;
    std::string reference, format1, format2;
    std::string valueText;  // the amount as typed (the locale's monetary separator or a full stop)
    int quantity = 1;       // 0 to 99999
    std::string borrower;
    CDateTime lendDate, dueDate;
    bool lendPressed = false;
    std::string summary, custom1, picture;
};

// One run of the item properties dialog without its widgets: the page values loaded from the
// item, the lend button and due-date rules, validation in the program's order, and what OK does
// to the item, the log, the lists and the grid.
class CItemEditSession {
public:
    enum class EMode { New = 0, Edit = 1, Multiple = 2 };
    enum class ELendAction { None = 0, Return = 1, NewLend = 2 };

    // New: a new item with the defaults (and, when CopyPropsNewItem is on, the main values of
    // the last selected item). Edit: `item`. Multiple: `item` is the blank template.
    CItemEditSession(CReportGrid& grid, EMode mode, CInvenarioRecord* item, const SLendContext& context,
                     std::string decimalSeparator);
    ~CItemEditSession();

    EMode Mode() const { return m_mode; }
    SItemForm& Form() { return m_form; }
    const SItemForm& Form() const { return m_form; }
    // String 240, 241 or 242.
    std::string Caption() const;
    // The value shown at start, in the program's amount format.
    std::string ValueText(double value) const;

    // The lend button: released clears the borrower; pressed enables the lend controls and sets
    // the due date by the document's rules from the lend date (today when it had none).
    void ToggleLend();
    // The lend date left its control: the due date by the document's rules (unchanged without rules).
    void LendDateLeft();

    // OK: validates (330, an amount out of range 60006, 243, 335, the borrower limit), stores the page into the item and, for
    // one item, writes the log lines, feeds the lists, adds a new item to the grid and marks the
    // document modified. False keeps the dialog open.
    bool Accept(CUiPort& ui);
    ELendAction LendAction() const { return m_lendAction; }

private:
    void Load(const CInvenarioRecord& item);
    bool Validate(CUiPort& ui);
    void Store(CInvenarioRecord& item) const;
    void Commit();

    CReportGrid& m_grid;
    EMode m_mode;
    std::unique_ptr<CInvenarioRecord> m_newItem;
    CInvenarioRecord* m_item;
    SLendContext m_context;
    std::string m_decimalSeparator;
    SItemForm m_form;
    std::string m_previousBorrower;
    CDateTime m_previousLendDate, m_previousDueDate;
    double m_value = 0;
    std::string m_loadedValueText;  // the value as the page showed it at start
    double m_loadedValue = 0;
    ELendAction m_lendAction = ELendAction::None;
};

// Copies into a new item the main values of the last selected item row (type, brand, custom 1,
// formats, icon, year) when the setting CopyPropsNewItem is on.
void CopyPropertiesFromSelection(CInvenarioRecord& item, const CReportGrid& grid);
