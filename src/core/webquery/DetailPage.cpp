/*
 * Turns a site's detail page into an SWebItem and writes such an item as an XML element.
 * ReadDetailPage picks the reader for the page mode; each reader finds the text of every result
 * key and hands it to TakeValue, which applies the conversions and fills the field. Only the XML
 * co-authors bypass it, being gathered over the whole document. Year, quantity and the final
 * picture address are settled after the reader returns, because they need defaults or a site
 * template.
 */
#include "webquery/DetailPage.h"

#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/AppRuntime.h"
#include "base/DateTime.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"
#include "webquery/JsonPath.h"
#include "webquery/PageText.h"

namespace {

// The field each plain result key fills (kFieldCount for the keys with rules of their own).
constexpr std::array<int, kResultKeyCount> kPlainField = {
    kFieldTitle,     kFieldType,     kFieldBrand,    kFieldAuthor,    kFieldCoauthor, kFieldCount /*year*/,
    kFieldCountry,   kFieldCount /*rating*/,  kFieldCount /*length*/, kFieldCount /*date*/,  kFieldReference,
    kFieldChapters,  kFieldFormat1,  kFieldFormat2,  kFieldValue,     kFieldQuantity, kFieldSummary,
    kFieldCustom1,   kFieldCount /*picture*/, kFieldCount /*link*/};

std::string Decimal(int value) {
    return std::to_string(value);
}

// One non-empty value of a key into the item, with the rules every mode shares. `html` adds the
// case correction of type, brand and authors, and halves ratings.
void TakeValue(SWebItem& item, int key, std::string value, bool fixCase, bool html) {
    // Stored before the rules below convert or move the value.
    item.raw[static_cast<std::size_t>(key)] = value;
    switch (key) {
        case kResultTitle:
            item.fields[kFieldTitle] = fixCase ? FixCase(value) : value;
            item.titleFound = true;
            return;
        case kResultType:
        case kResultBrand:
        case kResultAuthor:
        case kResultAuthor2:
            if (fixCase && html)
                value = FixCase(value);
            break;
        case kResultYear:
            // Only the number is kept here; ReadDetailPage writes the year field from it, found or
            // not.
            item.year = html ? YearFromText(value) : ParseLeadingInteger(value);
            return;
        case kResultRating:
            item.fields[kFieldRating] = html ? Decimal(RatingFromText(value)) : value;
            return;
        case kResultLength:
            item.fields[kFieldLength] = LengthFromMinutes(value);
            return;
        case kResultDate:
            item.fields[kFieldDate] = DateFromText(value);
            return;
        case kResultQtty:
            // The number only tells ReadDetailPage whether to fall back to "1"; the text itself
            // still goes into the field below.
            item.quantity = ParseLeadingInteger(value);
            break;
        case kResultPicture:
            item.picture = std::move(value);
            return;
        case kResultLink:
            item.link = std::move(value);
            return;
        default:
            break;
    }
    // The keys marked kFieldCount in the table must have returned by now: that index is one past
    // the end of `fields`. A new key with rules of its own needs a case that returns, and the
    // table must keep the order of the result keys.
    item.fields[static_cast<std::size_t>(kPlainField[static_cast<std::size_t>(key)])] = std::move(value);
}

// The picture address of an HTML page completed: the start marker's path in front when it has
// one, leading blanks dropped, the text after a quote that is not the last character, the root
// in front of an address beginning with "/".
std::string FixPictureAddress(std::string address, const std::string& startMarker, std::string root) {
    // Extraction removed the start marker, which may hold part of the path, so a marker with a
    // slash is put back, not counting the slash of its first closing tag. With the marker
    // `src="/covers/` and the value `12.jpg`, the address becomes `src="/covers/12.jpg`, then
    // `/covers/12.jpg` once cut after the quote, and last the root followed by `covers/12.jpg`. A
    // marker such as `</b>` adds nothing.
    const std::size_t closingTag = startMarker.find("</");
    const std::size_t closingSlash = closingTag == std::string::npos ? std::string::npos : closingTag + 1;
    for (std::size_t slash = startMarker.find('/'); slash != std::string::npos; slash = startMarker.find('/', slash + 1))
        if (slash != closingSlash) {
            address.insert(0, startMarker);
            break;
        }
    // An address of blanks alone becomes empty.
    address.erase(0, address.find_first_not_of(' ') == std::string::npos ? address.size() : address.find_first_not_of(' '));
    const std::size_t quote = address.find('"');
    if (quote != std::string::npos && quote + 1 < address.size())
        address.erase(0, quote + 1);
    if (!address.empty() && address.front() == '/') {
        // The root gets a slash if it lacks one and then replaces the address's own, so exactly
        // one joins them. An empty root leaves the address as it was.
        if (root.empty() || root.back() != '/')
            root += '/';
        address.replace(0, 1, root);
    }
    return address;
}

void ReadHtmlDetail(SWebItem& item, const SSiteDescription& site, std::string page, bool fixCase,
                    const VerboseTrace& trace) {
    RemoveLineBreaksAndTabs(page);
    for (int key = 0; key < kResultKeyCount; ++key) {
        const std::string& markers = site.results[static_cast<std::size_t>(key)];
        // Without this test the missing markers would default to "*" and be searched for in the
        // page.
        if (markers.empty())  // a key the description leaves out gives nothing
            continue;
        const std::string start = GetField(markers, 1, "*"), end = GetField(markers, 2, "*");
        std::string value = ExtractTaggedValue(page, start, end, true);
        // Traced before the value is moved away, and also when nothing was found, so that a
        // failing marker shows up.
        if (trace && !start.empty())
            trace(FormatText(LoadString(860), {start, end, value}));
        if (!value.empty())
            TakeValue(item, key, std::move(value), fixCase, true);
    }
    // Changes only the address; `raw` keeps the picture value as extracted.
    if (!item.picture.empty())
        item.picture = FixPictureAddress(item.picture, GetField(site.results[kResultPicture], 1, "*"), site.root);
}

void ReadXmlDetail(SWebItem& item, const SSiteDescription& site, std::string page, bool fixCase) {
    CXmlNavigator xml;
    xml.LoadBytes(std::move(page));
    std::vector<CXmlName> names;
    for (const std::string& key : site.results) names.emplace_back(key);
    bool authorSeen = false;
    std::string coauthors;
    for (int element = 1; element < xml.ElementCount(); ++element) {
        const std::string_view name = xml.ElementName(element);
        // The loop goes on after a match, so one element can fill several keys. When several
        // elements match, the first author counts, the co-authors are all joined, and for the
        // other keys the last one stays.
        for (int key = 0; key < kResultKeyCount; ++key) {
            const CXmlName& keyName = names[static_cast<std::size_t>(key)];
            if (!keyName.Matches(name))
                continue;
            std::string value = CutText(TrimBlanks(keyName.Value(xml, element)), kMaxTaggedValue);
            if (key == kResultAuthor2) {
                // The limit is tested before adding, so the text can pass it by one value; the
                // field is cut again at the end.
                if (coauthors.size() < kMaxTaggedValue)
                    coauthors += value + ' ';
            } else if (key == kResultAuthor) {
                if (!std::exchange(authorSeen, true))
                    TakeValue(item, key, std::move(value), fixCase, false);
            } else {
                TakeValue(item, key, std::move(value), fixCase, false);
            }
        }
    }
    item.raw[kResultAuthor2] = coauthors;
    if (!TrimBlanks(coauthors).empty())
        item.fields[kFieldCoauthor] = CutText(coauthors, kMaxTaggedValue);
}

// JSON: the first value of each path; the co-author takes every value of its path.
void ReadJsonDetail(SWebItem& item, const SSiteDescription& site, const std::string& page, bool fixCase) {
    const nlohmann::json reply = ParseJsonReply(page);
    // The item keeps its defaults, with titleFound false, which a lookup reports as not found.
    if (reply.is_discarded())
        return;
    for (int key = 0; key < kResultKeyCount; ++key) {
        const CJsonPath path(site.results[static_cast<std::size_t>(key)]);
        if (path.Empty())
            continue;
        std::string value;
        if (key == kResultAuthor2) {
            for (const std::string& author : path.Values(reply, 100)) value += TrimBlanks(author) + ' ';
            value = TrimBlanks(value);
        } else {
            value = TrimBlanks(path.First(reply));
        }
        if (!value.empty())
            TakeValue(item, key, CutText(std::move(value), kMaxTaggedValue), fixCase, false);
    }
}

}  // namespace

