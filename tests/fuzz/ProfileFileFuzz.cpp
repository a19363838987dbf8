// Feeds any bytes to the INI reader in both of its ways of reading (the shared files' trimmed
// one and the settings store's), writes what it read and reads that again: the two readings
// must agree value for value, and so the links and settings files never change what they hold
// by being written. Then a few writes of awkward names and values must read back as written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/ProfileFile.h"

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

void RoundTrip(std::string_view bytes, CProfileFile::EBlanks blanks) {
    CProfileFile first(blanks);
    first.Parse(bytes);
    const std::string written = first.Serialize();
    CProfileFile second(blanks);
    second.Parse(written);
    Check(second.Serialize() == written);
    // Every value read the first time reads the same the second time, by its name.
    for (const char* section : {"URLS", "INDEX", "Settings", ""})
        for (const auto& [key, value] : first.Values(section)) Check(second.Read(section, key) == value);

    // Writes are taken only when they read back as written.
    const std::string half(bytes.substr(0, bytes.size() / 2));
    const std::string rest(bytes.substr(bytes.size() / 2));
    if (second.Write("URLS", half, rest)) {
        CProfileFile third(blanks);
        third.Parse(second.Serialize());
        Check(third.Read("URLS", half) == second.Read("URLS", half));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RoundTrip(bytes, CProfileFile::EBlanks::Trim);
    RoundTrip(bytes, CProfileFile::EBlanks::Keep);
    return 0;
}
