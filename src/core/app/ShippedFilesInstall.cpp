/*
 * Fills a configuration folder with the data files carried inside the program. A file is written
 * only when lstat finds nothing under its name, so a later run adds just what is still absent.
 */
#include <sys/stat.h>

#include "app/ShippedFiles.h"
#include "platform/FileIo.h"
#include "text/TextHelpers.h"

int InstallShippedFiles(const std::string& configFolder) {
    const std::string base = WithSlash(configFolder);
    int written = 0;
    for (const SShippedFile& file : ShippedFiles()) {
        const std::string path = base + std::string(file.name);
        struct stat info {};
        if (lstat(path.c_str(), &info) == 0)
            continue;  // anything of that name, even a link, is the user's
        const std::size_t slash = path.find_last_of('/');
        if (slash != std::string::npos)
            CreateFolders(path.substr(0, slash));
        if (WriteFileAtomically(path, file.bytes))
            ++written;
    }
    return written;
}
