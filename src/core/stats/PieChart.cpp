/*
 * Works out the geometry, colours and hit-testing of a tilted pie chart. AddSlice collects values
 * and marks the derived figures as stale; Recompute refreshes fractions, sweeps and offsets when
 * they are next needed. Layout turns a client size into the two faces and the legend, and SelectAt
 * and SeparationOf build on its result. Angles are in degrees and grow clockwise on screen, since
 * y points down.
 */
#include "stats/PieChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "text/TextHelpers.h"

namespace {

constexpr double kPi = std::numbers::pi;

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

}  // namespace

bool CPieChart::AddSlice(const std::string& label, unsigned colour, double value) {
    // Written as !(value > 0) so that NaN is refused too; a plain "value <= 0" would let it into
    // the total.
    if (label.empty() || !(value > 0) || m_byLabel.count(label) != 0)
        return false;
    SPieSlice slice;
    slice.label = label;
    slice.value = value;
    slice.colour = colour;
    // The index is the place the slice takes in the push below. It stays right because slices are
    // only appended or all cleared.
    m_byLabel.emplace(label, m_slices.size());
    m_slices.push_back(slice);
    m_total += value;
    m_dirty = true;
    return true;
}

void CPieChart::RemoveAll() {
    m_slices.clear();
    m_offsets.clear();
    m_byLabel.clear();
    m_total = 0;
    m_dirty = false;
}

SPieSlice* CPieChart::Find(const std::string& label) {
    const auto at = m_byLabel.find(label);
    if (at == m_byLabel.end())
        return nullptr;
    // Brings the figures up to date before the pointer goes out. The pointer holds only until the
    // next AddSlice or RemoveAll, which may move or destroy the slices.
    Recompute();
    return &m_slices[at->second];
}

// Const, as it fills only mutable members. Values 1 and 3 give fractions 0.25 and 0.75, sweeps 90
// and 270, and offsets 0 and 90.
void CPieChart::Recompute() const {
    if (!m_dirty)
        return;
    m_dirty = false;
    m_offsets.clear();
    double offset = 0;
    for (SPieSlice& slice : m_slices) {
        slice.fraction = static_cast<float>(slice.value / m_total);
        slice.sweep = slice.fraction * 360.0;
        m_offsets.push_back(offset);
        offset += slice.sweep;
    }
}

void CPieChart::SetStartAngle(double degrees) {
    degrees = std::isfinite(degrees) ? std::fmod(degrees, 360.0) : 0.0;
    // fmod keeps the sign: -450 becomes -90, then 270.
    m_startAngle = degrees < 0 ? degrees + 360.0 : degrees;
}

void CPieChart::SetIncline(double degrees) {
    // At 90 degrees the squash in Layout would be half the side and the faces would have no
    // height.
    m_incline = std::clamp(degrees, 0.0, 89.0);
}

// Like the other two setters for all slices, this reaches only those present now; a slice added
// later starts with the defaults of SPieSlice.
void CPieChart::SetGradientAll(int amount) {
    Recompute();
    for (SPieSlice& slice : m_slices) slice.lightAmount = amount;
}

void CPieChart::SetSeparationAll(double percent) {
    for (SPieSlice& slice : m_slices) slice.separationPercent = percent;
}

int CPieChart::AlphaOf(double transparencyPercent) {
    const double t = std::clamp(transparencyPercent, 0.0, 100.0);
    // The fraction is cut, not rounded: 50 percent gives 127.
    return static_cast<int>((1.0 - t / 100.0) * 255.0);
}

void CPieChart::SetTransparencyAll(double percent) {
    for (SPieSlice& slice : m_slices) slice.alpha = AlphaOf(percent);
}

double CPieChart::SliceStart(std::size_t index) const {
    Recompute();
    if (m_offsets.empty())
        return m_startAngle;
    // An index past the last slice gives the end of the full circle.
    return m_startAngle + (index < m_offsets.size() ? m_offsets[index] : 360.0);
}

CPieChart::SLayout CPieChart::Layout(double width, double height) const {
    SLayout layout;
    // The pie's square: inside the client area less 30 left, 100 at the top, 30 at the bottom,
    // its right edge at the larger of two thirds of the width and 180, less 10.
    const double left = 30, top = 100;
    const double right = std::max(width * 2.0 / 3.0, 180.0) - 10;
    const double bottom = height - 30;
    const double w = right - left, h = bottom - top;
    // The shorter extent, at least 150, made whole and even. A client area of 600 by 500 leaves
    // 360 by 370, so the side is 360 and the square starts at 105, centred in the height.
    double side = w < h ? std::max(w, 150.0) : std::max(h, 150.0);
    side = std::floor(side);
    if (static_cast<long long>(side) % 2 != 0)
        side += 1;
    layout.square = {left, w < h ? top + (h - side) / 2 : top, side, side};
    // The faces: the square squashed by the incline, the pie as high as part of the squash.
    layout.squash = side * m_incline / 180.0;
    // With a side of 360 and an incline of 45 the squash is 90 and the ellipse 360 by 180; a
    // thickness of 0.5 then lifts the top face by 22.5 and lowers the bottom one as much.
    const SRectF ellipse{layout.square.x, layout.square.y + layout.squash, side, side - 2 * layout.squash};
    const double lift = layout.squash * thickness * 0.5;
    layout.top = {ellipse.x, ellipse.y - lift, ellipse.w, ellipse.h};
    layout.bottom = {ellipse.x, ellipse.y + lift, ellipse.w, ellipse.h};
    layout.legend = {width + legendLeft, legendTop, legendRight - legendLeft, legendBottom - legendTop};
    // The gap comes between rows only: three rows take 3 * 14 + 2 * 11 = 64.
    for (std::size_t i = 0; i < m_slices.size(); ++i) layout.legendHeight += legendRowHeight + (i > 0 ? legendGap : 0);
    layout.scrollBar = layout.legendHeight > layout.legend.h;
    return layout;
}

