/*
 * Extracts the summary properties of a compound document, from a path, from a file in memory or
 * from the bare property stream. The first two ways fetch the stream through ReadFromStorage and
 * meet the third in ParseSummaryInformation, which locates the right property set and reads it
 * through CPropertySection. Offsets and counts come from the file itself, so they are tested
 * against the stream's size before the bytes they point to are read. Anything absent or out of
 * range ends as an empty value and is left out of the result.
 */
#include "metadata/OleSummary.h"

#include <clocale>
#include <cstdint>
#include <ctime>
#include <locale.h>
#include <optional>

#include "base/StringTable.h"
#include "metadata/ByteSource.h"
#include "metadata/CompoundFile.h"
#include "text/CodePages.h"
#include "text/TextHelpers.h"

namespace {

constexpr std::size_t kMaxSummaryStream = 1024 * 1024;
// The explicit length matters: the bytes include a zero, at which a view made from the plain
// literal would end.
constexpr std::string_view kSummaryFormatId("\xE0\x85\x9F\xF2\xF9\x4F\x68\x10\xAB\x91\x08\x00\x2B\x27\xB3\xD9", 16);

enum : std::uint32_t { kTypeI2 = 2, kTypeLpstr = 30, kTypeLpwstr = 31, kTypeFiletime = 64 };
enum : std::uint32_t { kPidCodePage = 1, kPidAuthor = 4 };

// The labelled properties in the order of their lines, with their names for listings.
struct SLabelled {
    std::uint32_t pid;
    int label;  // position in string 907
    const char* name;
};
// The rows are in output order, which is that of `label`, not of `pid`.
constexpr SLabelled kLines[] = {{2, 0, "Title"},      {3, 1, "Subject"},  {5, 2, "Keywords"},
                                {7, 3, "Template"},   {13, 4, "LastSaved"}, {9, 5, "Revision"},
                                {6, 6, "Comments"}};

// Reads one property set inside the stream. It holds only a view, so the stream's bytes must
// outlive it, and Valid must be true before any other method is called, because Find reads the
// property count without a test of its own.
class CPropertySection {
public:
    CPropertySection(std::string_view stream, std::size_t section) : m_stream(stream), m_section(section) {}

    bool Valid() const { return Holds(m_section, 8); }

