#pragma once

#include <string>
#include <vector>

class CSettingsStore;

// The four most recently opened or saved catalogues, newest first, kept in the store's section
// "Recent File List" as File1..File4.
class CRecentFileList {
public:
    static constexpr std::size_t kSize = 4;

    void Load(const CSettingsStore& store);
    void Save(CSettingsStore& store) const;
    // Puts a path first, made absolute and canonical; an entry of the same file moves up instead
    // of repeating.
    void Add(const std::string& path);
    void Remove(const std::string& path);
    const std::vector<std::string>& Paths() const { return m_paths; }

private:
    std::vector<std::string> m_paths;
};
