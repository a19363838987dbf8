/*
 * Shows the grid model as scrolling rows under a header and turns mouse and keyboard input into
 * model changes or signals. Refresh copies the model's shown rows into m_shown, and painting
 * positions, hit tests, focus and selection work with indices into that copy, so it has to be
 * called after the rows change. Column order and widths flow both ways: SyncHeader and FitColumns
 * push them to the header, and the header's signals write the user's changes back. The m_syncing
 * flag keeps the first direction from triggering the second.
 */
#include "view/GridWidget.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "grid/ItemClipboard.h"
#include "view/GridHeaderModel.h"
#include "view/GridHeaderView.h"
#include "view/GridImages.h"

const char* const kItemsMimeType = "application/x-invenario-items";
const char* const kColumnMimeType = "application/x-invenario-column";
const char* const kDragSourceMimeType = "application/x-invenario-drag-source";

// Just the count 1 takes the singular, so zero reads "0 items".
QString ItemCountText(long long count) {
    return count == 1 ? QObject::tr("1 item") : QObject::tr("%1 items").arg(count);
}

namespace {

constexpr int kIndent = 16;     // per group level
constexpr int kCellMargin = 3;  // text inside a cell

}  // namespace

// Both header objects are children of this widget, so Qt deletes them with it. The signals are
// connected before the closing Refresh, which is why their handlers must already respect
// m_syncing.
CGridWidget::CGridWidget(CReportGrid& grid, const CAppSettings& settings, QWidget* parent)
    : QAbstractScrollArea(parent),
      m_grid(grid),
      m_settings(settings),
      m_headerModel(new CGridHeaderModel(grid, this)),
      m_header(new CGridHeaderView(grid, this)) {
    setObjectName(QStringLiteral("ReportGrid"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    m_header->setModel(m_headerModel);
    m_header->setSectionsMovable(true);
    m_header->setSectionsClickable(true);
    m_header->setHighlightSections(false);
    m_header->setMinimumSectionSize(10);
    m_header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_header->setContextMenuPolicy(Qt::CustomContextMenu);
    // Routes the header's mouse events through eventFilter, which records the modifiers for
    // sorting and detects a column dragged out.
    m_header->viewport()->installEventFilter(this);
    // Reserves the strip above the viewport into which resizeEvent places the header.
    setViewportMargins(0, m_header->sizeHint().height(), 0, 0);

    connect(m_header, &QHeaderView::sectionMoved, this, [this](int field, int, int to) {
        if (m_syncing)
            return;
        m_grid.Layout().MoveColumn(field, to);
        viewport()->update();
    });
    connect(m_header, &QHeaderView::sectionResized, this, [this](int field, int, int width) {
        if (m_syncing)
            return;
        SGridColumn& column = m_grid.Column(field);
        // Under automatic sizing autoWidth is the column's share of the room, so a drag there
        // changes the current width alone. Otherwise the dragged width also becomes the share used
        // if automatic sizing is turned on later.
        column.width = width;
        if (!m_grid.Layout().autoColumnSizing)
            column.autoWidth = width;
        UpdateScrollBars();
        viewport()->update();
    });
    connect(m_header, &QHeaderView::sectionClicked, this, [this](int field) {
        if (!m_grid.Column(field).sortable)
            return;
        // Shift+click adds the column to the sort order.
        m_grid.ClickSort(field, m_headerPressModifiers & Qt::ShiftModifier);
        // The new sort order has to reach the rows before Refresh copies them.
        m_grid.Populate();
        Refresh();
    });
    connect(m_header, &QHeaderView::customContextMenuRequested, this, [this](const QPoint& pos) {
        // Beyond the last column the header offers the column chooser (field -1).
        emit HeaderMenuRequested(m_header->viewport()->mapToGlobal(pos), m_header->logicalIndexAt(pos));
    });
    Refresh();
}

CGridWidget::~CGridWidget() = default;

// Group and item rows have the same height, which lets RowAt find a row by one division and
// ScrollToRow by one multiplication. With a font height of 16 a row takes 20 pixels, or 40 in
// preview mode.
int CGridWidget::RowHeight() const {
    const int line = fontMetrics().height() + 4;
    return m_grid.previewMode ? 2 * line : line;
}

void CGridWidget::Refresh() {
    // From here on, row indices kept from before may mean other rows. The anchor is dropped when
    // it lies past the new end; otherwise it keeps its number, whichever row now stands there.
    m_shown = m_grid.ShownRows();
    if (m_anchor >= static_cast<int>(m_shown.size()))
        m_anchor = -1;
    // The order matters: the header takes over the model's columns, FitColumns may then change
    // their widths, and the scroll range is worked out from the resulting header length.
    SyncHeader();
    FitColumns();
    UpdateScrollBars();
    viewport()->update();
}

void CGridWidget::SyncHeader() {
    // The moves and resizes below emit the same signals as a user's drag; without the flag they
    // would be written back into the layout while it is being read.
    m_syncing = true;
    m_headerModel->Changed();
    const SGridLayout& layout = m_grid.Layout();
    // Settles the positions from left to right, so a later move takes a section from further right
    // and leaves the finished ones alone. From 0, 1, 2 to the order 2, 0, 1, the first move brings
    // 2 to the front and the rest already fits.
    for (int position = 0; position < static_cast<int>(layout.columnOrder.size()); ++position) {
        const int field = layout.columnOrder[static_cast<std::size_t>(position)];
        const int visual = m_header->visualIndex(field);
        if (visual != position)
            m_header->moveSection(visual, position);
    }
    for (int field = 0; field < kFieldCount; ++field) {
        const SGridColumn& column = m_grid.Column(field);
        m_header->setSectionHidden(field, !column.visible);
        // A stored width of zero or less is not passed on; the header keeps its own size for that
        // column.
        if (m_header->sectionSize(field) != column.width && column.width > 0)
            m_header->resizeSection(field, column.width);
    }
    m_header->viewport()->update();  // the sort arrows
    m_syncing = false;
}

void CGridWidget::WidenDefaultColumns() {
    // The default widths suit a small font. In the font in use, columns of dates, times, amounts
    // and short numbers get the width of their values, and every text column that of its caption.
    const QFontMetrics metrics = fontMetrics();
    const QString currency = QString::fromStdString(m_grid.Document().Properties().currency);
    const int headerMargin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, m_header) + 12;  // + sort arrow
    // Gives a sample as wide as a typical full value of the field, or an empty string for fields
    // whose width follows from the caption alone.
    auto sample = [&](int field) -> QString {
        switch (field) {
            case kFieldDate:
            case kFieldLendedOn:
            case kFieldReturnOn:
                return QStringLiteral("0000/00/00");
            case kFieldLength:
                return QStringLiteral("00:00:00");
            case kFieldValue:
                return QStringLiteral("00000.00 ") + currency;
            case kFieldYear:
                return QStringLiteral("0000");
            case kFieldChapters:
            case kFieldQuantity:
                return QStringLiteral("000");
            default:
                return {};
        }
    };
    for (int field = 0; field < kFieldCount; ++field) {
        if (IsIconField(field))
            continue;
        SGridColumn& column = m_grid.Column(field);
        int needed = metrics.horizontalAdvance(QString::fromStdString(column.caption)) + headerMargin;
        // Room for the 16 pixel header image and a small gap.
        if (column.headerIcon >= 0)
            needed += 20;
        const QString values = sample(field);
        if (!values.isEmpty())
            needed = std::max(needed, metrics.horizontalAdvance(values) + 2 * kCellMargin + 4);
        // Columns only grow here, and the share for automatic sizing grows with them, so the
        // Refresh below starts from the widened proportions.
        column.width = column.autoWidth = std::max(column.width, needed);
    }
    Refresh();
}

void CGridWidget::FitColumns() {
    if (!m_grid.Layout().autoColumnSizing)
        return;
    // Fixed columns keep their width; the others share the rest in proportion to their wish.
    int fixed = 0, wishes = 0;
    // The first pass adds up the widths of the fixed columns and the wishes of the others. A wish
    // counts as at least 1, so a column with autoWidth 0 still takes part and wishes cannot be
    // zero when there is a column to share with.
    for (int field = 0; field < kFieldCount; ++field) {
        const SGridColumn& column = m_grid.Column(field);
        if (!column.visible)
            continue;
        if (column.autoSize)
            wishes += std::max(1, column.autoWidth);
        else
            fixed += column.width;
    }
    // Fixed columns wider than the viewport leave no room, and the others then fall to their
    // minimum of 10 pixels.
    const int room = std::max(0, viewport()->width() - fixed);
    m_syncing = true;
    for (int field = 0; field < kFieldCount && wishes > 0; ++field) {
        SGridColumn& column = m_grid.Column(field);
        if (!column.visible || !column.autoSize)
            continue;
        // With 300 pixels of room and wishes of 100, 200 and 300, the columns get 50, 100 and 150.
        // The product is formed in long long because room times wish could exceed an int. Rounding
        // down can leave a few pixels over, and the minimum of 10 can push the sum past the
        // viewport. autoWidth stays untouched, so repeated resizing doesn't wear the proportions
        // down.
        column.width = std::max(10, static_cast<int>(static_cast<long long>(room) * std::max(1, column.autoWidth) / wishes));
        m_header->resizeSection(field, column.width);
    }
    m_syncing = false;
}

void CGridWidget::UpdateScrollBars() {
    const int rowHeight = RowHeight();
    const long long total = static_cast<long long>(m_shown.size()) * rowHeight;
    // The range is the part that does not fit: 100 rows of 20 pixels in a viewport of 500 give 0
    // to 1500. The total is computed in long long and clamped, since many rows can exceed what a
    // scroll bar's int holds.
    verticalScrollBar()->setRange(0, static_cast<int>(std::clamp<long long>(total - viewport()->height(), 0, INT_MAX)));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(rowHeight);
    // The horizontal scroll bar shows only without automatic column sizing.
    const bool autoSizing = m_grid.Layout().autoColumnSizing;
    setHorizontalScrollBarPolicy(autoSizing ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    const int width = m_header->length();
    // Reads the header's length, so it must run after the sections have their widths.
    horizontalScrollBar()->setRange(0, autoSizing ? 0 : std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(20);
}

void CGridWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const QRect area = viewport()->geometry();
    // The header lies in the top viewport margin, directly above the viewport and with the same
    // left edge and width. That shared edge lets an x of the viewport be used as an x of the
    // header.
    m_header->setGeometry(area.left(), area.top() - m_header->sizeHint().height(), area.width(),
                          m_header->sizeHint().height());
    // The new width is shared out first, because the scroll range depends on it.
    FitColumns();
    UpdateScrollBars();
}

void CGridWidget::scrollContentsBy(int dx, int dy) {
    // The header is a separate widget and does not scroll with the viewport, so its offset has to
    // follow the scroll bar.
    if (dx != 0)
        m_header->setOffset(horizontalScrollBar()->value());
    static_cast<void>(dy);
    viewport()->update();
}

int CGridWidget::RowAt(const QPoint& point) const {
    // Integer division rounds towards zero, so a point just above the viewport would otherwise
    // count as row 0.
    if (point.y() < 0)
        return -1;
    // Turns the viewport's y into a y of the whole list: scrolled by 30 with rows of 20, a point
    // at y = 15 is 45 down and hits row 2.
    const long long y = static_cast<long long>(point.y()) + verticalScrollBar()->value();
    const long long row = y / RowHeight();
    return row < static_cast<long long>(m_shown.size()) ? static_cast<int>(row) : -1;
}

QRect CGridWidget::ExpanderRect(const QRect& rowRect, int depth) const {
    const int size = 9;
    // At depth 2 the box starts 2 * 16 + 3 = 35 pixels from the row's left edge; in a row 20 high
    // it starts 5 below the top.
    return QRect(rowRect.left() + depth * kIndent + 3, rowRect.top() + (rowRect.height() - size) / 2, size, size);
}

int CGridWidget::FocusedIndex() const {
    // The model's focused row is looked up in m_shown by kind and index, because group and item
    // indices count separately. A focused row that is not among the shown ones, as in a collapsed
    // group, gives -1. The search is linear in the shown rows.
    const SGridRow* focused = m_grid.FocusedRow();
    if (!focused)
        return -1;
    for (std::size_t i = 0; i < m_shown.size(); ++i)
        if (m_shown[i].group == focused->group && m_shown[i].index == focused->index)
            return static_cast<int>(i);
    return -1;
}

// Changes the selection as asked, then moves the focus, scrolls the row into view and emits
// SelectionChanged. The signal also goes out for Keep, where just the focus moves. An index out of
// range does nothing.
void CGridWidget::FocusRow(int shownIndex, ESelect select) {
    if (shownIndex < 0 || shownIndex >= static_cast<int>(m_shown.size()))
        return;
    const SGridRow row = m_shown[static_cast<std::size_t>(shownIndex)];
    switch (select) {
        case ESelect::Only:
            m_grid.SetSelection({row});
            m_anchor = shownIndex;
            break;
        case ESelect::Toggle:
            if (m_grid.IsSelected(row))
                m_grid.Deselect(row);
            else
                m_grid.Select(row);
            m_anchor = shownIndex;
            break;
        case ESelect::Extend: {
            // The anchor stays where it is, so repeated extensions turn around the same row: with
            // anchor 3, extending to 6 selects 3 to 6, and then extending to 1 selects 1 to 3.
            // Without an anchor the range is the one row.
            const int from = m_anchor >= 0 ? m_anchor : shownIndex;
            std::vector<SGridRow> range;
            for (int i = std::min(from, shownIndex); i <= std::max(from, shownIndex); ++i)
                range.push_back(m_shown[static_cast<std::size_t>(i)]);
            m_grid.SetSelection(std::move(range));
            break;
        }
        case ESelect::Keep:
            break;
    }
    m_grid.SetFocusedRow(row);
    ScrollToRow(shownIndex);
    viewport()->update();
    emit SelectionChanged();
}

void CGridWidget::ScrollToRow(int shownIndex) {
    const int rowHeight = RowHeight();
    const int top = shownIndex * rowHeight;
    QScrollBar* bar = verticalScrollBar();
    // Scrolls no further than needed. With rows of 20, a viewport of 100 and the bar at 0, row 7
    // ends at 160 and moves the bar to 60; a row already in full view moves nothing.
    if (top < bar->value())
        bar->setValue(top);
    else if (top + rowHeight > bar->value() + viewport()->height())
        bar->setValue(top + rowHeight - viewport()->height());
}

void CGridWidget::SelectAll() {
    // Takes the shown rows, group rows included; items inside collapsed groups are not among them.
    // Focus and anchor stay.
    m_grid.SetSelection(m_shown);
    viewport()->update();
    emit SelectionChanged();
}

void CGridWidget::ToggleGroup(const SGridRow& row) {
    if (!row.group)
        return;
    // For a group row the index counts into Groups(). Expanding changes which rows are shown,
    // hence the Refresh, after which shown indices must be looked up again.
    m_grid.SetExpanded(row.index, !m_grid.Groups()[static_cast<std::size_t>(row.index)].expanded);
    Refresh();
}

void CGridWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const int index = RowAt(event->position().toPoint());
    // Remembered for the later move and release events: the move measures its distance from
    // m_pressPos, and the release may still have to select m_pressRow. A press below the last row
    // stores -1, which rules out both.
    m_pressRow = index;
    m_pressPos = event->position().toPoint();
    m_pendingOnlySelect = false;
    if (index < 0)
        return;
    const SGridRow row = m_shown[static_cast<std::size_t>(index)];
    // One text line high even in preview mode, so the expander is looked for in the first line of
    // the row.
    const QRect rowRect(0, index * RowHeight() - verticalScrollBar()->value(), viewport()->width(),
                        fontMetrics().height() + 4);
    // The 9 pixel box is widened by 3 on each side to make it easier to hit. A press there toggles
    // the group and leaves selection and focus alone.
    if (row.group && event->button() == Qt::LeftButton &&
        ExpanderRect(rowRect, row.depth).adjusted(-3, -3, 3, 3).contains(m_pressPos)) {
        ToggleGroup(row);
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // A right click inside the selection must not reduce it, as the menu that follows is meant for
    // the selected rows.
    if (event->button() == Qt::RightButton && m_grid.IsSelected(row)) {
        FocusRow(index, ESelect::Keep);
    } else if (modifiers & Qt::ControlModifier) {
        FocusRow(index, ESelect::Toggle);
    } else if (modifiers & Qt::ShiftModifier) {
        FocusRow(index, ESelect::Extend);
    } else if (m_grid.IsSelected(row) && m_grid.Selection().size() > 1) {
        // A press on a selected row may start dragging the whole selection.
        m_pendingOnlySelect = true;
        FocusRow(index, ESelect::Keep);
    } else {
        FocusRow(index, ESelect::Only);
    }
}

void CGridWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || m_pressRow < 0)
        return;
    // Small movements during a click stay below the platform's drag distance and do not start a
    // drag.
    if ((event->position().toPoint() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared before the drag, so that a later release does not cut the selection down to the
    // pressed row.
    m_pendingOnlySelect = false;
    StartItemDrag();
    m_pressRow = -1;
}

void CGridWidget::mouseReleaseEvent(QMouseEvent*) {
    // The press was on one of several selected rows and no drag came of it, so it now counts as a
    // plain click and selects that row alone.
    if (m_pendingOnlySelect && m_pressRow >= 0)
        FocusRow(m_pressRow, ESelect::Only);
    m_pendingOnlySelect = false;
    m_pressRow = -1;
}

void CGridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    const int index = RowAt(event->position().toPoint());
    if (index < 0)
        return;
    const SGridRow row = m_shown[static_cast<std::size_t>(index)];
    if (row.group)
        ToggleGroup(row);
    else
        emit RowActivated(row);
}

// Turns keys into a target row and a way of selecting, and passes what it does not handle to the
// base class. Shift wins over Ctrl when both are held with a movement key.
void CGridWidget::keyPressEvent(QKeyEvent* event) {
    const int current = FocusedIndex();
    const int count = static_cast<int>(m_shown.size());
    // At least one row, so the page keys still move when the viewport is lower than a row.
    const int page = std::max(1, viewport()->height() / RowHeight());
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // With Ctrl the keys move the focus only, so Ctrl+Space can pick rows that are not next to
    // each other.
    const bool control = event->modifiers() & Qt::ControlModifier;
    const ESelect move = shift ? ESelect::Extend : control ? ESelect::Keep : ESelect::Only;
    // Clamping covers both ends and the case without focus: current is then -1, so Down goes to
    // row 0, and Up asks for -2 and also lands on row 0.
    auto go = [&](int target) {
        if (count > 0)
            FocusRow(std::clamp(target, 0, count - 1), move);
    };
    // Tested before the switch, so just the keypad's plus and minus step the quantity; they are
    // consumed even when no row has the focus.
    if ((event->modifiers() & Qt::KeypadModifier) && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus)) {
        if (current >= 0)
            emit QuantityStepRequested(event->key() == Qt::Key_Plus ? 1 : -1);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Up:
            go(current - 1);
            return;
        case Qt::Key_Down:
            go(current + 1);
            return;
        case Qt::Key_PageUp:
            go(current - page);
            return;
        case Qt::Key_PageDown:
            go(current < 0 ? page - 1 : current + page);
            return;
        case Qt::Key_Home:
            go(0);
            return;
        case Qt::Key_End:
            go(count - 1);
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (current >= 0) {
                const SGridRow row = m_shown[static_cast<std::size_t>(current)];
                const bool expand = event->key() == Qt::Key_Right;
                // Toggles only when the state differs from the one asked for, so Right on an open
                // group and Left on a closed one do nothing.
                if (row.group && m_grid.Groups()[static_cast<std::size_t>(row.index)].expanded != expand)
                    ToggleGroup(row);
            }
            return;
        case Qt::Key_Space:
            if (current >= 0)
                FocusRow(current, event->modifiers() & Qt::ControlModifier ? ESelect::Toggle : ESelect::Only);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (current >= 0 && !m_shown[static_cast<std::size_t>(current)].group)
                emit RowActivated(m_shown[static_cast<std::size_t>(current)]);
            return;
        case Qt::Key_Delete:
            emit DeleteRequested();
            return;
        case Qt::Key_Insert:
            emit InsertRequested();
            return;
        case Qt::Key_F10:
            if (shift) {
                OpenFocusedRowMenu();
                return;
            }
            break;
        case Qt::Key_Menu:
            OpenFocusedRowMenu();
            return;
        case Qt::Key_A:
            if (event->modifiers() & Qt::ControlModifier) {
                SelectAll();
                return;
            }
            break;
        default:
            break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void CGridWidget::contextMenuEvent(QContextMenuEvent* event) {
    // A menu asked for by keyboard belongs to the focused row, wherever the mouse pointer happens
    // to be.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        OpenFocusedRowMenu();
        return;
    }
    // A mouse's menu reaches the scroll area from its viewport, in the viewport's coordinates.
    const int index = RowAt(event->pos());
    if (index < 0)
        return;
    // A row outside the selection becomes the whole selection, while one inside it just takes the
    // focus, so the menu's target is selected in both cases.
    if (!m_grid.IsSelected(m_shown[static_cast<std::size_t>(index)]))
        FocusRow(index, ESelect::Only);
    else
        FocusRow(index, ESelect::Keep);
    emit RowMenuRequested(event->globalPos(), m_shown[static_cast<std::size_t>(index)].group);
}

void CGridWidget::OpenFocusedRowMenu() {
    // The Menu key and Shift+F10: the focused row's menu at that row, the selection kept.
    int index = FocusedIndex();
    if (index < 0) {
        // Without a focused row the first shown row is selected and used; an empty grid opens no
        // menu.
        if (m_shown.empty())
            return;
        index = 0;
        FocusRow(index, ESelect::Only);
    }
    // Has to come before the position is computed, which uses the scroll bar's value.
    ScrollToRow(index);
    // The menu opens at the row's lower edge, at most 40 pixels in: row 3 with rows of 20 and the
    // bar at 10 gives y = 60 - 10 + 20 = 70.
    const QPoint at(std::min(viewport()->width() / 3, 40), index * RowHeight() - verticalScrollBar()->value() + RowHeight());
    emit RowMenuRequested(viewport()->mapToGlobal(at), m_shown[static_cast<std::size_t>(index)].group);
}

bool CGridWidget::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The lend-state images explain themselves.
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = RowAt(help->pos());
        const int field = m_header->logicalIndexAt(help->pos().x());
        QString hint;
        if (index >= 0 && field == kFieldLendState && !m_shown[static_cast<std::size_t>(index)].group) {
            // For an item row the index counts into the document's items, not into the shown rows,
            // so it goes through m_shown first.
            const auto& record = *m_grid.Document().Items()[static_cast<std::size_t>(m_shown[static_cast<std::size_t>(index)].index)];
            hint = QString::fromStdString(record.IconCell(kFieldLendState).Hint());
        }
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, viewport());
        // Handled here even without a hint, in which case a tooltip still open from another cell
        // is hidden.
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

