/*
 * Holds the values of one catalogue item in compact typed arrays and turns them into file text,
 * grid text, group captions and XML, and back from XML. A fixed table maps each field index to a
 * kind and a slot, and the accessors go through it, so that table, the value constructor and the
 * arrays must agree on slot order. Reading runs from item text to a navigator on the element, then
 * to 24 raw field texts, parsed values and the record. Writing runs the other way, through the
 * typed accessors and the escaped attributes.
 */
#include "catalog/InvenarioRecord.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/AppRuntime.h"
#include "base/StringTable.h"
#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"

namespace {

// Ties a field index to its storage. The slot counts within the array that serves the kind: icons,
// texts, numbers or dates, so the same slot number occurs once in each array.
struct SFieldSlot {
    EFieldKind kind;
    int slot;  // index into the array of its kind
};

// One entry for each field, in EField order. Icon, LendState and Rating share the icon array,
// Number and Amount the number array, Time and Date the date array. Field 16 (Value), for example,
// is an Amount in number slot 2. A new or moved field needs its entry here and the same slot in
// the value constructor.
constexpr SFieldSlot kSlots[kFieldCount] = {
    {EFieldKind::Icon, 0},   {EFieldKind::LendState, 1}, {EFieldKind::Text, 0},  {EFieldKind::Text, 1},
    {EFieldKind::Text, 2},   {EFieldKind::Text, 3},      {EFieldKind::Text, 4},  {EFieldKind::Number, 0},
    {EFieldKind::Text, 5},   {EFieldKind::Rating, 2},    {EFieldKind::Time, 0},  {EFieldKind::Date, 1},
    {EFieldKind::Number, 1}, {EFieldKind::Text, 6},      {EFieldKind::Text, 7},  {EFieldKind::Text, 8},
    {EFieldKind::Amount, 2}, {EFieldKind::Number, 3},    {EFieldKind::Text, 9},  {EFieldKind::Date, 2},
    {EFieldKind::Date, 3},   {EFieldKind::Text, 10},     {EFieldKind::Text, 11}, {EFieldKind::Text, 12},
};

bool InRange(int field) {
    return field >= 0 && field < kFieldCount;
}

bool IsIconKind(EFieldKind kind) {
    return kind == EFieldKind::Icon || kind == EFieldKind::LendState || kind == EFieldKind::Rating;
}
bool IsNumberKind(EFieldKind kind) {
    return kind == EFieldKind::Number || kind == EFieldKind::Amount;
}
bool IsDateKind(EFieldKind kind) {
    return kind == EFieldKind::Time || kind == EFieldKind::Date;
}

// The value truncated to an integer, "%d".
std::string Truncated(double value) {
    // NaN and infinities must go first: converting them to int is undefined, as it is for values
    // outside the int range, which the two limits below catch. So 3e9 gives "2147483647" and -2.7
    // gives "-2".
    if (!std::isfinite(value))
        return "0";
    const double t = std::trunc(value);
    if (t >= 2147483647.0)
        return "2147483647";
    if (t <= -2147483648.0)
        return "-2147483648";
    return std::to_string(static_cast<int>(t));
}

// A decimal number with a full stop, text after it ignored, 0 when there is none.
double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // from_chars accepts a minus sign but no plus sign, so a leading plus is skipped by hand.
    if (i < text.size() && text[i] == '+')
        ++i;
    double value = 0;
    auto [ptr, ec] =
        std::from_chars(text.data() + i, text.data() + text.size(), value, std::chars_format::general);
    // An overflow such as "1e999" is reported as an error and "inf" parses as infinity; both end
    // as 0, like text without a number. "12.5 EUR" gives 12.5, since parsing stops at the blank.
    if (ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

// Reads hours, minutes and seconds at positions 0, 3 and 6 without looking at the separators, and
// puts them on today's date. Text of any length but 8 gives today's date with no time set.
CDateTime ParseTime(std::string_view text, const CDateTime& today) {
    if (text.size() != 8)
        return CDateTime(today.Year(), today.Month(), today.Day());
    return CDateTime(today.Year(), today.Month(), today.Day(), ParseLeadingInteger(text.substr(0, 2)),
                     ParseLeadingInteger(text.substr(3, 2)), ParseLeadingInteger(text.substr(6, 2)));
}

// "YYYY/MM/DD" in digits, as dates are written.
bool IsDateText(std::string_view text) {
    // Checks the shape, not the calendar: "2024/99/99" passes. The length test comes first, so the
    // indexing after it stays in range.
    if (text.size() != 10 || text[4] != '/' || text[7] != '/')
        return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// The counterpart of IsDateText that does not insist on slashes: "2024-05-07" is read as 2024, 5,
// 7. Text of any other length, the empty text included, becomes 1 January 1900.
CDateTime ParseDate(std::string_view text) {
    if (text.size() != 10)
        return CDateTime(1900, 1, 1);
    return CDateTime(ParseLeadingInteger(text.substr(0, 4)), ParseLeadingInteger(text.substr(5, 2)),
                     ParseLeadingInteger(text.substr(8, 2)));
}

// Replaces the first "%1" and no later one. The inserted value is not searched again, and a format
// without the mark comes back unchanged.
std::string FillPercentOne(const std::string& format, const std::string& value) {
    std::string out = format;
    std::size_t at = out.find("%1");
    if (at != std::string::npos)
        out.replace(at, 2, value);
    return out;
}

}  // namespace

// An index out of range counts as Text. That is harmless to the accessors below, since they check
// the range themselves before they use the table.
EFieldKind FieldKind(int field) {
    return InRange(field) ? kSlots[field].kind : EFieldKind::Text;
}

// The image depends on the mode, so the mode must be set before this is called. Value, image and
// sort number change together here, which is why callers go through this method instead of writing
// the value.
void SIconCell::SetIconValue(int newValue) {
    value = newValue;
    // Values from a damaged file can be anything: the offsets must not overflow.
    auto offset = [](int base, int v) {
        // The sum is made in long long and then clamped, so a value near INT_MAX gives INT_MAX
        // instead of overflowing.
        return static_cast<int>(std::clamp<long long>(base + static_cast<long long>(v), INT_MIN, INT_MAX));
    };
    switch (mode) {
        case kItemIcon:
            image = offset(27, value);
            break;
        case kLendState:
            // Lend states 1, 2 and 3 give images 16, 17 and 18; state 0 and unknown states draw
            // nothing.
            image = value >= 1 && value <= 3 ? 15 + value : -1;
            break;
        default:
            image = offset(20, value);
            break;
    }
    sortNumber = image;
}

std::string SIconCell::Hint() const {
    if (mode == kLendState && value >= 1 && value <= 3)
        return LoadString(2025 + value);
    return {};
}

// Fills a value set and hands it to the value constructor by assignment, so that the icon modes
// and the dropping of times are handled in one place. The texts stay empty, and the year is a
// plain number, independent of the dates.
CInvenarioRecord::CInvenarioRecord(const CDateTime& today) {
    SRecordValues values;
    values.year = today.Year();
    values.length = CDateTime(today.Year(), today.Month(), today.Day(), 1, 0, 0);
    values.date = values.lendedOn = values.returnOn = today;
    *this = CInvenarioRecord(values);
}

CInvenarioRecord::CInvenarioRecord(const SRecordValues& v) {
    // Modes first: with the default mode, lend state 2 would get image 29 instead of 17.
    m_icons[0].mode = SIconCell::kItemIcon;
    m_icons[1].mode = SIconCell::kLendState;
    m_icons[2].mode = SIconCell::kRating;
    m_icons[0].SetIconValue(v.icon);
    m_icons[1].SetIconValue(v.lendState);
    m_icons[2].SetIconValue(v.rating);
    // The order here is the text slot order of kSlots, not something the compiler can check: all
    // thirteen are views of the same type, and a swap would silently exchange two fields.
    SetTexts({v.title, v.type, v.brand, v.author, v.coauthor, v.country, v.reference, v.format1, v.format2,
              v.lendedTo, v.summary, v.custom1, v.picture});
    // Slot order again: year, chapters, value, quantity. The Amount kind in slot 2 is the value.
    m_numbers = {v.year, v.chapters, v.value, v.quantity};
    // The length keeps its time of day, which is its whole meaning; the other three are plain
    // dates.
    m_dates = {v.length, v.date.DatePart(), v.lendedOn.DatePart(), v.returnOn.DatePart()};
}

// Joins the texts into one block and notes where each ends. Texts "Dune" and "Book" in the first
// two slots give ends 4 and 8; an empty text repeats the end before it.
void CInvenarioRecord::SetTexts(const std::array<std::string_view, kTextCount>& texts) {
    std::size_t total = 0;
    for (std::string_view t : texts) total += t.size();
    std::string data;
    data.reserve(total);
    for (std::size_t i = 0; i < kTextCount; ++i) {
        data.append(texts[i]);
        m_textEnds[i] = static_cast<std::uint32_t>(data.size());
    }
    // The block is built aside and moved in last, so the old text stays readable while the new one
    // is assembled.
    m_textData = std::move(data);
}

// A text starts where the one before it ends. The slot is not checked, so callers pass one below
// kTextCount. The view points into the record and lasts until its texts are next set or the record
// goes away.
std::string_view CInvenarioRecord::TextAt(std::size_t slot) const {
    const std::uint32_t begin = slot == 0 ? 0 : m_textEnds[slot - 1];
    return std::string_view(m_textData).substr(begin, m_textEnds[slot] - begin);
}

std::string_view CInvenarioRecord::Text(int field) const {
    if (!InRange(field) || kSlots[field].kind != EFieldKind::Text)
        return {};
    return TextAt(static_cast<std::size_t>(kSlots[field].slot));
}

// Rebuilds the whole block for one changed text, since a new length shifts the texts after it.
// Many texts at once are cheaper through the value constructor. Fields of other kinds are ignored.
void CInvenarioRecord::SetText(int field, std::string_view text) {
    if (!InRange(field) || kSlots[field].kind != EFieldKind::Text)
        return;
    // Own copies are taken before anything is replaced, so the new text may itself be a view into
    // this record.
    std::array<std::string, kTextCount> copies;
    std::array<std::string_view, kTextCount> texts;
    for (std::size_t i = 0; i < kTextCount; ++i) {
        copies[i] = static_cast<int>(i) == kSlots[field].slot ? std::string(text) : std::string(TextAt(i));
        texts[i] = copies[i];
    }
    SetTexts(texts);
}

double CInvenarioRecord::Number(int field) const {
    if (!InRange(field))
        return 0;
    // Icon, lend state and rating fields give their raw value here, although they are not stored
    // as numbers.
    if (IsIconKind(kSlots[field].kind))
        return m_icons[static_cast<std::size_t>(kSlots[field].slot)].value;
    if (!IsNumberKind(kSlots[field].kind))
        return 0;
    return m_numbers[static_cast<std::size_t>(kSlots[field].slot)];
}

// Unlike Number, this ignores icon fields: they go through SetIconValue, which also updates the
// image.
void CInvenarioRecord::SetNumber(int field, double number) {
    if (InRange(field) && IsNumberKind(kSlots[field].kind))
        m_numbers[static_cast<std::size_t>(kSlots[field].slot)] = number;
}

const CDateTime& CInvenarioRecord::DateTime(int field) const {
    // Static because a reference is returned: it must outlive the call.
    static const CDateTime none;
    if (!InRange(field) || !IsDateKind(kSlots[field].kind))
        return none;
    return m_dates[static_cast<std::size_t>(kSlots[field].slot)];
}

void CInvenarioRecord::SetDateTime(int field, const CDateTime& value) {
    if (!InRange(field) || !IsDateKind(kSlots[field].kind))
        return;
    // Keeps the constructor's rule that Date fields carry no time, while the length is stored
    // whole.
    m_dates[static_cast<std::size_t>(kSlots[field].slot)] =
        kSlots[field].kind == EFieldKind::Date ? value.DatePart() : value;
}

const SIconCell& CInvenarioRecord::IconCell(int field) const {
    if (InRange(field) && IsIconKind(kSlots[field].kind))
        return m_icons[static_cast<std::size_t>(kSlots[field].slot)];
    // Fields without an icon get the item icon's cell, not an empty one, so a caller should know
    // the field's kind first.
    return m_icons[0];
}

void CInvenarioRecord::SetIconValue(int field, int value) {
    if (InRange(field) && IsIconKind(kSlots[field].kind))
        m_icons[static_cast<std::size_t>(kSlots[field].slot)].SetIconValue(value);
}

std::string CInvenarioRecord::GetFieldText(int field) const {
    if (!InRange(field))
        return {};
    switch (kSlots[field].kind) {
        case EFieldKind::Icon:
        case EFieldKind::LendState:
        case EFieldKind::Rating:
            return std::to_string(IconCell(field).value);
        case EFieldKind::Number:
            // File text cuts decimals off while the grid text rounds them: 2.9 is written as "2"
            // and shown as "3".
            return Truncated(Number(field));
        case EFieldKind::Amount:
            // Two decimals whatever the currency, so the file text does not vary with the display
            // setting.
            return FormatFixed(Number(field), 2);
        case EFieldKind::Time:
            return DateTime(field).TimeText();
        case EFieldKind::Date:
            return DateTime(field).DateText();
        case EFieldKind::Text:
            break;
    }
    return std::string(Text(field));
}

std::string CInvenarioRecord::GetDisplayText(int field, const SRecordContext& context) const {
    if (!InRange(field))
        return {};
    switch (kSlots[field].kind) {
        case EFieldKind::Number:
            return FormatFixed(Number(field), 0);
        case EFieldKind::Amount:
            return FormatFixed(Number(field), context.currencyDigits);
        default:
            return GetFieldText(field);
    }
}

std::string CInvenarioRecord::GetGroupCaption(int field, const SRecordContext& context) const {
    if (!InRange(field))
        return {};
    switch (kSlots[field].kind) {
        case EFieldKind::Icon: {
            const int value = IconCell(field).value;
            const auto& names = IconNames();
            // The icon number may come from a file, so it is checked against the name list before
            // it is used as an index.
            const std::string name = value >= 0 && value < static_cast<int>(names.size())
                                         ? names[static_cast<std::size_t>(value)]
                                         : "*error*";
            return FillPercentOne(LoadString(6001), name);
        }
        case EFieldKind::LendState: {
            const int value = IconCell(field).value;
            // State 0 has a caption too (string 2025), unlike in Hint, which covers 1 to 3.
            return value >= 0 && value <= 3 ? LoadString(2025 + value) : "*error*";
        }
        case EFieldKind::Rating: {
            char buffer[128];
            // String 6002 serves as the printf format, with the rating as its one int argument.
            // Text beyond 127 characters is cut.
            std::snprintf(buffer, sizeof buffer, LoadString(6002).c_str(), IconCell(field).value);
            return buffer;
        }
        case EFieldKind::Amount: {
            const double v = Number(field);
            // Tested from the highest band down with strict limits, so a limit itself belongs to
            // the band below: 5000 gets string 2018 and 10 gets 2023. Negative amounts reach the
            // last caption.
            if (v > 5000)
                return LoadString(2017);
            if (v > 1000)
                return LoadString(2018);
            if (v > 500)
                return LoadString(2019);
            if (v > 100)
                return LoadString(2020);
            if (v > 50)
                return LoadString(2021);
            if (v > 10)
                return LoadString(2022);
            if (v >= 0)
                return LoadString(2023);
            return LoadString(2024);
        }
        case EFieldKind::Time: {
            const CDateTime& t = DateTime(field);
            if (!t.IsValid())
                return LoadString(231);
            // Seconds do not count: 02:00:59 is 120 minutes and gets string 2001. 90 and 60
            // minutes both get 2002, and 59 gets 2003.
            const int minutes = t.Hour() * 60 + t.Minute();
            if (minutes > 120)
                return LoadString(2000);
            if (minutes > 90)
                return LoadString(2001);
            if (minutes >= 60)
                return LoadString(2002);
            return LoadString(2003);
        }
        case EFieldKind::Date: {
            const CDateTime& d = DateTime(field);
            if (!d.IsValid())
                return LoadString(231);
            const CDateTime& now = context.now;
            const int year = d.Year(), month = d.Month(), day = d.Day();
            // The order of the tests matters, each relying on the ones before. With today at
            // 2024/05/10, a day in 2023 gets string 2011, one in 2022 gets 2012, 2024/04/30 gets
            // 2013, 2024/05/09 gets 2014 and today gets 2015. A later date is its own caption, so
            // each such day forms a group.
            if (year == now.Year() - 1)
                return LoadString(2011);
            if (year < now.Year() - 1)
                return LoadString(2012);
            // The age bands below apply to dates of the current year and month only, so that
            // a date in a later year or month keeps its ordinary caption.
            if (year == now.Year() && month < now.Month())
                return LoadString(2013);
            if (year == now.Year() && month == now.Month() && day < now.Day())
                return LoadString(2014);
            if (d.Days() <= now.Days())
                return LoadString(2015);
            return GetDisplayText(field, context);
        }
        default:
            return GetDisplayText(field, context);
    }
}

int CInvenarioRecord::CompareIconCells(const CInvenarioRecord& a, const CInvenarioRecord& b, int field,
                                       const SRecordContext& context) {
    // The order follows the wording of the loaded strings, not the stored values, and cells with
    // the same caption count as equal.
    return a.GetGroupCaption(field, context).compare(b.GetGroupCaption(field, context));
}

SRowStyle CInvenarioRecord::RowStyle(const CAppSettings& settings) const {
    // Icon slot 1 is the lend state. Values outside 1 to 3 leave the row plain.
    switch (m_icons[1].value) {
        case 1:
            return {true, settings.colorElmtReserv, false};
        case 2:
            return {true, settings.colorElmtLend, false};
        case 3:
            return {true, settings.colorElmtLate, true};
        default:
            return {};
    }
}

void AppendItemXml(std::string& xml, const CInvenarioRecord& record) {
    // Each attribute's opening (` Title="`) made once.
    static const std::array<std::string, kFieldCount> kOpenings = [] {
        std::array<std::string, kFieldCount> openings;
        for (std::size_t field = 0; field < openings.size(); ++field)
            openings[field] = " " + FieldAttributeNames()[field] + "=\"";
        return openings;
    }();
    xml += "<item";
    // All 24 attributes are written, empty ones too, in field order; the quick match in
    // FieldOfItemAttribute relies on that order for its speed, not for its result.
    for (int field = 0; field < kFieldCount; ++field) {
        xml += kOpenings[static_cast<std::size_t>(field)];
        // Texts are escaped straight from the record's view, which spares a copy for each of the
        // thirteen.
        if (FieldKind(field) == EFieldKind::Text)
            CXmlNavigator::AppendEscapedAttribute(xml, record.Text(field));
        else
            CXmlNavigator::AppendEscapedAttribute(xml, record.GetFieldText(field));
        xml += '"';
    }
    xml += "/>";
}

std::string GetItemXml(const CInvenarioRecord& record) {
    std::string xml;
    AppendItemXml(xml, record);
    return xml;
}

std::optional<CInvenarioRecord> CreateRecordFromItemXml(std::string_view text, const CDateTime& today) {
    if (text.empty())
        return std::nullopt;
    CXmlNavigator xml;
    xml.SetDocumentText(std::string(text));
    // The first "item" element in document order, at any depth (without recursion, so that
    // deeply nested text cannot exhaust the stack).
    bool found = false;
    // Tries the next sibling; one that is not an item is entered, so its children come next, and
    // when a level has no more elements the search goes up one. For a list holding a group holding
    // an item, it enters the list, then the group, and stops at the item. Failing to leave the
    // outermost level ends it.
    while (!found) {
        if (xml.FindNextElement()) {
            found = xml.GetNodeName() == "item";
            if (!found)
                xml.EnterElement();
        } else if (!xml.LeaveElement()) {
            break;
        }
    }
    if (!found)
        return std::nullopt;

    // The navigator still stands on the item found, and its attributes are what is read.
    return CreateRecordFromAttributes(xml, today);
}

int FieldOfItemAttribute(std::string_view name, int position) {
    // Files written by the program hold the attributes in field order, so the n-th attribute is
    // tried against the n-th name first.
    const auto& names = FieldAttributeNames();
    if (position >= 0 && position < kFieldCount && names[static_cast<std::size_t>(position)] == name)
        return position;
    // Attributes in another order, or after an unknown one, are found by this scan. Names must
    // match exactly, case included.
    for (int f = 0; f < kFieldCount; ++f)
        if (names[static_cast<std::size_t>(f)] == name)
            return f;
    return -1;
}

CInvenarioRecord CreateRecordFromAttributes(const CXmlNavigator& xml, const CDateTime& today) {
    // Attributes are read by name in one pass; the first of a repeated name counts, a missing
    // one reads as the empty text.
    std::array<std::string_view, kFieldCount> raw{};
    // Holds the texts that needed decoding. The views in raw may point here, so it must live until
    // the record is built; a fixed array keeps the strings in place.
    std::array<std::string, kFieldCount> decoded;
    std::uint32_t seen = 0;
    int position = 0;
    xml.VisitAttributes([&](std::string_view name, std::string_view value) {
        // The position advances for unknown and repeated attributes too, as it counts places in
        // the element.
        const int field = FieldOfItemAttribute(name, position++);
        // One bit for each field; the 24 fields fit in the 32-bit mask.
        if (field < 0 || (seen & (1u << field)))
            return;
        seen |= 1u << field;
        // A value without an ampersand holds no reference, so it is used in place, without a copy.
        if (value.find('&') == std::string_view::npos) {
            raw[static_cast<std::size_t>(field)] = value;
        } else {
            decoded[static_cast<std::size_t>(field)] = CXmlNavigator::DecodeReferences(value);
            raw[static_cast<std::size_t>(field)] = decoded[static_cast<std::size_t>(field)];
        }
    });
    return CreateRecordFromFieldTexts(raw, today);
}

// Assigns every member, so the defaults of SRecordValues, such as icon 5 and quantity 1, do not
// stand in for a missing attribute. An empty date becomes 1900/1/1 and an empty length today's
// date with no time.
CInvenarioRecord CreateRecordFromFieldTexts(const std::array<std::string_view, kFieldCount>& raw,
                                            const CDateTime& today) {
    auto attribute = [&](int field) { return raw[static_cast<std::size_t>(field)]; };
    SRecordValues v;
    v.icon = ParseLeadingInteger(attribute(kFieldIcon));
    v.lendState = ParseLeadingInteger(attribute(kFieldLendState));
    v.title = attribute(kFieldTitle);
    v.type = attribute(kFieldType);
    v.brand = attribute(kFieldBrand);
    v.author = attribute(kFieldAuthor);
    v.coauthor = attribute(kFieldCoauthor);
    v.year = ParseLeadingInteger(attribute(kFieldYear));
    v.country = attribute(kFieldCountry);
    v.rating = ParseLeadingInteger(attribute(kFieldRating));
    v.length = ParseTime(attribute(kFieldLength), today);
    v.date = ParseDate(attribute(kFieldDate));
    v.chapters = ParseLeadingInteger(attribute(kFieldChapters));
    v.reference = attribute(kFieldReference);
    v.format1 = attribute(kFieldFormat1);
    v.format2 = attribute(kFieldFormat2);
    // The one number read with decimals; year, chapters and quantity are read as integers.
    v.value = LeadingNumber(attribute(kFieldValue));
    v.quantity = ParseLeadingInteger(attribute(kFieldQuantity));
    // The borrower is read first because the lend date depends on it. With borrower "Ana", the
    // text "Lent on" gives an invalid date; with no borrower, the same text goes to ParseDate and
    // becomes 1900/1/1.
    v.lendedTo = attribute(kFieldLendedTo);
    // A lend date that is no date ("Lent on" of a header line taken for an item) makes no loan.
    v.lendedOn = !v.lendedTo.empty() && !IsDateText(attribute(kFieldLendedOn)) ? CDateTime::Invalid()
                                                                               : ParseDate(attribute(kFieldLendedOn));
    v.returnOn = ParseDate(attribute(kFieldReturnOn));
    v.summary = attribute(kFieldSummary);
    v.custom1 = attribute(kFieldCustom1);
    v.picture = attribute(kFieldPicture);
    // The constructor copies the texts into the record, so the views passed in may end after this
    // call.
    return CInvenarioRecord(v);
}
