// Dragging items out of the grid and dropping items and columns onto it.
#include "view/GridWidget.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

#include "grid/ItemClipboard.h"

// Process id and widget address together tell grids apart, both within one process and across
// processes: pid 4120 and address 4096 give "4120:4096".
QByteArray CGridWidget::DragSourceId() const {
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(reinterpret_cast<quintptr>(this));
}

// Gives null when there is no item text to copy, so StartItemDrag starts no drag. The caller must
// hand the result to an owner.
QMimeData* CGridWidget::CreateDragData() const {
    const std::string text = CopyItems(m_grid);
    if (text.empty())
        return nullptr;
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kItemsMimeType), QByteArray::fromStdString(text));
    mime->setData(QString::fromLatin1(kDragSourceMimeType), DragSourceId());
    return mime;
}

void CGridWidget::StartItemDrag() {
    QMimeData* mime = CreateDragData();
    if (!mime)
        return;
    auto* drag = new QDrag(this);
    // The drag takes ownership of the data, and exec blocks until the drop or a cancel.
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}

bool CGridWidget::AcceptsDrop(const QMimeData* mime) const {
    // Rows dropped back on their own grid would only copy themselves: the grid has no manual
    // order for a drop to change.
    return mime->hasFormat(QString::fromLatin1(kItemsMimeType)) &&
           mime->data(QString::fromLatin1(kDragSourceMimeType)) != DragSourceId();
}

void CGridWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (AcceptsDrop(event->mimeData())) {
        // The action is forced to copy whatever the source proposed, so the source is not told
        // that its items moved.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CGridWidget::dragMoveEvent(QDragMoveEvent* event) {
    if (AcceptsDrop(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CGridWidget::dropEvent(QDropEvent* event) {
    if (!AcceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    const QByteArray items = event->mimeData()->data(QString::fromLatin1(kItemsMimeType));
    // An empty payload passes AcceptsDrop, which checks only that the format is present, so it is
    // stopped here before anything is emitted.
    if (items.isEmpty())
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit ItemsDropped(items);
}

void CGridWidget::StartColumnDrag(int field) {
    auto* mime = new QMimeData;
    // The field number travels as decimal text. AcceptsDrop looks for the item format, so the grid
    // ignores such a drag and the group strip can take it.
    mime->setData(QString::fromLatin1(kColumnMimeType), QByteArray::number(field));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}
