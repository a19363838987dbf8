#include "files/FileIo.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

bool WriteAllToDescriptor(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool ProcessHasEnded(long pid) {
    return pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         EFileAccess access, ELinkAtTarget links) {
    return WriteFileAtomically(
        path, [bytes](const WriteChunk& write) { return write(bytes); }, error, access, links);
}

namespace {

// The file a path names once symbolic links are followed, also when the last one dangles (the
// file it names is then created); the path itself when it is no link.
std::string ResolveLinks(const std::string& path) {
    fs::path target = path;
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    // Not normalised: ".." after a linked folder is the kernel's to resolve, not the text's.
    return target.string();
}

// The start of a temporary file's name: the target's name, cut where the ".tmp<pid>_<n>" after
// it would pass the 255 bytes a file name may have, so a file of the longest name saves too.
std::string TemporaryStem(const fs::path& target) {
    constexpr std::size_t kRoomForSuffix = 32;
    const std::string name = target.filename().string();
    return name.substr(0, std::min(name.size(), std::size_t{255} - kRoomForSuffix));
}

// Temporary files an earlier save left behind when it was killed ("name.tmp<pid>_<n>" of a
// process that no longer runs): removed at the next save of the same file.
void RemoveStaleTemporaries(const std::string& target) {
    const fs::path file(target);
    const std::string prefix = TemporaryStem(file) + ".tmp";
    std::error_code ec;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string rest = name.substr(prefix.size());
        const std::size_t underscore = rest.find('_');
        if (underscore == 0 || underscore == std::string::npos ||
            rest.find_first_not_of("0123456789_") != std::string::npos)
            continue;
        const long pid = std::strtol(rest.c_str(), nullptr, 10);
        if (pid != getpid() && ProcessHasEnded(pid)) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::function<bool(const WriteChunk& write)>& produce,
                         std::string* error, EFileAccess access, ELinkAtTarget links) {
    auto fail = [error](const std::string& reason) {
        if (error)
            *error = reason;
        return false;
    };
    const bool ownerOnly = access == EFileAccess::OwnerOnly;
    // A link at the target is written through (the link stays) or replaced by the file.
    const std::string target = links == ELinkAtTarget::WriteThrough ? ResolveLinks(path) : path;
    struct stat old {};
    const bool exists = lstat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode) && !(links == ELinkAtTarget::Replace && S_ISLNK(old.st_mode)))
        return fail(FileErrorMessage(S_ISDIR(old.st_mode) ? EISDIR : kNotRegularFile));  // a FIFO, a device
    if (links == ELinkAtTarget::WriteThrough)
        RemoveStaleTemporaries(target);  // copies into a folder (many at a time) do not scan it

    // The new contents go to an unnamed file, so a crash leaves nothing behind; it gets a name
    // only when complete. Without O_TMPFILE a named temporary file serves.
    static std::atomic<unsigned> counter{0};
    const std::string folder = fs::path(target).has_parent_path() ? fs::path(target).parent_path().string() : ".";
    const std::string temporary = (fs::path(folder) / TemporaryStem(target)).string() + ".tmp" +
                                  std::to_string(getpid()) + "_" + std::to_string(counter++);
    const mode_t mode = ownerOnly ? 0600 : 0666;
    // Naming an unnamed file goes through /proc (linkat with AT_EMPTY_PATH needs a privilege).
    static const bool canName = ::access("/proc/self/fd", F_OK) == 0;
    bool unnamed = canName;
    int fd = canName ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode) : -1;
    if (fd < 0) {
        unnamed = false;
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    }
    if (fd < 0)
        return fail(std::strerror(errno));
    if (ownerOnly)
        fchmod(fd, 0600);  // also when the old file let others read it
    else if (exists && S_ISREG(old.st_mode))
        fchmod(fd, old.st_mode & 07777);  // a new file keeps what open gave it, the umask applied
    errno = 0;
    bool ok = produce([fd](std::string_view piece) { return WriteAllToDescriptor(fd, piece); }) && fsync(fd) == 0;
    int code = ok ? 0 : errno ? errno : EIO;
    if (ok && unnamed) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            ok = false;
            code = errno;
        }
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return fail(std::strerror(code));
    }
    return true;
}

std::string FileErrorMessage(int error) {
    switch (error) {
        case kNotRegularFile:
            return "not a regular file";
        case kFileTooLarge:
            return "the file is too large";
        default:
            return std::strerror(error);
    }
}

