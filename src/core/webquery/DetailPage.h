#pragma once

#include <array>
#include <string>

#include "catalog/InvenarioRecord.h"
#include "webquery/ResultListPage.h"
#include "webquery/SiteDescription.h"

class CDateTime;

// What a result's detail page gives: the item's field texts, and the picture and link
// addresses found. `raw` keeps each key's value as found (for the description check).
struct SWebItem {
    bool titleFound = false;
    std::array<std::string, kFieldCount> fields;  // empty: not given
    int year = 0;
    int quantity = 0;
    std::string picture;
    std::string link;
    std::array<std::string, kResultKeyCount> raw;
};

// Reads a detail page: HTML by markers ("start|end", a missing part counting as "*"), XML by
// element names, JSON by paths. `fixCase` corrects the case of titles (and in HTML mode of
// type, brand, author and co-author).
SWebItem ReadDetailPage(const SSiteDescription& site, std::string page, bool fixCase, const CDateTime& today,
                        const VerboseTrace& trace = {});

// The `item` element of a detail result: the fields found, Year, Quantity ("1" when none) and
// Icon; Picture when a picture name is given.
std::string WebItemElement(const SWebItem& item, int icon, const std::string& pictureName);

// The value rules shared by the modes.
int RatingFromText(std::string_view text);                                // halved while above 5
std::string LengthFromMinutes(std::string_view text);                     // "%H:%M:%S", hours wrap at 24
std::string DateFromText(std::string_view text);                          // "%Y/%m/%d"
int YearFromText(std::string_view text);                                  // "11/1999" or "1999/11" -> 1999
