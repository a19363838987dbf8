#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "stats/PieChart.h"

// Where the percentage of each slice goes. A slice's label sits on its bisector inside the top
// face; one that would lie over a label placed before it (a narrow slice beside another) moves
// outside the pie, level with its slice and clear of the other labels, with a leader line from
// the slice's rim to the label.
struct SPieLabel {
    std::string text;  // "5.25%"
    SRectF box;        // where the text is drawn, centred
    bool outside = false;
    double rimX = 0, rimY = 0;  // where an outside label's leader line starts, on the slice's rim
};

// `measure` gives a text's width in pixels; `lineHeight` the height of a line of the label font;
// outside labels stay within `area` (the chart's drawing area).
std::vector<SPieLabel> PlacePieLabels(const CPieChart& chart, const CPieChart::SLayout& layout, const SRectF& area,
                                      const std::function<double(const std::string&)>& measure, double lineHeight);

// The label font's size: one twenty-fifth of the pie's height, 8 pixels at the least.
int PieLabelFontSize(const CPieChart::SLayout& layout);
