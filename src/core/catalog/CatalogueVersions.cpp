#include "catalog/CatalogueVersions.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include "files/FileIo.h"
#include "settings/AppSettings.h"
#include "text/TextHelpers.h"

namespace {

constexpr const char* kBesideFolder = ".invenario-versions/";
constexpr std::size_t kStampLength = 15;  // YYYYMMDD-HHMMSS

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);  // npos + 1: the whole path
}

// A folder of its own for each catalogue in a shared folder: a hash of its whole path.
std::string KeyOf(const std::string& catalogue) {
    char resolved[PATH_MAX];
    const std::string path = realpath(catalogue.c_str(), resolved) ? std::string(resolved) : catalogue;
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : path) hash = (hash ^ c) * 1099511628211ull;
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(hash));
    return key;
}

// The folders that may hold a catalogue's versions: the usual one first, then the fallback.
std::vector<std::string> VersionFolders(const std::string& catalogue, const SVersionRules& rules) {
    std::vector<std::string> folders;
    folders.push_back(rules.folder.empty() ? FolderOf(catalogue) + kBesideFolder
                                           : WithSlash(rules.folder) + KeyOf(catalogue) + "/");
    if (!rules.fallbackFolder.empty())
        folders.push_back(WithSlash(rules.fallbackFolder) + "versions/" + KeyOf(catalogue) + "/");
    return folders;
}

bool MakeFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string Stamp(std::time_t time) {
    std::tm utc{};
    gmtime_r(&time, &utc);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return stamp;
}

// The time of a version's name ("NAME.YYYYMMDD-HHMMSS" or with "-N" after it); -1 for another file.
std::time_t TimeOfName(const std::string& entry, const std::string& catalogueName) {
    if (entry.size() < catalogueName.size() + 1 + kStampLength || entry.compare(0, catalogueName.size(), catalogueName) != 0 ||
        entry[catalogueName.size()] != '.')
        return -1;
    const std::string stamp = entry.substr(catalogueName.size() + 1, kStampLength);
    const std::string rest = entry.substr(catalogueName.size() + 1 + kStampLength);
    if (!rest.empty() && (rest[0] != '-' || rest.size() < 2 || rest.find_first_not_of("0123456789", 1) != std::string::npos))
        return -1;
    std::tm utc{};
    if (std::sscanf(stamp.c_str(), "%4d%2d%2d-%2d%2d%2d", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour,
                    &utc.tm_min, &utc.tm_sec) != 6 || stamp[8] != '-')
        return -1;
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return timegm(&utc);
}

// The item count a catalogue file states near its start (NBITEMS).
int StatedItemCount(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    std::string head(65536, '\0');
    const ssize_t got = read(fd, head.data(), head.size());
    close(fd);
    head.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    const std::size_t at = head.find("<NBITEMS>");
    return at == std::string::npos ? -1 : ParseLeadingInteger(std::string_view(head).substr(at + 9));
}

std::uint64_t SizeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

