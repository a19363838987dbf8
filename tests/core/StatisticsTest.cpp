#include <gtest/gtest.h>

#include <cmath>

#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "grid/ReportGrid.h"
#include "stats/PieChart.h"
#include "stats/PieLabels.h"
#include "stats/Statistics.h"

namespace {

const CDateTime kToday(2026, 12, 16);

struct StatisticsFixture : ::testing::Test {
    CInvenarioRecord& Add(const char* title, const char* type, const char* borrower = "", CDateTime lent = CDateTime::Invalid(),
                          CDateTime due = CDateTime::Invalid()) {
        CInvenarioRecord record(kToday);
        record.SetText(kFieldTitle, title);
        record.SetText(kFieldType, type);
        record.SetText(kFieldLendedTo, borrower);
        record.SetDateTime(kFieldLendedOn, lent);
        record.SetDateTime(kFieldReturnOn, due);
        record.SetNumber(kFieldValue, 2.5);
        record.SetNumber(kFieldQuantity, 2);
        return grid.AddItemRecord(record, kToday);
    }
    CAppSettings settings;
    CInvenarioDoc doc{settings, "€", "Owner"};
    CReportGrid grid{doc, {CDateTime(2026, 12, 16, 12, 0, 0), 2}};
};

}  // namespace

TEST_F(StatisticsFixture, CountsShownItemsByValueIgnoringCaseWithBlanksAndLendingClasses) {
    Add("A", "Drama", "Ann", CDateTime(2026, 12, 1), CDateTime(2026, 12, 10));  // late
    Add("B", "drama", "Bob", CDateTime(2026, 12, 10), CDateTime(2026, 12, 30));  // lent
    Add("C", "", "Ann", CDateTime(2026, 12, 20), CDateTime(2026, 12, 30));  // reserved
    Add("D", "");
    Add("E", "Comedy");
    Add("F", "");
    Add("G", "BLANK");  // a value of that name shares the blank values' entry
    grid.Populate();
    SStatistics stats = ComputeStatistics(grid, kToday);
    EXPECT_EQ(stats.titles[1], "Items per Type");
    EXPECT_EQ(stats.titles[3], "Items per " + doc.Headers()[kFieldCustom1]);
    EXPECT_EQ(stats.lists[1], (std::vector<SStatEntry>{{"Drama", 2}, {"Comedy", 1}, {"BLANK", 4}}));
    EXPECT_EQ(stats.lists[5], (std::vector<SStatEntry>{{"Ann", 2}, {"Bob", 1}}));  // no "BLANK" for borrowers
    EXPECT_EQ(stats.lists[6], (std::vector<SStatEntry>{{"Not lent", 4}, {"Reserved", 1}, {"Lent", 1}, {"Late", 1}}));
    EXPECT_EQ(stats.countedItems, 7);
    EXPECT_EQ(stats.documentItems, 7);
    EXPECT_FLOAT_EQ(stats.totalValue, 35.0f);
    EXPECT_EQ(stats.quantity, 14);
    EXPECT_EQ(stats.lent, 2);  // late ones count as lent in the summary
    EXPECT_EQ(stats.late, 1);
    // Counted in runs on several threads and merged: the same lists, labels and order.
    const SStatistics inRuns = ComputeStatistics(grid, kToday, kAllStatistics, 2);
    EXPECT_EQ(inRuns.lists, stats.lists);
    EXPECT_EQ(inRuns.countedItems, 7);
    EXPECT_EQ(inRuns.lent, 2);
    // One statistic at a time: the summary and lending classes at once, the others when asked for.
    SStatistics oneByOne = ComputeStatistics(grid, kToday, kStatisticsSummary | 1u << 1);
    EXPECT_EQ(oneByOne.counted, (1u << 1) | (1u << 6));
    EXPECT_EQ(oneByOne.lists[1], stats.lists[1]);
    EXPECT_TRUE(oneByOne.lists[5].empty());
    EXPECT_EQ(oneByOne.lists[6], stats.lists[6]);
    EXPECT_EQ(oneByOne.lent, 2);
    EXPECT_FLOAT_EQ(oneByOne.totalValue, 35.0f);
    for (int i = 0; i < SStatistics::kCount; ++i) CountStatistic(oneByOne, grid, kToday, i);
    EXPECT_EQ(oneByOne.lists, stats.lists);
    EXPECT_EQ(oneByOne.counted, kAllStatistics);
    // One statistic alone, in runs: the same list, no summary.
    const SStatistics typesInRuns = ComputeStatistics(grid, kToday, 1u << 1, 2);
    EXPECT_EQ(typesInRuns.lists[1], stats.lists[1]);
    EXPECT_EQ(typesInRuns.counted, 1u << 1);
    EXPECT_TRUE(typesInRuns.lists[6].empty());

    // A filter: only the rows it leaves are counted; the document's count stays.
    grid.SetFilterText("drama");
    grid.Populate();
    stats = ComputeStatistics(grid, kToday);
    EXPECT_EQ(stats.countedItems, 2);
    EXPECT_EQ(stats.documentItems, 7);
    // Nothing shown: empty statistics, no crash.
    grid.SetFilterText("nothing matches this");
    grid.Populate();
    stats = ComputeStatistics(grid, kToday);
    EXPECT_TRUE(stats.lists[1].empty());
    EXPECT_EQ(stats.lists[6][0].count, 0u);
}

