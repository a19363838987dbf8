#pragma once

#include <algorithm>

// The geometry of the icon popup (cells of the icon size from a 10-pixel margin, 10 pixels
// apart, row by row) and of the rating stars (16 pixels, 18 apart, the first at x = 1).
namespace PickerGeometry {

constexpr int kMargin = 10;
constexpr int kStarStep = 18;

// 16, 32 or 48; any other size is 16.
inline int IconSize(int size) {
    return size == 32 || size == 48 ? size : 16;
}
// Zero or fewer columns are 3.
inline int Columns(int columns) {
    return columns <= 0 ? 3 : columns;
}
// Items divided by columns, rounded up; with no items as many rows as columns.
inline int Rows(int items, int columns) {
    columns = Columns(columns);
    return items <= 0 ? columns : (items + columns - 1) / columns;
}
struct SRect {
    int x, y, width, height;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};
inline SRect Cell(int index, int columns, int size) {
    columns = Columns(columns);
    size = IconSize(size);
    return {kMargin + (index % columns) * (size + kMargin), kMargin + (index / columns) * (size + kMargin), size, size};
}
// The popup's size: the grid and its margins.
inline SRect Popup(int items, int columns, int size) {
    columns = Columns(columns);
    size = IconSize(size);
    return {0, 0, kMargin + columns * (size + kMargin), kMargin + Rows(items, columns) * (size + kMargin)};
}
// The cell at a point, -1 for none.
inline int CellAt(int px, int py, int items, int columns, int size) {
    for (int i = 0; i < items; ++i)
        if (Cell(i, columns, size).Contains(px, py))
            return i;
    return -1;
}
// An arrow key's move of the selection: by one cell (dx) or one row (dy), staying in the grid.
inline int Move(int current, int dx, int dy, int items, int columns) {
    if (items <= 0)
        return -1;
    columns = Columns(columns);
    if (current < 0)
        return 0;
    int next = current + dx + dy * columns;
    if (dx != 0 && (next < 0 || next >= items || next / columns != current / columns))
        return current;
    if (next < 0 || next >= items)
        return current;
    return next;
}
// The stars under the mouse at x: (x - 5) / 18 + 1, whole-number division, at most `maximum`.
inline int StarHoverValue(int x, int maximum) {
    return std::clamp((x - 5) / kStarStep + 1, 0, maximum);
}

}  // namespace PickerGeometry
