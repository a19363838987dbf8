#pragma once

#include <string>

// The document's properties, with the file element that stores each.
struct SDocumentProperties {
    std::string owner;           // OWNER
    std::string title;           // TITLE
    std::string currency;        // CURRENCY
    int fileVersion = 700;       // FILEVERSION
    std::string picturesFolder;  // PICTUREPATH
    int lendWeekEnd = 1;         // LENDWEEKEND
    int lendWeekDay = 0;         // LENDWEEKDAY, 0 Monday to 6 Sunday
    int lendNoRules = 0;         // LENDNORULES
    int lendDelay = 10;          // LENDDELAY
    int lendMaxItems = 0;        // LENDMAXITEMS, 0 for no limit
    int referenceCounter = 0;    // REFINDEX
    friend bool operator==(const SDocumentProperties&, const SDocumentProperties&) = default;
};
