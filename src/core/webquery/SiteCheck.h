#pragma once

#include <string>
#include <vector>

#include "webquery/DetailPage.h"
#include "webquery/ResultListPage.h"
#include "webquery/SiteDescription.h"

class CWebQuery;

// The description check: for each key of a site, whether the page still holds its marker,
// element or path, and the value it gave. Sites change their pages; this tells which key broke.
struct SKeyCheck {
    std::string key;
    const char* state;  // "found", "MISSING"; for the error texts "clear" or "PRESENT"
    std::string value;
};
std::vector<SKeyCheck> CheckSearchPage(const SSiteDescription& site, const std::string& page,
                                       const SResultList& results);
std::vector<SKeyCheck> CheckDetailPage(const SSiteDescription& site, const std::string& page, const SWebItem& item);
// One line a key: the key, its state and the value.
std::string FormatKeyChecks(const std::vector<SKeyCheck>& checks);

// A whole check: the search for the keywords, its keys, then the result `pick` (from 1) fetched
// and its keys. The report; a transfer that fails ends it with the reason.
std::string RunSiteCheck(CWebQuery& query, const std::string& section, const std::string& keywords, int pick,
                         const CDateTime& today);
