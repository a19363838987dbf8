/*
 * Puts missing shipped files into a configuration folder and, as a separate job with no shared
 * state, recognises addresses of reserved host names by cutting the host out of the text.
 */
#include <sys/stat.h>

#include "base/ShippedFiles.h"
#include "files/FileIo.h"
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

bool IsPlaceholderAddress(const std::string& address) {
    if (TrimBlanks(address).empty())
        return true;
    // The host: after "scheme://" and any "user@", up to a port, path, query or fragment.
    std::string host = address;
    const std::size_t scheme = host.find("://");
    if (scheme != std::string::npos)
        host.erase(0, scheme + 3);
    host = host.substr(0, host.find_first_of("/?#"));
    if (const std::size_t at = host.rfind('@'); at != std::string::npos)
        host.erase(0, at + 1);
    host = ToLowerAscii(host.substr(0, host.find(':')));
    while (!host.empty() && host.back() == '.')
        host.pop_back();
    for (const char* reserved : {"example", "invalid", "test"}) {
        const std::string name = reserved;
        if (host == name || (host.size() > name.size() && host.ends_with("." + name)))
            return true;
    }
    return false;
}
