/*
 * Writes files so that the old contents stay until the new ones are complete, and reads files,
 * pipes included, into a string. The string overload of WriteFileAtomically wraps its bytes in a
 * callback for the other overload, whose pieces go through WriteAll into a temporary file that is
 * synced, closed and then renamed. Failures come back as false, with the cause stored through an
 * optional pointer when reading or writing.
 */
#include "platform/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// write may take fewer bytes than offered, so the view shrinks by what was taken: of 10 bytes with
// 4 accepted, the next call offers 6. A call interrupted by a signal is repeated. An empty view
// succeeds without any call.
bool WriteAll(int fd, std::string_view bytes) {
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

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         EFileAccess access) {
    return WriteFileAtomically(
        path, [bytes](const WriteChunk& write) { return write(bytes); }, error, access);
}

bool WriteFileAtomically(const std::string& path, const std::function<bool(const WriteChunk& write)>& produce,
                         std::string* error, EFileAccess access) {
    const bool ownerOnly = access == EFileAccess::OwnerOnly;
    std::string target = path;
    struct stat linkInfo {};
    // rename would replace the link itself, so the link is resolved first. The temporary file then
    // also lies beside the real file, which matters because rename cannot cross file systems.
    if (lstat(path.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode)) {
        if (char* real = realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    static std::atomic<unsigned> counter{0};
    // The process id separates running programs, the counter separates calls within one. If the
    // name is taken all the same, O_EXCL makes the open fail instead of reusing that file.
    const std::string temporary =
        target + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
    if (fd < 0) {
        if (error)
            *error = std::strerror(errno);
        return false;
    }
    // The umask may have taken bits away at open, so the old file's permission bits are set again
    // on the descriptor.
    struct stat old {};
    if (ownerOnly)
        fchmod(fd, 0600);  // also when the old file let others read it
    else if (stat(target.c_str(), &old) == 0)
        fchmod(fd, old.st_mode & 07777);
    // The sync comes before the rename, so that the target's name does not move to data still
    // waiting to be written.
    bool ok = produce([fd](std::string_view piece) { return WriteAll(fd, piece); }) && fsync(fd) == 0;
    // Saved at once, because close and unlink may change errno.
    int code = errno;
    // close stands on the left of && so that it also runs after a failure.
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        if (error)
            *error = std::strerror(code);
    }
    return ok;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, int* error, std::size_t reserveFactor) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = errno;
        return false;
    }
    struct stat st {};
    // Only a first guess: pipes and other special files count as 0 and start with one step of
    // room.
    const std::size_t size =
        fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
    constexpr std::size_t kStep = 1 << 16;
    // The extra step leaves room for the last read, which finds the end: a file of 1000 bytes
    // reserves 66536 and is read without moving the buffer.
    bytes.reserve(size * std::max<std::size_t>(reserveFactor, 1) + kStep);
    bytes.resize(size ? size : kStep);
    std::size_t total = 0;
    bool ok = true;
    while (true) {
        // A read into no room returns 0 and would pass for the end of the file, so there must be
        // free room before each read.
        if (total == bytes.size())
            bytes.resize(total + kStep);  // a file that grew, a pipe
        const ssize_t n = ::read(fd, bytes.data() + total, bytes.size() - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (error)
                *error = errno;
            ok = false;
        }
        if (n <= 0)
            break;
        total += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts the unused tail, or drops a partly read file after an error.
    bytes.resize(ok ? total : 0);
    return ok;
}

bool CreateFolders(const std::string& path) {
    std::error_code ignored;
    // create_directories also returns false when the folder was there already, so the answer comes
    // from a separate check. The error codes keep both calls from throwing on file system errors.
    std::filesystem::create_directories(path, ignored);
    return std::filesystem::is_directory(path, ignored);
}
