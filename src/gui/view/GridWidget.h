#pragma once

#include <QAbstractScrollArea>
#include <vector>

#include "Colours.h"
#include "settings/AppSettings.h"
#include "grid/ReportGrid.h"

class QHeaderView;
class QMimeData;
class CGridHeaderModel;
struct CAppSettings;

// The MIME types of dragged items (their `item` elements) and of a dragged column (its field).
extern const char* const kItemsMimeType;
extern const char* const kColumnMimeType;
// The grid a drag of rows started from (process and widget), so it can refuse its own rows.
extern const char* const kDragSourceMimeType;

// "1 item", "2 items": the count the status bar and the group rows show.
QString ItemCountText(long long count);

// The item grid on screen: a header with the 24 columns and the rows of the core grid model
// (group rows with their captions and counts, item rows with texts, images and lend colours,
// the preview line in preview mode). It draws only the rows in sight, so a million items cost
// no more than a hundred. Selection, focus, keys, drags and menus go to the model or out as
// signals; the view around it carries out the commands.
class CGridWidget : public QAbstractScrollArea {
    Q_OBJECT

public:
    CGridWidget(CReportGrid& grid, const CAppSettings& settings, QWidget* parent);
    ~CGridWidget() override;

    // After the model changed (populated, expanded, selection): rows, header and scroll range again.
    void Refresh();
    QHeaderView* Header() const { return m_header; }
    const std::vector<SGridRow>& Rows() const { return m_shown; }
    // The shown row at a point of the viewport, -1 for none.
    int RowAt(const QPoint& point) const;
    int RowHeight() const;
    // Makes a shown row the focused one: alone selected, or the selection extended or toggled.
    enum class ESelect { Only, Extend, Toggle, Keep };
    void FocusRow(int shownIndex, ESelect select);
    void ScrollToRow(int shownIndex);
    void SelectAll();
    // What a drag of the selected rows carries (null without selected items); the caller owns it.
    QMimeData* CreateDragData() const;
    // A document without a stored layout: the default widths made wide enough for the font in
    // use (full dates, times and amounts, whole captions).
    void WidenDefaultColumns();
    // Fits the columns when automatic column sizing is on.
    void FitColumns();

signals:
    void SelectionChanged();
    void RowActivated(SGridRow row);  // double-click or Enter on an item row
    void RowMenuRequested(QPoint globalPos, bool groupRow);
    void HeaderMenuRequested(QPoint globalPos, int field);  // -1 beyond the last column
    void DeleteRequested();
    void InsertRequested();
    void QuantityStepRequested(int step);
    void ItemsDropped(QByteArray itemText);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SyncHeader();
    void UpdateScrollBars();
    void PaintGroupRow(QPainter& painter, const QRect& rect, const SGridRow& row, bool selected);
    void PaintItemRow(QPainter& painter, const QRect& rect, const SGridRow& row, bool selected);
    QRect ExpanderRect(const QRect& rowRect, int depth) const;
    int FocusedIndex() const;
    void ToggleGroup(const SGridRow& row);
    void OpenFocusedRowMenu();
    void StartItemDrag();
    QByteArray DragSourceId() const;
    bool AcceptsDrop(const QMimeData* mime) const;
    void StartColumnDrag(int field);

    CReportGrid& m_grid;
    const CAppSettings& m_settings;
    CGridHeaderModel* m_headerModel;
    QHeaderView* m_header;
    std::vector<SGridRow> m_shown;
    int m_anchor = -1;
    QPoint m_pressPos;
    int m_pressRow = -1;
    bool m_pendingOnlySelect = false;
    int m_headerPressField = -1;
    Qt::KeyboardModifiers m_headerPressModifiers;
    bool m_syncing = false;  // the header follows the model: its signals are not user changes
};
