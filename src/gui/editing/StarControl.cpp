/*
 * Paints a row of stars as a rating input and turns mouse positions into a value. The mouse
 * handlers only change the stored value and the hover state and ask for a repaint; paintEvent then
 * derives the look of every star from that state. Hover and left click use the same pixel-to-value
 * mapping, so the stars that light up show what a click would set. ValueChanged is emitted for
 * clicks, while SetValue changes the value silently.
 */
#include "editing/StarControl.h"

#include <QMouseEvent>
#include <QPainter>

#include "editing/PickerGeometry.h"
#include "view/GridImages.h"

namespace {

enum class EStar { Full, Hover, Empty, DisabledFull, DisabledEmpty, Over };

// The six star images: full, under the mouse, empty, and the disabled and over-the-maximum looks.
QPixmap StarImage(EStar kind) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath star = StarShape(7.5, 3.2);
    QColor fill, line;
    switch (kind) {
        case EStar::Full:
            fill = QColor(0xfc, 0xe9, 0x4f), line = QColor(0xc4, 0xa0, 0x00);
            break;
        case EStar::Hover:
            fill = QColor(0xfc, 0xaf, 0x3e), line = QColor(0xce, 0x5c, 0x00);
            break;
        case EStar::Empty:
            fill = Qt::white, line = QColor(0x88, 0x8a, 0x85);
            break;
        case EStar::DisabledFull:
            fill = QColor(0xba, 0xbd, 0xb6), line = QColor(0x88, 0x8a, 0x85);
            break;
        case EStar::DisabledEmpty:
            fill = QColor(0xee, 0xee, 0xec), line = QColor(0xba, 0xbd, 0xb6);
            break;
        case EStar::Over:
            fill = QColor(0xef, 0x29, 0x29), line = QColor(0xa4, 0x00, 0x00);
            break;
    }
    painter.setPen(QPen(line, 1));
    painter.setBrush(fill);
    painter.drawPath(star);
    return pixmap;
}

}  // namespace

CIEStarControl::CIEStarControl(QWidget* parent, int maximum) : QWidget(parent), m_maximum(maximum) {
    setObjectName(QStringLiteral("StarControl"));
    // Without tracking, Qt delivers move events only while a button is held, and the hover stars
    // would not follow the pointer.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

QSize CIEStarControl::sizeHint() const {
    return {1 + m_maximum * PickerGeometry::kStarStep, 20};
}

void CIEStarControl::SetValue(int value) {
    // Only the lower end is clamped. A value above the maximum is kept, so that paintEvent can
    // mark it.
    m_value = std::max(0, value);
    update();
}

void CIEStarControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool enabled = isEnabled();
    const int y = (height() - 16) / 2;
    for (int star = 1; star <= m_maximum; ++star) {
        EStar kind;
        // The order of the tests decides the look. With maximum 5 and value 7, stars 1 to 4 are
        // Full and star 5 is Over; hovering at 3 turns stars 1 to 3 to Hover and leaves 4 and 5 as
        // they were.
        if (m_hover && enabled && star <= m_hoverValue)
            kind = EStar::Hover;
        else if (m_value > m_maximum && star == m_maximum)
            kind = enabled ? EStar::Over : EStar::DisabledFull;
        else if (star <= m_value)
            kind = enabled ? EStar::Full : EStar::DisabledFull;
        else
            kind = enabled ? EStar::Empty : EStar::DisabledEmpty;
        painter.drawPixmap(1 + (star - 1) * PickerGeometry::kStarStep, y, StarImage(kind));
    }
}

void CIEStarControl::mouseMoveEvent(QMouseEvent* event) {
    m_hover = true;
    m_hoverValue = PickerGeometry::StarHoverValue(static_cast<int>(event->position().x()), m_maximum);
    update();
}

void CIEStarControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_value = PickerGeometry::StarHoverValue(static_cast<int>(event->position().x()), m_maximum);
    else if (event->button() == Qt::RightButton)
        m_value = 0;
    else
        return;
    update();
    // Reached for left and right clicks only, and also when the click leaves the value as it was.
    emit ValueChanged(m_value);
}

void CIEStarControl::enterEvent(QEnterEvent*) {
    m_hover = true;
    update();
}

void CIEStarControl::leaveEvent(QEvent*) {
    m_hover = false;
    update();
}
