#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A Windows-style initialisation file of "[section]" lines and "key=value" lines, as the old
// private-profile functions read and write it: section and key names without regard to case,
// the first of a repeated key is the one read and written, values taken as written (a backslash
// is a backslash), blanks around names and values ignored, lines starting with ";" or "#" and
// lines without "=" skipped. Used for the files users and the program share in the
// configuration folder (the website descriptions, the links).
class CProfileFile {
public:
    void Parse(std::string_view text);
    std::string Serialize() const;

    // Reads the file; a missing or unreadable file reads as empty (false then).
    bool Load(const std::string& path);
    // Writes the file atomically (creating its folder). False when it could not be written.
    bool Save(const std::string& path) const;

    bool Has(std::string_view section, std::string_view key) const;
    // The value, empty when the section or key is missing.
    std::string Read(std::string_view section, std::string_view key) const;
    // False (nothing written) for a name or value holding a line break, which would make lines
    // of its own in the file.
    bool Write(std::string_view section, std::string_view key, std::string_view value);
    void Delete(std::string_view section, std::string_view key);

private:
    // Values in file order, each also found through its key in lower case, so that files with
    // thousands of keys read in linear time.
    struct SSection {
        std::string name;
        std::vector<std::pair<std::string, std::string>> values;
        std::unordered_map<std::string, std::size_t> index;
        const std::string* Find(std::string_view key) const;
        void Reindex();
    };
    SSection* Find(std::string_view section);
    const SSection* Find(std::string_view section) const;

    std::vector<SSection> m_sections;
};