TEST(Statistics, ChartEntriesSortAndFoldTheSmallestIntoOther) {
    const std::vector<SStatEntry> eight{{"a", 5}, {"b", 1}, {"c", 7}, {"d", 2}, {"e", 9}, {"f", 3}, {"g", 4}, {"h", 8}};
    EXPECT_EQ(ChartEntries(eight, 5),
              (std::vector<SStatEntry>{{"Other", 6}, {"g", 4}, {"a", 5}, {"c", 7}, {"h", 8}, {"e", 9}}));
    EXPECT_EQ(ChartEntries(eight, 0).size(), 8u);
    // The selection sort's order of equal counts.
    EXPECT_EQ(ChartEntries({{"a", 2}, {"b", 2}, {"c", 1}}, 0), (std::vector<SStatEntry>{{"c", 1}, {"b", 2}, {"a", 2}}));
    const std::pair<const char*, int> maximums[] = {{"", 5}, {"3", 5}, {"0", 0}, {"7", 7}, {"x", 0}};
    for (const auto& [text, maximum] : maximums) EXPECT_EQ(NormalizeChartMaximum(text), maximum) << text;
    // A value itself called "Other" joins the folded slice instead of disappearing.
    const std::vector<SStatEntry> withOther{{"a", 1}, {"Other", 9}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}, {"f", 6}};
    const std::vector<SStatEntry> folded = ChartEntries(withOther, 5);
    EXPECT_EQ(folded.front(), (SStatEntry{"Other", 12}));
    EXPECT_EQ(std::count_if(folded.begin(), folded.end(), [](const SStatEntry& e) { return e.label == "Other"; }), 1);
    EXPECT_EQ(SliceColour(15), SliceColour(0));
    EXPECT_EQ(SliceColour(1), 0x00A5FFu);  // RGB(255,165,0)
}

TEST(PieChart, SlicesAnglesAndSettingsFollowTheirRules) {
    CPieChart chart;
    EXPECT_TRUE(chart.AddSlice("a", 0x0000FF, 1));
    EXPECT_FALSE(chart.AddSlice("a", 0x00FF00, 1));  // the label is there
    EXPECT_FALSE(chart.AddSlice("b", 0x00FF00, 0));
    EXPECT_FALSE(chart.AddSlice("", 0x00FF00, 1));
    EXPECT_DOUBLE_EQ(chart.Slices()[0].sweep, 360.0);
    EXPECT_EQ(CPieChart::LegendPercent(chart.Slices()[0].fraction), "100.00%");
    EXPECT_EQ(CPieChart::LegendPercent(0.0525f), "05.25%");
    EXPECT_EQ(CPieChart::LabelPercent(0.0525f), "5.25%");
    EXPECT_EQ(CPieChart::LegendPercent(0.099966f), "10.00%");  // rounded first
    chart.AddSlice("b", 0x00FF00, 3);
    EXPECT_DOUBLE_EQ(chart.Slices()[1].sweep, 270.0);
    chart.SetStartAngle(725);
    EXPECT_DOUBLE_EQ(chart.StartAngle(), 5);
    chart.SetStartAngle(-5);
    EXPECT_DOUBLE_EQ(chart.StartAngle(), 355);
    chart.SetStartAngle(5);
    EXPECT_DOUBLE_EQ(chart.SliceStart(1), 95);
    chart.SetIncline(95);
    EXPECT_DOUBLE_EQ(chart.Incline(), 89);
    EXPECT_EQ(CPieChart::AlphaOf(150), 0);
    EXPECT_EQ(CPieChart::AlphaOf(-5), 255);
    EXPECT_EQ(CPieChart::AlphaOf(50), 127);
    EXPECT_EQ(CPieChart::Lighten(0x000000, 255), 0xFFFFFFu);
    EXPECT_EQ(CPieChart::Darken(0xFFFFFF, 255), 0u);

    // Flat at incline 0: both faces the same ellipse, no side to see.
    chart.SetIncline(0);
    CPieChart::SLayout layout = chart.Layout(800, 500);
    EXPECT_DOUBLE_EQ(layout.top.y, layout.bottom.y);
    EXPECT_DOUBLE_EQ(layout.square.w, layout.square.h);
    EXPECT_EQ(static_cast<long long>(layout.square.w) % 2, 0);
    // The legend scrolls only with more rows than it holds.
    EXPECT_FALSE(layout.scrollBar);
    for (int i = 0; i < 40; ++i) chart.AddSlice("s" + std::to_string(i), 0, 1);
    EXPECT_TRUE(chart.Layout(800, 500).scrollBar);
    // The separation is a part of the top face's width.
    chart.SetSeparationAll(10);
    layout = chart.Layout(800, 500);
    EXPECT_DOUBLE_EQ(chart.SeparationOf(0, layout), layout.top.w / 10);
}

