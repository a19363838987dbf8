#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "filters/TableImport.h"
#include "filters/TableMappings.h"

struct CAppSettings;
class CReportGrid;
class CUiPort;

// What the "Import Table..." sheet shows and changes: the file's format (separator, quote,
// encoding, header), the table as that format reads it, a field for each column, the preview of
// the first items with the counts, and the saved mappings. The sheet is a thin view of it.
class CTableImportModel {
public:
    CTableImportModel(std::string bytes, const CInvenarioDoc& doc, std::string configFolder, EDateOrder dateOrder,
                      std::vector<std::string> iconNames, const CDateTime& today);

    const STableFormat& Format() const { return m_format; }
    // Reads the file again in another format; columns keep the fields chosen for their headers.
    void SetFormat(const STableFormat& format);
    const STable& Table() const { return m_table; }
    const CInvenarioDoc& Document() const { return m_doc; }
    // The header of a column, or "Column N" when the table has none.
    std::string ColumnName(std::size_t column) const;
    // The first values of a column (at most `count`, blanks left out), for the mapping's rows.
    std::string FirstValues(std::size_t column, std::size_t count = 3) const;

    const std::vector<int>& Mapping() const { return m_options.mapping; }
    void SetField(std::size_t column, int field);
    const STableImportOptions& Options() const { return m_options; }
    // The first items as they would be added, and the counts of the whole table.
    STablePreview Preview(std::size_t items = 50) const;

    std::vector<std::string> SavedMappingNames() const;
    // The columns get the fields of a saved mapping; false when there is none of that name.
    bool UseSavedMapping(const std::string& name);
    // False when the mapping could not be written (or the name cannot be one).
    bool SaveMapping(const std::string& name);

private:
    void Read(bool keepChosen);

    std::string m_bytes;
    const CInvenarioDoc& m_doc;
    CTableMappings m_mappings;
    STableFormat m_format;
    STable m_table;
    STableImportOptions m_options;
    std::map<std::string, int> m_chosen;  // the fields chosen by hand, by column name
};

// The sheet: true when the user chose to import (with the model as it then is).
using TableImportReview = std::function<bool(CTableImportModel& model)>;

// "Import Table...": the filter's start, a table file chosen and read, the sheet, then the import
// (one undo step by the caller, the summary, progress with Cancel; what could not be read told).
// False when nothing was imported because the user cancelled or the file could not be read.
bool ImportTableCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui, const std::vector<std::string>& iconNames,
                        const CDateTime& today, EDateOrder dateOrder, const TableImportReview& review);
