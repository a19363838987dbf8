// Measures the item grid on screen (offscreen platform) with a generated catalogue: opening it
// into a tab until the first rows are painted, scrolling to the middle, grouping by Type through
// the group-by box, and a filter keystroke through the filter bar including the repaint, next to
// the model's own filter time for the same text.
//   gui_grid_bench [ITEMS] [RUNS]   (default: 100000 5)
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "BenchTiming.h"
#include "CatalogueGenerator.h"
#include "LinuxPlatform.h"
#include "app/InvenarioAppCore.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "view/FilterBar.h"
#include "view/GridWidget.h"
#include "view/GroupByBox.h"
#include "view/ReportSampleView.h"

using Clock = BenchClock;

namespace {

double Ms(Clock::time_point t) {
    return MsSince(t);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int items = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    QApplication app(argc, argv);

    const std::string path = CachedCatalogue(items);
    const std::string settingsFolder = (std::filesystem::temp_directory_path() / "invenario-gui-bench").string();
    CLinuxPlatform platform;
    CInvenarioAppCore core(platform, settingsFolder + "/");
    core.ComputeRuntimeValues();
    core.Settings().PathPictures = "/tmp/";
    CSilentUiPort ui;
    CMainFrame frame(core, &ui);
    frame.resize(1280, 800);
    frame.show();
    QApplication::processEvents();

    auto t = Clock::now();
    frame.OpenDocument(QString::fromStdString(path));
    CChildFrame& child = *frame.findChild<CChildFrame*>();
    CGridWidget& grid = child.View().GridWidget();
    grid.viewport()->repaint();
    const double open = Ms(t);

    std::vector<double> scroll, regroup, modelFilter, viewFilter;
    for (int run = 0; run < runs; ++run) {
        t = Clock::now();
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum() / 2 + run);
        grid.viewport()->repaint();
        scroll.push_back(Ms(t));

        t = Clock::now();
        child.View().GroupByBox().AddField(kFieldType);
        grid.viewport()->repaint();
        regroup.push_back(Ms(t));
        child.View().GroupByBox().RemoveField(kFieldType);

        CReportGrid& model = child.View().Grid();
        t = Clock::now();
        model.SetFilterText("live edition");
        model.Populate();
        modelFilter.push_back(Ms(t));
        model.SetFilterText("");
        model.Populate();

        t = Clock::now();
        child.FilterBar().Text()->setText(QStringLiteral("live edition"));
        grid.viewport()->repaint();
        viewFilter.push_back(Ms(t));
        child.FilterBar().Text()->clear();
    }
    std::printf("%d items: open to first rows %.0f ms | scroll %.1f ms | group by Type %.1f ms | "
                "filter keystroke %.1f ms (model alone %.1f ms, ratio %.2f)\n",
                items, open, Median(scroll), Median(regroup), Median(viewFilter), Median(modelFilter),
                Median(viewFilter) / Median(modelFilter));
    frame.Document()->SetModifiedFlag(false);
    return 0;
}
