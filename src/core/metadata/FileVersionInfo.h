#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CByteSource;

// The version resource of a Windows program or library (PE images, 32 and 64 bit): the fixed
// file version and the texts of the first translation.
class CFileVersionInfo {
public:
    // False when the file cannot be read or has no version resource.
    bool Open(const std::string& path);
    bool Read(CByteSource& file);

    // A text of the chosen translation ("FileDescription", "CompanyName", ...); empty when absent.
    std::string Value(std::string_view key) const;
    bool Has(std::string_view key) const;
    // "FileDescription" with its trailing blanks removed.
    std::string FileDescription() const;
    // "%d.%d.%d.%d" of the fixed part's file version.
    std::string FileVersion() const;
    std::uint16_t Language() const { return m_language; }
    std::uint16_t CodePage() const { return m_codePage; }
    std::string LanguageName() const;
    const std::vector<std::pair<std::string, std::string>>& Values() const { return m_values; }

private:
    std::uint32_t m_versionHigh = 0, m_versionLow = 0;
    std::uint16_t m_language = 0, m_codePage = 0;
    std::vector<std::pair<std::string, std::string>> m_values;
};

// The English name of a Windows language identifier ("English (United States)"); "Language
// Neutral" for one the table does not know.
std::string WindowsLanguageName(std::uint16_t language);

// The version resource block of a PE image; empty without one. Bounded by the file.
std::string ReadVersionResource(CByteSource& file);
