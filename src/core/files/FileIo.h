#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Who may read a file the program writes: as the old file allowed (a new file 0666 less the
// umask), or the user alone (0600 whatever the old file allowed: personal data and secrets).
enum class EFileAccess { KeepMode, OwnerOnly };

// What a symbolic link at the target means: the user's file lives elsewhere and is written there
// (the link stays, also a dangling one), or the link is replaced by the new file and what it
// names is never touched (copies into a folder).
enum class ELinkAtTarget { WriteThrough, Replace };

// Replaces a file with new contents through a temporary file in the same folder: the bytes are
// written to an unnamed file (O_TMPFILE; a named one where the file system has none) and synced,
// then named and renamed over the old file, so a crash or a full disk never leaves a
// half-written file nor a temporary one. Temporary files that killed saves of the same file left
// behind are removed. A target that exists and is not a regular file (a folder, a FIFO, a device)
// is refused. On failure the old file is untouched and `error` holds the reason.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                         EFileAccess access = EFileAccess::KeepMode,
                         ELinkAtTarget links = ELinkAtTarget::WriteThrough);

// The same with the contents produced piece by piece: `produce` calls `write` for each piece and
// returns false to give up (the old file then stays).
using WriteChunk = std::function<bool(std::string_view)>;
bool WriteFileAtomically(const std::string& path, const std::function<bool(const WriteChunk& write)>& produce,
                         std::string* error = nullptr, EFileAccess access = EFileAccess::KeepMode,
                         ELinkAtTarget links = ELinkAtTarget::WriteThrough);

// The errors of ReadWholeFile besides errno values.
constexpr int kNotRegularFile = -1;  // a folder, a FIFO, a device: nothing the program reads
constexpr int kFileTooLarge = -2;
// The text of an errno value or of one of the codes above.
std::string FileErrorMessage(int error);

// The most a reader takes of a file unless it says otherwise.
constexpr std::size_t kMaxReadBytes = std::size_t{4} << 30;

// Reads a whole regular file (following links), opened without blocking, so a FIFO or a device
// named by mistake is refused at once instead of hanging or filling the memory. A file larger
// than `maxBytes` is refused too. `reserveFactor` asks for room beyond the file's size (pages
// that are never written cost no memory). On failure `error` holds errno or a code above.
bool ReadWholeFile(const std::string& path, std::string& bytes, int* error = nullptr,
                   std::size_t reserveFactor = 1, std::size_t maxBytes = kMaxReadBytes);

// Appends bytes to a regular file, made when missing: a FIFO or a device there is refused at
// once (nothing the program logs to may hold it). With OwnerOnly
// the file is made, or put back, readable by the user alone.
bool AppendToFile(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                  EFileAccess access = EFileAccess::KeepMode);

// A lock file held open with an exclusive advisory lock (flock) while the object lives; made
// 0600 when missing. Another holder makes Acquire fail at once instead of waiting.
class CHeldLock {
public:
    CHeldLock() = default;
    CHeldLock(const CHeldLock&) = delete;
    CHeldLock& operator=(const CHeldLock&) = delete;
    ~CHeldLock();
    bool Acquire(const std::string& path);
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Makes a file that must not exist yet (O_EXCL, never through a link) with the given contents,
// 0600 or, with KeepMode, 0666 less the umask; false with `error` (errno, EEXIST when it exists)
// otherwise. For lock files, whose making is the test that no one else has one.
bool CreateNewFile(const std::string& path, std::string_view bytes, int* error = nullptr,
                   EFileAccess access = EFileAccess::OwnerOnly);

// Whether two paths name the same file (the same device and inode once links are followed, or
// the same path once made absolute when neither exists yet).
bool IsSameFile(const std::string& a, const std::string& b);

// A path made absolute and canonical: every link and "." or ".." resolved as far as the path
// exists (a missing tail is kept as given, normalised).
std::string CanonicalPath(const std::string& path);

// Why a file cannot be read: 0 when it is a regular file the user may read, else errno or
// kNotRegularFile (for FileErrorMessage). Checked without reading it and without blocking.
int FileReadProblem(const std::string& path);

// Creates a folder and its missing parents; true when it exists afterwards, else `error` says why.
bool CreateFolders(const std::string& path, std::string* error = nullptr);

// Writes all of `bytes` to an open descriptor, through interrupted calls; false on a failure
// (errno tells why).
bool WriteAllToDescriptor(int fd, std::string_view bytes);

// Whether the process of this machine with this id has ended, so that a lock or a temporary
// file it left behind is stale (a process of another user still counts as running).
bool ProcessHasEnded(long pid);
