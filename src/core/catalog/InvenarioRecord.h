#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/AppSettings.h"
#include "base/DateTime.h"

// The 24 fields of an item, by field index.
enum EField : int {
    kFieldIcon = 0,
    kFieldLendState,
    kFieldTitle,
    kFieldType,
    kFieldBrand,
    kFieldAuthor,
    kFieldCoauthor,
    kFieldYear,
    kFieldCountry,
    kFieldRating,
    kFieldLength,
    kFieldDate,
    kFieldChapters,
    kFieldReference,
    kFieldFormat1,
    kFieldFormat2,
    kFieldValue,
    kFieldQuantity,
    kFieldLendedTo,
    kFieldLendedOn,
    kFieldReturnOn,
    kFieldSummary,
    kFieldCustom1,
    kFieldPicture,
    kFieldCount
};

// How a field's value is held, shown, grouped and sorted.
enum class EFieldKind { Icon, LendState, Rating, Text, Number, Amount, Time, Date };
EFieldKind FieldKind(int field);
// Borrower, lend dates and lend state: they change together, through a lend or a return.
inline bool IsLendField(int field) {
    return field == kFieldLendState || field == kFieldLendedTo || field == kFieldLendedOn || field == kFieldReturnOn;
}

// An icon cell (fields 0, 1 and 9): draws an image instead of text.
struct SIconCell {
    enum EMode : int { kItemIcon = 0, kLendState = 1, kRating = 2 };
    int mode = kItemIcon;
    int value = 0;
    int image = -1;       // index into the grid's image list, -1 for none
    int sortNumber = -1;  // the same number as the image

    // Stores the value and updates the image and sort number.
    void SetIconValue(int newValue);
    // The text shown when the pointer rests on the cell (lend states 1 to 3), else empty.
    std::string Hint() const;
};

// What captions and displayed texts depend on besides the record.
struct SRecordContext {
    CDateTime now;
    int currencyDigits = 2;  // the value format "%.<digits>f"
};

// How the grid draws a row: a lend state of 1 to 3 colours the text, late (3) is also bold.
struct SRowStyle {
    bool coloured = false;
    Colour colour = 0;
    bool bold = false;
};

// The 24 values of a record, in field index order, for construction from values. The texts
// are views: they need to live only until the record is built.
struct SRecordValues {
    int icon = 5;
    int lendState = 0;
    std::string_view title, type, brand, author, coauthor;
    double year = 0;
    std::string_view country;
    int rating = 0;
    CDateTime length, date;
    double chapters = 0;
    std::string_view reference, format1, format2;
    double value = 0;
    double quantity = 1;
    std::string_view lendedTo;
    CDateTime lendedOn, returnOn;
    std::string_view summary, custom1, picture;
};

// One catalogue item.
class CInvenarioRecord {
public:
    // A new item with the defaults: icon 5, year and dates from today, length 01:00:00, quantity 1.
    explicit CInvenarioRecord(const CDateTime& today);
    // The values in field index order; the three dates lose their time of day.
    explicit CInvenarioRecord(const SRecordValues& values);

    // The text form of a field (what the item element holds); empty for an index outside 0-23.
    std::string GetFieldText(int field) const;
    // The text the grid shows: numbers rounded without decimals, amounts in the value format.
    std::string GetDisplayText(int field, const SRecordContext& context) const;
    // The caption of the group the cell falls in when the grid groups by its column.
    std::string GetGroupCaption(int field, const SRecordContext& context) const;
    // Icon cells sort by their group captions as byte strings.
    static int CompareIconCells(const CInvenarioRecord& a, const CInvenarioRecord& b, int field,
                                const SRecordContext& context);
    SRowStyle RowStyle(const CAppSettings& settings) const;

    // Typed access. Text() is empty for fields that are not text, Number() 0 for fields that
    // are not numbers, DateTime() null for fields that are not dates or times.
    std::string_view Text(int field) const;
    void SetText(int field, std::string_view text);
    double Number(int field) const;
    void SetNumber(int field, double number);
    const CDateTime& DateTime(int field) const;
    void SetDateTime(int field, const CDateTime& value);
    const SIconCell& IconCell(int field) const;
    void SetIconValue(int field, int value);

    // The row's preview text: the Summary.
    std::string_view PreviewText() const { return Text(kFieldSummary); }

private:
    static constexpr std::size_t kTextCount = 13;
    void SetTexts(const std::array<std::string_view, kTextCount>& texts);
    std::string_view TextAt(std::size_t slot) const;

    std::array<SIconCell, 3> m_icons;
    // The thirteen texts one after the other in one allocation, with where each ends: a large
    // catalogue then costs little more memory than its file.
    std::string m_textData;
    std::array<std::uint32_t, kTextCount> m_textEnds{};
    std::array<double, 4> m_numbers{};
    std::array<CDateTime, 4> m_dates;
};

// The amounts a Value may hold: finite and within a quadrillion either way, where cents are still
// exact. An amount beyond (an overflow, "1e999") is refused rather than stored.
constexpr double kMaxAmount = 1e15;
inline bool IsStorableAmount(double amount) {
    return amount >= -kMaxAmount && amount <= kMaxAmount;  // false for NaN and infinities too
}

// The item element of a record: attributes in field index order, values from GetFieldText.
std::string GetItemXml(const CInvenarioRecord& record);
void AppendItemXml(std::string& out, const CInvenarioRecord& record);

class CXmlNavigator;

// The field an item element's attribute holds (-1 for a name of no field); `position` is the
// attribute's place in its element, from 0.
int FieldOfItemAttribute(std::string_view name, int position);

// Builds a record from the attributes of the navigator's main element, read in one pass.
CInvenarioRecord CreateRecordFromAttributes(const CXmlNavigator& xml, const CDateTime& today);

// Builds a record from the 24 field texts (the attribute values of an item element, references
// decoded), read as the item element's attributes are.
CInvenarioRecord CreateRecordFromFieldTexts(const std::array<std::string_view, kFieldCount>& texts,
                                            const CDateTime& today);

// Builds a record from the first "item" element of text; nothing when the text holds none.
// `today` gives the date part of the Length time.
std::optional<CInvenarioRecord> CreateRecordFromItemXml(std::string_view text, const CDateTime& today);
