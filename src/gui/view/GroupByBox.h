#pragma once

#include <QWidget>

class CReportGrid;

// The strip above the grid where column headers are dropped to group by them: a header dropped
// here joins the end of the group order, a group chip dragged inside the strip moves, and one
// dragged out of it leaves the group order.
class CGroupByBox : public QWidget {
    Q_OBJECT

public:
    CGroupByBox(CReportGrid& grid, QWidget* parent);

    // The operations behind the drops; each repopulates the grid and tells the view.
    void AddField(int field);
    void RemoveField(int field);
    void MoveField(int field, int position);
    // The group chip at a point, -1 for none; the position a drop at x lands in.
    int FieldAt(const QPoint& point) const;
    int PositionAt(int x) const;

    QSize sizeHint() const override;

signals:
    void GroupOrderChanged();
    void ColumnsMenuRequested(QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QRect ChipRect(int position) const;
    void Apply(std::vector<int> order);

    CReportGrid& m_grid;
    int m_pressField = -1;
    QPoint m_pressPos;
    bool m_droppedInside = false;
};
