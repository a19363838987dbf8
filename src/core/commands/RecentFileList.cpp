#include "commands/RecentFileList.h"

#include <algorithm>

#include "app/SettingsStore.h"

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
        if (!path.empty() && std::find(m_paths.begin(), m_paths.end(), path) == m_paths.end())
            m_paths.push_back(path);
    }
}

void CRecentFileList::Save(CSettingsStore& store) const {
    for (std::size_t i = 0; i < kSize; ++i)
        store.WriteString(kSection, EntryName(i), i < m_paths.size() ? m_paths[i] : std::string());
}

void CRecentFileList::Add(const std::string& path) {
    if (path.empty())
        return;
    Remove(path);
    m_paths.insert(m_paths.begin(), path);
    if (m_paths.size() > kSize)
        m_paths.resize(kSize);
}

void CRecentFileList::Remove(const std::string& path) {
    m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), path), m_paths.end());
}
