/*
 * Lists the regular files of one folder, without descending into subfolders. Each directory entry
 * is first judged by its name, which is cheap, and only then by stat, and the survivors are
 * returned with both path and bare name.
 */
#include "platform/FolderFiles.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <string_view>

#include "text/TextHelpers.h"

namespace {

// The name must not be empty, since front and back are read unchecked; the caller tests that
// first. The leading dot also drops "." and "..". Endings match by exact case, so "a.TMP" is
// listed.
bool IsTemporaryName(std::string_view name) {
    auto endsWith = [name](std::string_view tail) {
        return name.size() >= tail.size() && name.substr(name.size() - tail.size()) == tail;
    };
    return name.front() == '.' || name.back() == '~' || endsWith(".tmp") || endsWith(".part");
}

}  // namespace

std::vector<SFolderFile> ListFolderFiles(const std::string& folder) {
    std::vector<SFolderFile> files;
    const std::string base = WithSlash(folder);
    // The smart pointer closes the directory on each return. With an empty base the current folder
    // is read, and the paths are then bare names.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(base.empty() ? "." : base.c_str()), closedir);
    if (!dir)
        return files;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name.empty() || IsTemporaryName(name))
            continue;
        std::string path = base + std::string(name);
        struct stat info {};
        // stat follows links, so a link counts as what it points to; a broken link or a file
        // deleted meanwhile fails here and is skipped.
        if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        // Both strings are copies, because the entry's name may be overwritten by the next
        // readdir.
        files.push_back({std::move(path), std::string(name)});
    }
    return files;
}
