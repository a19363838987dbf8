#include "text/ProfileFile.h"

#include "platform/FileIo.h"
#include "text/TextHelpers.h"

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

}  // namespace

void CProfileFile::Parse(std::string_view text) {
    m_sections.clear();
    SSection* section = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            const std::string_view name = Trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            section = Find(name);
            if (!section)
                section = &m_sections.emplace_back(SSection{std::string(name), {}, {}});
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || !section)
            continue;
        const std::string_view key = Trim(line.substr(0, equals));
        if (section->index.emplace(ToLowerAscii(key), section->values.size()).second)  // the first one counts
            section->values.emplace_back(std::string(key), std::string(Trim(line.substr(equals + 1))));
    }
}

std::string CProfileFile::Serialize() const {
    std::string text;
    for (const SSection& section : m_sections) {
        text += '[' + section.name + "]\n";
        for (const auto& [key, value] : section.values) text += key + '=' + value + '\n';
    }
    return text;
}

bool CProfileFile::Load(const std::string& path) {
    std::string bytes;
    const bool read = ReadWholeFile(path, bytes);
    Parse(read ? bytes : std::string());
    return read;
}

bool CProfileFile::Save(const std::string& path) const {
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos)
        CreateFolders(path.substr(0, slash));
    return WriteFileAtomically(path, Serialize());
}

const std::string* CProfileFile::SSection::Find(std::string_view key) const {
    const auto found = index.find(ToLowerAscii(Trim(key)));
    return found == index.end() ? nullptr : &values[found->second].second;
}

void CProfileFile::SSection::Reindex() {
    index.clear();
    for (std::size_t i = 0; i < values.size(); ++i) index.emplace(ToLowerAscii(values[i].first), i);
}

CProfileFile::SSection* CProfileFile::Find(std::string_view section) {
    for (SSection& candidate : m_sections)
        if (EqualsNoCase(candidate.name, section))
            return &candidate;
    return nullptr;
}

const CProfileFile::SSection* CProfileFile::Find(std::string_view section) const {
    return const_cast<CProfileFile*>(this)->Find(section);
}

bool CProfileFile::Has(std::string_view section, std::string_view key) const {
    const SSection* found = Find(Trim(section));
    return found && found->Find(key);
}

std::string CProfileFile::Read(std::string_view section, std::string_view key) const {
    const SSection* found = Find(Trim(section));
    const std::string* value = found ? found->Find(key) : nullptr;
    return value ? *value : std::string();
}

bool CProfileFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    for (const std::string_view text : {section, key, value})
        if (text.find_first_of("\r\n") != std::string_view::npos)
            return false;
    SSection* found = Find(Trim(section));
    if (!found)
        found = &m_sections.emplace_back(SSection{std::string(Trim(section)), {}, {}});
    if (const std::string* stored = found->Find(key)) {
        *const_cast<std::string*>(stored) = std::string(value);
        return true;
    }
    found->index.emplace(ToLowerAscii(Trim(key)), found->values.size());
    found->values.emplace_back(std::string(Trim(key)), std::string(value));
    return true;
}

void CProfileFile::Delete(std::string_view section, std::string_view key) {
    SSection* found = Find(Trim(section));
    if (!found || !found->Find(key))
        return;
    std::erase_if(found->values, [&](const auto& value) { return EqualsNoCase(value.first, Trim(key)); });
    found->Reindex();
}
