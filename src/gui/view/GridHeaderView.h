#pragma once

#include <QHeaderView>

class CReportGrid;

// The grid's column header. Every column of the sort order shows its direction's arrow (a plain
// header shows one), so a sort by several columns can be read from the screen.
class CGridHeaderView : public QHeaderView {
    Q_OBJECT

public:
    CGridHeaderView(const CReportGrid& grid, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    const CReportGrid& m_grid;
};