namespace {

// Opens a path without blocking (a FIFO or a device named by mistake holds nothing up) and keeps
// it only when it is a regular file: the descriptor, or -1 with `error` (errno, EISDIR for a
// folder, kNotRegularFile for anything else).
int OpenRegularFile(const std::string& path, int flags, mode_t mode, int& error, struct stat& st) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    const int statCode = fstat(fd, &st) != 0 ? errno : 0;
    if (statCode == 0 && S_ISREG(st.st_mode))
        return fd;
    ::close(fd);
    error = statCode ? statCode : S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile;
    return -1;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, int* error, std::size_t reserveFactor,
                   std::size_t maxBytes) {
    bytes.clear();
    auto fail = [&](int code) {
        if (error)
            *error = code;
        bytes.clear();
        return false;
    };
    struct stat st {};
    int openError = 0;
    const int fd = OpenRegularFile(path, O_RDONLY, 0, openError, st);
    if (fd < 0)
        return fail(openError);
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size > maxBytes) {
        ::close(fd);
        return fail(kFileTooLarge);
    }
    constexpr std::size_t kStep = 1 << 16;
    bool ok = true;
    int code = 0;
    try {
        bytes.reserve(size * std::max<std::size_t>(reserveFactor, 1) + kStep);
        bytes.resize(size + 1);  // one byte more tells the end of the file from a file that grew
        std::size_t total = 0;
        while (true) {
            if (total == bytes.size()) {
                if (total > maxBytes) {  // a file that kept growing
                    ok = false;
                    code = kFileTooLarge;
                    break;
                }
                bytes.resize(total + std::min(kStep, maxBytes + 1 - total));
            }
            const ssize_t n = ::read(fd, bytes.data() + total, bytes.size() - total);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                ok = false;
                code = errno;
            }
            if (n <= 0)
                break;
            total += static_cast<std::size_t>(n);
        }
        if (ok && total > maxBytes) {
            ok = false;
            code = kFileTooLarge;
        }
        bytes.resize(ok ? total : 0);
    } catch (const std::bad_alloc&) {
        ok = false;
        code = ENOMEM;
    }
    ::close(fd);
    return ok ? true : fail(code);
}

int FileReadProblem(const std::string& path) {
    struct stat st {};
    int error = 0;
    const int fd = OpenRegularFile(path, O_RDONLY, 0, error, st);
    if (fd >= 0)
        ::close(fd);
    return error;
}

bool CreateFolders(const std::string& path, std::string* error) {
    std::error_code made;
    std::filesystem::create_directories(path, made);
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        return true;
    if (error)
        *error = made ? made.message() : FileErrorMessage(EEXIST);
    return false;
}

bool AppendToFile(const std::string& path, std::string_view bytes, std::string* error, EFileAccess access) {
    auto fail = [error](int code) {
        if (error)
            *error = FileErrorMessage(code);
        return false;
    };
    const bool ownerOnly = access == EFileAccess::OwnerOnly;
    struct stat st {};
    int openError = 0;
    const int fd = OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT, ownerOnly ? 0600 : 0666, openError, st);
    if (fd < 0)
        return fail(openError);
    if (ownerOnly && (st.st_mode & 077) != 0)
        fchmod(fd, 0600);
    const bool written = WriteAllToDescriptor(fd, bytes);
    const int code = written ? 0 : errno ? errno : EIO;
    if (::close(fd) != 0 && written)
        return fail(errno);
    return written ? true : fail(code);
}

CHeldLock::~CHeldLock() {
    if (m_fd >= 0)
        ::close(m_fd);  // closing releases the lock
}

bool CHeldLock::Acquire(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
    return true;
}

bool CreateNewFile(const std::string& path, std::string_view bytes, int* error, EFileAccess access) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          access == EFileAccess::OwnerOnly ? 0600 : 0666);
    bool ok = fd >= 0 && WriteAllToDescriptor(fd, bytes);
    int code = ok ? 0 : errno ? errno : EIO;
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        if (fd >= 0)
            ::unlink(path.c_str());
        if (error)
            *error = code;
    }
    return ok;
}

bool IsSameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return CanonicalPath(a) == CanonicalPath(b);
}

std::string CanonicalPath(const std::string& path) {
    if (path.empty())
        return path;
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec)
        return path;
    const fs::path canonical = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal().string() : canonical.string();
}
