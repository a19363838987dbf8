/*
 * Serves bounded reads from either a memory block or an open file, told apart by whether the
 * descriptor is negative. ReadExact and ReadBlock both go through ReadAt, which clips the request
 * to the size and then copies from memory, from the buffered window, or for large file blocks
 * straight from the descriptor. Reads change the window, so one source must not be used from
 * several threads at once. Utf16TextAt works on a block already read and needs no source.
 */
#include "metadata/ByteSource.h"

#include "text/CodePages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::size_t kWindowBytes = 64 * 1024;
constexpr std::size_t kFirstWindowBytes = 4 * 1024;
}

CByteSource::CByteSource(std::string_view memory) : m_memory(memory), m_size(memory.size()) {}

CByteSource::CByteSource(int fd, std::uint64_t size) : m_fd(fd), m_size(size) {}

CByteSource::CByteSource(CByteSource&& other) noexcept
    : m_fd(other.m_fd), m_memory(other.m_memory), m_size(other.m_size), m_window(std::move(other.m_window)),
      m_windowStart(other.m_windowStart), m_windowBytes(other.m_windowBytes) {
    // Leaves the descriptor with one owner, so it is closed only once.
    other.m_fd = -1;
}

CByteSource::~CByteSource() {
    if (m_fd >= 0)
        ::close(m_fd);
}

std::optional<CByteSource> CByteSource::OpenFile(const std::string& path) {
    // Reading a catalogue's files must not touch them; no access-time update where allowed.
    // Never blocking: a FIFO put where a file was is refused below, not waited on.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOATIME);
    if (fd < 0 && errno == EPERM)
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return CByteSource(fd, static_cast<std::uint64_t>(status.st_size));
}

std::size_t CByteSource::ReadAt(std::uint64_t offset, void* out, std::size_t count) {
    // Also keeps the subtraction below from wrapping. With a size of 100, 20 bytes asked for at 90
    // become 10.
    if (offset >= m_size || count == 0)
        return 0;
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, m_size - offset));
    if (m_fd < 0) {
        std::memcpy(out, m_memory.data() + offset, count);
        return count;
    }
    char* target = static_cast<char*>(out);
    std::size_t done = 0;
    while (done < count) {
        const std::uint64_t at = offset + done;
        // An empty window fails this test for every offset, so the first read always fills it.
        if (at < m_windowStart || at >= m_windowStart + m_window.size()) {
            if (count - done >= kWindowBytes) {  // a large block goes straight to its target
                const ssize_t n = ::pread(m_fd, target + done, count - done, static_cast<off_t>(at));
                if (n <= 0)
                    break;
                done += static_cast<std::size_t>(n);
                continue;
            }
            // Headers want a few bytes, a frame walk streams: the window starts small and grows
            // while the reads go on where the last window ended.
            const bool streaming = !m_window.empty() && at == m_windowStart + m_window.size();
            // Reads that stream on fetch 4, 8, 16, 32 and then 64 KiB at a time; a jump elsewhere
            // starts again at 4.
            m_windowBytes = streaming ? std::min(m_windowBytes * 2, kWindowBytes) : kFirstWindowBytes;
            m_window.resize(m_windowBytes);
            const ssize_t n = ::pread(m_fd, m_window.data(), m_windowBytes, static_cast<off_t>(at));
            // A failed read or an early end of the file empties the window, so old bytes are not
            // served for the new offset, and the caller gets the shorter count.
            m_window.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
            m_windowStart = at;
            if (m_window.empty())
                break;
        }
        const std::size_t inWindow = static_cast<std::size_t>(at - m_windowStart);
        const std::size_t take = std::min(count - done, m_window.size() - inWindow);
        std::memcpy(target + done, m_window.data() + inWindow, take);
        done += take;
    }
    return done;
}

bool CByteSource::ReadExact(std::uint64_t offset, void* out, std::size_t count) {
    return ReadAt(offset, out, count) == count;
}

std::string CByteSource::ReadBlock(std::uint64_t offset, std::size_t count) {
    if (offset >= m_size)
        return {};
    // The block is limited to what the source holds before it is allocated, so a huge count from a
    // damaged header costs no more than the remaining bytes. It shrinks again if the read brings
    // fewer.
    std::string block(static_cast<std::size_t>(std::min<std::uint64_t>(count, m_size - offset)), '\0');
    block.resize(ReadAt(offset, block.data(), block.size()));
    return block;
}

std::string Utf16TextAt(std::string_view block, std::size_t at, std::size_t end, std::size_t* next) {
    end = std::min(end, block.size());
    std::u16string units;
    // An odd last byte is left out. The bytes 41 00 42 00 00 00 give "AB" and a next offset of 6.
    for (; at + 2 <= end; at += 2) {
        const char16_t unit = ReadU16(block, at);
        if (unit == 0) {
            at += 2;
            break;
        }
        units += unit;
    }
    if (next != nullptr)
        *next = std::min(at, end);
    return CCodePages::Utf16ToUtf8(units.data(), units.size(), nullptr);
}
