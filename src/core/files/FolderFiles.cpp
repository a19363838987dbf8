#include "files/FolderFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <utility>


namespace {

bool IsTemporaryName(std::string_view name) {
    auto endsWith = [name](std::string_view tail) {
        return name.size() >= tail.size() && name.substr(name.size() - tail.size()) == tail;
    };
    return name.back() == '~' || endsWith(".tmp") || endsWith(".part");
}

constexpr std::size_t kAskEvery = 256;  // entries between two questions to keepGoing

// The folders of one listing already visited, by device and inode: a bind mount that shows a
// folder inside itself is listed once.
using CVisited = std::set<std::pair<dev_t, ino_t>>;

// Lists one folder's entries; its subfolders (when recursing) in `subfolders`. False when the
// folder cannot be read.
bool ListOneFolder(const std::string& folder, const SFolderListOptions& options, SFolderListing& listing,
                   std::vector<std::string>& subfolders, CVisited& visited, std::size_t& asked) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat self {};
    if (::fstat(fd, &self) != 0 || !visited.insert({self.st_dev, self.st_ino}).second) {
        ::close(fd);
        return true;  // seen already: nothing more to list here
    }
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return false;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || (!options.includeTemporary && IsTemporaryName(name)) ||
            (!options.includeHidden && name.front() == '.'))
            continue;
        // The folder's own record tells files and folders apart without a stat call; links,
        // and file systems that do not say, are asked.
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN || type == DT_LNK) {
            struct stat status {};
            if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;  // gone since the folder was read
            if (S_ISLNK(status.st_mode) &&
                (::fstatat(::dirfd(dir), entry->d_name, &status, 0) != 0 || S_ISDIR(status.st_mode)))
                continue;  // a dangling link, or a link to a folder: not followed
            type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            if (options.recurse)
                subfolders.push_back(folder + name + "/");
        } else if (type == DT_REG) {
            listing.paths.push_back(folder + name);
            listing.names.push_back(name);
        }
        if (options.keepGoing && ++asked % kAskEvery == 0 && !options.keepGoing(listing.paths.size())) {
            listing.cancelled = true;
            break;
        }
    }
    ::closedir(dir);
    return true;
}

}  // namespace

std::vector<SFolderFile> ListFolderFiles(const std::string& folder) {
    const SFolderListing listing = ListFolderTree(folder, {});
    std::vector<SFolderFile> files;
    files.reserve(listing.paths.size());
    for (std::size_t i = 0; i < listing.paths.size(); ++i)
        files.push_back({listing.paths[i], listing.names[i]});
    return files;
}

SFolderListing ListFolderTree(const std::string& folder, const SFolderListOptions& options) {
    SFolderListing listing;
    CVisited visited;
    std::size_t asked = 0;
    // Depth first: a folder's own files, then each of its subfolders whole, in the order found.
    std::vector<std::string> pending = {folder.empty() || folder.back() == '/' ? folder : folder + '/'};
    while (!pending.empty() && !listing.cancelled) {
        const std::string current = std::move(pending.back());
        pending.pop_back();
        std::vector<std::string> subfolders;
        if (!ListOneFolder(current, options, listing, subfolders, visited, asked))
            listing.unreadableFolders.push_back(current);
        pending.insert(pending.end(), subfolders.rbegin(), subfolders.rend());
    }
    return listing;
}
