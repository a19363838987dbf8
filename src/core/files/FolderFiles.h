#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct SFolderFile {
    std::string path;  // the folder followed by the name
    std::string name;
};

// The files of a folder, in the order the file system lists them: its own files first, then each
// subfolder's whole in the order found (when recursing). Regular files, and links to regular
// files, are taken; links to folders are not followed (and a folder reached twice, through a
// bind mount, is listed once), FIFOs, devices and sockets are never listed (so never opened).
// The temporary files editors and downloads leave ("name~", "*.tmp", "*.part") are left out,
// hidden files unless asked for.
struct SFolderListing {
    std::vector<std::string> paths;  // the folder followed by the name
    std::vector<std::string> names;
    std::vector<std::string> unreadableFolders;
    bool cancelled = false;
};
struct SFolderListOptions {
    bool recurse = false;
    bool includeHidden = false;
    bool includeTemporary = false;  // "name~", "*.tmp", "*.part" too
    // Asked now and then with the number of files found; false ends the listing.
    std::function<bool(std::size_t found)> keepGoing;
};
SFolderListing ListFolderTree(const std::string& folder, const SFolderListOptions& options);

// The regular files directly inside a folder, hidden files left out. An unreadable folder lists
// nothing.
std::vector<SFolderFile> ListFolderFiles(const std::string& folder);
