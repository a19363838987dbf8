/*
 * Opens a compound file from disk or memory and reads named streams of its root storage into
 * strings. Both ways of opening prepare the library and end in one function that wraps the input
 * in a storage object. Ownership passes along that chain, from descriptor to stdio file to input
 * to storage, and each failing step releases what it holds. Failures come back as null or an empty
 * optional, without a reason.
 */
#include "metadata/CompoundFile.h"

#include "metadata/GsfLibrary.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-utils.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


// Keeps the libgsf type out of the header; its destructor drops the one reference held on the
// storage.
struct CCompoundFile::SHandles {
    GsfInfile* storage = nullptr;
    ~SHandles() {
        if (storage != nullptr)
            g_object_unref(storage);
    }
};

CCompoundFile::CCompoundFile(std::unique_ptr<SHandles> handles) : m_handles(std::move(handles)) {}
// Defined here because unique_ptr needs the complete SHandles type to delete it.
CCompoundFile::~CCompoundFile() = default;

// The storage of an input, which it takes over (the storage keeps its own reference).
std::unique_ptr<CCompoundFile> CCompoundFile::FromInput(GsfInput* input) {
    // Accepts null, so callers can pass a failed input straight through.
    if (input == nullptr)
        return nullptr;
    GError* error = nullptr;
    GsfInfile* storage = gsf_infile_msole_new(input, &error);
    g_clear_error(&error);
    // Released on success and failure alike, so callers must not touch the input afterwards.
    g_object_unref(input);
    if (storage == nullptr)
        return nullptr;
    auto handles = std::make_unique<SHandles>();
    handles->storage = storage;
    return std::unique_ptr<CCompoundFile>(new CCompoundFile(std::move(handles)));
}

std::unique_ptr<CCompoundFile> CCompoundFile::Open(const std::string& path) {
    PrepareGsfLibrary();
    // Opened here, read-only and without touching the access time where allowed, then handed over.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOATIME);
    // Linux refuses O_NOATIME with EPERM for a file of another owner, so the open is repeated
    // without it.
    if (fd < 0 && errno == EPERM)
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    // O_NONBLOCK keeps the open from hanging on a FIFO; this check then turns away whatever is not
    // a regular file. It asks the descriptor, so it describes the very file that was opened.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    // From here the stdio file owns the descriptor, and closing it closes both.
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        ::close(fd);
        return nullptr;
    }
    GsfInput* input = gsf_input_stdio_new_FILE(path.c_str(), file, FALSE);  // closes the file
    if (input == nullptr)
        std::fclose(file);
    return FromInput(input);
}

std::unique_ptr<CCompoundFile> CCompoundFile::OpenMemory(std::string_view bytes) {
    PrepareGsfLibrary();
    // FALSE tells the library not to free the bytes, which still belong to the caller.
    return FromInput(gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()),
                                          static_cast<gsf_off_t>(bytes.size()), FALSE));
}

bool IsCompoundFile(std::string_view start) {
    // substr shortens to what is there, so fewer than eight bytes compare unequal.
    return start.substr(0, 8) == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

std::optional<std::string> CCompoundFile::ReadStream(std::string_view name, std::size_t maxBytes) const {
    const std::string childName(name);
    GsfInput* stream = gsf_infile_child_by_name(m_handles->storage, childName.c_str());
    if (stream == nullptr)
        return std::nullopt;
    std::optional<std::string> bytes;
    const gsf_off_t size = gsf_input_size(stream);
    // The limit is tested before memory is set aside, so a huge declared size costs nothing; a
    // size equal to maxBytes is still accepted.
    if (size >= 0 && static_cast<std::uint64_t>(size) <= maxBytes) {
        std::string data(static_cast<std::size_t>(size), '\0');
        // An empty stream skips the read and yields an empty string, distinct from the missing
        // value for an absent or unreadable one.
        if (size == 0 || gsf_input_read(stream, static_cast<std::size_t>(size), reinterpret_cast<guint8*>(data.data())) != nullptr)
            bytes = std::move(data);
    }
    g_object_unref(stream);
    return bytes;
}
