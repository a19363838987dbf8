#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "base/ShippedFiles.h"
#include "base/StringTable.h"
#include "files/FileIo.h"
#include "text/TextHelpers.h"

namespace {

// The bytes of a shipped file's translated copies, in every language the program carries.
std::vector<std::string_view> TranslatedCopies(const SShippedFile& file) {
    std::vector<std::string_view> copies;
    for (const SShippedTranslation& translation : ShippedTranslations())
        if (translation.file.name == file.name)
            copies.push_back(translation.file.bytes);
    return copies;
}

}  // namespace

std::string_view ShippedBytes(const SShippedFile& file, std::string_view language) {
    for (const SShippedTranslation& translation : ShippedTranslations())
        if (translation.language == language && translation.file.name == file.name)
            return translation.file.bytes;
    return file.bytes;
}

int InstallShippedFiles(const std::string& configFolder, std::string_view language) {
    const std::string base = WithSlash(configFolder);
    int written = 0;
    for (const SShippedFile& file : ShippedFiles()) {
        const std::string path = base + std::string(file.name);
        const std::string_view bytes = ShippedBytes(file, language);
        struct stat info {};
        if (lstat(path.c_str(), &info) == 0) {
            // Anything of that name, even a link, is the user's, unless it is a shipped copy in
            // another language, which the user's language replaces.
            // A copy byte for byte the program's, in any language, is one no one edited.
            const std::vector<std::string_view> copies = TranslatedCopies(file);
            std::string current;
            if (!S_ISREG(info.st_mode) || copies.empty() || !ReadWholeFile(path, current) || current == bytes ||
                (current != file.bytes && std::find(copies.begin(), copies.end(), current) == copies.end()))
                continue;
        }
        const std::size_t slash = path.find_last_of('/');
        if (slash != std::string::npos)
            CreateFolders(path.substr(0, slash));
        if (WriteFileAtomically(path, bytes))
            ++written;
    }
    return written;
}

int InstallShippedFiles(const std::string& configFolder) {
    return InstallShippedFiles(configFolder, CStringTable::Language());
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
