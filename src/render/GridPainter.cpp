#include "GridPainter.h"

#include "Colours.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <queue>

#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/InvenarioRecord.h"
#include "grid/ReportGrid.h"

namespace {

constexpr double kMaxColumnShare = 0.45;  // no column is wider than this share of the page
constexpr std::size_t kMeasuredValues = 24;  // the longest values of a column measured in the print font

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

// A column's printed header: its caption, or the field's own name for a column headed by an
// icon alone (the rating).
QString HeaderText(const SGridColumn& column) {
    return Q(column.caption.empty() ? column.internalName : column.caption);
}

// The width a column needs: its header and its widest value, measured in the bold font (bold
// rows are as wide). Only the longest texts are measured, so a large catalogue costs little.
int NeededWidth(const CReportGrid& grid, int field, const std::vector<SGridRow>& rows, const QFontMetrics& bold, int padding,
                int cap) {
    using Entry = std::pair<std::size_t, int>;  // (length, item)
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> longest;
    for (const SGridRow& row : rows) {
        if (row.group)
            continue;
        longest.emplace(grid.CellText(row.index, field).size(), row.index);
        if (longest.size() > kMeasuredValues)
            longest.pop();
    }
    int width = bold.horizontalAdvance(HeaderText(grid.Column(field)));
    for (; !longest.empty(); longest.pop())
        width = std::max(width, bold.horizontalAdvance(Q(grid.CellText(longest.top().second, field))));
    return std::min(width + 2 * padding + 1, cap);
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
    QFont summaryFont = font;
    summaryFont.setItalic(true);
    const QFontMetrics boldMetrics(bold, &device);
    const QRect page(0, 0, device.width(), device.height());
    const int lineHeight = painter.fontMetrics().height();
    const int rowHeight = lineHeight * 5 / 4;
    const int padding = lineHeight / 4;
    const std::vector<SGridRow> rows = grid.ShownRows();

    // The columns as the view shows them, in its order, each as wide as it needs to be read.
    const int cap = std::max(static_cast<int>(page.width() * kMaxColumnShare), 1);
    std::vector<int> fields;
    std::vector<int> widths;
    std::optional<std::size_t> titleColumn;
    for (const int field : grid.ColumnOrder()) {
        const SGridColumn& column = grid.Column(field);
        if (!column.visible || FieldKind(field) == EFieldKind::Icon || FieldKind(field) == EFieldKind::LendState)
            continue;  // icons are pictures, and the lend state shows in the row's colour
        if (field == kFieldTitle)
            titleColumn = fields.size();
        fields.push_back(field);
        widths.push_back(NeededWidth(grid, field, rows, boldMetrics, padding, cap));
    }
    const std::vector<std::vector<std::size_t>> bands = PlanColumnBands(widths, page.width(), titleColumn);

    // The rows and the pages: the room under the header lines and the column headers, above the
    // footer lines. In preview mode an item with a summary takes a second line for it.
    // The summaries are taken once here: every band of a page prints them again.
    std::vector<QString> summaries(grid.previewMode ? rows.size() : 0);
    std::vector<int> heights;
    std::vector<bool> groupRows;
    std::vector<int> depths;
    heights.reserve(rows.size());
    groupRows.reserve(rows.size());
    depths.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const SGridRow& row = rows[r];
        if (grid.previewMode && !row.group)
            summaries[r] = Q(std::string(doc.Items()[static_cast<std::size_t>(row.index)]->PreviewText())).simplified();
        heights.push_back(grid.previewMode && !summaries[r].isEmpty() ? 2 * rowHeight : rowHeight);
        groupRows.push_back(row.group);
        depths.push_back(row.depth);
    }
    SPrintPageValues values{job.now, job.windowTitle, 1, 1};
    const int headerHeight = lineHeight * static_cast<int>(ExpandPrintFormat(formats.header, values).size());
    const int footerHeight = lineHeight * static_cast<int>(ExpandPrintFormat(formats.footer, values).size());
    const int bodyTop = headerHeight + lineHeight / 2 + rowHeight;
    const int bodyHeight = std::max(rowHeight, page.height() - bodyTop - footerHeight - lineHeight / 2);
    const std::vector<SPageRows> rowPages = PaginateRows(heights, depths, groupRows, bodyHeight);

    // Each block of rows is printed with all its bands of columns before the next block, so the
    // pages that belong together lie together.
    values.pages = static_cast<int>(rowPages.size() * bands.size());
    int printed = 0;
    for (std::size_t p = 0; p < rowPages.size(); ++p) {
        for (std::size_t b = 0; b < bands.size(); ++b) {
            values.page = static_cast<int>(p * bands.size() + b) + 1;
            if (!job.pages.Contains(values.page))
                continue;
            if (printed++ > 0)
                device.newPage();
            const std::vector<std::size_t>& band = bands[b];
            painter.setPen(Qt::black);
            painter.setFont(font);
            DrawFormatLines(painter, page, ExpandPrintFormat(formats.header, values), false);
            DrawFormatLines(painter, page, ExpandPrintFormat(formats.footer, values), true);

            // The column headers, on every page.
            int y = headerHeight + lineHeight / 2;
            painter.setFont(bold);
            int x = 0;
            for (const std::size_t c : band) {
                const QRect cell(x + padding, y, widths[c] - 2 * padding, rowHeight);
                painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                                 painter.fontMetrics().elidedText(HeaderText(grid.Column(fields[c])), Qt::ElideRight, cell.width()));
                x += widths[c];
            }
            y += rowHeight;
            painter.drawLine(0, y, std::min(x, page.width()), y);

            for (std::size_t r = rowPages[p].first; r < rowPages[p].first + rowPages[p].count; ++r) {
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
                const QColor ink = style.coloured ? ToQColor(style.colour) : QColor(Qt::black);
                painter.setPen(ink);
                painter.setFont(style.bold ? bold : font);
                x = 0;
                for (const std::size_t c : band) {
                    const QRect cell(x + padding, y, widths[c] - 2 * padding, rowHeight);
                    const QString text = Q(grid.CellText(row.index, fields[c]));
                    painter.drawText(cell, TextAlignment(grid.Column(fields[c]).textAlign),
                                     painter.fontMetrics().elidedText(text, Qt::ElideRight, cell.width()));
                    x += widths[c];
                }
                y += rowHeight;
                const QString summary = grid.previewMode ? summaries[r] : QString();
                if (!summary.isEmpty()) {
                    // The summary line under the row, across the page, as the view shows it.
                    painter.setFont(summaryFont);
                    const QRect line(padding + lineHeight, y, page.width() - 2 * padding - lineHeight, rowHeight);
                    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                                     painter.fontMetrics().elidedText(summary, Qt::ElideRight, line.width()));
                    y += rowHeight;
                }
            }
        }
    }
    return printed;
}
