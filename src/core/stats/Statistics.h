#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/DateTime.h"

class CReportGrid;

// One value of a statistic and how many counted items hold it.
struct SStatEntry {
    std::string label;
    unsigned count = 0;
    friend bool operator==(const SStatEntry&, const SStatEntry&) = default;
};

// The statistics of the items a view shows: per illustration, type, year, Custom1, format and
// borrower, and the lending classes; with the summary figures of the dialog.
struct SStatistics {
    static constexpr int kCount = 7;
    std::array<std::vector<SStatEntry>, kCount> lists;
    std::array<std::string, kCount> titles;  // string 660, "%1" the document's Custom1 header
    unsigned counted = 0;  // bit i: lists[i] has been counted (bit 6: the summary figures too)
    int documentItems = 0;   // every item of the grid, shown or not
    int countedItems = 0;    // the item rows the grid lists
    float totalValue = 0;    // Value x Quantity over the counted items (single precision)
    long long quantity = 0;  // Quantity read as a whole number
    int reserved = 0, lent = 0, late = 0;  // lend states 1, 2 or 3, and 3
};

// Counts once over the item rows the grid lists (filtered out rows, rows of collapsed groups
// and group rows are not counted). Values are compared without regard to case and labelled
// with the first item's text, in the order first met; empty values go to a last "BLANK" entry
// (none for the borrowers: an item without a borrower is not counted there).
// Only the statistics of `which` (bit i for lists[i]) are counted, and the summary figures with
// the lending classes (lists[6]) when it holds kStatisticsSummary; the titles always are.
// Catalogues of more than `itemsPerRun` items are counted in runs on several threads and merged
// in order (the same result).
constexpr unsigned kStatisticsSummary = 1u << 6;
constexpr unsigned kAllStatistics = (1u << SStatistics::kCount) - 1;
SStatistics ComputeStatistics(const CReportGrid& grid, const CDateTime& today, unsigned which = kAllStatistics,
                              std::size_t itemsPerRun = 200000);

// Counts statistic `index` into `stats` when it has not been counted yet (a view that shows one
// statistic at a time counts each when it is first shown; the grid must not have changed).
void CountStatistic(SStatistics& stats, const CReportGrid& grid, const CDateTime& today, int index);

// The entries a chart shows for a statistic: sorted by ascending count (a selection sort: the
// first smallest of the rest swapped into each place); with a maximum M above 0 and more than M entries, the smallest ones are summed into
// one "Other" entry put first.
std::vector<SStatEntry> ChartEntries(const std::vector<SStatEntry>& statistic, int maximum);

// The "# Max of items" box as typed: empty, or a number from 1 to 4, reads 5.
int NormalizeChartMaximum(const std::string& text);

// The colour of slice i, 0x00BBGGRR: a table of fifteen, repeated.
unsigned SliceColour(int index);
