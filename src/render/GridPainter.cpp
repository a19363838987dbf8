#include "GridPainter.h"

#include "Colours.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include "app/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/InvenarioRecord.h"
#include "grid/ReportGrid.h"
#include "print/PrintFormat.h"

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The header or footer lines at the top of `area` (or its foot), each in three sections.
int DrawFormatLines(QPainter& painter, const QRect& area, const std::vector<SPrintLine>& lines, bool atFoot) {
    const int lineHeight = painter.fontMetrics().height();
    int y = atFoot ? area.bottom() - lineHeight * static_cast<int>(lines.size()) : area.top();
    for (const SPrintLine& line : lines) {
        const QRect row(area.left(), y, area.width(), lineHeight);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, Q(line.left));
        painter.drawText(row, Qt::AlignHCenter | Qt::AlignVCenter, Q(line.centre));
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, Q(line.right));
        y += lineHeight;
    }
    return lineHeight * static_cast<int>(lines.size());
}

Qt::Alignment TextAlignment(int align) {
    return (align == SGridColumn::kRight ? Qt::AlignRight : align == SGridColumn::kCenter ? Qt::AlignHCenter : Qt::AlignLeft) |
           Qt::AlignVCenter;
}

}  // namespace

int PaintGrid(QPagedPaintDevice& device, const CReportGrid& grid, const CAppSettings& settings, const SGridPrintJob& job) {
    const CInvenarioDoc& doc = grid.Document();
    const SPrintJobFormats formats = PrepareJobFormats(doc, settings, job.banner);
    QPainter painter(&device);
    if (!painter.isActive())
        return 0;
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(8.5);
    painter.setFont(font);
    QFont bold = font;
    bold.setBold(true);
    const QRect page(0, 0, device.width(), device.height());
    const int lineHeight = painter.fontMetrics().height();
    const int rowHeight = lineHeight * 5 / 4;
    const int padding = lineHeight / 4;

    // The columns as the view shows them, in its order; screen pixels become device pixels.
    const double scale = device.logicalDpiX() / 96.0;
    std::vector<int> fields;
    std::vector<int> widths;
    for (const int field : grid.ColumnOrder()) {
        const SGridColumn& column = grid.Column(field);
        if (!column.visible || FieldKind(field) == EFieldKind::Icon || FieldKind(field) == EFieldKind::LendState)
            continue;  // icons are pictures, and the lend state shows in the row's colour
        fields.push_back(field);
        widths.push_back(static_cast<int>(column.width * scale));
    }
    widths = FitColumnWidths(widths, page.width());

    // The rows and the pages: the room under the header lines and the column headers, above the
    // footer lines.
    const std::vector<SGridRow> rows = grid.ShownRows();
    std::vector<int> heights(rows.size(), rowHeight);
    std::vector<bool> groupRows;
    std::vector<int> depths;
    groupRows.reserve(rows.size());
    depths.reserve(rows.size());
    for (const SGridRow& row : rows) {
        groupRows.push_back(row.group);
        depths.push_back(row.depth);
    }
    SPrintPageValues values{job.now, job.windowTitle, 1, 1};
    const int headerHeight = lineHeight * static_cast<int>(ExpandPrintFormat(formats.header, values).size());
    const int footerHeight = lineHeight * static_cast<int>(ExpandPrintFormat(formats.footer, values).size());
    const int bodyTop = headerHeight + lineHeight / 2 + rowHeight;
    const int bodyHeight = std::max(rowHeight, page.height() - bodyTop - footerHeight - lineHeight / 2);
    const std::vector<SPageRows> pages = PaginateRows(heights, depths, groupRows, bodyHeight);

    values.pages = static_cast<int>(pages.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            device.newPage();
        values.page = static_cast<int>(p) + 1;
        painter.setPen(Qt::black);
        painter.setFont(font);
        DrawFormatLines(painter, page, ExpandPrintFormat(formats.header, values), false);
        DrawFormatLines(painter, page, ExpandPrintFormat(formats.footer, values), true);

        // The column headers, on every page.
        int y = headerHeight + lineHeight / 2;
        painter.setFont(bold);
        int x = 0;
        for (std::size_t c = 0; c < fields.size(); ++c) {
            const QRect cell(x + padding, y, widths[c] - 2 * padding, rowHeight);
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(Q(grid.Column(fields[c]).caption), Qt::ElideRight, cell.width()));
            x += widths[c];
        }
        y += rowHeight;
        painter.drawLine(0, y, std::min(x, page.width()), y);

        for (std::size_t r = pages[p].first; r < pages[p].first + pages[p].count; ++r) {
            const SGridRow& row = rows[r];
            if (row.group) {
                const SGridGroup& group = grid.Groups()[static_cast<std::size_t>(row.index)];
                painter.setFont(bold);
                painter.setPen(Qt::black);
                const QString text = QStringLiteral("%1 (%2)").arg(Q(group.caption)).arg(group.count);
                painter.drawText(QRect(padding + row.depth * lineHeight, y, page.width(), rowHeight),
                                 Qt::AlignLeft | Qt::AlignVCenter, text);
                y += rowHeight;
                continue;
            }
            const CInvenarioRecord& record = *doc.Items()[static_cast<std::size_t>(row.index)];
            const SRowStyle style = record.RowStyle(settings);
            painter.setPen(style.coloured ? ToQColor(style.colour) : QColor(Qt::black));
            painter.setFont(style.bold ? bold : font);
            x = 0;
            for (std::size_t c = 0; c < fields.size(); ++c) {
                const QRect cell(x + padding, y, widths[c] - 2 * padding, rowHeight);
                const QString text = Q(grid.CellText(row.index, fields[c]));
                painter.drawText(cell, TextAlignment(grid.Column(fields[c]).textAlign),
                                 painter.fontMetrics().elidedText(text, Qt::ElideRight, cell.width()));
                x += widths[c];
            }
            y += rowHeight;
        }
    }
    return static_cast<int>(pages.size());
}
