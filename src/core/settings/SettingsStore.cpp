/*
 * Keeps named settings in memory and moves them to and from one file. The typed getters go through
 * Read and the writers through WriteString, so escapes are undone and applied in one place and
 * m_file holds escaped text. Writes stay in memory until Save; with an empty path, Load, Save and
 * Remove succeed without touching the disk.
 */
#include "settings/SettingsStore.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <filesystem>

#include "text/TextHelpers.h"

bool CSettingsStore::Load() {
    // Cleared before the path is tested, so a store without a file also starts empty.
    m_file.Clear();
    if (m_path.empty())
        return true;
    int error = 0;
    if (!m_file.Load(m_path, &error))
        return error == ENOENT;  // no store yet: an empty one
    return true;
}

void CSettingsStore::Parse(std::string_view text) {
    m_file.Parse(text);
}

std::string CSettingsStore::Serialize() const {
    return m_file.Serialize();
}

bool CSettingsStore::Save() const {
    return m_path.empty() || m_file.Save(m_path, EFileAccess::OwnerOnly);
}

bool CSettingsStore::Remove() {
    m_file.Clear();
    if (m_path.empty())
        return true;
    std::error_code error;
    std::filesystem::remove(m_path, error);
    // Removing a file that is not there sets no error, so it counts as success.
    return !error;
}

std::optional<std::string> CSettingsStore::Read(std::string_view section, std::string_view name) const {
    const std::string* value = m_file.Find(section, name);
    return value ? std::optional<std::string>(UnescapeBackslashes(*value)) : std::nullopt;
}
// The whole text must be a decimal number: an empty text, "12a" or " 12" gives the default, as a
// missing value does.
int CSettingsStore::GetInt(std::string_view section, std::string_view name, int defaultValue) const {
    std::optional<std::string> text = Read(section, name);
    if (!text)
        return defaultValue;
    long long value = 0;
    const char* begin = text->data();
    const char* end = begin + text->size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Integers are 32 bits like registry values; values written unsigned wrap around.
    if (ec != std::errc() || ptr != end || value < INT_MIN || value > static_cast<long long>(UINT_MAX))
        return defaultValue;
    // Going through unsigned turns "4294967295" into -1, while "-1" stays -1.
    return static_cast<int>(static_cast<unsigned>(value));
}

std::string CSettingsStore::GetString(std::string_view section, std::string_view name,
                                      std::string_view defaultValue) const {
    std::optional<std::string> text = Read(section, name);
    return text ? *text : std::string(defaultValue);
}

void CSettingsStore::WriteInt(std::string_view section, std::string_view name, int value) {
    WriteString(section, name, std::to_string(value));
}

void CSettingsStore::WriteString(std::string_view section, std::string_view name, std::string_view value) {
    m_file.Write(section, name, EscapeBackslashes(value));
}
