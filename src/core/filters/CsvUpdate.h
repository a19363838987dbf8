#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "catalog/InvenarioRecord.h"
#include "filters/TextFilter.h"

class CInvenarioDoc;
class CReportGrid;
class CUiPort;

// Updating a catalogue from a Text/CSV file it was exported to and that was edited elsewhere
// (a spreadsheet): each line is matched with an item by its Reference or, for catalogues
// without references, its Title, so the changes come back without duplicates.
enum class EUpdateKey { Reference, Title };

struct SFieldChange {
    int field = 0;
    std::string before, after;
};

// What one line of the file would do.
struct SUpdateEntry {
    enum class EKind { Changed, New, Unmatched };
    EKind kind = EKind::Changed;
    int line = 0;        // the file's line the entry starts on, from 1
    std::string key;     // its reference or title
    std::string title;   // its title, to name it
    int item = -1;       // Changed: the index of the item it matches
    std::vector<SFieldChange> changes;          // Changed: the fields that differ
    std::array<std::string, kFieldCount> texts;  // New: the line's field texts
    std::string reason;  // Unmatched: why it is left out
    bool apply = true;   // Changed and New: chosen to be applied
};

struct SUpdatePreview {
    EUpdateKey key = EUpdateKey::Reference;
    std::vector<SUpdateEntry> entries;  // changed, new and unmatched lines, in file order
    int unchanged = 0;                   // lines that match an item holding the same values
};

// The preview of an update: a first line whose key is the key column's header is the header; a
// line whose key is empty, matches several items, or came before in the file is unmatched; a
// line whose key matches no item is new; a line that matches one item lists the fields whose
// text would change. Fields the line does not reach stay as they are; the lend state and the
// lend fields are not taken (lending and returning keep their own rules and log); a text equal
// to the item's, or equal once line ends are written alike, is no change.
SUpdatePreview PrepareCsvUpdate(const CInvenarioDoc& doc, std::string bytes, EUpdateKey key,
                                const STextFilterOptions& options, const std::vector<std::string>& iconNames,
                                const CDateTime& today);

// Applies the chosen entries: the changed fields of matched items that still hold the key, the
// new lines as items (the import's rules; by Reference, a line's own reference is kept). The grid is repopulated and the document marked
// modified when anything changed. The number of items changed or added.
int ApplyCsvUpdate(CReportGrid& grid, const SUpdatePreview& preview, const CDateTime& today);

// The preview as text: one line per entry ("changed", "new", "unmatched") with the changes as
// "field: old -> new", then the counts.
std::string DescribeCsvUpdate(const CInvenarioDoc& doc, const SUpdatePreview& preview);
