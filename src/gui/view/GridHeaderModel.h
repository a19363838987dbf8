#pragma once

#include <QAbstractTableModel>

#include "grid/ReportGrid.h"

// The image cells: Icon, Lend_State and Rating draw an image instead of text.
inline bool IsIconField(int field) {
    return field == kFieldIcon || field == kFieldLendState || field == kFieldRating;
}

// A column's text alignment for Qt.
inline Qt::Alignment TextAlignment(int align) {
    switch (align) {
        case SGridColumn::kCenter:
            return Qt::AlignHCenter;
        case SGridColumn::kRight:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

// The header's captions, images and alignments come from the grid's columns; it has no rows.
class CGridHeaderModel : public QAbstractTableModel {
public:
    CGridHeaderModel(CReportGrid& grid, QObject* parent) : QAbstractTableModel(parent), m_grid(grid) {}
    int rowCount(const QModelIndex&) const override { return 0; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kFieldCount; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Tells the header that captions, images or alignments changed.
    void Changed() { emit headerDataChanged(Qt::Horizontal, 0, kFieldCount - 1); }

private:
    CReportGrid& m_grid;
};
