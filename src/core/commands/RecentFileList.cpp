/*
 * Keeps a short list of distinct paths, newest first, and moves it to and from numbered entries in
 * the settings store. Changes stay in memory until Save is called.
 */
#include "commands/RecentFileList.h"

#include <algorithm>

#include "settings/SettingsStore.h"
#include "files/FileIo.h"

namespace {

constexpr const char* kSection = "Recent File List";

std::string EntryName(std::size_t index) {
    return "File" + std::to_string(index + 1);
}

}  // namespace

void CRecentFileList::Load(const CSettingsStore& store) {
    m_paths.clear();
    for (std::size_t i = 0; i < kSize; ++i) {
        const std::string path = store.GetString(kSection, EntryName(i), "");
        // Blank entries are skipped and later ones close the gap, so list positions can differ
        // from the stored numbers.
        if (!path.empty() && std::find(m_paths.begin(), m_paths.end(), path) == m_paths.end())
            m_paths.push_back(path);
    }
}

void CRecentFileList::Save(CSettingsStore& store) const {
    // Every slot is written, unused ones as empty text, so a removed path does not return at the
    // next Load.
    for (std::size_t i = 0; i < kSize; ++i)
        store.WriteString(kSection, EntryName(i), i < m_paths.size() ? m_paths[i] : std::string());
}

void CRecentFileList::Add(const std::string& given) {
    if (given.empty())
        return;
    // Kept absolute and canonical: a relative entry would name another file from another folder,
    // and one file under two names would open twice.
    const std::string path = CanonicalPath(given);
    // Stored entries are made canonical for the comparison too, since Load takes them as they are.
    std::erase_if(m_paths, [&path](const std::string& entry) { return CanonicalPath(entry) == path; });
    m_paths.insert(m_paths.begin(), path);
    if (m_paths.size() > kSize)
        m_paths.resize(kSize);
}

void CRecentFileList::Remove(const std::string& path) {
    m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), path), m_paths.end());
}
