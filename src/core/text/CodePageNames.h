#pragma once

#include <string_view>

// The table of encoding names registered with IANA (and the aliases Windows accepts),
// each with its Windows code page and the name iconv knows it by.
struct SCodePageInfo {
    int codePage;
    const char* preferredName;  // the name written in declarations
    const char* iconvName;
};

// Code page of an alias given in lower case, kCodePageUnknown when it is not in the table.
int LookupEncodingAlias(std::string_view lowerCaseName);

// Description of a code page, nullptr when it is not in the table.
const SCodePageInfo* FindCodePageInfo(int codePage);
