// The column header menu of the item view: columns, arrangement, sorting, grouping, removal,
// alignment and best fit of the clicked column.
#include <QFontMetrics>
#include <QMenu>
#include <algorithm>

#include "base/StringTable.h"
#include "desktop/QtText.h"
#include "view/GridWidget.h"
#include "view/ReportSampleView.h"

namespace {

// Goes through every field and not the column order. The column entries and the remove command
// both use it to keep at least one column visible.
int VisibleColumnCount(const CReportGrid& grid) {
    int count = 0;
    for (int field = 0; field < kFieldCount; ++field) count += grid.Column(field).visible ? 1 : 0;
    return count;
}

}  // namespace

// Fills either the separate column chooser or the submenu of the header menu. Ticks and enabled
// states are taken when the menu is built and are not updated afterwards.
void CReportSampleView::AddColumnEntries(QMenu* columns) {
    // One entry per column; the last visible column cannot go, so the header always has a
    // column to right-click.
    const bool lastVisible = VisibleColumnCount(*m_grid) <= 1;
    for (int f : m_grid->Layout().columnOrder) {
        const SGridColumn& c = m_grid->Column(f);
        // A column without a caption is listed by its internal name, so it can still be switched
        // on and off.
        QAction* entry = columns->addAction(QString::fromStdString(c.caption.empty() ? c.internalName : c.caption));
        entry->setCheckable(true);
        entry->setChecked(c.visible);
        // With one visible column left, only that column's entry is disabled; hidden ones can
        // still be switched on.
        entry->setEnabled(!(c.visible && lastVisible));
        // Captures the field number and looks the column up again when triggered, since the loop's
        // reference is gone by then.
        connect(entry, &QAction::triggered, this, [this, f] {
            m_grid->Column(f).visible = !m_grid->Column(f).visible;
            Repopulate();
        });
    }
}

QMenu* CReportSampleView::BuildColumnsMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ColumnsChooser"));
    AddColumnEntries(menu);
    return menu;
}

