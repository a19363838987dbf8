/*
 * Shows the grid's group order as a row of stepped chips and turns drags on it into new orders.
 * The order itself lives in the CReportGrid, and painting, hit tests and drop positions compute
 * the chip rectangles from it each time, so there is no layout to keep in step. A chip drag starts
 * in mouseMoveEvent, may pass through dropEvent while exec is still running, and then returns to
 * mouseMoveEvent, which removes the field unless the strip took the drop. Adding, removing and
 * moving each edit a copy of the order and hand it to Apply.
 */
#include "view/GroupByBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <algorithm>

#include "grid/ReportGrid.h"
#include "view/GridWidget.h"

namespace {

constexpr int kMargin = 4;
constexpr int kStep = 14;  // each chip sits a little lower and further right than its parent

// Gives -1 for a missing format, text that is not a number and a field out of range, so callers
// can use any other result as a column index.
int DroppedField(const QMimeData* mime) {
    bool ok = false;
    const int field = mime->data(QString::fromLatin1(kColumnMimeType)).toInt(&ok);
    return ok && field >= 0 && field < kFieldCount ? field : -1;
}

}  // namespace

CGroupByBox::CGroupByBox(CReportGrid& grid, QWidget* parent) : QWidget(parent), m_grid(grid) {
    setObjectName(QStringLiteral("GroupByBox"));
    setAcceptDrops(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Dark);
}

QSize CGroupByBox::sizeHint() const {
    // An empty order still counts as one chip, which leaves room for the hint text. Three chips
    // and a font height of 16 give 8 + 16 + 6 + 8 = 38.
    const int chips = std::max<int>(1, static_cast<int>(m_grid.GroupOrder().size()));
    return {200, 2 * kMargin + fontMetrics().height() + 6 + (chips - 1) * 4};
}

// The position must be below the size of the group order. After captions 40 and 60 pixels wide,
// the third chip starts at 4 + 70 + 90 = 164 and its top is at 12.
QRect CGroupByBox::ChipRect(int position) const {
    int x = kMargin;
    for (int i = 0; i < position; ++i) {
        const int field = m_grid.GroupOrder()[static_cast<std::size_t>(i)];
        x += fontMetrics().horizontalAdvance(QString::fromStdString(m_grid.Column(field).caption)) + 16 + kStep;
    }
    const int field = m_grid.GroupOrder()[static_cast<std::size_t>(position)];
    const int width = fontMetrics().horizontalAdvance(QString::fromStdString(m_grid.Column(field).caption)) + 16;
    return QRect(x, kMargin + position * 4, width, fontMetrics().height() + 6);
}

int CGroupByBox::FieldAt(const QPoint& point) const {
    for (int i = 0; i < static_cast<int>(m_grid.GroupOrder().size()); ++i)
        if (ChipRect(i).contains(point))
            return m_grid.GroupOrder()[static_cast<std::size_t>(i)];
    return -1;
}

// A drop left of a chip's centre lands before that chip; one right of the last centre gives the
// count, meaning the end. The dragged chip is still counted, which MoveField allows for.
int CGroupByBox::PositionAt(int x) const {
    const int count = static_cast<int>(m_grid.GroupOrder().size());
    for (int i = 0; i < count; ++i)
        if (x < ChipRect(i).center().x())
            return i;
    return count;
}

void CGroupByBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const std::vector<int>& order = m_grid.GroupOrder();
    if (order.empty()) {
        painter.setPen(palette().color(QPalette::BrightText));
        painter.drawText(rect().adjusted(kMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         tr("Drag a column header here to group by that column."));
        return;
    }
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        const QRect chip = ChipRect(i);
        painter.setPen(palette().color(QPalette::Shadow));
        painter.setBrush(palette().color(QPalette::Button));
        painter.drawRect(chip.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(chip, Qt::AlignCenter,
                         QString::fromStdString(m_grid.Column(order[static_cast<std::size_t>(i)]).caption));
        if (i > 0) {
            const QRect parent = ChipRect(i - 1);
            painter.setPen(palette().color(QPalette::Shadow));
            painter.drawLine(parent.center().x(), parent.bottom(), parent.center().x(), chip.center().y());
            painter.drawLine(parent.center().x(), chip.center().y(), chip.left(), chip.center().y());
        }
    }
}

