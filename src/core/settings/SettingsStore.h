#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/ProfileFile.h"

// The per-user settings store: named values in sections, kept in an INI file
// ($XDG_CONFIG_HOME/Tallowby/Invenario.ini). Section and value names are compared without
// regard to case, as the registry does. Integers are written in decimal; texts are kept
// exactly (a trailing blank included), with "\\", "\n", "\r" and "\t" escaped. The file is read
// and written by the program's one INI unit, `CProfileFile`, with blanks kept.
class CSettingsStore {
public:
    CSettingsStore() = default;  // in memory only, for tests and "noload" runs
    explicit CSettingsStore(std::string path) : m_path(std::move(path)) {}

    const std::string& Path() const { return m_path; }

    // Reads the file. A missing file gives an empty store; false when it exists but cannot be read.
    bool Load();
    // Writes the file atomically, creating its folder. False when it could not be written.
    bool Save() const;
    // Deletes the file and every value in memory ("cleanup").
    bool Remove();

    std::optional<std::string> Read(std::string_view section, std::string_view name) const;
    int GetInt(std::string_view section, std::string_view name, int defaultValue) const;
    std::string GetString(std::string_view section, std::string_view name,
                          std::string_view defaultValue) const;
    void WriteInt(std::string_view section, std::string_view name, int value);
    void WriteString(std::string_view section, std::string_view name, std::string_view value);

    // The text of the file as Save writes it; Parse reads such a text.
    std::string Serialize() const;
    void Parse(std::string_view text);

private:
    std::string m_path;
    CProfileFile m_file{CProfileFile::EBlanks::Keep};  // values stored escaped
};
