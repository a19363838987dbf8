/*
 * Draws a pie chart through QPainter, into whatever the caller paints on, an image or a picture
 * file. One layout, computed by the chart from the width and height, places the legend, the slices
 * and the percentages, so they agree with each other. Painting order stands in for depth:
 * background, title and legend come first, then the slices, then the labels over them. Saving
 * renders the whole image first and only then encodes it through the safe file writer. Angles stay
 * in clockwise degrees until a formula needs radians or Qt's own units.
 */
#include "PieChartPainter.h"

#include "Colours.h"
#include "SafeFileDevice.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "stats/PieChart.h"
#include "stats/PieLabels.h"

namespace {

constexpr double kPi = std::numbers::pi;

QRectF ToQRect(const SRectF& r, double dx = 0, double dy = 0) {
    return QRectF(r.x + dx, r.y + dy, r.w, r.h);
}

// The point of an ellipse at an angle measured clockwise on screen from 3 o'clock.
QPointF OnEllipse(const QRectF& rect, double degrees) {
    // Screen y grows downward, so a positive sine lies below the centre and 90 degrees is the
    // lowest point. On an ellipse 200 wide and 100 high, 45 degrees gives a point 70.7 right of
    // the centre and 35.4 below it.
    const double a = degrees * kPi / 180.0;
    return {rect.center().x() + rect.width() / 2 * std::cos(a), rect.center().y() + rect.height() / 2 * std::sin(a)};
}

void DrawSlice(QPainter& painter, const CPieChart& chart, const CPieChart::SLayout& layout, std::size_t index) {
    const SPieSlice& slice = chart.Slices()[index];
    const double from = chart.SliceStart(index);
    // The slice moves out along its bisector. From 30 with a sweep of 60, the bisector is at 60
    // degrees, and a distance of 10 shifts both faces by 5 across and 8.66 down.
    const double mid = (from + slice.sweep / 2) * kPi / 180.0;
    const double distance = chart.SeparationOf(index, layout);
    const double dx = distance * std::cos(mid), dy = distance * std::sin(mid);
    const QRectF top = ToQRect(layout.top, dx, dy);
    const QRectF bottom = ToQRect(layout.bottom, dx, dy);
    const QColor colour = ToQColor(slice.colour, slice.alpha);
    const QColor light = ToQColor(CPieChart::Lighten(slice.colour, slice.lightAmount), slice.alpha);
    const QColor dark = ToQColor(CPieChart::Darken(slice.colour, slice.darkAmount), slice.alpha);
    const QColor side = ToQColor(CPieChart::Lighten(slice.colour, 120), slice.alpha);
    const QPen outline(ToQColor(slice.colour), 0.8);
    // Qt measures pie angles counter-clockwise in sixteenths of a degree.
    const int qtStart = static_cast<int>(std::lround(-from * 16));
    // Both values are negated to run clockwise: a slice from 90 sweeping 45 becomes start -1440
    // and span -720.
    const int qtSpan = static_cast<int>(std::lround(-slice.sweep * 16));

    // A slice narrower than two pixels at the rim is only filled on the top face and the side:
    // thousands of values then still draw at once, and each is still counted.
    const bool narrow = slice.sweep * kPi / 180.0 * top.width() / 2 < 2;
    // The rim length is the sweep in radians times the horizontal radius. On a pie 400 wide, 0.5
    // degrees is 1.75 pixels and narrow, while 1 degree is 3.49 and drawn in full.
    if (narrow) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(side);
        // The wall shows only if the pie has thickness and the slice's middle is on the front
        // half. At this width a straight four-cornered wall can replace the curved one.
        if (layout.top.y != layout.bottom.y && std::sin((from + slice.sweep / 2) * kPi / 180.0) > 0) {
            QPolygonF wall{OnEllipse(top, from), OnEllipse(top, from + slice.sweep), OnEllipse(bottom, from + slice.sweep),
                           OnEllipse(bottom, from)};
            painter.drawPolygon(wall);
        }
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF{top.center(), OnEllipse(top, from), OnEllipse(top, from + slice.sweep)});
        return;
    }
    if (layout.top.y != layout.bottom.y) {
        // The bottom face, then the outer wall of the part facing the viewer (0 to 180 degrees).
        painter.setPen(outline);
        painter.setBrush(dark);
        painter.drawPie(bottom, qtStart, qtSpan);
        // Each pass handles the front half of one full turn, so slices running past 360 still get
        // their wall. From 300 to 420, the first pass is empty (300 to 180) and the second draws
        // 360 to 420; from 150 to 400, two walls appear, 150 to 180 and 360 to 400.
        for (double base = std::floor(from / 360) * 360; base < from + slice.sweep; base += 360) {
            const double a = std::max(from, base), b = std::min(from + slice.sweep, base + 180);
            if (b <= a)
                continue;
            QPainterPath wall;
            wall.moveTo(OnEllipse(top, a));
            // The curve is traced in steps of 2 degrees, along the top and back along the bottom.
            // The exact end points are added separately because the steps may stop short of them.
            for (double t = a; t <= b; t += 2) wall.lineTo(OnEllipse(top, t));
            wall.lineTo(OnEllipse(top, b));
            for (double t = b; t >= a; t -= 2) wall.lineTo(OnEllipse(bottom, t));
            wall.lineTo(OnEllipse(bottom, a));
            wall.closeSubpath();
            painter.setBrush(side);
            painter.drawPath(wall);
        }
        // The two cut faces at the slice's edges when it stands out.
        if (distance > 0 || slice.sweep < 360) {
            for (const double edge : {from, from + slice.sweep}) {
                QPainterPath cut;
                cut.moveTo(top.center());
                cut.lineTo(OnEllipse(top, edge));
                cut.lineTo(OnEllipse(bottom, edge));
                cut.lineTo(bottom.center());
                cut.closeSubpath();
                painter.setBrush(dark);
                painter.drawPath(cut);
            }
        }
    }
    // The gradient spans the bounding box of the whole shifted ellipse, so a slice's shade depends
    // on where it lies on the pie.
    QLinearGradient gradient(top.topLeft(), top.bottomRight());
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, colour);
    painter.setPen(outline);
    painter.setBrush(gradient);
    // A full-circle drawPie would also draw a line from the centre to the rim, so a whole pie is
    // drawn as an ellipse.
    if (slice.sweep >= 360)
        painter.drawEllipse(top);
    else
        painter.drawPie(top, qtStart, qtSpan);
    if (slice.selected) {
        painter.setPen(QPen(QColor(107, 230, 255), 1));
        painter.setBrush(QColor(107, 230, 255, 100));
        painter.drawPie(top, qtStart, qtSpan);
    }
}

}  // namespace