// Builds the menu for the clicked column. The references to the layout and the column serve only
// to set ticks and enabled states here; the handlers run after this method has returned, so they
// capture the field number and ask the grid again. Handlers that change columns shown, sorting or
// grouping end with Repopulate, those for alignment and width with Refresh.
QMenu* CReportSampleView::BuildHeaderMenu(int field, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("HeaderMenu"));
    SGridLayout& layout = m_grid->Layout();
    const SGridColumn& column = m_grid->Column(field);

    QMenu* columns = menu->addMenu(LoadQString(506));
    columns->setObjectName(QStringLiteral("ColumnsMenu"));
    AddColumnEntries(columns);
    QMenu* arrange = menu->addMenu(LoadQString(505));
    for (int f : layout.columnOrder) {
        const SGridColumn& c = m_grid->Column(f);
        // Hidden columns and those without a caption are not offered for sorting here, although
        // the column list above does name them.
        if (!c.visible || c.caption.empty())
            continue;
        connect(arrange->addAction(QString::fromStdString(c.caption)), &QAction::triggered, this, [this, f] {
            m_grid->SortBy(f, true);
            Repopulate();
        });
    }
    arrange->addSeparator();
    QAction* inGroups = arrange->addAction(LoadQString(512));
    inGroups->setCheckable(true);
    inGroups->setChecked(layout.showItemsInGroups);
    connect(inGroups, &QAction::triggered, this, [this] {
        // The flag is written straight into the layout, so the sort has to be invalidated before
        // the rows are filled again.
        m_grid->Layout().showItemsInGroups = !m_grid->Layout().showItemsInGroups;
        m_grid->InvalidateSort();
        Repopulate();
    });

    connect(menu->addAction(LoadQString(515)), &QAction::triggered, this, [this, field] {
        m_grid->SortBy(field, true);
        Repopulate();
    });
    connect(menu->addAction(LoadQString(516)), &QAction::triggered, this, [this, field] {
        m_grid->SortBy(field, false);
        Repopulate();
    });
    connect(menu->addAction(LoadQString(524)), &QAction::triggered, this, [this] {
        // An empty order leaves no column to sort by.
        m_grid->SetSortOrder({});
        Repopulate();
    });
    menu->addSeparator();
    QAction* groupBy = menu->addAction(LoadQString(517));
    // Offered while the column is not grouped yet.
    groupBy->setEnabled(std::find(layout.groupOrder.begin(), layout.groupOrder.end(), field) == layout.groupOrder.end());
    // The field goes to the end of a copy of the order: {2, 5} and field 3 give {2, 5, 3}. The
    // search is repeated because the enabled state dates from when the menu was built, and a field
    // must not be grouped twice. The group box is switched on so that the new grouping can be
    // seen.
    connect(groupBy, &QAction::triggered, this, [this, field] {
        std::vector<int> order = m_grid->GroupOrder();
        if (std::find(order.begin(), order.end(), field) == order.end())
            order.push_back(field);
        m_grid->SetGroupOrder(std::move(order));
        m_grid->Layout().showGroupBox = true;
        Repopulate();
    });
    QAction* box = menu->addAction(LoadQString(518));
    box->setCheckable(true);
    box->setChecked(layout.showGroupBox);
    connect(box, &QAction::triggered, this, [this] { ShowGroupByBox(!m_grid->Layout().showGroupBox); });
    menu->addSeparator();
    QAction* remove = menu->addAction(LoadQString(519));
    // Same rule as in the column list: with two visible columns one may go, with one it must stay.
    remove->setEnabled(VisibleColumnCount(*m_grid) > 1);
    connect(remove, &QAction::triggered, this, [this, field] {
        m_grid->Column(field).visible = false;
        Repopulate();
    });
    menu->addSeparator();
    QMenu* alignment = menu->addMenu(LoadQString(510));
    // Used for the text and for the icon of the column, which have separate alignment fields with
    // values of their own. The flag picks both the values offered and the field that is read and
    // written.
    auto addAlignments = [&](QMenu* sub, bool icon) {
        const std::pair<int, int> choices[] = {
            {507, icon ? int{SGridColumn::kIconLeft} : int{SGridColumn::kLeft}},
            {508, icon ? int{SGridColumn::kIconRight} : int{SGridColumn::kRight}},
            {509, icon ? int{SGridColumn::kIconCenter} : int{SGridColumn::kCenter}}};
        for (const auto& [text, value] : choices) {
            QAction* entry = sub->addAction(LoadQString(text));
            entry->setCheckable(true);
            entry->setChecked((icon ? column.iconAlign : column.textAlign) == value);
            // The copy `value = value` is needed because a C++17 lambda cannot capture a
            // structured binding by name.
            connect(entry, &QAction::triggered, this, [this, field, icon, value = value] {
                if (icon)
                    m_grid->Column(field).iconAlign = value;
                else
                    m_grid->Column(field).textAlign = value;
                Refresh();
            });
        }
    };
    addAlignments(alignment->addMenu(LoadQString(101)), false);
    addAlignments(alignment->addMenu(LoadQString(102)), true);
    connect(menu->addAction(LoadQString(521)), &QAction::triggered, this, [this, field] {
        const QFontMetrics metrics = m_gridWidget->fontMetrics();
        // Measured in the grid widget's own font, plus 12 pixels: a text of 100 gives 112.
        int width = metrics.horizontalAdvance(QString::fromStdString(m_grid->WidestText(field))) + 12;
        // A column with a header icon is kept at least 22 wide: a text of 6 would give 18 and is
        // raised to 22. A negative icon number means there is none.
        if (m_grid->Column(field).headerIcon >= 0)
            width = std::max(width, 22);
        m_grid->BestFit(field, width);
        Refresh();
    });
    return menu;
}
