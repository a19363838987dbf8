#pragma once

#include <string>

class QImage;
class QPainter;
class QSize;
class CPieChart;

// Draws the chart into a client area of `size`: the surround, the rounded background with its
// gradient, the title, the legend from its first shown row, the pie's slices from back to front
// with their sides, transparency and separation, and the percentages on the top face.
void PaintPieChart(QPainter& painter, const CPieChart& chart, const QSize& size);

// The chart as an image of that size (anti-aliased).
QImage RenderPieChart(const CPieChart& chart, const QSize& size);

// Writes the chart as an image file in the format its extension names (png, jpeg or jpg, bmp,
// and the other formats the installed image writers know). False with the reason when the format
// cannot be written (GIF has no writer) or the file cannot be.
bool SavePieChart(const CPieChart& chart, const QSize& size, const std::string& path, std::string& error);