void PaintPieChart(QPainter& painter, const CPieChart& chart, const QSize& size) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double width = size.width(), height = size.height();
    painter.fillRect(QRectF(0, 0, width, height), ToQColor(chart.surroundColour));
    // The rounded background with its gradient from the light top-left to the dark bottom-right.
    const QRectF back(0, 0, std::max(width, 300.0), std::max(height, 150.0));
    // The background is at least 300 by 150, so in a smaller area the gradient and the rounded
    // corners run past the edge.
    QLinearGradient backGradient(back.topLeft(), back.bottomRight());
    backGradient.setColorAt(0, ToQColor(CPieChart::Lighten(chart.backgroundColour, chart.backgroundLight)));
    backGradient.setColorAt(1, ToQColor(CPieChart::Darken(chart.backgroundColour, chart.backgroundDark)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(backGradient);
    painter.drawRoundedRect(back, 30, 30);

    QFont font = painter.font();
    // The title is a tenth of the height, at most 20 pixels: 150 gives 15 and 400 gives 20. The
    // lower bound of 1 matters because Qt rejects a pixel size of zero.
    font.setPixelSize(std::max(1, static_cast<int>(std::min(height / 10, 20.0))));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 8, width, font.pixelSize() * 1.6), Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(chart.title));

    const CPieChart::SLayout layout = chart.Layout(width, height);
    // The legend: a colour box, "label (count)" and the percentage in its own column per row.
    const QRectF legend = ToQRect(layout.legend);
    painter.fillRect(legend, ToQColor(chart.legendColour));
    QFont legendFont = painter.font();
    legendFont.setPixelSize(std::max(1, static_cast<int>(chart.legendRowHeight * 0.8)));
    painter.setFont(legendFont);
    // Measured after the legend font is set, and from one fixed text, so the percentages of all
    // rows share a column.
    const double percentWidth = painter.fontMetrics().horizontalAdvance(QStringLiteral("100.00%")) + 6;
    const double textRight = legend.right() - (layout.scrollBar ? 20 : 0);
    double y = legend.top() + 4;
    // The matching restore lifts the legend's clip; without it the slices and labels would be cut
    // to the legend rectangle.
    painter.save();
    painter.setClipRect(legend);
    // A negative first row counts as 0, since casting it directly would give a huge index. The
    // last row may be partly visible, cut by the clip.
    for (std::size_t i = static_cast<std::size_t>(std::max(chart.firstLegendRow, 0)); i < chart.Slices().size(); ++i) {
        if (y > legend.bottom())
            break;
        const SPieSlice& slice = chart.Slices()[i];
        const QRectF box(legend.left() + 4, y, chart.legendBoxWidth, chart.legendRowHeight);
        painter.setPen(QPen(Qt::black, 2));
        // No alpha is passed, so the box stays opaque even for a transparent slice.
        painter.setBrush(ToQColor(slice.colour));
        painter.drawRect(box);
        painter.setPen(Qt::black);
        const QRectF text(box.right() + 6, y, textRight - percentWidth - box.right() - 8, chart.legendRowHeight);
        const QString label = QStringLiteral("%1 (%2)").arg(QString::fromStdString(slice.label)).arg(static_cast<long long>(slice.value));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(label, Qt::ElideRight, static_cast<int>(text.width())));
        painter.drawText(QRectF(textRight - percentWidth, y, percentWidth - 4, chart.legendRowHeight),
                         Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(CPieChart::LegendPercent(slice.fraction)));
        y += chart.legendRowHeight + chart.legendGap;
        // y already points at the next row, so half a gap back is the middle of the space between
        // rows. With a row height of 16 and a gap of 4, a row at 100 gets its line at 118.
        painter.setPen(QPen(ToQColor(CPieChart::Lighten(chart.legendColour, 200)), 1));
        painter.drawLine(QPointF(legend.left(), y - chart.legendGap / 2), QPointF(textRight, y - chart.legendGap / 2));
    }
    painter.restore();

    for (const std::size_t i : chart.DrawingOrder()) DrawSlice(painter, chart, layout, i);

    // Every slice's percentage: on its bisector inside the top face, or outside with a leader
    // line where a narrow slice has no room for it.
    QFont labelFont = painter.font();
    labelFont.setPixelSize(PieLabelFontSize(layout));
    painter.setFont(labelFont);
    // Placement measures with the same font that draws the text; changing one without the other
    // would make the boxes misfit.
    const QFontMetricsF metrics(labelFont);
    const auto measure = [&metrics](const std::string& text) { return metrics.horizontalAdvance(QString::fromStdString(text)); };
    const SRectF area{0, 0, std::max(layout.legend.x - 4, 0.0), height};
    for (const SPieLabel& label : PlacePieLabels(chart, layout, area, measure, metrics.height())) {
        const QRectF box = ToQRect(label.box);
        if (label.outside) {
            painter.setPen(QPen(QColor(60, 60, 60), 1));
            // The leader line ends at the box side nearest the rim: the right side when the box
            // lies left of the rim point.
            const QPointF end(box.center().x() < label.rimX ? box.right() : box.left(), box.center().y());
            painter.drawLine(QPointF(label.rimX, label.rimY), end);
        }
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, QString::fromStdString(label.text));
    }
}

