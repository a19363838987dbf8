/*
 * Keeps the table of filters and the steps that import and export commands share. A command starts
 * with StartFilterCommand, which finds its row by id and records it in the document. An import
 * then sends its items through one CImportRun, whose Add overloads all end in the private one,
 * where the reference is set, the grid takes the record and the count grows. Finish closes the run
 * from that count.
 */
#include "filters/FilterRegistry.h"

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "commands/CommandIds.h"
#include "grid/ReportGrid.h"
#include "files/FileIo.h"
#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"

namespace C = CommandId;
using D = SFilterInfo::EDirection;

const std::vector<SFilterInfo>& FilterTable() {
    // Built once, on the first call, and kept until the program ends, so the row pointers
    // FindFilter returns stay valid.
    static const std::vector<SFilterInfo> table = {
        {0, D::Import, C::ImportLegacy},     {1, D::Import, C::ImportCddb},
        {2, D::Import, C::ImportDvdWebsite}, {3, D::Import, C::ImportEbay},
        {4, D::Import, C::ImportFolderScan}, {6, D::Import, C::ImportTextCsv},
        {5, D::Import, C::ImportWebsite},    {kTableImportFilter, D::Import, C::ImportTable},
        {kTellicoImportFilter, D::Import, C::ImportTellico}, {kGcstarImportFilter, D::Import, C::ImportGcstar},
        {8, D::Export, C::ExportTextCsv},    {kTellicoExportFilter, D::Export, C::ExportTellico},
        {7, D::Export, C::ExportHtml},
    };
    return table;
}

const SFilterInfo* FindFilter(int id) {
    for (const SFilterInfo& filter : FilterTable())
        if (filter.id == id)
            return &filter;
    return nullptr;
}

namespace {

// The piece of the filter's triple (name, source, id) in string 821 or 822.
std::string FilterPiece(int id, int piece) {
    const SFilterInfo* filter = FindFilter(id);
    if (!filter)
        return {};
    const std::string list = LoadString(filter->direction == D::Import ? 821 : 822);
    // Fields are counted from 1 and the id is the third of each triple: the third triple (triple =
    // 2) has its name in field 7, its source in 8 and its id in 9. An empty id field ends the
    // search, which is how a filter the list lacks gets an empty text.
    for (int triple = 0;; ++triple) {
        const std::string number = GetField(list, 3 * triple + 3);
        if (number.empty())
            return {};
        if (ParseLeadingInteger(number) == id)
            return GetField(list, 3 * triple + piece);
    }
}

}  // namespace

std::string FilterName(int id) {
    return FilterPiece(id, 1);
}

std::string FilterSource(int id) {
    return FilterPiece(id, 2);
}

bool StartFilterCommand(CInvenarioDoc& doc, int id, CAppSettings& settings, CUiPort& ui) {
    // The id must be in FilterTable, as the row is used without a null test. The filter is
    // recorded before the sheet is shown, so it stays recorded when the user cancels.
    if (FindFilter(id)->direction == SFilterInfo::EDirection::Import)
        doc.SetLastImportFilter(id);
    else
        doc.SetLastExportFilter(id);
    // Read at this moment: an automatic start may have switched it off for its run.
    return !settings.AlwaysShowFilterProps || ui.ShowFilterProperties(id, settings);
}

std::string CatalogueFolder(const CInvenarioDoc& doc) {
    const std::string& catalogue = doc.PathName();
    const std::size_t slash = catalogue.find_last_of('/');
    // The slash is kept so that a file name can be appended directly: "/data/cds/mine.x" gives
    // "/data/cds/".
    return slash == std::string::npos ? std::string() : catalogue.substr(0, slash + 1);
}

std::string ProposedExportPath(const CInvenarioDoc& doc, std::string_view extension) {
    return CatalogueFolder(doc) + ProposedFileName(doc.WindowTitle(), extension);
}

bool ExportWouldOverwriteInput(const std::string& output, const CInvenarioDoc& doc, CUiPort& ui,
                               std::initializer_list<std::string> otherInputs) {
    bool input = !doc.PathName().empty() && IsSameFile(output, doc.PathName());
    for (const std::string& other : otherInputs)
        input = input || (!other.empty() && IsSameFile(output, other));
    if (input)
        ui.Message(60047, {output}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
    return input;
}

CImportRun::CImportRun(CReportGrid& grid, const CDateTime& today, bool feedLists)
    : m_grid(grid), m_today(today), m_feedLists(feedLists) {}

const CInvenarioDoc& CImportRun::Document() const {
    return m_grid.Document();
}

bool CImportRun::Add(std::string_view itemElement) {
    std::optional<CInvenarioRecord> record = CreateRecordFromItemXml(itemElement, m_today);
    if (!record)
        return false;
    Add(std::move(*record));
    return true;
}

void CImportRun::AddFields(const std::array<std::string_view, kFieldCount>& texts) {
    Add(CreateRecordFromFieldTexts(texts, m_today));
}

void CImportRun::Add(CInvenarioRecord record) {
    CInvenarioDoc& doc = m_grid.Document();
    // A reference is drawn from the document only when it will be used. With m_keepGivenReferences
    // set, a record that brings "A7" keeps it and one without a reference gets the next automatic
    // one.
    if (doc.Settings().ImportForceCalcREF && !(m_keepGivenReferences && !record.Text(kFieldReference).empty())) {
        const std::string reference = doc.NextReference();  // empty without a pattern
        if (!reference.empty())
            record.SetText(kFieldReference, reference);
    }
    // The record is moved into the grid, so the lists must be fed from the stored one that comes
    // back.
    CInvenarioRecord& added = m_grid.AddItemRecord(std::move(record), m_today);
    if (m_feedLists && doc.Settings().ImportUpdateTypes)
        doc.UpdateListsFromItem(added);
    ++m_count;
}

void CImportRun::Finish(CUiPort& ui, bool summaryForNone) {
    CInvenarioDoc& doc = m_grid.Document();
    if (m_count > 0) {
        doc.SetModifiedFlag();
        m_grid.Populate();
    }
    // Extras add to the number shown but do not cause the message: 5 items and 3 links show 8,
    // while 0 items and 3 links show nothing unless summaryForNone is set.
    if (doc.Settings().ImportShowSummary && (m_count > 0 || summaryForNone))
        ui.Message(753, {std::to_string(m_count + m_extra)}, CUiPort::EButtons::Ok, CUiPort::EIcon::Information);
}
