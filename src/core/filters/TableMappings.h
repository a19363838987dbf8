#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

class CInvenarioDoc;

// A mapping of a table import kept under a name: for each column header, the field it goes to
// by the file format's name of the field ("Title", "Lended_To") or "ignore".
struct SSavedMapping {
    std::string name;
    std::vector<std::pair<std::string, std::string>> columns;  // header, field key
};

// The mapping of a table's columns kept for next time.
SSavedMapping MakeSavedMapping(const std::string& name, const std::vector<std::string>& header,
                               const std::vector<int>& mapping);
// A saved mapping applied to a table's header: the columns it names get their fields (a header
// is compared without regard to case and blanks), the others are ignored.
std::vector<int> ApplySavedMapping(const SSavedMapping& saved, const std::vector<std::string>& header,
                                   const CInvenarioDoc& doc);

// Changes a mapping by a list such as "Name=Title,Notes=Summary,3=ignore": each column named by
// its header (or its number from 1) goes to the field named as FieldByName takes it. False
// with the reason for a column or a field that is none.
bool ApplyMappingList(const std::string& list, const std::vector<std::string>& header, const CInvenarioDoc& doc,
                      std::vector<int>& mapping, std::string& error);

// The saved mappings: the user's, in "TableMappings.ini" of the configuration folder, and those
// shipped with the program (the exports of common web catalogues, "TableMappingsShipped.ini",
// also installed in that folder to be seen), read from the program itself so a newer release's
// come at once. A user's mapping of the same name comes first.
class CTableMappings {
public:
    explicit CTableMappings(std::string configFolder);
    std::vector<std::string> Names() const;
    std::optional<SSavedMapping> Find(const std::string& name) const;
    // Keeps a mapping among the user's (replacing one of the same name); false when the file
    // could not be written.
    bool Save(const SSavedMapping& mapping);

    static constexpr const char* kUserFile = "TableMappings.ini";
    static constexpr const char* kShippedFile = "TableMappingsShipped.ini";

private:
    std::string m_folder;
};
