#pragma once

#include <string>
#include <vector>

// One of the grid's 24 columns.
struct SGridColumn {
    enum EAlign : int { kLeft = 0, kCenter = 1, kRight = 2 };
    enum EIconAlign : int { kIconNone = 0, kIconLeft = 1048576, kIconCenter = 2097152, kIconRight = 4194304 };

    int field = 0;
    std::string caption;       // the document's header
    std::string internalName;  // the default header of the field
    int width = 0;             // drawn width in pixels
    int autoWidth = 0;         // the width asked for under automatic column sizing
    bool autoSize = true;      // takes part in proportional resizing
    int headerIcon = -1;       // index into the image list, -1 for none
    bool sortable = true;
    bool visible = true;
    bool sortIncreasing = true;
    int textAlign = kLeft;
    int iconAlign = kIconNone;
    int headerAlignment = -1;
    int footerAlignment = -1;
};

// What the layout text keeps of a grid: the columns (by field index) and their order, the group
// and sort orders and the switches.
struct SGridLayout {
    std::vector<SGridColumn> columns;
    std::vector<int> columnOrder;
    std::vector<int> groupOrder;  // field indexes, outermost first
    std::vector<int> sortOrder;   // field indexes, most significant first
    bool showGroupBox = true;
    bool showItemsInGroups = true;
    bool autoColumnSizing = false;

    // The layout of a grid as the view creates it (captions empty).
    static SGridLayout Initial();
    int ColumnByInternalName(const std::string& name) const;  // -1 when none
    void MoveColumn(int field, int position);
};

// A grid's layout as the `ReportControl` element that catalogue files carry: column order,
// widths, visibility and alignment, the group and sort orders and the grid's switches. Values
// are attributes (CompactMode 1), written only when they differ from their defaults.
std::string WriteGridLayout(const SGridLayout& layout);

// Restores a layout. Columns are matched by internal name (or by field index when the name is
// empty or the layout is older than schema 24). Text that is not a ReportControl element leaves
// the columns as they are, empties the orders and puts the switches to their defaults.
void ReadGridLayout(SGridLayout& layout, const std::string& text);
