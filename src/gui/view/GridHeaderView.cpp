/*
 * Lets Qt paint a header section, then adds a triangle on top when the column is in the grid's
 * sort order.
 */
#include "view/GridHeaderView.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "grid/ReportGrid.h"

CGridHeaderView::CGridHeaderView(const CReportGrid& grid, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_grid(grid) {
    setSortIndicatorShown(false);  // the arrows are drawn here, one per sorted column
}

void CGridHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    const std::vector<int>& order = m_grid.SortOrder();
    // The arrow reaches 13 pixels left of rect.right(), so a width of 14 is the narrowest that
    // holds it: x - 4 then falls on rect.left().
    if (std::find(order.begin(), order.end(), logicalIndex) == order.end() || rect.width() < 14)
        return;
    // A small filled triangle at the right end: up for ascending, down for descending.
    const bool increasing = m_grid.Column(logicalIndex).sortIncreasing;
    // For a section from 0 to 99, x is 90 and the triangle spans 86 to 94.
    const int x = rect.right() - 9, y = rect.center().y();
    const QPolygon arrow = increasing ? QPolygon({QPoint(x - 4, y + 2), QPoint(x + 4, y + 2), QPoint(x, y - 2)})
                                      : QPolygon({QPoint(x - 4, y - 2), QPoint(x + 4, y - 2), QPoint(x, y + 2)});
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::ButtonText));
    painter->drawPolygon(arrow);
    painter->restore();
}
