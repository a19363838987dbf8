#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CQueryDescriptions;

// How a site answers: HTML read by text markers, XML read by element names ("name@attribute"
// for an attribute), or JSON read by paths (see CJsonPath).
enum class EPageMode { Html, Xml, Json };
EPageMode PageModeOf(std::string_view mode);

// The detail-page keys, in the order of the description file's table.
enum EResultKey {
    kResultTitle, kResultType, kResultBrand, kResultAuthor, kResultAuthor2, kResultYear, kResultCountry,
    kResultRating, kResultLength, kResultDate, kResultReference, kResultChapters, kResultFormat1, kResultFormat2,
    kResultValue, kResultQtty, kResultSumary, kResultCustom1, kResultPicture, kResultLink, kResultKeyCount
};
const std::array<const char*, kResultKeyCount>& ResultKeyNames();

// One site section of the description file, every key read once.
struct SSiteDescription {
    std::string section;  // upper case
    std::string desc, urlquery, mode, search, blank, querynotfound, querylistfound;
    // The address that looks a product code up, its reply read as a detail page: "%1" stands for
    // the code as 13 digits (an ISBN-13 or EAN-13), "%2" for the code as it was read (an ISBN-10
    // or a 12-digit UPC-A). Empty: the site cannot look codes up.
    std::string urlcode;
    // What the site asks of a program: a key the user enters once (`apikey`, its label; "%k" in
    // the addresses stands for it), requests spaced by at least `minDelayMs`, and a contact
    // address in the User-Agent (`contact=1`).
    std::string apikey;
    int minDelayMs = 0;
    bool needsContact = false;
    std::string key;  // the user's key, encoded for an address (WithSiteKey); stands for "%k"
    std::string resultstart, itemTitle, itemLink, itemLink2, root;
    // The picture address template: "%1" stands for the value found (for replies that give a
    // picture's number rather than its address). Empty: the value is the address.
    std::string resultPicture2;
    int icon = 0;
    std::vector<std::pair<std::string, std::string>> options;  // value and label, up to the first empty one
    std::array<std::string, kResultKeyCount> results;
    EPageMode pageMode = EPageMode::Html;

    static SSiteDescription Read(const CQueryDescriptions& file, std::string_view section);
};

// The texts of querynotfound, in order (empty pieces skipped).
std::vector<std::string> KnownErrorTexts(const SSiteDescription& site);

// "%1" of a template replaced by a value (the value itself for an empty template), and "%k" by
// the site's key.
std::string FillTemplate(std::string_view pattern, std::string_view value, std::string_view key = {});

// The placeholders of an address template ("%1", "%2", "%k") replaced in one pass: a value put
// in is never read again, so a value holding "%2" (an encoded blank) stays as it is.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::pair<char, std::string_view>> values);
