#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "files/FileIo.h"

// A Windows-style initialisation file of "[section]" lines and "key=value" lines, the one reader
// and writer of every such file of the program: the settings store (Invenario.ini), the links
// (Website.ini) and the website descriptions. Section and key names are compared without regard
// to case, values are taken as written
// (a backslash is a backslash), lines starting with ";" or "#" and lines without "=" are
// skipped. Files users edit by hand read as the old private-profile functions read them: blanks
// around names and values ignored, the first of a repeated key counts. The program's own
// settings keep blanks, and a value set again further down the file wins.
//
// What Write accepts is exactly what Parse reads back: names and values without line breaks,
// keys without "=" that do not start with "[", ";" or "#", section names without "]". So any
// file, read and written again, reads as it did, whatever bytes it held.
class CProfileFile {
public:
    // The private-profile reading (Trim) or the settings store's (Keep).
    enum class EBlanks { Trim, Keep };
    explicit CProfileFile(EBlanks blanks = EBlanks::Trim) : m_blanks(blanks) {}

    void Parse(std::string_view text);
    std::string Serialize() const;

    // Reads the file; a missing or unreadable file reads as empty (false then, with the errno
    // value or FileIo code in `error`).
    bool Load(const std::string& path, int* error = nullptr);
    // Writes the file atomically (creating its folder). False when it could not be written.
    bool Save(const std::string& path, EFileAccess access = EFileAccess::KeepMode) const;
    void Clear();

    bool Has(std::string_view section, std::string_view key) const;
    // The value, empty when the section or key is missing.
    std::string Read(std::string_view section, std::string_view key) const;
    // The value, or null when the section or key is missing.
    const std::string* Find(std::string_view section, std::string_view key) const;
    // False (nothing written) for a name or value that would not read back as written.
    bool Write(std::string_view section, std::string_view key, std::string_view value);
    void Delete(std::string_view section, std::string_view key);
    // Deletes several keys of a section at once (one pass, however many).
    void DeleteKeys(std::string_view section, const std::vector<std::string>& keys);
    void DeleteSection(std::string_view section);
    // The names of the sections in file order.
    std::vector<std::string> Sections() const;
    // The keys and values of a section in file order (none for a missing section).
    std::vector<std::pair<std::string, std::string>> Values(std::string_view section) const;

    // Whether Write takes this key name.
    static bool IsWritableKey(std::string_view key);

private:
    // Values in file order, each also found through its key in lower case, so that files with
    // thousands of keys or sections read in linear time.
    struct SSection {
        std::string name;
        std::vector<std::pair<std::string, std::string>> values;
        std::unordered_map<std::string, std::size_t> index;
        std::string* Find(std::string_view key);
        void Reindex();
    };
    std::string_view Blanks(std::string_view text) const;
    SSection* FindSection(std::string_view name);
    const SSection* FindSection(std::string_view name) const;
    SSection& SectionFor(std::string_view name);

    EBlanks m_blanks;
    std::vector<SSection> m_sections;
    std::unordered_map<std::string, std::size_t> m_sectionIndex;  // lower-case name -> position
};
