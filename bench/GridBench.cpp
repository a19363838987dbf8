// Measures the grid model on generated catalogues: group by Type then Year and sort by Title,
// change the sort, type a two-word filter, collapse all; and, as the yardstick, std::stable_sort
// of the Title strings without regard to case.
//   grid_bench [ITEMS ...]   (default: 100000 1000000)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CatalogueGenerator.h"
#include "settings/AppSettings.h"
#include "base/UiPort.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"
#include "grid/ReportGrid.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Folds only the ASCII letters; the bytes of accented UTF-8 characters are compared as they are.
// "Vu" and "vol." agree in the first letter, then u is greater than o, so "vol." comes first.
bool LessNoCase(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        // Compared as unsigned, so that accented characters, whose bytes start at 0xC3 here, come
        // after z. As signed chars they would be negative and come before all letters.
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    // When one text begins with the other, the shorter comes first. Equal texts give false both
    // ways, which std::stable_sort requires of its comparison.
    return a.size() < b.size();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {100000, 1000000};
    std::printf("%9s | %10s | %10s %7s | %10s %10s %10s | %10s\n", "items", "sort base", "group+sort",
                "x base", "re-sort", "filter", "collapse", "bytes/item");
    for (int items : sizes) {
        const std::string path = CachedCatalogue(items);
        CAppSettings settings;
        settings.PathPictures = "/tmp/";
        CSilentUiPort ui;
        CInvenarioDoc doc(settings, "€", "bench");
        LoadCatalogue(doc, path, ui, CDateTime(2026, 12, 13));

        // The copies of the titles are made before the clock starts, so the yardstick is the sort
        // alone. They are released at the end of the block, before the grid's memory is first
        // read.
        double baseline;
        {
            std::vector<std::string> titles;
            titles.reserve(doc.Items().size());
            for (const auto& item : doc.Items()) titles.emplace_back(item->Text(kFieldTitle));
            auto t = Clock::now();
            std::stable_sort(titles.begin(), titles.end(), LessNoCase);
            baseline = Ms(t);
        }

        // Taken after loading, so the bytes per item count the grid and not the document.
        const long before = CurrentRssKb();
        CReportGrid grid(doc, {CDateTime(2026, 12, 13, 12, 0, 0), 2});
        // The setters and Populate are timed together, here and in the steps below, so it does not
        // matter which of them does the work.
        auto t = Clock::now();
        grid.SetGroupOrder({kFieldType, kFieldYear});
        grid.SetSortOrder({kFieldTitle});
        grid.Populate();
        const double regroup = Ms(t);
        const long after = CurrentRssKb();

        t = Clock::now();
        grid.SortBy(kFieldTitle, false);
        grid.Populate();
        const double resort = Ms(t);

        t = Clock::now();
        grid.SetFilterText("live edition");
        grid.Populate();
        const double filter = Ms(t);
        // The filter is taken off outside the timing, so that the collapse below works on the
        // whole catalogue and not on the matches alone.
        grid.SetFilterText("");
        grid.Populate();

        t = Clock::now();
        grid.SetAllExpanded(false);
        // The shown rows are asked for inside the timing, so the cost of obtaining them counts as
        // part of collapsing.
        const std::size_t shown = grid.ShownRows().size();
        const double collapse = Ms(t);

        // The growth is in kilobytes and 1024.0 makes the division a floating one: 20000 KB over
        // 100000 items prints as 204.8 bytes.
        std::printf(
            "%9d | %8.1fms | %8.1fms %7.2f | %8.1fms %8.1fms %8.1fms | %10.1f   (%zu groups, %zu rows shown "
            "collapsed)\n",
            items, baseline, regroup, regroup / baseline, resort, filter, collapse,
            (after - before) * 1024.0 / items, grid.Groups().size(), shown);
    }
    return 0;
}
