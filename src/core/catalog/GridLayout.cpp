/*
 * Turns a grid layout into XML text and back, and builds the layout a grid starts with. Writing
 * goes from the root through the columns in display order to the group and sort orders and then
 * the header switches; a value equal to its default is left out unless the call forces it. Reading
 * walks the same elements in the same order with one XML cursor, so each step relies on where the
 * step before left it. It changes the given layout in place: the columns must already exist, as
 * Initial makes them, each standing at its own field index in `columns`.
 */
#include "catalog/GridLayout.h"

#include <algorithm>
#include <string_view>

#include "catalog/InvenarioDoc.h"
#include "catalog/InvenarioRecord.h"
#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"

namespace {

// ReadGridLayout compares this number with 21 and 23. Being above both, layouts written here are
// matched by internal name and have their header and footer alignments read.
constexpr int kSchema = 37;

// Builds one element line: `<name a="1" .../>`, indented by tabs.
class CElementWriter {
public:
    // The tag is left open for attributes. Close must be called once, after the last of them, as
    // no destructor ends the element.
    CElementWriter(std::string& out, int depth, const char* name) : m_out(out) {
        m_out.append(static_cast<std::size_t>(depth), '\t');
        m_out += '<';
        m_out += name;
    }
    // A value left out comes back as the reader's default, so both sides must agree on it: Visible
    // is omitted at 1 here and read as 1 when absent.
    void Int(const char* name, long long value, bool always = false, long long defaultValue = 0) {
        if (always || value != defaultValue)
            Text(name, std::to_string(value));
    }
    void Text(const std::string& name, const std::string& value) {
        m_out += ' ';
        m_out += name;
        m_out += "=\"";
        // Only the value is escaped; names go out as given and must be valid XML names.
        CXmlNavigator::AppendEscapedAttribute(m_out, value);
        m_out += '"';
    }
    void Close(bool hasChildren) { m_out += hasChildren ? ">\r\n" : "/>\r\n"; }

private:
    std::string& m_out;
};

// Each entry of `fields` indexes `grid.columns` unchecked, so it must be a valid field index. An
// empty order writes no element, which reads back as an empty order.
void WriteOrder(std::string& out, const char* name, const std::vector<int>& fields, const SGridLayout& grid) {
    if (fields.empty())
        return;
    CElementWriter e(out, 2, name);
    e.Int("Count", static_cast<long long>(fields.size()));
    for (std::size_t n = 0; n < fields.size(); ++n) {
        // Field 0 equals the default and writes no ColumnN. Nothing is lost, since ReadOrder goes
        // by InternalNameN alone.
        e.Int(("Column" + std::to_string(n)).c_str(), fields[n]);
        e.Text("InternalName" + std::to_string(n),
               EscapeBackslashes(grid.columns[static_cast<std::size_t>(fields[n])].internalName));
    }
    e.Close(false);
}

// Reads values either from attributes (CompactMode 1) or from child elements of the same name.
class CLayoutReader {
public:
    CLayoutReader(CXmlNavigator& xml, bool compact) : m_xml(xml), m_compact(compact) {}

    bool Has(const std::string& name) { return Value(name, nullptr); }
    // The default stands in for an absent value only; one that is present is parsed, whatever its
    // text.
    long long Int(const std::string& name, long long defaultValue) {
        std::string text;
        if (!Value(name, &text))
            return defaultValue;
        return ParseLeadingInteger(text);
    }
    std::string Text(const std::string& name) {
        std::string text;
        Value(name, &text);
        return UnescapeBackslashes(text);
    }
    // How many values the element holds at most (bounds loops over numbered names).
    int ValueCount() {
        int count = 0;
        if (m_compact) {
            while (!m_xml.GetAttributeName(count).empty()) ++count;
        } else {
            m_xml.ResetChildPosition();
            m_xml.EnterElement();
            while (m_xml.FindNextElement()) ++count;
            m_xml.LeaveElement();
        }
        return count;
    }

private:
    bool Value(const std::string& name, std::string* text) {
        if (m_compact) {
            // Going through the names, rather than asking for the value at once, tells an
            // attribute that is present but empty from one that is absent.
            for (int n = 0;; ++n) {
                const std::string attribute = m_xml.GetAttributeName(n);
                if (attribute.empty())
                    return false;
                if (attribute == name) {
                    if (text)
                        *text = m_xml.GetAttribute(name);
                    return true;
                }
            }
        }
        // Starting from the first child for each search lets values be read in any order.
        // LeaveElement runs whether or not the child was found, so the cursor is back on the
        // element for the next read.
        m_xml.ResetChildPosition();
        m_xml.EnterElement();
        const bool found = m_xml.FindNextElement(name);
        if (found && text)
            *text = m_xml.GetElementText();
        m_xml.LeaveElement();
        return found;
    }