int RatingFromText(std::string_view text) {
    // Brings larger scales down to 5 by whole halves: 85 gives 42, 21, 10 and then 5, while 7
    // gives 3.
    int rating = ParseLeadingInteger(text);
    while (rating > 5) rating /= 2;
    return rating;
}

std::string LengthFromMinutes(std::string_view text) {
    const long long minutes = ParseLeadingInteger(text);
    // The second remainder keeps negative input in range: -30 becomes 1410, "23:30:00". 1500
    // becomes 60, "01:00:00".
    const long long dayMinutes = ((minutes % 1440) + 1440) % 1440;  // hours wrap at 24
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:00", dayMinutes / 60, dayMinutes % 60);
    return clock;
}

std::string DateFromText(std::string_view text) {
    CDateTime date(1900, 1, 1);
    // Does not check bounds itself; the size tests below must come first.
    const auto digits = [&](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i)
            if (!std::isdigit(static_cast<unsigned char>(text[i])))
                return false;
        return true;
    };
    // A bare year means its first of January. In the long form the characters between the numbers
    // may be anything, so "1999-11-05" gives "1999/11/05". Other shapes, and dates that are not
    // valid, give "1900/01/01".
    if (text.size() == 4 && digits(0, 4)) {
        date = CDateTime(ParseLeadingInteger(text), 1, 1);
    } else if (text.size() == 10 && digits(0, 4) && digits(5, 2) && digits(8, 2)) {
        date = CDateTime(ParseLeadingInteger(text.substr(0, 4)), ParseLeadingInteger(text.substr(5, 2)),
                         ParseLeadingInteger(text.substr(8, 2)));
    }
    if (!date.IsValid())
        date = CDateTime(1900, 1, 1);
    return date.Format("%Y/%m/%d");
}

