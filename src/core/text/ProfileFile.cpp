/*
 * Keeps [section] headings and key=value lines in memory, to be read, changed and written back.
 * Parse fills m_sections and Serialize writes them in the same order; comments and lines without a
 * use are not kept. Lookups ignore ASCII case through maps from the lowered name to a position,
 * which must follow each change of the lists. m_blanks decides whether blanks around names and
 * values count, and which of two equal keys wins.
 */
#include "text/ProfileFile.h"

#include <algorithm>
#include <cerrno>
#include <unordered_set>

#include "text/TextHelpers.h"

namespace {

constexpr std::size_t kMaxProfileBytes = 64 << 20;  // far beyond any real file of the program

std::string_view TrimBlanksAndTabs(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string_view CProfileFile::Blanks(std::string_view text) const {
    return m_blanks == EBlanks::Trim ? TrimBlanksAndTabs(text) : text;
}

void CProfileFile::Clear() {
    m_sections.clear();
    m_sectionIndex.clear();
}

void CProfileFile::Parse(std::string_view text) {
    Clear();
    SSection* section = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Carriage returns at the end of a line belong to its line end (several of them too,
        // so that what is written reads back the same).
        while (!line.empty() && (line.back() == '\r' || (m_blanks == EBlanks::Trim && (line.back() == ' ' || line.back() == '\t'))))
            line.remove_suffix(1);
        line = Blanks(line);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // The length is close - 1 because the opening bracket is left out: for "[Main]" close
            // is 5 and 4 characters are taken. Without a closing bracket the rest of the line is
            // the name. A heading met again goes on filling its first section.
            section = &SectionFor(Blanks(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || !section)
            continue;
        // Only the first = divides the line: "a=b=c" is key a with value "b=c".
        const std::string_view key = Blanks(line.substr(0, equals));
        const std::string_view value = Blanks(line.substr(equals + 1));
        // emplace leaves a known key alone. After "A=1" and "a=2", Trim still has 1, while Keep
        // has 2 under the first spelling.
        const auto [at, added] = section->index.emplace(ToLowerAscii(key), section->values.size());
        if (added)
            section->values.emplace_back(std::string(key), std::string(value));
        else if (m_blanks == EBlanks::Keep)
            section->values[at->second].second = std::string(value);
    }
}

std::string CProfileFile::Serialize() const {
    std::string text;
    for (const SSection& section : m_sections) {
        if (!text.empty())
            text += '\n';
        text += '[' + section.name + "]\n";
        for (const auto& [key, value] : section.values) text += key + '=' + value + '\n';
    }
    return text;
}

bool CProfileFile::Load(const std::string& path, int* error) {
    std::string bytes;
    const bool read = ReadWholeFile(path, bytes, error, 1, kMaxProfileBytes);
    // A failed read parses empty text, so nothing of the earlier contents stays.
    Parse(read ? bytes : std::string());
    return read;
}

bool CProfileFile::Save(const std::string& path, EFileAccess access) const {
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0)
        CreateFolders(path.substr(0, slash));
    return WriteFileAtomically(path, Serialize(), nullptr, access);
}

// The key must have been through Blanks already, since a section does not know the mode. The
// pointer holds only until keys are added to or removed from the section.
std::string* CProfileFile::SSection::Find(std::string_view key) {
    const auto found = index.find(ToLowerAscii(key));
    return found == index.end() ? nullptr : &values[found->second].second;
}

void CProfileFile::SSection::Reindex() {
    index.clear();
    for (std::size_t i = 0; i < values.size(); ++i) index.emplace(ToLowerAscii(values[i].first), i);
}

CProfileFile::SSection* CProfileFile::FindSection(std::string_view name) {
    const auto found = m_sectionIndex.find(ToLowerAscii(Blanks(name)));
    return found == m_sectionIndex.end() ? nullptr : &m_sections[found->second];
}

const CProfileFile::SSection* CProfileFile::FindSection(std::string_view name) const {
    return const_cast<CProfileFile*>(this)->FindSection(name);
}

// FindSection strips the name, but the new index entry takes it as given, so callers pass it
// through Blanks first; in Trim mode a padded name would be stored where no lookup finds it.
CProfileFile::SSection& CProfileFile::SectionFor(std::string_view name) {
    if (SSection* found = FindSection(name))
        return *found;
    m_sectionIndex.emplace(ToLowerAscii(name), m_sections.size());
    return m_sections.emplace_back(SSection{std::string(name), {}, {}});
}

const std::string* CProfileFile::Find(std::string_view section, std::string_view key) const {
    const SSection* found = FindSection(section);
    return found ? const_cast<SSection*>(found)->Find(Blanks(key)) : nullptr;
}

bool CProfileFile::Has(std::string_view section, std::string_view key) const {
    return Find(section, key) != nullptr;
}

// A missing key and an empty value both give an empty string; Has tells them apart.
std::string CProfileFile::Read(std::string_view section, std::string_view key) const {
    const std::string* value = Find(section, key);
    return value ? *value : std::string();
}

// A key must read back as itself: an = inside would split it early, and a leading [, ; or # would
// make the line a heading or a comment. An empty key passes, as Parse accepts "=value".
bool CProfileFile::IsWritableKey(std::string_view key) {
    return key.find_first_of("=\r\n") == std::string_view::npos &&
           (key.empty() || (key.front() != '[' && key.front() != ';' && key.front() != '#'));
}

bool CProfileFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    section = Blanks(section);
    key = Blanks(key);
    value = Blanks(value);
    // Checked before SectionFor, so a refused write adds no empty section. A ] would cut the name
    // short on reading: "a]b" would come back as "a".
    if (section.find_first_of("]\r\n") != std::string_view::npos || !IsWritableKey(key) ||
        value.find_first_of("\r\n") != std::string_view::npos)
        return false;
    SSection& found = SectionFor(section);
    if (std::string* stored = found.Find(key)) {
        *stored = std::string(value);
        return true;
    }
    found.index.emplace(ToLowerAscii(key), found.values.size());
    found.values.emplace_back(std::string(key), std::string(value));
    return true;
}

// The section stays even when its last key goes, and Serialize still writes its heading.
void CProfileFile::Delete(std::string_view section, std::string_view key) {
    SSection* found = FindSection(section);
    key = Blanks(key);
    if (!found || !found->Find(key))
        return;
    std::erase_if(found->values, [&](const auto& value) { return EqualsNoCase(value.first, key); });
    found->Reindex();
}

void CProfileFile::DeleteKeys(std::string_view section, const std::vector<std::string>& keys) {
    SSection* found = FindSection(section);
    if (!found || keys.empty())
        return;
    // With the lowered names in a set, one pass and one Reindex remove them all; names the section
    // lacks change nothing.
    std::unordered_set<std::string> lower;
    for (const std::string& key : keys) lower.insert(ToLowerAscii(Blanks(key)));
    std::erase_if(found->values, [&](const auto& value) { return lower.count(ToLowerAscii(value.first)) != 0; });
    found->Reindex();
}

void CProfileFile::DeleteSection(std::string_view section) {
    const auto found = m_sectionIndex.find(ToLowerAscii(Blanks(section)));
    if (found == m_sectionIndex.end())
        return;
    m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(found->second));
    // Sections after the erased one have moved down: with 1 gone, the one at 2 is now at 1, so all
    // positions are taken anew.
    m_sectionIndex.clear();
    for (std::size_t i = 0; i < m_sections.size(); ++i) m_sectionIndex.emplace(ToLowerAscii(m_sections[i].name), i);
}

std::vector<std::pair<std::string, std::string>> CProfileFile::Values(std::string_view section) const {
    const SSection* found = FindSection(section);
    return found ? found->values : std::vector<std::pair<std::string, std::string>>{};
}

std::vector<std::string> CProfileFile::Sections() const {
    std::vector<std::string> names;
    for (const SSection& section : m_sections) names.push_back(section.name);
    return names;
}
