/*
 * Answers a header view's requests for caption, tooltip, image and alignment from the grid's
 * columns at the moment they are asked for, so it keeps no copy that could go stale.
 */
#include "view/GridHeaderModel.h"

#include "view/GridImages.h"

QVariant CGridHeaderModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kFieldCount)
        return {};
    const SGridColumn& column = m_grid.Column(section);
    switch (role) {
        case Qt::DisplayRole:
            // Image columns show their image alone when they have one.
            return column.headerIcon >= 0 && IsIconField(section) ? QString() : QString::fromStdString(column.caption);
        case Qt::ToolTipRole:
            // Keeps the caption readable for a column whose DisplayRole text gives way to its
            // image.
            return QString::fromStdString(column.caption);
        case Qt::DecorationRole:
            return column.headerIcon >= 0 ? QVariant(GridImage(column.headerIcon)) : QVariant();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(TextAlignment(column.textAlign) | Qt::AlignVCenter);
        default:
            return {};
    }
}