TEST(PieChart, TheSliceFacingTheViewerIsDrawnLast) {
    CPieChart chart;
    chart.SetIncline(30);
    // Four quarters from 0 degrees (clockwise on screen): the one from 90 to 180 faces the viewer
    // at its start, the one from 0 to 90 too at its end; those from 180 to 360 face away.
    for (const char* label : {"q1", "q2", "q3", "q4"}) chart.AddSlice(label, 0, 1);
    chart.SetStartAngle(45);  // q1 covers 45 to 135: it holds the front
    const std::vector<std::size_t> order = chart.DrawingOrder();
    EXPECT_EQ(order.back(), 0u);
    EXPECT_EQ(order.front(), 2u);  // q3 covers 225 to 315: the back
}

// Every slice gets its percentage; narrow slices side by side move out with a leader line, and
// no two labels lie over one another.
TEST(PieChart, EverySliceIsLabelledAndNoLabelsOverlap) {
    CPieChart chart;
    chart.AddSlice("big", 0x0000FF, 200);
    for (int i = 0; i < 12; ++i) chart.AddSlice("small" + std::to_string(i), 0x00FF00, 1);  // under 2 degrees each
    chart.AddSlice("half", 0xFF0000, 180);
    chart.SetIncline(15);
    const CPieChart::SLayout layout = chart.Layout(800, 500);
    EXPECT_EQ(PieLabelFontSize(layout), static_cast<int>(layout.square.h / 25));
    const auto measure = [](const std::string& text) { return 7.0 * static_cast<double>(text.size()); };
    const SRectF area{0, 0, layout.legend.x, 500};
    const std::vector<SPieLabel> labels = PlacePieLabels(chart, layout, area, measure, 14);
    ASSERT_EQ(labels.size(), chart.Slices().size());
    EXPECT_FALSE(labels.front().outside);  // a wide slice keeps its label inside
    EXPECT_FALSE(labels.back().outside);
    int outside = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].text, CPieChart::LabelPercent(chart.Slices()[i].fraction));
        outside += labels[i].outside ? 1 : 0;
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const SRectF& a = labels[i].box;
            const SRectF& b = labels[j].box;
            EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
                << labels[i].text << " over " << labels[j].text;
        }
    }
    EXPECT_GE(outside, 11);
    for (const SPieLabel& label : labels)  // within the chart's area, left of the legend
        EXPECT_TRUE(label.box.x >= 0 && label.box.x + label.box.w <= area.w) << label.box.x;
    // An outside label starts its line on its slice's rim, beyond the top face's middle.
    const SPieLabel& small = labels[1];
    const double cx = layout.top.x + layout.top.w / 2, cy = layout.top.y + layout.top.h / 2;
    const double rim = std::hypot((small.rimX - cx) / (layout.top.w / 2), (small.rimY - cy) / (layout.top.h / 2));
    EXPECT_NEAR(rim, 1.0, 1e-9);
}