    CXmlNavigator& m_xml;
    bool m_compact;
};

void ReadOrder(CXmlNavigator& xml, bool compact, std::vector<int>& order, const SGridLayout& grid) {
    order.clear();
    CLayoutReader reader(xml, compact);
    // The stated count is not relied on alone: 2000000000 on an element with 5 values gives at
    // most 5 rounds, and a negative count gives none.
    const long long count = std::min<long long>(reader.Int("Count", 0), reader.ValueCount());
    for (long long n = 0; n < count; ++n) {
        const int field = grid.ColumnByInternalName(reader.Text("InternalName" + std::to_string(n)));
        // A name that matches no column is dropped; the entries after it keep their relative
        // order.
        if (field >= 0)
            order.push_back(field);
    }
}

}  // namespace

std::string WriteGridLayout(const SGridLayout& grid) {
    std::string out;
    {
        CElementWriter root(out, 0, "ReportControl");
        root.Int("CompactMode", 1, true);
        root.Int("Schema", kSchema, true);
        root.Int("ShowGroupBox", grid.showGroupBox ? 1 : 0);
        root.Int("ShowIconView", 0, true);
        root.Close(true);
    }
    out += "\t<Columns>\r\n";
    for (int field : grid.columnOrder) {
        const SGridColumn& c = grid.columns[static_cast<std::size_t>(field)];
        CElementWriter e(out, 2, "Column");
        // Written even for field 0, because the reader takes a missing ItemIndex as -1, meaning no
        // index.
        e.Int("ItemIndex", c.field, true);
        e.Text("InternalName", EscapeBackslashes(c.internalName));
        e.Int("SortIncreasing", c.sortIncreasing ? 1 : 0, false, 1);
        e.Int("Visible", c.visible ? 1 : 0, false, 1);
        // The two alignments use separate bits, so their sum can be split again: right-aligned
        // text (2) with a left icon (1048576) gives 1048578, from which the reader's masks recover
        // 2 and 1048576.
        e.Int("Alignment", c.textAlign + c.iconAlign);
        e.Int("StaticWidth", c.width);
        e.Int("AutoWidth", c.autoWidth);
        e.Int("HeaderAlignment", c.headerAlignment, false, -1);
        e.Int("FooterAlignment", c.footerAlignment, false, -1);
        e.Close(false);
    }
    WriteOrder(out, "GroupsOrder", grid.groupOrder, grid);
    WriteOrder(out, "SortOrder", grid.sortOrder, grid);
    out += "\t</Columns>\r\n";
    // Both switches read back as true when the element is missing, so it is needed only when one
    // of them is off.
    if (!grid.autoColumnSizing || !grid.showItemsInGroups) {
        CElementWriter header(out, 1, "Header");
        header.Int("AutoColumnSizing", grid.autoColumnSizing ? 1 : 0, false, 1);
        header.Int("ShowItemsInGroups", grid.showItemsInGroups ? 1 : 0, false, 1);
        header.Close(false);
    }
    out += "</ReportControl>";
    return out;
}

void ReadGridLayout(SGridLayout& grid, const std::string& text) {
    CXmlNavigator xml;
    xml.SetDocumentText(text);
    std::vector<int> groups, sorts;
    // What a layout leaves out takes its default.
    grid.showGroupBox = false;
    grid.autoColumnSizing = true;
    grid.showItemsInGroups = true;
    // The switches already hold their defaults at this point, so only the orders remain to be
    // emptied.
    if (!xml.CheckWellFormed() || !xml.FindNextElement("ReportControl")) {
        grid.groupOrder.clear();
        grid.sortOrder.clear();
        return;
    }
    // CompactMode decides how all other values are read, so it is itself looked for as an
    // attribute in either mode. Without it the values are taken from child elements.
    const bool compact = CLayoutReader(xml, true).Int("CompactMode", 0) == 1;
    CLayoutReader root(xml, compact);
    // A layout that states no schema counts as 32 and so is matched by name.
    const long long schema = root.Int("Schema", 32);
    // Read while the cursor is still on the root, but applied only if the columns are read
    // through; a reading that stops early leaves the group box hidden.
    const bool showGroupBox = root.Int("ShowGroupBox", 0) != 0;

    bool stopped = false;
    // Makes the search for Columns start at the first child, wherever the reads above left the
    // child position.
    xml.ResetChildPosition();
    xml.EnterElement();
    if (xml.FindNextElement("Columns")) {
        xml.EnterElement();
        int matched = 0;
        while (!stopped && xml.FindNextElement("Column")) {
            CLayoutReader column(xml, compact);
            const std::string name = column.Text("InternalName");
            const long long index = column.Int("ItemIndex", -1);
            int field = -1;
            // A named column in schema 24 or later is matched by name alone: if no column has that
            // name it is skipped, even when its ItemIndex is valid.
            if (!name.empty() && schema > 23)
                field = grid.ColumnByInternalName(name);
            else if (index >= 0 && index < kFieldCount)
                field = static_cast<int>(index);
            if (field < 0) {
                stopped = name.empty();  // an unnamed column that matches nothing ends the reading
                continue;
            }
            SGridColumn& c = grid.columns[static_cast<std::size_t>(field)];
            c.sortIncreasing = column.Int("SortIncreasing", 1) != 0;
            c.visible = column.Int("Visible", 1) != 0;
            const long long alignment = column.Int("Alignment", 0);
            c.textAlign = static_cast<int>(alignment & 3);
            c.iconAlign = static_cast<int>(alignment & (1048576 | 2097152 | 4194304));
            // Clamping before the cast keeps odd input within int: -5 becomes 0 and 5000000000
            // becomes 100000.
            c.width = static_cast<int>(std::clamp<long long>(column.Int("StaticWidth", 0), 0, 100000));
            c.autoWidth = static_cast<int>(std::clamp<long long>(column.Int("AutoWidth", 0), 0, 100000));
            // For schema 21 and older, the grid keeps the header and footer alignments it already
            // has.
            if (schema > 21) {
                c.headerAlignment = static_cast<int>(column.Int("HeaderAlignment", -1));
                c.footerAlignment = static_cast<int>(column.Int("FooterAlignment", -1));
            }
            // Matched columns fill the places from the left in the text's order, pushing the
            // unlisted ones behind them. With the order 0,1,2,3 and a text listing 2 then 0, the
            // result is 2,0,1,3.
            grid.MoveColumn(field, matched++);
        }
        // The orders follow the columns inside the Columns element.
        if (!stopped && xml.FindNextElement("GroupsOrder"))
            ReadOrder(xml, compact, groups, grid);
        if (!stopped && xml.FindNextElement("SortOrder"))
            ReadOrder(xml, compact, sorts, grid);
        xml.LeaveElement();
    }
    // After an early stop both lists are still empty, so the orders are cleared, while the columns
    // read so far keep their new settings.
    grid.groupOrder = groups;
    grid.sortOrder = sorts;
    if (stopped)
        return;
    grid.showGroupBox = showGroupBox;
    // Header is a sibling of Columns, so this search works only once the cursor has left that
    // element.
    if (xml.FindNextElement("Header")) {
        CLayoutReader header(xml, compact);
        grid.autoColumnSizing = header.Int("AutoColumnSizing", 1) != 0;
        grid.showItemsInGroups = header.Int("ShowItemsInGroups", 1) != 0;
    }
}

