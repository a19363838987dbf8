#pragma once

#include <string>
#include <vector>

struct SFolderFile {
    std::string path;  // the folder followed by the name
    std::string name;
};

// The regular files directly inside a folder (links to regular files count), in the order the
// file system lists them. Hidden files and the temporary files editors and downloads leave
// ("name~", "*.tmp", "*.part") are left out. An unreadable folder lists nothing.
std::vector<SFolderFile> ListFolderFiles(const std::string& folder);
