/*
 * Keeps column mappings under names in profile files and turns them into field numbers and back. A
 * mapping is one section with numbered pairs of keys, a header and a field key, so it depends on
 * header texts and not on column positions. The class holds only the folder and reads the files
 * anew on each call, the user's before the shipped ones, which lets a user's mapping hide a
 * shipped one of the same name.
 */
#include "filters/TableMappings.h"

#include <algorithm>

#include "base/ShippedFiles.h"
#include "filters/TableImport.h"
#include "text/CaseMapping.h"
#include "text/ProfileFile.h"
#include "text/TextHelpers.h"

namespace {

std::vector<SSavedMapping> ReadMappings(const CProfileFile& file) {
    std::vector<SSavedMapping> mappings;
    for (const std::string& section : file.Sections()) {
        if (section.empty())
            continue;
        SSavedMapping mapping{section, {}};
        // Pairs count from 1 without gaps, and the first number lacking either key ends the
        // mapping: with pairs 1, 2 and 4, only the first two are read.
        for (int column = 1;; ++column) {
            const std::string* header = file.Find(section, "Column" + std::to_string(column));
            const std::string* field = file.Find(section, "Field" + std::to_string(column));
            if (!header || !field)
                break;
            mapping.columns.emplace_back(*header, *field);
        }
        mappings.push_back(std::move(mapping));
    }
    return mappings;
}

// The user's mappings, or those shipped with this very program (not an older copy installed
// once in the configuration folder).
std::vector<SSavedMapping> ReadMappingsOf(const std::string& folder, const char* name) {
    // The same blanks mode as in Save, so headers are read by the rule they were written by.
    CProfileFile file(CProfileFile::EBlanks::Keep);
    // The string_view makes this compare the characters; two plain pointers would compare
    // addresses.
    if (std::string_view(name) == CTableMappings::kShippedFile) {
        for (const SShippedFile& shipped : ShippedFiles())
            if (shipped.name == name)
                file.Parse(shipped.bytes);
    } else {
        file.Load(folder + name);
    }
    return ReadMappings(file);
}

std::string Comparable(std::string_view header) {
    return FoldCase(TrimBlanks(header));
}

}  // namespace

SSavedMapping MakeSavedMapping(const std::string& name, const std::vector<std::string>& header,
                               const std::vector<int>& mapping) {
    SSavedMapping saved{name, {}};
    // The ignored column is tested first because -1 is no field to ask FieldKey for.
    for (std::size_t column = 0; column < header.size() && column < mapping.size(); ++column)
        saved.columns.emplace_back(header[column], mapping[column] == kIgnoredColumn ? "ignore" : FieldKey(mapping[column]));
    return saved;
}

std::vector<int> ApplySavedMapping(const SSavedMapping& saved, const std::vector<std::string>& header,
                                   const CInvenarioDoc& doc) {
    std::vector<int> mapping(header.size(), kIgnoredColumn);
    for (std::size_t column = 0; column < header.size(); ++column)
        for (const auto& [name, field] : saved.columns)
            if (Comparable(name) == Comparable(header[column])) {
                // A field key that names no field any more leaves the column ignored instead of
                // failing the whole mapping.
                mapping[column] = FieldByName(field, doc).value_or(kIgnoredColumn);
                // The first saved pair of a name wins; two table columns with the same header both
                // get its field.
                break;
            }
    return mapping;
}

// Entries are applied one by one, so on false the mapping already holds those before the bad one.
bool ApplyMappingList(const std::string& list, const std::vector<std::string>& header, const CInvenarioDoc& doc,
                      std::vector<int>& mapping, std::string& error) {
    mapping.resize(std::max(mapping.size(), header.size()), kIgnoredColumn);
    std::size_t start = 0;
    // The end is cut to the list's size, so the last piece sets start to size + 1 and ends the
    // loop. After a closing comma start equals the size, which gives one more, empty piece that is
    // skipped.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string pair = list.substr(start, end - start);
        start = end + 1;
        if (TrimBlanks(pair).empty())
            continue;
        // The last equals sign divides the pair, so a header may contain one: "a=b=Title" sends
        // column "a=b" to Title.
        const std::size_t equals = pair.rfind('=');
        if (equals == std::string::npos) {
            error = "\"" + pair + "\" is not COLUMN=FIELD";
            return false;
        }
        const std::string column = TrimBlanks(pair.substr(0, equals)), field = TrimBlanks(pair.substr(equals + 1));
        std::optional<std::size_t> at;
        for (std::size_t i = 0; i < header.size() && !at; ++i)
            if (Comparable(header[i]) == Comparable(column))
                at = i;
        // Headers come first: a column headed "3" is preferred to the third column. Only plain
        // digits count as a number, so "-1" is refused.
        if (!at && !column.empty() && column.find_first_not_of("0123456789") == std::string::npos) {
            const std::size_t number = static_cast<std::size_t>(ParseLeadingInteger(column));
            // Zero must be kept out, as number - 1 would wrap. The limit is the mapping's size, so
            // columns beyond the header can be reached by number.
            if (number >= 1 && number <= mapping.size())
                at = number - 1;
        }
        if (!at) {
            error = "no column \"" + column + "\"";
            return false;
        }
        const std::optional<int> target = FieldByName(field, doc);
        if (!target) {
            error = "no field \"" + field + "\"";
            return false;
        }
        mapping[*at] = *target;
    }
    return true;
}

// Paths are made by plain appending of the file name, so the folder gets its slash once here.
CTableMappings::CTableMappings(std::string configFolder) : m_folder(WithSlash(std::move(configFolder))) {}

std::vector<std::string> CTableMappings::Names() const {
    std::vector<std::string> names;
    for (const char* file : {kUserFile, kShippedFile})
        for (const SSavedMapping& mapping : ReadMappingsOf(m_folder, file)) {
            bool known = false;
            for (const std::string& name : names) known = known || EqualsFoldingCase(name, mapping.name);
            if (!known)
                names.push_back(mapping.name);
        }
    return names;
}

std::optional<SSavedMapping> CTableMappings::Find(const std::string& name) const {
    // The list is a temporary of this loop, so the match can be moved out of it.
    for (const char* file : {kUserFile, kShippedFile})
        for (SSavedMapping& mapping : ReadMappingsOf(m_folder, file))
            if (EqualsFoldingCase(mapping.name, name))
                return std::move(mapping);
    return std::nullopt;
}

bool CTableMappings::Save(const SSavedMapping& mapping) {
    CProfileFile file(CProfileFile::EBlanks::Keep);
    const std::string path = m_folder + kUserFile;
    // The whole file is written back below, so the other mappings have to be loaded first.
    file.Load(path);
    // The old section goes entirely: if 5 columns were replaced by 3, pairs 4 and 5 would
    // otherwise be read back with the new ones.
    for (const std::string& section : file.Sections())
        if (EqualsFoldingCase(section, mapping.name))
            file.DeleteSection(section);
    for (std::size_t column = 0; column < mapping.columns.size(); ++column) {
        const std::string number = std::to_string(column + 1);
        if (!file.Write(mapping.name, "Column" + number, mapping.columns[column].first) ||
            !file.Write(mapping.name, "Field" + number, mapping.columns[column].second))
            return false;
    }
    return file.Save(path);
}