// Keeps the file in the folder under a name of its own: a hard link, else a copy readable by the
// user alone.
bool KeepIn(const std::string& catalogue, const std::string& folder, std::time_t now, std::string& error) {
    const std::string base = folder + NameOf(catalogue) + "." + Stamp(now);
    std::string target = base;
    struct stat st {};
    for (int n = 2; lstat(target.c_str(), &st) == 0; ++n) target = base + "-" + std::to_string(n);
    // The file a link at the catalogue names, not the link.
    if (linkat(AT_FDCWD, catalogue.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    std::string bytes;
    int readError = 0;
    if (!ReadWholeFile(catalogue, bytes, &readError)) {
        error = FileErrorMessage(readError);
        return false;
    }
    return WriteFileAtomically(target, bytes, &error, EFileAccess::OwnerOnly, ELinkAtTarget::Replace);
}

}  // namespace

SVersionRules SVersionRules::FromSettings(const CAppSettings& settings, const std::string& stateFolder) {
    SVersionRules rules;
    rules.keep = settings.VersionsKeep;
    rules.days = settings.VersionsDays;
    rules.sizeFactor = settings.VersionsSizeFactor;
    rules.folder = settings.VersionsFolder;
    rules.fallbackFolder = stateFolder;
    return rules;
}

namespace {

// The versions in the order they were kept, without reading their item counts (keeping and
// pruning need none).
std::vector<SCatalogueVersion> FindVersions(const std::string& catalogue, const SVersionRules& rules) {
    std::vector<SCatalogueVersion> versions;
    const std::string name = NameOf(catalogue);
    for (const std::string& folder : VersionFolders(catalogue, rules)) {
        DIR* dir = opendir(folder.c_str());
        if (!dir)
            continue;
        while (const dirent* entry = readdir(dir)) {
            const std::time_t saved = TimeOfName(entry->d_name, name);
            if (saved < 0)
                continue;
            SCatalogueVersion version;
            version.path = folder + entry->d_name;
            version.kept = saved;
            struct stat st {};
            if (stat(version.path.c_str(), &st) == 0) {
                version.saved = st.st_mtime;
                version.size = static_cast<std::uint64_t>(st.st_size);
                version.device = st.st_dev;
                version.inode = st.st_ino;
            }
            versions.push_back(std::move(version));
        }
        closedir(dir);
    }
    // In the order they were kept: the newest is the one the last save replaced.
    std::sort(versions.begin(), versions.end(), [](const SCatalogueVersion& a, const SCatalogueVersion& b) {
        return a.kept != b.kept ? a.kept > b.kept : a.path > b.path;
    });
    return versions;
}

}  // namespace

std::vector<SCatalogueVersion> ListVersions(const std::string& catalogue, const SVersionRules& rules) {
    std::vector<SCatalogueVersion> versions = FindVersions(catalogue, rules);
    for (SCatalogueVersion& version : versions) version.items = StatedItemCount(version.path);
    return versions;
}

SKeptVersion KeepVersion(const std::string& catalogue, const SVersionRules& rules, std::time_t now) {
    SKeptVersion result;
    struct stat st {};
    if (!rules.Enabled() || stat(catalogue.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return result;
    // A save that failed after its version was kept leaves the same file: it is kept already.
    const std::vector<SCatalogueVersion> versions = FindVersions(catalogue, rules);
    if (!versions.empty() && versions[0].device == st.st_dev && versions[0].inode == st.st_ino)
        return result;
    const std::vector<std::string> folders = VersionFolders(catalogue, rules);
    for (std::size_t i = 0; i < folders.size() && !result.kept; ++i) {
        if (!MakeFolders(folders[i])) {
            result.error = folders[i] + ": " + std::strerror(errno ? errno : EACCES);
            continue;
        }
        result.kept = KeepIn(catalogue, folders[i], now, result.error);
        result.inFallback = result.kept && i > 0;
    }
    if (result.kept) {
        result.error.clear();
        PruneVersions(catalogue, rules, now);
    }
    return result;
}

void PruneVersions(const std::string& catalogue, const SVersionRules& rules, std::time_t now) {
    const std::vector<SCatalogueVersion> versions = FindVersions(catalogue, rules);
    std::vector<bool> keep(versions.size(), false);
    for (std::size_t i = 0; i < versions.size() && i < static_cast<std::size_t>(std::max(rules.keep, 0)); ++i)
        keep[i] = true;
    // The newest version of each of the last days (by the user's calendar).
    std::set<long> days;
    for (std::size_t i = 0; i < versions.size(); ++i) {
        if (rules.days <= 0 || now - versions[i].kept >= static_cast<std::time_t>(rules.days) * 86400)
            continue;
        std::tm local{};
        localtime_r(&versions[i].kept, &local);
        if (days.insert((local.tm_year + 1900L) * 1000 + local.tm_yday).second)
            keep[i] = true;
    }
    // Within the size bound, the oldest going first; the newest always stays. The bound follows
    // the largest of the catalogue and its versions, so a catalogue emptied by mistake and saved
    // does not make room by dropping the versions that still hold its items.
    if (rules.sizeFactor > 0) {
        std::uint64_t largest = SizeOf(catalogue);
        for (const SCatalogueVersion& version : versions) largest = std::max(largest, version.size);
        const std::uint64_t limit = static_cast<std::uint64_t>(rules.sizeFactor) * largest;
        std::uint64_t total = 0;
        for (std::size_t i = 0; i < versions.size(); ++i)
            if (keep[i])
                total += versions[i].size;
        for (std::size_t i = versions.size(); i-- > 1 && total > limit;) {
            if (keep[i]) {
                keep[i] = false;
                total -= versions[i].size;
            }
        }
    }
    for (std::size_t i = 0; i < versions.size(); ++i)
        if (!keep[i])
            unlink(versions[i].path.c_str());
}

bool RestoreVersion(const std::string& catalogue, const SCatalogueVersion& version, const SVersionRules& rules,
                    std::time_t now, std::string* error) {
    // Read first: keeping the current file prunes, and may remove the version being restored.
    std::string bytes;
    int readError = 0;
    if (!ReadWholeFile(version.path, bytes, &readError)) {
        if (error)
            *error = version.path + ": " + FileErrorMessage(readError);
        return false;
    }
    SVersionRules keepAll = rules;
    keepAll.keep = std::max(rules.keep, 1);  // the current file is kept whatever the rules say
    const SKeptVersion kept = KeepVersion(catalogue, keepAll, now);
    if (!kept.kept && !kept.error.empty()) {
        if (error)
            *error = kept.error;
        return false;
    }
    return WriteFileAtomically(catalogue, bytes, error);
}
