#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// A rectangle in pixels.
struct SRectF {
    double x = 0, y = 0, w = 0, h = 0;
};

// One slice of the pie.
struct SPieSlice {
    std::string label;
    double value = 0;
    float fraction = 0;   // of the total
    double sweep = 0;     // degrees
    unsigned colour = 0;  // 0x00BBGGRR
    int lightAmount = 120;
    int darkAmount = 10;
    int alpha = 255;
    double separationPercent = 0;  // of the top face's width
    bool selected = false;
};

// The three-dimensional pie chart without its drawing: slices with their angles, colours,
// transparency and separation, the title and colours of the chart, and the geometry of the pie
// and the legend for a given size. The painting lives in the render library.
class CPieChart {
public:
    // Refused (false) for an empty label, a label already there (compared with case) or a value
    // not above 0.
    bool AddSlice(const std::string& label, unsigned colour, double value);
    void RemoveAll();
    const std::vector<SPieSlice>& Slices() const {
        Recompute();
        return m_slices;
    }
    SPieSlice* Find(const std::string& label);
    double Total() const { return m_total; }

    std::string title;
    unsigned surroundColour = 0xF0F0F0;
    unsigned backgroundColour = 0xB4B4B4;  // RGB(180,180,180)
    unsigned legendColour = 0xC8DCDC;      // RGB(220,220,200)
    int backgroundLight = 200;
    int backgroundDark = 10;
    double thickness = 0.5;
    // The legend: relative to the client's right edge (left, right) and top (top, bottom).
    double legendLeft = -200, legendTop = 80, legendRight = 0, legendBottom = 400;
    double legendRowHeight = 14, legendBoxWidth = 22, legendGap = 11;
    int firstLegendRow = 0;

    void SetStartAngle(double degrees);  // kept in 0 to below 360
    double StartAngle() const { return m_startAngle; }
    void SetIncline(double degrees);  // clamped to 0 to 89
    double Incline() const { return m_incline; }
    void SetGradientAll(int amount);
    void SetSeparationAll(double percent);
    void SetTransparencyAll(double percent);  // alpha from 0 to 100 percent, clamped
    static int AlphaOf(double transparencyPercent);
    // Where slice i starts, degrees (clockwise on screen from the start angle).
    double SliceStart(std::size_t index) const;
    // Selects the slice under a point of the client area (none when outside every slice).
    void SelectAt(double x, double y, double width, double height);

    // The layout for a client area.
    struct SLayout {
        SRectF square;  // the pie's square
        SRectF top;     // the top face's ellipse
        SRectF bottom;  // the bottom face's ellipse
        double squash = 0;
        SRectF legend;
        double legendHeight = 0;  // all rows
        bool scrollBar = false;
    };
    SLayout Layout(double width, double height) const;
    // How far slice i is pushed out along its bisector, pixels.
    double SeparationOf(std::size_t index, const SLayout& layout) const;
    // Back to front: the slice facing away from the viewer first, the one facing the viewer last.
    std::vector<std::size_t> DrawingOrder() const;

    // Colour helpers per channel.
    static unsigned Lighten(unsigned colour, int amount);
    static unsigned Darken(unsigned colour, int amount);
    // "05.25%" in the legend (a leading "0" below 10), "5.25%" on the pie.
    static std::string LegendPercent(float fraction);
    static std::string LabelPercent(float fraction);

private:
    // Fractions, sweeps and starts, once after a batch of additions (adding stays linear).
    void Recompute() const;

    mutable std::vector<SPieSlice> m_slices;
    mutable std::vector<double> m_offsets;  // where each slice starts after the start angle
    mutable bool m_dirty = false;
    std::unordered_map<std::string, std::size_t> m_byLabel;
    double m_total = 0;
    double m_startAngle = 0;
    double m_incline = 0;
};