int YearFromText(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return ParseLeadingInteger(text);
    const std::string_view before = text.substr(0, slash);
    return ParseLeadingInteger(before.size() == 4 ? before : text.substr(slash + 1));
}

SWebItem ReadDetailPage(const SSiteDescription& site, std::string page, bool fixCase, const CDateTime& today,
                        const VerboseTrace& trace) {
    SWebItem item;
    // The current year stands unless the page gives one.
    item.year = today.Year();
    switch (site.pageMode) {
        case EPageMode::Html:
            ReadHtmlDetail(item, site, std::move(page), fixCase, trace);
            break;
        case EPageMode::Xml:
            ReadXmlDetail(item, site, std::move(page), fixCase);
            break;
        case EPageMode::Json:
            ReadJsonDetail(item, site, page, fixCase);
            break;
    }
    // Here the value found is only a part to put into the site's template, which yields the real
    // address. In HTML mode it has already been completed with the root.
    if (!item.picture.empty() && !site.resultPicture2.empty())
        item.picture = FillTemplate(site.resultPicture2, item.picture, site.key);
    item.fields[kFieldYear] = Decimal(item.year);
    // No quantity, or one read as 0, becomes "1"; otherwise the page's own text stays, not the
    // number read from it.
    item.fields[kFieldQuantity] = item.quantity == 0 ? std::string("1") : item.fields[kFieldQuantity];
    return item;
}

std::string WebItemElement(const SWebItem& item, int icon, const std::string& pictureName) {
    const std::vector<std::string>& names = FieldAttributeNames();
    std::string element = "<item";
    const auto attribute = [&](int field, const std::string& value) {
        // The names are indexed by field number, so their order must match the field constants.
        element += ' ' + names[static_cast<std::size_t>(field)] + "=\"";
        CXmlNavigator::AppendEscapedAttribute(element, value);
        element += '"';
    };
    attribute(kFieldIcon, Decimal(icon));
    // The picture is written from `pictureName` alone, since the item holds a web address, not the
    // name to store.
    for (int field = kFieldTitle; field < kFieldCount; ++field)
        if (!item.fields[static_cast<std::size_t>(field)].empty() && field != kFieldPicture)
            attribute(field, item.fields[static_cast<std::size_t>(field)]);
    if (!pictureName.empty())
        attribute(kFieldPicture, pictureName);
    return element + "/>";
}