QImage RenderPieChart(const CPieChart& chart, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it is filled before anything is blended onto it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintPieChart(painter, chart, size);
    return image;
}

bool SavePieChart(const CPieChart& chart, const QSize& size, const std::string& path, std::string& error) {
    // The file's own extension names the format (a dot in a folder name does not count).
    QByteArray format = QFileInfo(QString::fromStdString(path)).suffix().toLower().toLatin1();
    // One spelling is enough for the alpha test further down: "chart.JPG" arrives here as "jpg"
    // and goes on as "jpeg".
    if (format == "jpg")
        format = "jpeg";
    // Checked before rendering, so an unknown or absent extension leaves any existing file
    // untouched.
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) {
        error = "Pictures of the type \"" + format.toStdString() + "\" cannot be written; choose PNG, JPEG or BMP.";
        return false;
    }
    QImage image = RenderPieChart(chart, size);
    if (format == "jpeg" || format == "bmp")
        image = image.convertToFormat(QImage::Format_RGB32);  // no alpha in these formats
    return WriteThroughDevice(
        path,
        [&](QIODevice& device) {
            // The writer sees only a device, not a file name, so the format must be given. If
            // encoding fails, returning false keeps the old file, and the reason set here reaches
            // the caller unless a system write error takes its place.
            QImageWriter writer(&device, format);
            if (writer.write(image))
                return true;
            error = writer.errorString().toStdString();
            return false;
        },
        error);
}
