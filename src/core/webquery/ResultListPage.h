#pragma once

#include <functional>
#include <string>
#include <vector>

#include "webquery/SiteDescription.h"

// The results a search page lists: titles and links, in found order.
struct SResultList {
    std::vector<std::string> titles;
    std::vector<std::string> links;
};

// Receives the verbose traces of the page readers (already formatted texts), when verbose.
using VerboseTrace = std::function<void(const std::string& text)>;

// The results of a search page after the checks of the query phase: HTML pages by markers, XML
// by element names, JSON by paths. `fixCase` puts HTML titles through FixCase. Each title and
// link is cut to a sane length and the list to kMaxResults, so a hostile page cannot grow
// memory without bound.
constexpr std::size_t kMaxResults = 100000;
SResultList ReadResultList(const SSiteDescription& site, std::string page, bool fixCase,
                           const VerboseTrace& trace = {});
