// invenario-cli stats: the statistics of a catalogue as text or CSV, and its pie chart as an image.
#include <QGuiApplication>
#include <QSize>

#include <cstdio>

#include "CliSupport.h"
#include "PieChartPainter.h"
#include "grid/ReportGrid.h"
#include "stats/PieChart.h"
#include "stats/Statistics.h"

namespace {

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: say "hi", with its comma, becomes "say ""hi"", with its comma".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

int RunStats(const std::vector<std::string>& arguments) {
    std::vector<std::string> positional;
    // -1 stands for no --field: every statistic is then computed and printed, and the chart falls
    // back to index 1.
    int field = -1;
    bool csv = false;
    std::string chartPath;
    int width = 900, height = 560;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--csv") {
            csv = true;
        } else if (argument == "--field" && hasValue) {
            const std::string& text = arguments[++i];
            // Exactly one digit below kCount is accepted, so "12" and "-1" are refused and the
            // value can index the titles and lists unchecked. This form holds for up to ten
            // statistics.
            if (text.size() != 1 || text[0] < '0' || text[0] >= '0' + SStatistics::kCount)
                return kExitUsage;
            field = text[0] - '0';
        } else if (argument == "--chart" && hasValue) {
            chartPath = arguments[++i];
        } else if (argument == "--size" && hasValue) {
            // Both numbers must be read, and each side must lie between 50 and 10000 pixels,
            // before any catalogue is opened.
            if (std::sscanf(arguments[++i].c_str(), "%dx%d", &width, &height) != 2 || width < 50 || height < 50 ||
                width > 10000 || height > 10000)
                return kExitUsage;
        } else if (argument.rfind("--", 0) == 0) {
            // Reached by unknown options and also by --field, --chart or --size as the last
            // argument, since these match above only when a value follows.
            return kExitUsage;
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() != 1)
        return kExitUsage;
    // Tested before the catalogue is loaded, so a chart path that names the catalogue itself is
    // refused before anything is printed or written.
    if (!chartPath.empty() && OutputIsAnInput(chartPath, {positional[0]}))
        return kExitFailure;
    SEnvironment env;
    CConsoleUi ui;
    const std::unique_ptr<CInvenarioDoc> doc = LoadNewForCommand(env, positional[0], ui);
    if (!doc)
        return kExitFailure;
    CReportGrid grid(*doc, {env.platform.Now(), env.platform.CurrencyDigits()});
    // The statistics are computed from the grid, so it gets the document's headers and its rows
    // first.
    grid.ApplyDocumentHeaders();
    grid.Populate();
    // The shift binds tighter than the "|", and both bind tighter than "?:". With --field 3 the
    // mask is kStatisticsSummary | 8: the summary stays in it because the totals below are printed
    // whichever field is chosen.
    const SStatistics stats = ComputeStatistics(grid, env.platform.Today(), field >= 0 ? kStatisticsSummary | 1u << field : kAllStatistics);

    for (int s = 0; s < SStatistics::kCount; ++s) {
        if (field >= 0 && s != field)
            continue;
        const auto& title = stats.titles[static_cast<std::size_t>(s)];
        if (csv) {
            // Each row repeats the title of its statistic, so the rows of several lists can be
            // told apart in one output without a heading row.
            for (const SStatEntry& entry : stats.lists[static_cast<std::size_t>(s)])
                std::printf("%s,%s,%u\n", CsvField(title).c_str(), CsvField(entry.label).c_str(), entry.count);
            continue;
        }
        std::printf("%s\n", title.c_str());
        for (const SStatEntry& entry : stats.lists[static_cast<std::size_t>(s)])
            std::printf("  %s\t%u\n", entry.label.c_str(), entry.count);
    }
    // The totals are left out of CSV output, which keeps every line there in the same three-column
    // form.
    if (!csv)
        std::printf("Items (document): %d\nItems (shown): %d\nTotal value: %.02f\nQuantity: %lld\n"
                    "Reserved: %d\nLent: %d\nLate: %d\n",
                    stats.documentItems, stats.countedItems, static_cast<double>(stats.totalValue), stats.quantity,
                    stats.reserved, stats.lent, stats.late);
    if (chartPath.empty())
        return 0;

    // The chart as the dialog first shows it: the statistic (by default the types), every value.
    const std::unique_ptr<QGuiApplication> gui = StartOffscreenGui();
    // Index 1 is filled even without --field, because kAllStatistics was asked for in that case.
    const std::size_t shown = static_cast<std::size_t>(field >= 0 ? field : 1);
    CPieChart chart;
    chart.title = stats.titles[shown];
    chart.SetIncline(15);
    int colour = 0;
    // The counter moves on with each slice, so colours follow the order of the entries.
    for (const SStatEntry& entry : ChartEntries(stats.lists[shown], 0))
        chart.AddSlice(entry.label, SliceColour(colour++), entry.count);
    chart.SetTransparencyAll(50);
    std::string error;
    // The statistics are already on standard output by now; a chart that fails changes only the
    // exit status and adds the message.
    if (!SavePieChart(chart, QSize(width, height), chartPath, error)) {
        std::fprintf(stderr, "invenario-cli: %s could not be written: %s\n", chartPath.c_str(), error.c_str());
        return kExitFailure;
    }
    return 0;
}