namespace {

// One row per field. The row's place in the table is the field index, so rows must not be
// reordered or left out.
struct SColumnSpec {
    int width;
    bool autoSize;
    int headerIcon;
    bool sortable;
    bool visible;
};

// The columns as the view creates them, by field index.
constexpr SColumnSpec kColumns[kFieldCount] = {
    {18, false, 0, true, true},   {18, false, 15, true, true}, {120, true, -1, true, true},
    {100, true, -1, true, true},  {100, true, -1, true, true}, {80, true, -1, true, true},
    {80, true, -1, true, false},  {50, false, -1, true, true}, {80, true, -1, true, true},
    {18, false, 19, true, true},  {50, true, 12, true, true},  {60, true, 11, true, true},
    {30, true, -1, true, true},   {80, true, 10, true, true},  {70, true, -1, true, true},
    {70, true, -1, true, true},   {40, false, -1, true, true}, {30, true, -1, true, true},
    {110, true, -1, true, true},  {60, true, -1, true, false}, {60, true, -1, true, false},
    {60, true, -1, false, false}, {70, true, -1, true, false}, {60, true, 13, false, false},
};  // Lent To (18) fits a first and last name

}  // namespace

SGridLayout SGridLayout::Initial() {
    SGridLayout layout;
    // These default headers become the internal names that saved layouts are matched by. Changing
    // their text would make columns in layouts saved earlier go unrecognised.
    const auto defaults = CInvenarioDoc::HeaderSet(kTypeDefault);
    for (int field = 0; field < kFieldCount; ++field) {
        const SColumnSpec& spec = kColumns[field];
        SGridColumn column;
        column.field = field;
        column.width = column.autoWidth = spec.width;
        column.autoSize = spec.autoSize;
        column.headerIcon = spec.headerIcon;
        column.sortable = spec.sortable;
        column.visible = spec.visible;
        column.internalName = defaults[static_cast<std::size_t>(field)];
        layout.columns.push_back(column);
        // Pushing both in step makes the field index, the place in `columns` and the first display
        // position the same number; later moves change `columnOrder` only.
        layout.columnOrder.push_back(field);
    }
    return layout;
}

// The comparison is exact, including case, and the first match wins.
int SGridLayout::ColumnByInternalName(const std::string& name) const {
    for (const SGridColumn& c : columns)
        if (c.internalName == name)
            return c.field;
    return -1;
}

// The position counts places after the field has been taken out: moving 1 to position 2 in 0,1,2,3
// gives 0,2,3 and then 0,2,1,3. A field missing from the order changes nothing, and a position
// past either end is brought to that end.
void SGridLayout::MoveColumn(int field, int position) {
    auto it = std::find(columnOrder.begin(), columnOrder.end(), field);
    if (it == columnOrder.end())
        return;
    columnOrder.erase(it);
    position = std::clamp(position, 0, static_cast<int>(columnOrder.size()));
    columnOrder.insert(columnOrder.begin() + position, field);
}
