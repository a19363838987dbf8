/*
 * Lets the user pick one icon from a grid that drops down from a button. The button owns the
 * entries, the grid settings and the confirmed selection; the popup reads them through its
 * reference and holds just the highlighted and hovered cells. Arrow keys show their choice on the
 * button as a preview, and the selection itself changes when the popup finishes with a
 * confirmation. Each way of closing puts the selected icon back on the button and sends
 * PopupClosed, then Confirmed or Cancelled.
 */
#include "editing/IconButton.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolTip>

#include "editing/PickerGeometry.h"

namespace G = PickerGeometry;

CIconButton::CIconButton(QWidget* parent) : QToolButton(parent) {
    setObjectName(QStringLiteral("IconButton"));
    setIconSize(QSize(32, 32));
    connect(this, &QToolButton::clicked, this, [this] { OpenPopup(); });
}

// The selected index is kept, even if the new list is shorter; ShowEntry then finds it out of
// range and shows no icon.
void CIconButton::SetEntries(std::vector<SEntry> entries) {
    m_entries = std::move(entries);
    ShowEntry(m_selected);
}

// Affects the popup's cells alone; the button's own icon stays at the 32 pixels set in the
// constructor.
void CIconButton::SetIconSize(int size) {
    m_size = G::IconSize(size);
}

void CIconButton::SetColumns(int columns) {
    m_columns = G::Columns(columns);
}

// Entries must be set first: with an empty list any index becomes -1, which means no selection. No
// Confirmed signal is sent.
void CIconButton::SetSelected(int index) {
    m_selected = index >= 0 && index < static_cast<int>(m_entries.size()) ? index : -1;
    ShowEntry(m_selected);
}

// Changes what the button shows and not m_selected, so the popup can use it for previews.
void CIconButton::ShowEntry(int index) {
    if (index >= 0 && index < static_cast<int>(m_entries.size())) {
        setIcon(m_entries[static_cast<std::size_t>(index)].icon);
        setToolTip(m_entries[static_cast<std::size_t>(index)].label);
    } else {
        setIcon(QIcon());
        setToolTip(QString());
    }
}

CIconPopup* CIconButton::OpenPopup() {
    // The popup deletes itself when it closes, so the returned pointer must not be kept beyond
    // that.
    auto* popup = new CIconPopup(*this);
    popup->move(mapToGlobal(rect().bottomLeft()));
    popup->show();
    popup->setFocus(Qt::PopupFocusReason);
    emit PopupOpened();
    return popup;
}

CIconPopup::CIconPopup(CIconButton& button)
    : QWidget(&button, Qt::Popup | Qt::FramelessWindowHint), m_button(button), m_current(button.Selected()) {
    setObjectName(QStringLiteral("IconPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, moves would arrive only while a mouse button is held, and no cell would be
    // raised on hover.
    setMouseTracking(true);
    const int items = static_cast<int>(button.Entries().size());
    // The size is fixed once, while painting and hit tests read the button each time; entries,
    // columns and cell size should not change while the popup is open.
    const G::SRect size = G::Popup(items, button.Columns(), button.CellSize());
    setFixedSize(size.width, size.height);
}

void CIconPopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    const int items = static_cast<int>(m_button.Entries().size());
    if (items == 0)
        painter.drawText(rect(), Qt::AlignCenter, tr("No Icons."));
    for (int i = 0; i < items; ++i) {
        const G::SRect c = G::Cell(i, m_button.Columns(), m_button.CellSize());
        const QRect cell(c.x, c.y, c.width, c.height);
        QStyleOptionFrame frame;
        // The frame lies 2 pixels outside the icon on each side: a 32-pixel cell gets a 36-pixel
        // frame.
        frame.rect = cell.adjusted(-2, -2, 2, 2);
        frame.lineWidth = 1;
        if (i == m_current) {
            painter.fillRect(frame.rect, palette().color(QPalette::Highlight));
            frame.state = QStyle::State_Sunken;
            style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
        } else if (i == m_hot) {
            frame.state = QStyle::State_Raised;
            style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
        }
        m_button.Entries()[static_cast<std::size_t>(i)].icon.paint(&painter, cell);
    }
    QStyleOptionFrame edge;
    edge.rect = rect();
    edge.state = QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_Frame, &edge, &painter, this);
}

void CIconPopup::keyPressEvent(QKeyEvent* event) {
    const int items = static_cast<int>(m_button.Entries().size());
    int dx = 0, dy = 0;
    switch (event->key()) {
        case Qt::Key_Left:
            dx = -1;
            break;
        case Qt::Key_Right:
            dx = 1;
            break;
        case Qt::Key_Up:
            dy = -1;
            break;
        case Qt::Key_Down:
            dy = 1;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Finish(true);
            return;
        case Qt::Key_Escape:
            Finish(false);
            return;
        default:
            return;
    }
    // The move is a preview; Escape or a click elsewhere brings back the icon of m_selected.
    m_current = G::Move(m_current, dx, dy, items, m_button.Columns());
    m_button.ShowEntry(m_current);
    emit m_button.HighlightChanged(m_current);
    update();
}

void CIconPopup::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const int hot = G::CellAt(p.x(), p.y(), static_cast<int>(m_button.Entries().size()), m_button.Columns(),
                              m_button.CellSize());
    if (hot != m_hot) {
        m_hot = hot;
        update();
    }
}

void CIconPopup::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    const int cell = G::CellAt(p.x(), p.y(), static_cast<int>(m_button.Entries().size()), m_button.Columns(),
                               m_button.CellSize());
    if (cell >= 0)
        m_current = cell;
    Finish(true);  // a release outside every cell keeps the previous choice
}

bool CIconPopup::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int cell = G::CellAt(help->pos().x(), help->pos().y(), static_cast<int>(m_button.Entries().size()),
                                   m_button.Columns(), m_button.CellSize());
        if (cell >= 0)
            QToolTip::showText(help->globalPos(), m_button.Entries()[static_cast<std::size_t>(cell)].label, this);
        else
            QToolTip::hideText();
        return true;
    }
    // Finish also ends in a Close event; m_finished keeps the signals from being sent a second
    // time.
    if (event->type() == QEvent::Close && !m_finished) {
        // Closed from outside (a click elsewhere): the choice stays as it was.
        m_finished = true;
        m_button.ShowEntry(m_button.Selected());
        emit m_button.PopupClosed();
        emit m_button.Cancelled();
    }
    return QWidget::event(event);
}

// The selection is stored before any signal, so a slot on PopupClosed already reads the new one.
// Enter with nothing highlighted confirms -1.
void CIconPopup::Finish(bool confirmed) {
    m_finished = true;
    if (confirmed)
        m_button.m_selected = m_current;
    m_button.ShowEntry(m_button.Selected());
    emit m_button.PopupClosed();
    if (confirmed)
        emit m_button.Confirmed(m_button.Selected());
    else
        emit m_button.Cancelled();
    close();
}