bool CGridWidget::eventFilter(QObject* watched, QEvent* event) {
    // A header dragged up out of the header goes to the group-by box.
    if (watched == m_header->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The sectionClicked signal carries no modifiers, so the sort handler reads the ones
            // stored here.
            m_headerPressModifiers = mouse->modifiers();
            // Only a left press on a section can become a column drag; -1 also stands for a press
            // beyond the last column.
            m_headerPressField = mouse->button() == Qt::LeftButton ? m_header->logicalIndexAt(mouse->position().toPoint()) : -1;
        } else if (event->type() == QEvent::MouseMove && m_headerPressField >= 0 && m_grid.Layout().showGroupBox) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A few pixels of tolerance above the header keep a slightly unsteady sideways move
            // from turning into a drag to the group box.
            if (mouse->position().y() < -4) {
                // Copied first, because the member is cleared here and again when the release sent
                // below passes through this same filter.
                const int field = m_headerPressField;
                m_headerPressField = -1;
                // The header forgets its own move before the drag takes over.
                QMouseEvent release(QEvent::MouseButtonRelease, mouse->position(), mouse->globalPosition(),
                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(m_header->viewport(), &release);
                // Brings the header back in line with the layout after its own move was ended.
                SyncHeader();
                StartColumnDrag(field);
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_headerPressField = -1;
        }
    }
    // Presses, releases and ordinary moves go on to the header, so its own clicking, moving and
    // resizing keep working.
    return QAbstractScrollArea::eventFilter(watched, event);
}