    // The offset of a property's typed value, none when the section does not hold it.
    std::optional<std::size_t> Find(std::uint32_t pid) const {
        // The count may claim more entries than the stream has, so the walk also ends at the first
        // entry that does not fit. Entries are 8 bytes, an id and an offset, and follow the
        // section's 8-byte header: with the section at 48, the second entry is at 64.
        const std::uint32_t count = ReadU32(m_stream, m_section + 4);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t entry = m_section + 8 + std::size_t(i) * 8;
            if (!Holds(entry, 8))
                return std::nullopt;
            if (ReadU32(m_stream, entry) == pid) {
                // Offsets count from the start of the section, not of the stream. The 4 bytes
                // tested here are the type field, so Type may be called on any offset Find
                // returns.
                const std::size_t at = m_section + ReadU32(m_stream, entry + 4);
                return Holds(at, 4) ? std::optional<std::size_t>(at) : std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::uint32_t Type(std::size_t at) const { return ReadU32(m_stream, at) & 0xFFFF; }

    int CodePage() const {
        const auto at = Find(kPidCodePage);
        if (!at || Type(*at) != kTypeI2 || !Holds(*at + 4, 2))
            return kCodePageUnknown;
        return ReadU16(m_stream, *at + 4);  // stored as a signed number: 1200 and 65001 read right
    }

    // A text property, 8-bit (in the set's code page) or wide; empty for other types.
    std::string Text(std::uint32_t pid) const {
        const auto at = Find(pid);
        if (!at || !Holds(*at + 4, 4))
            return {};
        const std::uint32_t type = Type(*at);
        const std::uint64_t count = ReadU32(m_stream, *at + 4);
        const int codePage = CodePage();
        const bool wide = type == kTypeLpwstr || (type == kTypeLpstr && codePage == kCodePageUtf16LE);
        if (type != kTypeLpstr && type != kTypeLpwstr)
            return {};
        // The stored count is in characters for the wide type but in bytes for the 8-bit type,
        // even when that holds UTF-16 text. A count of 5 thus means 10 bytes for kTypeLpwstr and 5
        // for kTypeLpstr. The 64-bit type keeps the doubling from overflowing.
        const std::uint64_t bytes = wide && type == kTypeLpwstr ? count * 2 : count;
        if (!Holds(*at + 8, bytes))
            return {};
        std::string_view raw = m_stream.substr(*at + 8, static_cast<std::size_t>(bytes));
        if (wide)
            return Utf16TextAt(raw, 0, raw.size());
        // The 8-bit text ends at its first zero byte, whatever the count says; the terminator and
        // any padding behind it must not reach the conversion.
        raw = raw.substr(0, raw.find('\0'));
        if (codePage == kCodePageUnknown || codePage == kCodePageUtf8 || CCodePages::IconvName(codePage) == nullptr)
            return CCodePages::FromUtf8OrWindows1252(raw);
        return CCodePages::Convert(raw, codePage, kCodePageUtf8);
    }

    // A time property as local date and time in the user's format; empty when absent or zero.
    std::string Time(std::uint32_t pid) const {
        const auto at = Find(pid);
        if (!at || Type(*at) != kTypeFiletime || !Holds(*at + 4, 8))
            return {};
        // The low half is stored first. A value of 116444736000000000 ticks gives 11644473600
        // seconds, which the subtraction below turns into 0, the start of 1970 in UTC.
        const std::uint64_t ticks = std::uint64_t(ReadU32(m_stream, *at + 8)) << 32 | ReadU32(m_stream, *at + 4);
        if (ticks == 0)
            return {};
        // 100-nanosecond steps since 1601-01-01 UTC.
        const std::int64_t seconds = static_cast<std::int64_t>(ticks / 10000000) - 11644473600LL;
        const std::time_t time = static_cast<std::time_t>(seconds);
        std::tm local{};
        if (localtime_r(&time, &local) == nullptr)
            return {};
        char text[128];
        // A locale object of its own gives the user's date format without changing the locale of
        // the whole process. If it can't be made, the process's current locale formats the time
        // instead.
        locale_t user = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
        const std::size_t length =
            user != static_cast<locale_t>(0) ? strftime_l(text, sizeof text, "%x %X", &local, user)
                                             : std::strftime(text, sizeof text, "%x %X", &local);
        if (user != static_cast<locale_t>(0))
            freelocale(user);
        return std::string(text, length);
    }

private:
    // Compares by subtraction because `at + length` could wrap around. In a stream of 100 bytes, 8
    // bytes at 96 fail since only 4 are left.
    bool Holds(std::uint64_t at, std::uint64_t length) const {
        return at <= m_stream.size() && length <= m_stream.size() - at;
    }

    std::string_view m_stream;
    std::size_t m_section;
};

}  // namespace

SOleSummary ParseSummaryInformation(std::string_view stream) {
    SOleSummary summary;
    // 48 bytes are the 28-byte header plus one 20-byte set entry, the least that can name a set.
    if (stream.size() < 48 || ReadU16(stream, 0) != 0xFFFE)
        return summary;
    const std::uint32_t sets = ReadU32(stream, 24);
    std::optional<std::size_t> section;
    // An entry is a 16-byte format id and a 4-byte section offset. The size test bounds the walk
    // when `sets` is larger than the stream allows.
    for (std::uint32_t i = 0; i < sets && 28 + std::size_t(i) * 20 + 20 <= stream.size(); ++i) {
        const std::size_t entry = 28 + std::size_t(i) * 20;
        if (stream.substr(entry, 16) == kSummaryFormatId) {
            section = ReadU32(stream, entry + 16);
            break;
        }
    }
    if (!section)
        return summary;
    const CPropertySection properties(stream, *section);
    if (!properties.Valid())
        return summary;
    // Set before any property is read: a summary with no values still counts as read.
    summary.read = true;
    summary.author = properties.Text(kPidAuthor);
    // The author goes into the listing only; kLines has no row for it, so it never becomes a
    // labelled line.
    if (!summary.author.empty())
        summary.values.emplace_back("Author", summary.author);
    for (const SLabelled& line : kLines) {
        // Property 13 is the one row stored as a time; Text would return it as empty.
        const std::string value = line.pid == 13 ? properties.Time(line.pid) : properties.Text(line.pid);
        if (value.empty())
            continue;
        summary.values.emplace_back(line.name, value);
        // GetField gets the position plus one, as `label` counts from 0.
        summary.lines += GetField(LoadString(907), line.label + 1) + value + "\r\n";
    }
    return summary;
}

namespace {
SOleSummary ReadFromStorage(const CCompoundFile* storage) {
    if (storage == nullptr)
        return {};
    const auto stream = storage->ReadStream("\005SummaryInformation", kMaxSummaryStream);
    return stream ? ParseSummaryInformation(*stream) : SOleSummary();
}
}  // namespace

SOleSummary ReadOleSummary(const std::string& path) {
    // Most files are no compound files: their first bytes say so before the library opens them.
    auto file = CByteSource::OpenFile(path);
    if (!file || !IsCompoundFile(file->ReadBlock(0, 8)))
        return {};
    // The temporary owner of the storage lives until the end of this statement, long enough for
    // the call. A failed open arrives as null and gives an empty summary.
    return ReadFromStorage(CCompoundFile::Open(path).get());
}

SOleSummary ReadOleSummaryFromMemory(std::string_view file) {
    return ReadFromStorage(CCompoundFile::OpenMemory(file).get());
}
