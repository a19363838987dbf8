#pragma once

#include <string_view>
#include <vector>

#include "webquery/SiteDescription.h"

class CQueryDescriptions;

// The sites codes can be looked up at: those of the user's description file with a `urlcode`,
// then the shipped ones the user's file lacks or describes without one (a description file
// installed by an earlier version, or edited, is never rewritten, yet its user gets the lookups
// this version ships). In the order of the files' INDEX.
std::vector<SSiteDescription> CodeLookupSites(const CQueryDescriptions& user);

// The site of that section codes are looked up at, by the same rule; one without `urlcode`
// when neither file has it.
SSiteDescription CodeLookupSite(const CQueryDescriptions& user, std::string_view section);

// The shipped description file, as the program carries it.
const CQueryDescriptions& ShippedDescriptions();