// The order is set before Populate, which regroups by it. The size hint depends on the number of
// chips, so the geometry is renewed too, and the signal comes last, when listeners can read the
// finished rows.
void CGroupByBox::Apply(std::vector<int> order) {
    m_grid.SetGroupOrder(std::move(order));
    m_grid.Populate();
    updateGeometry();
    update();
    emit GroupOrderChanged();
}

void CGroupByBox::AddField(int field) {
    std::vector<int> order = m_grid.GroupOrder();
    // A field can group only once, so dropping its header again changes nothing.
    if (std::find(order.begin(), order.end(), field) != order.end())
        return;
    order.push_back(field);
    Apply(std::move(order));
}

void CGroupByBox::RemoveField(int field) {
    std::vector<int> order = m_grid.GroupOrder();
    const auto found = std::find(order.begin(), order.end(), field);
    if (found == order.end())
        return;
    order.erase(found);
    Apply(std::move(order));
}

// The position counts the chip in its old place. In the order A, B, C, moving A to 3 first removes
// it, lowers 3 to 2 and gives B, C, A; moving C to 0 needs no correction.
void CGroupByBox::MoveField(int field, int position) {
    std::vector<int> order = m_grid.GroupOrder();
    const auto found = std::find(order.begin(), order.end(), field);
    if (found == order.end())
        return;
    const int from = static_cast<int>(found - order.begin());
    order.erase(found);
    if (position > from)
        --position;  // the chip's own place is gone
    position = std::clamp(position, 0, static_cast<int>(order.size()));
    order.insert(order.begin() + position, field);
    Apply(std::move(order));
}

void CGroupByBox::mousePressEvent(QMouseEvent* event) {
    // A press with another button or beside the chips stores -1, which keeps later mouse moves
    // from starting a drag.
    m_pressField = event->button() == Qt::LeftButton ? FieldAt(event->position().toPoint()) : -1;
    m_pressPos = event->position().toPoint();
}

void CGroupByBox::mouseMoveEvent(QMouseEvent* event) {
    if (m_pressField < 0 ||
        (event->position().toPoint() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    const int field = m_pressField;
    // Cleared before exec, so that further mouse moves cannot start a second drag of the same
    // chip.
    m_pressField = -1;
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kColumnMimeType), QByteArray::number(field));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // Must be reset before exec: dropEvent sets it during that call, and a value left from an
    // earlier drag would keep a chip that was dragged out.
    m_droppedInside = false;
    drag->exec(Qt::MoveAction);
    // A chip dropped anywhere but in the strip leaves the group order.
    if (!m_droppedInside)
        RemoveField(field);
}

void CGroupByBox::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedField(event->mimeData()) >= 0)
        event->acceptProposedAction();
}

void CGroupByBox::dragMoveEvent(QDragMoveEvent* event) {
    if (DroppedField(event->mimeData()) >= 0)
        event->acceptProposedAction();
}

void CGroupByBox::dropEvent(QDropEvent* event) {
    const int field = DroppedField(event->mimeData());
    if (field < 0)
        return;
    event->acceptProposedAction();
    // The source is null for drags from another application and differs for the grid's headers;
    // both join the end of the order instead of moving a chip.
    if (event->source() == this) {
        m_droppedInside = true;
        MoveField(field, PositionAt(event->position().toPoint().x()));
    } else {
        AddField(field);
    }
}

void CGroupByBox::contextMenuEvent(QContextMenuEvent* event) {
    // The box offers the column chooser, so hidden columns can always come back.
    emit ColumnsMenuRequested(event->globalPos());
}
