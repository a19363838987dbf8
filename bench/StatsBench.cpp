// Measures the statistics of a generated catalogue (every item shown, as the dialog counts them)
// against the grid's filter keystroke on the same document: the target is statistics in no more
// time than one keystroke of the filter.
//   stats_bench [ITEMS ...]   (default: 1000000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CatalogueGenerator.h"
#include "app/AppSettings.h"
#include "app/UiPort.h"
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
    std::printf("%9s | %12s | %12s | %7s\n", "items", "statistics", "filter key", "ratio");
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

        t = Clock::now();
        const SStatistics stats = ComputeStatistics(grid, CDateTime(2026, 12, 13));
        const double statistics = Ms(t);
        std::printf("%9d | %10.1fms | %10.1fms | %7.2f   (%zu types, %zu years)\n", items, statistics, keystroke,
                    statistics / keystroke, stats.lists[1].size(), stats.lists[2].size());
    }
    return 0;
}
