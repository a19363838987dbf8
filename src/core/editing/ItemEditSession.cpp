/*
 * Carries one item through the edit dialog. The constructor picks or creates the record and Load
 * copies it into m_form; the caller changes the form, and Accept then runs Validate, Store and,
 * except in Multiple mode, Commit. Validate has to come first, because it leaves the parsed amount
 * in m_value and the loan's fate in m_lendAction for the other two. The m_previous fields keep the
 * loan as it was loaded, so that a return, a new loan and an untouched one can be told apart.
 */
#include "editing/ItemEditSession.h"

#include <cstdio>
#include <cstdlib>

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "grid/ReportGrid.h"
#include "catalog/LendRules.h"
#include "lending/Lending.h"
#include "text/TextHelpers.h"
#include "text/CaseMapping.h"

void CopyPropertiesFromSelection(CInvenarioRecord& item, const CReportGrid& grid) {
    if (!grid.Document().Settings().CopyPropsNewItem)
        return;
    const std::vector<int> selected = grid.SelectedItems();
    if (selected.empty())
        return;
    // Only the last index in the list counts: a selection of 4, 9, 2 copies from item 2.
    const CInvenarioRecord& source = *grid.Document().Items()[static_cast<std::size_t>(selected.back())];
    for (int field : {kFieldType, kFieldBrand, kFieldCustom1, kFieldFormat1, kFieldFormat2})
        item.SetText(field, source.Text(field));
    item.SetIconValue(kFieldIcon, source.IconCell(kFieldIcon).value);
    item.SetNumber(kFieldYear, source.Number(kFieldYear));
}

CItemEditSession::CItemEditSession(CReportGrid& grid, EMode mode, CInvenarioRecord* item, const SLendContext& context,
                                   std::string decimalSeparator)
    : m_grid(grid), m_mode(mode), m_item(item), m_context(context), m_decimalSeparator(std::move(decimalSeparator)) {
    const CDateTime today = context.today.DatePart();
    // A null item gets a blank record as well, but properties are copied from the selection only
    // in New mode. m_newItem owns the record made here; an item passed in stays the caller's.
    if (mode == EMode::New || !m_item) {
        m_newItem = std::make_unique<CInvenarioRecord>(today);
        if (mode == EMode::New)
            CopyPropertiesFromSelection(*m_newItem, grid);
        m_item = m_newItem.get();
    }
    // The page's own start values; loading the item overwrites all but the lend dates.
    m_form.year = today.Year();
    m_form.quantity = 1;
    m_form.date = m_form.lendDate = m_form.dueDate = today;
    m_form.length = CDateTime(today.Year(), today.Month(), today.Day(), 1, 0, 0);
    // Has to follow the defaults above, which would otherwise overwrite the item's own values.
    Load(*m_item);
    // Set after Load, which would put the template's title back.
    if (mode == EMode::Multiple)
        m_form.title = LoadString(244);
}

CItemEditSession::~CItemEditSession() = default;

std::string CItemEditSession::Caption() const {
    // The mode's number is the offset, so Multiple (2) gives string 242; renumbering EMode would
    // change the captions.
    return LoadString(240 + static_cast<int>(m_mode));
}

std::string CItemEditSession::ValueText(double value) const {
    // Shown with the user's decimal mark; either mark is read back.
    std::string text = FormatFixed(value, m_grid.Context().currencyDigits);
    // With "," as the mark, "12.50" becomes "12,50"; an empty mark leaves the full stop.
    if (!m_decimalSeparator.empty())
        ReplaceAll(text, ".", m_decimalSeparator);
    return text;
}

void CItemEditSession::Load(const CInvenarioRecord& item) {
    m_form.icon = item.IconCell(kFieldIcon).value;
    m_form.title = item.Text(kFieldTitle);
    m_form.type = item.Text(kFieldType);
    m_form.brand = item.Text(kFieldBrand);
    m_form.author = item.Text(kFieldAuthor);
    m_form.coauthor = item.Text(kFieldCoauthor);
    m_form.year = static_cast<int>(item.Number(kFieldYear));
    m_form.country = item.Text(kFieldCountry);
    m_form.rating = item.IconCell(kFieldRating).value;
    m_form.length = item.DateTime(kFieldLength);
    m_form.date = item.DateTime(kFieldDate);
    m_form.chapters = static_cast<int>(item.Number(kFieldChapters));
    m_form.reference = item.Text(kFieldReference);
    m_form.format1 = item.Text(kFieldFormat1);
    m_form.format2 = item.Text(kFieldFormat2);
    // Text and number are both remembered: Validate compares the text to see whether the amount
    // was edited, and takes the number when it was not.
    m_form.valueText = m_loadedValueText = ValueText(item.Number(kFieldValue));
    m_loadedValue = item.Number(kFieldValue);
    m_form.quantity = static_cast<int>(item.Number(kFieldQuantity));
    m_form.borrower = item.Text(kFieldLendedTo);
    // An item that is not lent leaves today's dates in the form, ready for a new loan.
    if (!m_form.borrower.empty()) {
        m_form.lendDate = item.DateTime(kFieldLendedOn);
        m_form.dueDate = item.DateTime(kFieldReturnOn);
    }
    m_form.lendPressed = !m_form.borrower.empty();
    m_form.summary = item.Text(kFieldSummary);
    m_form.custom1 = item.Text(kFieldCustom1);
    m_form.picture = item.Text(kFieldPicture);
    m_previousBorrower = m_form.borrower;
    // Taken from the item even when it is not lent, so these can differ from the dates in the
    // form.
    m_previousLendDate = item.DateTime(kFieldLendedOn);
    m_previousDueDate = item.DateTime(kFieldReturnOn);
}

