// Drawing the grid: the rows in sight, group rows with their expanders and counts, item rows
// with their icons, lend colours and, in preview mode, the summary line.
#include "view/GridWidget.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "catalog/InvenarioDoc.h"
#include "settings/AppSettings.h"
#include "view/GridHeaderModel.h"
#include "view/GridImages.h"

namespace {

constexpr int kIndent = 16;     // per group level
constexpr int kCellMargin = 3;  // text inside a cell

}  // namespace

// Rows share one height, so the first row in sight comes from a division and the loop ends at the
// first row below the area to repaint. RowHeight must not be zero.
void CGridWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const int rowHeight = RowHeight();
    const int scroll = verticalScrollBar()->value();
    // With a row height of 20 and a scroll of 50, the first row is 2 and its top lies at -10, so a
    // partly scrolled row is still drawn.
    const int first = scroll / rowHeight;
    // Row backgrounds reach at least across the viewport and, for a longer header, to its scrolled
    // end: length 900 less scroll 100 beats a viewport of 600 and gives 800.
    const int width = std::max(viewport()->width(), m_header->length() - horizontalScrollBar()->value());
    const SGridRow* focused = m_grid.FocusedRow();
    for (int i = first; i < static_cast<int>(m_shown.size()); ++i) {
        const QRect rect(0, i * rowHeight - scroll, width, rowHeight);
        if (rect.top() > event->rect().bottom())
            break;
        const SGridRow& row = m_shown[static_cast<std::size_t>(i)];
        const bool selected = m_grid.IsSelected(row);
        if (row.group)
            PaintGroupRow(painter, rect, row, selected);
        else
            PaintItemRow(painter, rect, row, selected);
        // Both the kind and the index are compared, because group 3 and item 3 are different rows
        // with the same index. FocusedRow may be null.
        if (hasFocus() && focused && focused->group == row.group && focused->index == row.index) {
            painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            // A one-pixel outline is drawn one pixel beyond the rectangle's right and bottom, so
            // the rectangle shrinks by one to stay inside the row.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
}

void CGridWidget::PaintGroupRow(QPainter& painter, const QRect& rect, const SGridRow& row, bool selected) {
    // For a group row the index points into Groups(); PaintItemRow reads the same member as an
    // index into the document's items.
    const SGridGroup& group = m_grid.Groups()[static_cast<std::size_t>(row.index)];
    if (selected)
        painter.fillRect(rect, palette().color(QPalette::Highlight));
    else if (m_grid.shadeGroupHeadings)
        painter.fillRect(rect, palette().color(QPalette::AlternateBase).darker(104));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());

    // The expander is placed within the first text line only, so it stays level with the caption
    // when the row is taller than that line.
    const QRect expander = ExpanderRect(QRect(rect.topLeft(), QSize(rect.width(), fontMetrics().height() + 4)), row.depth);
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(expander);
    // The horizontal bar alone makes the minus of an open group; a collapsed group gets the
    // vertical bar too, which makes a plus.
    painter.drawLine(expander.left() + 2, expander.center().y(), expander.right() - 2, expander.center().y());
    if (!group.expanded)
        painter.drawLine(expander.center().x(), expander.top() + 2, expander.center().x(), expander.bottom() - 2);

    QFont font = painter.font();
    font.setBold(m_grid.boldGroupRows);
    painter.setFont(font);
    painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    // The caption starts 6 pixels after the expander and ends 2 before the row's end: with a row
    // width of 600 and the expander's right at 20, it runs from 26 for 572 pixels.
    const QRect text(expander.right() + 6, rect.top(), rect.width() - expander.right() - 8, fontMetrics().height() + 4);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1 (%2)").arg(QString::fromStdString(group.caption), ItemCountText(group.count)));
    // The painter is shared by the rows and each row starts from its current font, so bold is
    // switched off before returning.
    font.setBold(false);
    painter.setFont(font);
}

void CGridWidget::PaintItemRow(QPainter& painter, const QRect& rect, const SGridRow& row, bool selected) {
    const CInvenarioRecord& record = *m_grid.Document().Items()[static_cast<std::size_t>(row.index)];
    const SRowStyle style = record.RowStyle(m_settings);
    if (selected)
        painter.fillRect(rect, palette().color(QPalette::Highlight));
    // The highlight colour wins over the record's own colour, which would otherwise be hard to
    // read on the selection background.
    const QColor textColour = selected ? palette().color(QPalette::HighlightedText)
                                       : style.coloured ? ToQColor(style.colour) : palette().color(QPalette::Text);
    QFont font = painter.font();
    font.setBold(style.bold);
    painter.setFont(font);
    painter.setPen(textColour);

    const int lineHeight = fontMetrics().height() + 4;
    const int indent = row.depth * kIndent;  // for the preview line; the cells stay under their headers
    for (int position = 0; position < kFieldCount; ++position) {
        // The loop runs in visual order, and logicalIndex turns the position into a field, so
        // columns the user has moved are painted where their headers stand.
        const int field = m_header->logicalIndex(position);
        if (field < 0 || m_header->isSectionHidden(field))
            continue;
        const SGridColumn& column = m_grid.Column(field);
        // The viewport position already includes horizontal scrolling; cells wholly outside the
        // viewport are skipped before any text or image is fetched.
        const QRect cell(m_header->sectionViewportPosition(field), rect.top(), m_header->sectionSize(field), lineHeight);
        if (cell.right() < 0 || cell.left() > viewport()->width() || cell.width() <= 0)
            continue;
        if (IsIconField(field)) {
            const QPixmap& image = GridImage(record.IconCell(field).image);
            if (image.isNull())
                continue;
            int x = cell.left() + 1;
            // For a cell at 100 that is 40 wide and a 16 pixel image, centring gives x 112 and
            // right alignment 123; left alignment gives 101.
            if (column.iconAlign == SGridColumn::kIconCenter)
                x = cell.left() + (cell.width() - image.width()) / 2;
            else if (column.iconAlign == SGridColumn::kIconRight)
                x = cell.right() - image.width();
            painter.drawPixmap(QPoint(x, cell.top() + (lineHeight - image.height()) / 2), image);
            continue;
        }
        const QString text = QString::fromStdString(record.GetDisplayText(field, m_grid.Context()));
        if (text.isEmpty())
            continue;
        // The margin comes off both sides, so an 80 pixel cell leaves 74 for the text, and the
        // same width decides where it is elided.
        const QRect inner = cell.adjusted(kCellMargin, 0, -kCellMargin, 0);
        painter.drawText(inner, TextAlignment(column.textAlign) | Qt::AlignVCenter,
                         fontMetrics().elidedText(text, Qt::ElideRight, inner.width()));
    }
    font.setBold(false);
    painter.setFont(font);
    // The summary is reduced to single spaces, since line breaks in it would not fit the one line
    // it has.
    if (m_grid.previewMode) {
        // The preview line: the item's summary under its row.
        const QString preview = QString::fromStdString(std::string(record.PreviewText())).simplified();
        if (!preview.isEmpty()) {
            painter.setPen(selected ? palette().color(QPalette::HighlightedText) : QColor(0x1f, 0x4e, 0x79));
            // This line ignores horizontal scrolling and ends 8 pixels before the viewport's edge:
            // at depth 2 in an 800 pixel viewport it starts at 64 and is 728 wide.
            const QRect line(indent + 32, rect.top() + lineHeight, viewport()->width() - indent - 40, lineHeight);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                             fontMetrics().elidedText(preview, Qt::ElideRight, line.width()));
        }
    }
    painter.setPen(palette().color(QPalette::Midlight));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}
