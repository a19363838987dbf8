#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Read-only random access to the bytes of a file or of a memory block, through a small window
// (4 KiB, growing to 64 KiB while reads stream on) so that walking a large file reads only the
// parts asked for. Every read is bounded by the
// size: a reader of outside data asks for what it wants and gets what is there.
class CByteSource {
public:
    // The bytes of a memory block (not copied: the block outlives the source).
    explicit CByteSource(std::string_view memory);
    // The bytes of a file opened for reading only; none when it cannot be opened.
    static std::optional<CByteSource> OpenFile(const std::string& path);

    CByteSource(CByteSource&& other) noexcept;
    CByteSource& operator=(CByteSource&&) = delete;
    CByteSource(const CByteSource&) = delete;
    ~CByteSource();

    std::uint64_t Size() const { return m_size; }
    // Up to `count` bytes from `offset`: fewer at the end, none past it.
    std::size_t ReadAt(std::uint64_t offset, void* out, std::size_t count);
    // Exactly `count` bytes, or false.
    bool ReadExact(std::uint64_t offset, void* out, std::size_t count);
    // Up to `count` bytes from `offset` as a block.
    std::string ReadBlock(std::uint64_t offset, std::size_t count);

private:
    CByteSource(int fd, std::uint64_t size);

    int m_fd = -1;
    std::string_view m_memory;
    std::uint64_t m_size = 0;
    std::vector<char> m_window;  // file bytes from m_windowStart on
    std::uint64_t m_windowStart = 0;
    std::size_t m_windowBytes = 0;  // the size of the next window read
};

// Little- and big-endian numbers out of a byte block; the caller has checked the bounds.
inline std::uint16_t ReadU16(const unsigned char* p, bool bigEndian) {
    return bigEndian ? static_cast<std::uint16_t>(p[0] << 8 | p[1]) : static_cast<std::uint16_t>(p[1] << 8 | p[0]);
}
inline std::uint32_t ReadU32(const unsigned char* p, bool bigEndian) {
    return bigEndian ? std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3]
                     : std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}
inline std::uint16_t ReadU16(std::string_view block, std::size_t at, bool bigEndian = false) {
    return ReadU16(reinterpret_cast<const unsigned char*>(block.data()) + at, bigEndian);
}
inline std::uint32_t ReadU32(std::string_view block, std::size_t at, bool bigEndian = false) {
    return ReadU32(reinterpret_cast<const unsigned char*>(block.data()) + at, bigEndian);
}

// The UTF-8 form of the little-endian UTF-16 text of a block from `at`, up to its first NUL or
// `end`; `next` (when given) receives the offset after the NUL or `end`.
std::string Utf16TextAt(std::string_view block, std::size_t at, std::size_t end, std::size_t* next = nullptr);