// Releasing the button leaves the dates alone. If the item was lent at loading, Validate then sees
// a return.
void CItemEditSession::ToggleLend() {
    m_form.lendPressed = !m_form.lendPressed;
    if (!m_form.lendPressed) {
        m_form.borrower.clear();
        return;
    }
    // A lend starts with its due date by the rules, not the lend date itself (late tomorrow).
    if (!m_form.lendDate.IsValid())
        m_form.lendDate = m_context.today.DatePart();
    // Where the rules apply, this replaces a due date typed before the button was pressed.
    LendDateLeft();
}

void CItemEditSession::LendDateLeft() {
    if (!m_grid.Document().Properties().lendNoRules)
        m_form.dueDate = ComputeReturnDate(m_grid.Document().Properties(), m_form.lendDate);
}

// Stops at the first failure, but texts trimmed by then stay trimmed in the form. The date check
// runs whether or not the lend button is pressed; a due date equal to the lend date passes.
bool CItemEditSession::Validate(CUiPort& ui) {
    if (m_form.lendDate.IsValid() && m_form.dueDate.IsValid() && m_form.dueDate.Days() < m_form.lendDate.Days()) {
        ui.Message(330, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
        return false;
    }
    if (m_form.valueText == m_loadedValueText) {
        m_value = m_loadedValue;  // untouched: kept exactly, not as the rounded text shows it
    } else {
        // Where the decimal mark is ".", "1,234" is a thousand written with a grouping comma, not
        // 1.234: refused rather than guessed.
        const std::string typed = TrimBlanks(m_form.valueText);
        const std::size_t comma = typed.find(',');
        // Only the first comma is tested, for exactly three characters after it. "1,234" has 5
        // characters with the comma at 1, and 5 - 1 = 4, so it is refused; "1,50" gives 3 and goes
        // on to ParseDecimal.
        const bool groupedThousand = m_decimalSeparator == "." && comma != std::string::npos && comma > 0 &&
                                     typed.size() - comma == 4;
        const std::optional<double> amount = groupedThousand ? std::nullopt : ParseDecimal(m_form.valueText);
        if (!amount) {
            ui.Message(60051, {m_grid.Document().Headers()[kFieldValue], m_form.valueText}, CUiPort::EButtons::Ok,
                       CUiPort::EIcon::Warning);
            return false;
        }
        m_value = *amount;
        if (!IsStorableAmount(m_value)) {
            ui.Message(60006, {m_form.valueText}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
            return false;
        }
    }
    // Trimmed before the checks below, so a title or borrower made of blanks counts as empty.
    for (std::string* text : {&m_form.title, &m_form.type, &m_form.brand, &m_form.author, &m_form.country,
                              &m_form.reference, &m_form.format1, &m_form.format2, &m_form.borrower})
        *text = TrimBlanks(*text);
    if (m_form.title.empty()) {
        ui.Message(243, {ToUpperAscii(m_grid.Document().Headers()[kFieldTitle])}, CUiPort::EButtons::Ok,
                   CUiPort::EIcon::Warning);
        return false;
    }
    // Reset because Validate can run several times. If a new loan fails the borrower limit and the
    // user then releases the button, the old NewLend would otherwise still be logged.
    m_lendAction = ELendAction::None;
    if (m_form.lendPressed) {
        if (m_form.borrower.empty()) {
            ui.Message(335, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
            return false;
        }
        // A changed date or another name makes a new loan; "Anna" retyped as "ANNA" with the same
        // dates does not. An item that was not lent has an empty previous borrower, so a name
        // entered here counts as new.
        if (!(m_form.lendDate == m_previousLendDate) || !(m_form.dueDate == m_previousDueDate) ||
            !EqualsFoldingCase(m_form.borrower, m_previousBorrower))
            m_lendAction = ELendAction::NewLend;
        if (!CheckBorrowerLimit(m_grid.Document(), m_form.borrower, true, ui))
            return false;
    } else if (!m_previousBorrower.empty()) {
        m_lendAction = ELendAction::Return;
    }
    return true;
}

// Writes m_value, not the typed text, so it relies on a Validate that succeeded.
void CItemEditSession::Store(CInvenarioRecord& item) const {
    item.SetIconValue(kFieldIcon, m_form.icon);
    item.SetText(kFieldTitle, m_form.title);
    item.SetText(kFieldType, m_form.type);
    item.SetText(kFieldBrand, m_form.brand);
    item.SetText(kFieldAuthor, m_form.author);
    item.SetText(kFieldCoauthor, m_form.coauthor);
    item.SetNumber(kFieldYear, m_form.year);
    item.SetText(kFieldCountry, m_form.country);
    item.SetIconValue(kFieldRating, m_form.rating);
    item.SetDateTime(kFieldLength, m_form.length);
    item.SetDateTime(kFieldDate, m_form.date);
    item.SetNumber(kFieldChapters, m_form.chapters);
    item.SetText(kFieldReference, m_form.reference);
    item.SetText(kFieldFormat1, m_form.format1);
    item.SetText(kFieldFormat2, m_form.format2);
    item.SetNumber(kFieldValue, m_value);
    item.SetNumber(kFieldQuantity, m_form.quantity);
    item.SetText(kFieldLendedTo, m_form.borrower);
    // An item that stays unlent keeps its old lend dates: the page showed today's instead.
    if (m_form.lendPressed || !m_previousBorrower.empty()) {
        // A returned item passes the condition through its previous borrower and so keeps the
        // dates of the loan that ended.
        item.SetDateTime(kFieldLendedOn, m_form.lendDate);
        item.SetDateTime(kFieldReturnOn, m_form.dueDate);
    }
    item.SetText(kFieldSummary, m_form.summary);
    item.SetText(kFieldCustom1, m_form.custom1);
    item.SetText(kFieldPicture, m_form.picture);
    // State 0 stands for not lent; otherwise the state is worked out from the two dates and the
    // session's day.
    item.SetIconValue(kFieldLendState,
                      m_form.lendPressed ? ComputeLendState(m_form.lendDate, m_form.dueDate, m_context.today) : 0);
}

bool CItemEditSession::Accept(CUiPort& ui) {
    if (!Validate(ui))
        return false;
    // Has to come before Store overwrites the old values. A new item is not in the document yet,
    // so it needs no such call.
    if (m_mode == EMode::Edit)
        m_grid.Document().WillChange(*m_item);  // an item of the document, changed in place
    Store(*m_item);
    // In Multiple mode the work ends with the filled template: nothing here logs, feeds the lists
    // or marks the document modified.
    if (m_mode != EMode::Multiple)
        Commit();
    return true;
}

void CItemEditSession::Commit() {
    CInvenarioDoc& doc = m_grid.Document();
    const CAppSettings& settings = doc.Settings();
    // The number is drawn only after validation, so a refused form uses none up. It is set before
    // the log calls and the adding to the grid, which therefore get the item with its reference.
    if (m_mode == EMode::New && settings.AutoCalcReference && m_form.reference.empty()) {
        const std::string reference = doc.NextReference();
        if (!reference.empty())
            m_item->SetText(kFieldReference, reference);
    }
    const std::string& owner = doc.Properties().owner;
    const bool borrowerChanged = !m_previousBorrower.empty() && !EqualsFoldingCase(m_previousBorrower, m_form.borrower);
    // Passing an item from Anna to Ben writes two events: Anna's return with the old dates, then
    // Ben's loan with the new ones. New dates for the same borrower write only the second.
    if (m_lendAction == ELendAction::Return || (m_lendAction == ELendAction::NewLend && borrowerChanged))
        WriteLendEvent(ELendEvent::Return, owner, *m_item, m_previousLendDate, m_previousDueDate, m_previousBorrower,
                       m_context);
    if (m_lendAction == ELendAction::NewLend)
        WriteLendEvent(ELendEvent::NewLend, owner, *m_item, m_form.lendDate, m_form.dueDate, m_form.borrower,
                       m_context);
    if (settings.AutoUpdateTypes) {
        doc.AddToList(kListType, m_item->Text(kFieldType));
        doc.AddToList(kListBrand, m_item->Text(kFieldBrand));
        doc.AddToList(kListAuthor, m_item->Text(kFieldAuthor));
        doc.AddToList(kListFormat1, m_item->Text(kFieldFormat1));
        doc.AddToList(kListFormat2, m_item->Text(kFieldFormat2));
        doc.AddToCountryList(m_item->Text(kFieldCountry));
    }
    if (m_mode == EMode::New) {
        // m_item points at the record m_newItem owns, so it dangles after the reset until it is
        // set to the record now in the grid. With m_newItem gone, a New session can be accepted
        // only once.
        CInvenarioRecord record = std::move(*m_newItem);
        m_newItem.reset();
        // The item's lend state was computed by the page; adding keeps what its dates say.
        m_item = &m_grid.AddItemRecord(std::move(record), m_context.today);
    }
    doc.SetModifiedFlag();
}