double CPieChart::SeparationOf(std::size_t index, const SLayout& layout) const {
    return index < m_slices.size() ? m_slices[index].separationPercent * layout.top.w / 100.0 : 0;
}

std::vector<std::size_t> CPieChart::DrawingOrder() const {
    // The depth of a slice is how far its nearest point comes towards the viewer (90 degrees,
    // downwards on screen): the slices are drawn from the farthest to the nearest.
    std::vector<std::pair<double, std::size_t>> depths;
    for (std::size_t i = 0; i < m_slices.size(); ++i) {
        // SliceStart comes first because it recomputes; the sweep read after it is then current.
        const double start = SliceStart(i), end = start + m_slices[i].sweep;
        double nearest = std::max(std::sin(Radians(start)), std::sin(Radians(end)));
        for (double a = 90; a < end + 360; a += 360)
            if (a >= start && a <= end)
                nearest = 1;  // it covers the front
        // The small share of the bisector settles ties: two slices meeting at 90 degrees both have
        // a nearest of 1, and the one lying more to the front is drawn later.
        depths.emplace_back(nearest + 0.001 * std::sin(Radians(start + m_slices[i].sweep / 2)), i);
    }
    std::stable_sort(depths.begin(), depths.end());
    std::vector<std::size_t> order;
    for (const auto& entry : depths) order.push_back(entry.second);
    return order;
}

void CPieChart::SelectAt(double x, double y, double width, double height) {
    for (SPieSlice& slice : m_slices) slice.selected = false;
    const SLayout layout = Layout(width, height);
    for (std::size_t i = 0; i < m_slices.size(); ++i) {
        const double mid = Radians(SliceStart(i) + m_slices[i].sweep / 2);
        const double d = SeparationOf(i, layout);
        // Each slice is tested around its own centre, moved out along its bisector by its
        // separation.
        const double cx = layout.top.x + layout.top.w / 2 + d * std::cos(mid);
        const double cy = layout.top.y + layout.top.h / 2 + d * std::sin(mid);
        const double rx = layout.top.w / 2, ry = layout.top.h / 2;
        if (rx <= 0 || ry <= 0)
            continue;
        // Dividing by the radii turns the ellipse into a unit circle, so the angle taken below is
        // the slice angle without the squash.
        const double nx = (x - cx) / rx, ny = (y - cy) / ry;
        if (nx * nx + ny * ny > 1)
            continue;
        double angle = std::atan2(ny, nx) * 180.0 / kPi;  // clockwise on screen, like the slices
        const double start = SliceStart(i);
        while (angle < start) angle += 360;
        // The angle has been raised by full turns to at least the start: for a start of 350, a
        // point at 10 counts as 370, which is 20 degrees into the slice.
        if (angle - start <= m_slices[i].sweep) {
            m_slices[i].selected = true;
            return;
        }
    }
}

unsigned CPieChart::Lighten(unsigned colour, int amount) {
    unsigned out = 0;
    for (int shift : {0, 8, 16}) {
        const double x = (colour >> shift) & 0xFF;
        // Each channel goes amount/255 of its way to 255: 55 with amount 100 becomes 133.
        out |= static_cast<unsigned>(std::min(255.0, x + (255.0 - x) / 255.0 * amount)) << shift;
    }
    return out;
}

unsigned CPieChart::Darken(unsigned colour, int amount) {
    unsigned out = 0;
    for (int shift : {0, 8, 16}) {
        const double x = (colour >> shift) & 0xFF;
        // Each channel loses amount/255 of itself: 200 with amount 100 becomes 121.
        out |= static_cast<unsigned>(std::max(0.0, x - x / 255.0 * amount)) << shift;
    }
    return out;
}

std::string CPieChart::LegendPercent(float fraction) {
    // At least five characters with leading zeros ("05.00%"), going by the rounded figure:
    // 9.9966 reads 10.00%, not 010.00%.
    std::string text = FormatFixed(fraction * 100.0, 2);
    // Counted without the percent sign: "5.00" has four characters and gets one zero, "12.50" is
    // left as it is.
    if (text.size() < 5)
        text.insert(text[0] == '-' ? 1 : 0, 5 - text.size(), '0');
    return text + "%";
}

std::string CPieChart::LabelPercent(float fraction) {
    return FormatFixed(fraction * 100.0, 2) + "%";
}
