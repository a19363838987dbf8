#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The per-user settings store: named values in sections, kept in an INI file
// ($XDG_CONFIG_HOME/Tallowby/Invenario.ini). Section and value names are compared without
// regard to case, as the registry does. Integers are written in decimal; texts are kept
// exactly (a trailing blank included), with "\\", "\n", "\r" and "\t" escaped.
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
    // Sections and values in file order, each found through its name in lower case, so a file
    // of any size reads in linear time.
    struct SSection {
        std::string name;
        std::vector<std::pair<std::string, std::string>> values;
        std::unordered_map<std::string, std::size_t> index;  // lower-case name -> position
        const std::string* Find(std::string_view key) const;
        void Set(std::string_view key, std::string value);
    };
    SSection* FindSection(std::string_view name);
    const SSection* FindSection(std::string_view name) const;
    SSection& SectionFor(std::string_view name);

    std::string m_path;
    std::vector<SSection> m_sections;
    std::unordered_map<std::string, std::size_t> m_sectionIndex;  // lower-case name -> position
};
