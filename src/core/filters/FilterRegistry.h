#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"

struct CAppSettings;
class CInvenarioDoc;
class CReportGrid;
class CUiPort;

// The import and export filters: one row each, in the order of the Import and Export menus.
// A new filter is one row here and one file of its own.
struct SFilterInfo {
    enum class EDirection { Import, Export };
    int id;          // kept by the document as its last import or export filter
    EDirection direction;
    int commandId;   // the menu command that runs it
};
const std::vector<SFilterInfo>& FilterTable();
constexpr int kTableImportFilter = 9;  // any spreadsheet, with a mapping of its columns
constexpr int kTellicoImportFilter = 10;  // the leading open catalogue program's collections
constexpr int kTellicoExportFilter = 11;
constexpr int kGcstarImportFilter = 12;
const SFilterInfo* FindFilter(int id);
// The filter's name and format/source from strings 821 (imports) and 822 (exports); empty for
// the legacy import, which those lists do not name.
std::string FilterName(int id);
std::string FilterSource(int id);

// The common start of a filter command: the filter recorded as the document's last import or
// export filter, then its properties sheet when AlwaysShowFilterProps is set. False when the user
// cancelled the sheet.
bool StartFilterCommand(CInvenarioDoc& doc, int id, CAppSettings& settings, CUiPort& ui);
// The catalogue's folder with its final "/"; empty for a catalogue never saved.
std::string CatalogueFolder(const CInvenarioDoc& doc);
// The file an export proposes: the document's title as a name, beside the catalogue.
std::string ProposedExportPath(const CInvenarioDoc& doc, std::string_view extension);
// True (after telling the user, 60047) when the file an export would write is the catalogue it
// exports, or another file it reads: writing it would destroy the input.
bool ExportWouldOverwriteInput(const std::string& output, const CInvenarioDoc& doc, CUiPort& ui,
                               std::initializer_list<std::string> otherInputs = {});

// One import run: every filter hands its items to `Add` as `item` element texts and ends with
// `Finish`.
class CImportRun {
public:
    // `feedLists` false: the lists are not fed from the items even when ImportUpdateTypes is set
    // (a filter that brings the lists of its own source).
    CImportRun(CReportGrid& grid, const CDateTime& today, bool feedLists = true);

    // The common hand-over of one item: the next automatic reference when ImportForceCalcREF is
    // set and the document has a pattern, the record built from the element (none: skipped, not
    // counted), added to the view without a unique-title step, the lists fed when
    // ImportUpdateTypes is set. True when a record was added.
    bool Add(std::string_view itemElement);
    // The same for the 24 field texts of an item (a filter that reads fields rather than XML).
    void AddFields(const std::array<std::string_view, 24>& texts);
    int Count() const { return m_count; }
    // A record's own reference is kept; an automatic one only fills an empty reference (an
    // update whose new lines are known by their references).
    void KeepGivenReferences() { m_keepGivenReferences = true; }
    // Further things the run brought besides items (pictures, links), counted in the summary.
    void AddToSummary(int extra) { m_extra += extra; }
    const CInvenarioDoc& Document() const;
    // The end of the run: message 753 with the count (and the extras) when ImportShowSummary is set (also for 0
    // when `summaryForNone`), the document marked modified and the view repopulated when
    // anything was added.
    void Finish(CUiPort& ui, bool summaryForNone);

private:
    void Add(class CInvenarioRecord record);

    CReportGrid& m_grid;
    CDateTime m_today;  // a copy: callers pass the platform's today as a temporary
    bool m_feedLists;
    bool m_keepGivenReferences = false;
    int m_count = 0;
    int m_extra = 0;
};
