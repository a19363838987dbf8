/*
 * Keeps settings as named sections of text values in memory and exchanges them with an INI-style
 * file. Sections and entries stay in the order they were first added, while indexes keyed by
 * lower-case names find them without regard to case. Load replaces everything in memory through
 * Parse; the read and write methods touch memory only, and a change reaches the disk with Save.
 * Comment lines, and entries before the first section, are not kept by Parse, so a later Save
 * writes the file without them.
 */
#include "app/SettingsStore.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>

#include "platform/FileIo.h"
#include "text/TextHelpers.h"

namespace {

constexpr std::size_t kMaxStoreBytes = 64 << 20;  // far beyond any real store

}  // namespace

// The index gives a position in values, so entries must not be removed or reordered without
// rebuilding it.
const std::string* CSettingsStore::SSection::Find(std::string_view key) const {
    const auto it = index.find(ToLowerAscii(key));
    return it == index.end() ? nullptr : &values[it->second].second;
}

void CSettingsStore::SSection::Set(std::string_view key, std::string value) {
    // values.size() is the position a new entry is about to take. If the key exists, emplace
    // changes nothing and returns the old position: setting "Width" to 1 and then "WIDTH" to 2
    // leaves one entry, Width=2, in its first spelling.
    const auto [it, added] = index.emplace(ToLowerAscii(key), values.size());
    if (added)
        values.emplace_back(std::string(key), std::move(value));
    else
        values[it->second].second = std::move(value);
}

CSettingsStore::SSection* CSettingsStore::FindSection(std::string_view name) {
    const auto it = m_sectionIndex.find(ToLowerAscii(name));
    return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second];
}

CSettingsStore::SSection& CSettingsStore::SectionFor(std::string_view name) {
    if (SSection* s = FindSection(name))
        return *s;
    // The index entry is made before push_back, while size() is still the position of the new
    // section.
    m_sectionIndex.emplace(ToLowerAscii(name), m_sections.size());
    m_sections.push_back({std::string(name), {}, {}});
    return m_sections.back();
}

const CSettingsStore::SSection* CSettingsStore::FindSection(std::string_view name) const {
    // The cast is harmless because the other overload only looks up and changes nothing.
    return const_cast<CSettingsStore*>(this)->FindSection(name);
}

bool CSettingsStore::Load() {
    // Cleared first, so a failed load leaves an empty store and not the earlier values.
    m_sections.clear();
    m_sectionIndex.clear();
    // A store without a path lives in memory only: loading, saving and removing all succeed
    // without touching a file.
    if (m_path.empty())
        return true;
    std::string text;
    int error = 0;
    if (!ReadWholeFile(m_path, text, &error, 1, kMaxStoreBytes))
        return error == ENOENT;  // no store yet: an empty one
    Parse(text);
    return true;
}

void CSettingsStore::Parse(std::string_view text) {
    m_sections.clear();
    m_sectionIndex.clear();
    SSection* current = nullptr;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        // Without a further line break, end is npos and substr takes the rest, so a last line that
        // is not terminated still counts.
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            // For "[Main]" the bracket is at 5 and the 4 characters from 1 are taken. Without a
            // closing bracket the name is the rest of the line.
            std::string_view name =
                line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
            // A section that appears twice is continued, not duplicated. The pointer is renewed at
            // each heading, the only place in this loop where a section can be added.
            current = &SectionFor(name);
            continue;
        }
        // Only the first "=" separates, so "a=b=c" gives a the value "b=c". Spaces are kept on
        // both sides.
        std::size_t equals = line.find('=');
        if (!current || equals == std::string_view::npos || equals == 0)
            continue;
        current->Set(line.substr(0, equals), UnescapeBackslashes(line.substr(equals + 1)));
    }
}

std::string CSettingsStore::Serialize() const {
    std::string text;
    for (const SSection& s : m_sections) {
        if (!text.empty())
            text += '\n';
        text += '[' + s.name + "]\n";
        // Values are escaped here and unescaped in Parse, so the two must change together; names
        // are written as they are.
        for (const auto& [name, value] : s.values) text += name + '=' + EscapeBackslashes(value) + '\n';
    }
    return text;
}

bool CSettingsStore::Save() const {
    if (m_path.empty())
        return true;
    // The folder may not exist on a first run, and the file is written into it.
    CreateFolders(std::filesystem::path(m_path).parent_path().string());
    return WriteFileAtomically(m_path, Serialize(), nullptr, EFileAccess::OwnerOnly);
}

bool CSettingsStore::Remove() {
    m_sections.clear();
    m_sectionIndex.clear();
    if (m_path.empty())
        return true;
    std::error_code error;
    // A file that does not exist is no error for remove, so only a real failure to delete gives
    // false.
    std::filesystem::remove(m_path, error);
    return !error;
}

std::optional<std::string> CSettingsStore::Read(std::string_view section, std::string_view name) const {
    const SSection* s = FindSection(section);
    const std::string* value = s ? s->Find(name) : nullptr;
    // The value is copied, so the result stays valid when the store changes afterwards.
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

int CSettingsStore::GetInt(std::string_view section, std::string_view name, int defaultValue) const {
    std::optional<std::string> text = Read(section, name);
    if (!text)
        return defaultValue;
    long long value = 0;
    const char* begin = text->data();
    const char* end = begin + text->size();
    // The whole text must be a number: "12px", " 12" and an empty value all give the default.
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Integers are 32 bits like registry values; values written unsigned wrap around.
    if (ec != std::errc() || ptr != end || value < INT_MIN || value > static_cast<long long>(UINT_MAX))
        return defaultValue;
    // 4294967295 comes back as -1, while -5 passes through the unsigned type and is -5 again.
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
    SectionFor(section).Set(name, std::string(value));
}
