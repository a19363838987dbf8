#pragma once

#include <string>
#include <vector>

// The picture selection dialog without its widgets: the sorted list of the folder's files that
// match the patterns, with the entry ".<no image>" and, when no file answers to the current
// picture's name, an entry for that name (shown as missing, so that OK keeps it); the chosen
// name; deleting a file.
class CPictureBrowser {
public:
    // `patterns` is "|"-separated ("*.jpg|*.png"), matched without regard to case.
    CPictureBrowser(std::string folder, std::string patterns, std::string current);

    const std::string& Folder() const { return m_folder; }
    const std::vector<std::string>& Entries() const { return m_entries; }
    static std::string NoImageEntry();  // string 461
    // The first entry that begins with the current name (without regard to case: a missing
    // current picture's own entry when no file does), else the ".<no image>" entry.
    int InitialSelection() const;
    // The chosen entry's file name: empty for ".<no image>".
    std::string NameOf(int entry) const;
    // The entry of a current picture whose file is not in the folder.
    bool IsMissing(int entry) const;
    std::string PathOf(int entry) const;
    // Deletes the entry's file from disk at once; the list is filled again. False when nothing
    // was deleted (".<no image>", or the file could not be removed).
    bool Delete(int entry);
    // Fills the list from the folder again.
    void Refresh();

private:
    std::string m_folder;
    std::vector<std::string> m_patterns;
    std::string m_current;
    std::vector<std::string> m_entries;
    std::string m_missing;  // the current name when its file is not in the list
};
