#include "stats/PieLabels.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

bool Overlaps(const SRectF& a, const SRectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool OverlapsAny(const SRectF& box, const std::vector<SRectF>& taken) {
    return std::any_of(taken.begin(), taken.end(), [&](const SRectF& other) { return Overlaps(box, other); });
}

SRectF Centred(double x, double y, double w, double h) {
    return {x - w / 2, y - h / 2, w, h};
}

}  // namespace

int PieLabelFontSize(const CPieChart::SLayout& layout) {
    return std::max(8, static_cast<int>(layout.square.h / 25));
}

std::vector<SPieLabel> PlacePieLabels(const CPieChart& chart, const CPieChart::SLayout& layout, const SRectF& area,
                                      const std::function<double(const std::string&)>& measure, double lineHeight) {
    const std::size_t count = chart.Slices().size();
    std::vector<SPieLabel> labels(count);
    std::vector<double> bisectors(count);
    std::vector<SRectF> taken;
    std::vector<std::size_t> outside;
    const double height = lineHeight + 2;
    const double rx = layout.top.w / 2, ry = layout.top.h / 2;
    // Inside first, in slice order; the ones that do not fit there are placed afterwards, so an
    // inside label never gives way to an outside one.
    for (std::size_t i = 0; i < count; ++i) {
        const SPieSlice& slice = chart.Slices()[i];
        SPieLabel& label = labels[i];
        label.text = CPieChart::LabelPercent(slice.fraction);
        const double width = measure(label.text) + 4;
        const double mid = (chart.SliceStart(i) + slice.sweep / 2) * kPi / 180.0;
        bisectors[i] = mid;
        const double distance = chart.SeparationOf(i, layout);
        const double cx = layout.top.x + rx + distance * std::cos(mid);
        const double cy = layout.top.y + ry + distance * std::sin(mid);
        label.rimX = cx + rx * std::cos(mid);
        label.rimY = cy + ry * std::sin(mid);
        // A third of the way out on the bisector, when the slice is wide enough there for most
        // of the text and no label lies there yet.
        label.box = Centred(cx + rx * 0.33 * std::cos(mid), cy + ry * 0.33 * std::sin(mid), width, height);
        const double room = slice.sweep >= 180 ? rx : 2 * rx * 0.33 * std::sin(slice.sweep * kPi / 360.0) + height;
        if (room < width * 0.6 || OverlapsAny(label.box, taken)) {
            outside.push_back(i);
            continue;
        }
        taken.push_back(label.box);
    }
    // Outside: beyond the rim on the bisector, then a line at a time away from the pie's middle
    // line until clear of the labels already placed.
    for (const std::size_t i : outside) {
        SPieLabel& label = labels[i];
        label.outside = true;
        const double mid = bisectors[i];
        const double x = layout.top.x + rx + (rx + 14 + label.box.w / 2) * std::cos(mid);
        const double y = layout.top.y + ry + (ry + 10 + height / 2) * std::sin(mid);
        SRectF start = Centred(x, y, label.box.w, height);
        const auto within = [&area](SRectF box) {
            box.x = std::clamp(box.x, area.x, std::max(area.x, area.x + area.w - box.w));
            box.y = std::clamp(box.y, area.y, std::max(area.y, area.y + area.h - box.h));
            return box;
        };
        start = within(start);
        // The nearest free row, a line at a time away from the pie's middle line first, then the
        // other way, always within the area; where none is free the first place stays.
        const double away = std::sin(mid) < 0 ? -height : height;
        SRectF box = start;
        for (int k = 1; k < 400 && OverlapsAny(box, taken); ++k) {
            const double offset = (k % 2 == 1 ? 1 : -1) * ((k + 1) / 2) * away;
            const SRectF tried = within({start.x, start.y + offset, start.w, start.h});
            box = tried.y == start.y + offset ? tried : box;
        }
        if (OverlapsAny(box, taken))
            box = start;
        label.box = box;
        taken.push_back(box);
    }
    return labels;
}
