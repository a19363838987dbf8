#include "app/SettingsStore.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>

#include "platform/FileIo.h"
#include "text/TextHelpers.h"

namespace {}  // namespace

CSettingsStore::SSection* CSettingsStore::FindSection(std::string_view name) {
    for (SSection& s : m_sections)
        if (EqualsNoCase(s.name, name))
            return &s;
    return nullptr;
}

const CSettingsStore::SSection* CSettingsStore::FindSection(std::string_view name) const {
    return const_cast<CSettingsStore*>(this)->FindSection(name);
}

bool CSettingsStore::Load() {
    m_sections.clear();
    if (m_path.empty())
        return true;
    std::string text;
    int error = 0;
    if (!ReadWholeFile(m_path, text, &error))
        return error == ENOENT;  // no store yet: an empty one
    Parse(text);
    return true;
}

void CSettingsStore::Parse(std::string_view text) {
    m_sections.clear();
    SSection* current = nullptr;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            std::string_view name =
                line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
            current = FindSection(name);
            if (!current) {
                m_sections.push_back({std::string(name), {}});
                current = &m_sections.back();
            }
            continue;
        }
        std::size_t equals = line.find('=');
        if (!current || equals == std::string_view::npos || equals == 0)
            continue;
        const std::string name(line.substr(0, equals));
        const std::string value = UnescapeBackslashes(line.substr(equals + 1));
        bool replaced = false;
        for (auto& [key, stored] : current->values) {
            if (EqualsNoCase(key, name)) {
                stored = value;
                replaced = true;
            }
        }
        if (!replaced)
            current->values.emplace_back(name, value);
    }
}

std::string CSettingsStore::Serialize() const {
    std::string text;
    for (const SSection& s : m_sections) {
        if (!text.empty())
            text += '\n';
        text += '[' + s.name + "]\n";
        for (const auto& [name, value] : s.values) text += name + '=' + EscapeBackslashes(value) + '\n';
    }
    return text;
}

bool CSettingsStore::Save() const {
    if (m_path.empty())
        return true;
    CreateFolders(std::filesystem::path(m_path).parent_path().string());
    return WriteFileAtomically(m_path, Serialize(), nullptr, EFileAccess::OwnerOnly);
}

bool CSettingsStore::Remove() {
    m_sections.clear();
    if (m_path.empty())
        return true;
    std::error_code error;
    std::filesystem::remove(m_path, error);
    return !error;
}

std::optional<std::string> CSettingsStore::Read(std::string_view section, std::string_view name) const {
    const SSection* s = FindSection(section);
    if (!s)
        return std::nullopt;
    for (const auto& [key, value] : s->values)
        if (EqualsNoCase(key, name))
            return value;
    return std::nullopt;
}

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
    SSection* s = FindSection(section);
    if (!s) {
        m_sections.push_back({std::string(section), {}});
        s = &m_sections.back();
    }
    for (auto& [key, stored] : s->values) {
        if (EqualsNoCase(key, name)) {
            stored = value;
            return;
        }
    }
    s->values.emplace_back(std::string(name), std::string(value));
}
