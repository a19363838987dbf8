/*
 * Holds the state behind the import sheet and runs the import command. The model keeps the file's
 * raw bytes; each change of format decodes and splits them anew, guesses a field per column and
 * lays the remembered choices over the guesses. The command takes the steps in order: start, file
 * choice, reading, the caller's review of the model, import. A refusal in any step up to the
 * review returns before an import run exists.
 */
#include "filters/TableImportCommand.h"

#include <algorithm>

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "filters/FilterRegistry.h"
#include "filters/TextFilterCommands.h"
#include "grid/ReportGrid.h"
#include "settings/AppSettings.h"
#include "text/TextHelpers.h"

namespace {

// The row callback asks the UI only once in this many rows, so a cancel takes effect at a multiple
// of it.
constexpr std::size_t kRowsBetweenStatus = 1000;

}  // namespace

// The format is detected from the member m_bytes, as the parameter is moved from by then; m_bytes
// must stay declared before m_format.
CTableImportModel::CTableImportModel(std::string bytes, const CInvenarioDoc& doc, std::string configFolder,
                                     EDateOrder dateOrder, std::vector<std::string> iconNames, const CDateTime& today)
    : m_bytes(std::move(bytes)), m_doc(doc), m_mappings(std::move(configFolder)), m_format(DetectTableFormatFor(m_bytes, doc)) {
    m_options.dateOrder = dateOrder;
    m_options.iconNames = std::move(iconNames);
    m_options.today = today;
    Read(false);
}

void CTableImportModel::Read(bool keepChosen) {
    m_table = ReadTable(DecodeTableText(m_bytes, m_format.encoding), m_format);
    std::vector<int> mapping = GuessTableMapping(m_table.header, m_doc);
    // Rows may be wider than the header: with 3 header cells and a row of 5, columns 4 and 5 start
    // as ignored.
    mapping.resize(m_table.columns, kIgnoredColumn);
    // Choices are found by column name, which ColumnName takes from the new m_table, so the table
    // has to be replaced first.
    if (keepChosen)
        for (std::size_t column = 0; column < mapping.size(); ++column)
            if (const auto chosen = m_chosen.find(ColumnName(column)); chosen != m_chosen.end())
                mapping[column] = chosen->second;
    m_options.mapping = std::move(mapping);
}

void CTableImportModel::SetFormat(const STableFormat& format) {
    m_format = format;
    Read(true);
}

std::string CTableImportModel::ColumnName(std::size_t column) const {
    if (column < m_table.header.size() && !TrimBlanks(m_table.header[column]).empty())
        return m_table.header[column];
    return "Column " + std::to_string(column + 1);
}

std::string CTableImportModel::FirstValues(std::size_t column, std::size_t count) const {
    std::string values;
    std::size_t taken = 0;
    for (const auto& row : m_table.rows) {
        if (taken == count)
            break;
        // Rows keep their own lengths, so a short one may not reach this column.
        if (column >= row.size() || TrimBlanks(row[column]).empty())
            continue;
        if (taken++ > 0)
            values += " | ";
        values += ReadTableText(row[column]);
    }
    return values;
}

void CTableImportModel::SetField(std::size_t column, int field) {
    if (column < m_options.mapping.size() && field >= kIgnoredColumn && field < kFieldCount) {
        m_options.mapping[column] = field;
        // Kept by name as well, so that Read(true) finds the choice again when another separator
        // moves the column.
        m_chosen[ColumnName(column)] = field;
    }
}

STablePreview CTableImportModel::Preview(std::size_t items) const {
    return PreviewTableImport(m_table, m_options, items);
}

std::vector<std::string> CTableImportModel::SavedMappingNames() const {
    return m_mappings.Names();
}

bool CTableImportModel::UseSavedMapping(const std::string& name) {
    const std::optional<SSavedMapping> saved = m_mappings.Find(name);
    if (!saved)
        return false;
    m_options.mapping = ApplySavedMapping(*saved, m_table.header, m_doc);
    m_options.mapping.resize(m_table.columns, kIgnoredColumn);
    // Ignored columns are remembered too; otherwise a later change of format would bring their
    // guessed fields back.
    for (std::size_t column = 0; column < m_options.mapping.size(); ++column)
        m_chosen[ColumnName(column)] = m_options.mapping[column];
    return true;
}

bool CTableImportModel::SaveMapping(const std::string& name) {
    if (TrimBlanks(name).empty())
        return false;
    std::vector<std::string> header;
    for (std::size_t column = 0; column < m_table.columns; ++column) header.push_back(ColumnName(column));
    return m_mappings.Save(MakeSavedMapping(TrimBlanks(name), header, m_options.mapping));
}

bool ImportTableCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui, const std::vector<std::string>& iconNames,
                        const CDateTime& today, EDateOrder dateOrder, const TableImportReview& review) {
    CInvenarioDoc& doc = grid.Document();
    if (!StartFilterCommand(doc, kTableImportFilter, settings, ui))
        return false;
    // The chooser starts beside the catalogue (a catalogue never saved: the configuration folder).
    const std::string folder = CatalogueFolder(doc);
    const std::optional<std::string> path =
        ui.ChooseFileToOpen(LoadString(60087), LoadString(60088), folder.empty() ? settings.PathConfigFiles : folder);
    if (!path)
        return false;
    std::optional<std::string> bytes = ReadTextFileForImport(*path, ui);
    if (!bytes)
        return false;
    CTableImportModel model(std::move(*bytes), doc, settings.PathConfigFiles, dateOrder, iconNames, today);
    if (!review(model))
        return false;
    CImportRun run(grid, today);
    run.KeepGivenReferences();  // a column mapped to Reference (an ISBN, a barcode) is the item's own
    const std::size_t rows = model.Table().rows.size();
    std::size_t done = 0;
    // The title is the text after the last line break: "Long help\nImport" gives "Import". Without
    // a break, rfind gives npos, and npos + 1 wraps to 0, which takes the whole string.
    const std::string title = LoadString(32919).substr(LoadString(32919).rfind('\n') + 1);
    const STableImportCounts counts = ImportTable(model.Table(), model.Options(), run, [&] {
        // With 2500 rows the UI is asked at 1000 and 2000; its answer goes back to ImportTable,
        // where false stops the import.
        if (++done % kRowsBetweenStatus != 0)
            return true;
        return ui.WorkStatus(title, FormatText(LoadString(60089), {std::to_string(done), std::to_string(rows)}));
    });
    ui.TransferEnded();
    // Reached after a cancel during the rows as well, since the items added so far stay; the
    // command then still returns true.
    run.Finish(ui, true);
    const std::string problems = DescribeTableImportProblems(counts);
    if (!problems.empty())
        ui.Message(60090, {problems}, CUiPort::EButtons::Ok, CUiPort::EIcon::Information);
    return true;
}
