#pragma once

#include <string>

struct CAppSettings;
class CDateTime;
class CReportGrid;
class CUiPort;
struct SWebQueryState;

constexpr int kWebsiteQueryFilter = 5;

// "Website query" (filter 5) and its two preset forms, "DVD query" (filter 2, the site of
// ImpWebDVD) and "eBay query" (filter 3, the site of ImpWebEbay): the common start with the
// site chosen in the filter's sheet, the query phase, then each chosen result's detail page
// handed to the import as one item with its picture and links; 753 with the count of items,
// pictures and links when ImportShowSummary is set. The number of items added, -1 when the run
// ended before any detail page.
int ImportWebsiteCommand(int filterId, CReportGrid& grid, CAppSettings& settings, CUiPort& ui, SWebQueryState& state,
                         const CDateTime& now);
