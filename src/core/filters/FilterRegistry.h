#pragma once

#include <string>
#include <string_view>
#include <vector>

class CInvenarioDoc;
class CReportGrid;
class CUiPort;
class CDateTime;

// The import and export filters: one row each, in the order of the Import and Export menus.
// A new filter is one row here and one file of its own.
struct SFilterInfo {
    enum class EDirection { Import, Export };
    int id;          // kept by the document as its last import or export filter
    EDirection direction;
    int commandId;   // the menu command that runs it
};
const std::vector<SFilterInfo>& FilterTable();
const SFilterInfo* FindFilter(int id);
// The filter's name and format/source from strings 821 (imports) and 822 (exports); empty for
// the legacy import, which those lists do not name.
std::string FilterName(int id);
std::string FilterSource(int id);

// One import run: every filter hands its items to `Add` as `item` element texts and ends with
// `Finish`.
class CImportRun {
public:
    CImportRun(CReportGrid& grid, const CDateTime& today);

    // The common hand-over of one item: the next automatic reference when ImportForceCalcREF is
    // set and the document has a pattern, the record built from the element (none: skipped, not
    // counted), added to the view without a unique-title step, the lists fed when
    // ImportUpdateTypes is set. True when a record was added.
    bool Add(std::string_view itemElement);
    int Count() const { return m_count; }
    const CInvenarioDoc& Document() const;
    // The end of the run: message 753 with the count when ImportShowSummary is set (also for 0
    // when `summaryForNone`), the document marked modified and the view repopulated when
    // anything was added.
    void Finish(CUiPort& ui, bool summaryForNone);

private:
    CReportGrid& m_grid;
    const CDateTime& m_today;
    int m_count = 0;
};
