// Measures the statistics of a generated catalogue (every item shown) against the grid's filter
// keystroke on the same document: what the dialog counts when it opens (the summary and the
// types), the slowest statistic counted when it is first chosen, and all seven at once (the CLI).
// The target is the dialog's opening in no more time than one keystroke of the filter.
//   stats_bench [ITEMS ...]   (default: 1000000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CatalogueGenerator.h"
#include "settings/AppSettings.h"
#include "base/UiPort.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"
#include "grid/ReportGrid.h"
#include "stats/Statistics.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {1000000};
    std::printf("%9s | %12s | %7s | %16s | %12s | %12s\n", "items", "dialog opens", "ratio", "slowest choice",
                "all seven", "filter key");
    for (int items : sizes) {
        const std::string path = CachedCatalogue(items);
        CAppSettings settings;
        settings.PathPictures = "/tmp/";
        CSilentUiPort ui;
        CInvenarioDoc doc(settings, "€", "bench");
        LoadCatalogue(doc, path, ui, CDateTime(2026, 12, 13));
        CReportGrid grid(doc, {CDateTime(2026, 12, 13, 12, 0, 0), 2});
        grid.Populate();

        // One keystroke of the filter: the text grows by a letter and the grid is listed again.
        grid.SetFilterText("liv");
        grid.Populate();
        auto t = Clock::now();
        grid.SetFilterText("live");
        grid.Populate();
        const double keystroke = Ms(t);
        grid.SetFilterText("");
        grid.Populate();

        const CDateTime today(2026, 12, 13);
        t = Clock::now();
        SStatistics stats = ComputeStatistics(grid, today, kStatisticsSummary | 1u << 1);
        const double opening = Ms(t);
        double slowest = 0;
        int slowestIndex = 0;
        for (int i = 0; i < SStatistics::kCount; ++i) {
            t = Clock::now();
            CountStatistic(stats, grid, today, i);
            if (Ms(t) > slowest) {
                slowest = Ms(t);
                slowestIndex = i;
            }
        }
        t = Clock::now();
        stats = ComputeStatistics(grid, today);
        const double all = Ms(t);
        std::printf("%9d | %10.1fms | %7.2f | %7.1fms (%4zu) | %10.1fms | %10.1fms\n", items, opening, opening / keystroke,
                    slowest, stats.lists[static_cast<std::size_t>(slowestIndex)].size(), all, keystroke);
    }
    return 0;
}
