#pragma once

#include <string>

struct SGridLayout;

// A grid's layout as the `ReportControl` element that catalogue files carry: column order,
// widths, visibility and alignment, the group and sort orders and the grid's switches. Values
// are attributes (CompactMode 1), written only when they differ from their defaults.
std::string WriteGridLayout(const SGridLayout& layout);

// Restores a layout. Columns are matched by internal name (or by field index when the name is
// empty or the layout is older than schema 24). Text that is not a ReportControl element leaves
// the columns as they are, empties the orders and puts the switches to their defaults.
void ReadGridLayout(SGridLayout& layout, const std::string& text);
