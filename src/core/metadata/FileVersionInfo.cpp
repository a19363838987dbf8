/*
 * Finds the version resource of a Windows executable and takes the numeric file version, language,
 * code page and texts from it. ReadVersionResource uses CPeImage to locate the resource directory,
 * walks its three levels with DirectoryEntry and returns the raw block. CFileVersionInfo::Read
 * then parses that block as a tree of nested SVersionBlock pieces and picks one table of texts.
 * The getters just report what the last Read stored, so Open or Read has to come first; before
 * that they give zeros and empty texts.
 */
#include "metadata/FileVersionInfo.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "metadata/ByteSource.h"
#include "text/TextHelpers.h"

namespace {

struct SLanguageRow {
    std::uint16_t id;
    const char* name;
};
constexpr SLanguageRow kLanguages[] = {
#include "metadata/WindowsLanguageNames.inc"
};
// WindowsLanguageName searches this table by halves, so a new row has to go in at the place of its
// identifier.
static_assert(std::is_sorted(std::begin(kLanguages), std::end(kLanguages),
                             [](const SLanguageRow& a, const SLanguageRow& b) { return a.id < b.id; }));

constexpr std::uint32_t kResourceTypeVersion = 16;
// The same top bit serves twice in a directory entry: in the offset field it marks a further
// directory, in the name field a name given as text instead of a number.
constexpr std::uint32_t kSubdirectory = 0x80000000u;
constexpr std::size_t kMaxVersionBlock = 0xFFFF;  // its length is a 16-bit number

// The sections of a PE image, for turning addresses of the loaded image into file offsets.
class CPeImage {
public:
    // Keeps a reference, so the file has to outlive this object.
    explicit CPeImage(CByteSource& file) : m_file(file) {}

    // The file offset of the resource directory; none when the image has no resources.
    std::optional<std::uint64_t> ResourceDirectory() {
        unsigned char dos[64];
        if (!m_file.ReadExact(0, dos, sizeof dos) || dos[0] != 'M' || dos[1] != 'Z')
            return std::nullopt;
        // The DOS header holds the position of the PE header at 0x3C. The false here and below
        // asks for little-endian numbers.
        const std::uint64_t pe = ReadU32(dos + 0x3C, false);
        // Four signature bytes and the 20-byte file header, so the positions 6 and 20 below count
        // from the signature.
        unsigned char coff[24];
        if (!m_file.ReadExact(pe, coff, sizeof coff) || std::string_view(reinterpret_cast<char*>(coff), 4) != std::string_view("PE\0\0", 4))
            return std::nullopt;
        const unsigned sections = ReadU16(coff + 6, false);
        const unsigned optionalSize = ReadU16(coff + 20, false);
        const std::string optional = m_file.ReadBlock(pe + 24, optionalSize);
        if (optional.size() < 2)
            return std::nullopt;
        const std::uint16_t magic = ReadU16(optional, 0);
        // The count of data directories sits at 92 in a 32-bit image and at 108 in a 64-bit one,
        // whose header has wider fields. Another magic gives 0 and ends the search.
        const std::size_t countAt = magic == 0x10B ? 92 : magic == 0x20B ? 108 : 0;
        // Resources are the third directory, so three entries of 8 bytes have to be present: a
        // 32-bit header needs at least 92 + 4 + 24 = 120 bytes.
        if (countAt == 0 || optional.size() < countAt + 4 + 3 * 8 || ReadU32(optional, countAt) < 3)
            return std::nullopt;
        const std::uint32_t resourceAddress = ReadU32(optional, countAt + 4 + 2 * 8);
        if (resourceAddress == 0)
            return std::nullopt;
        // FileOffset depends on this table, so it finds nothing until ResourceDirectory has come
        // this far.
        m_sections = m_file.ReadBlock(pe + 24 + optionalSize, std::size_t(sections) * 40);
        return FileOffset(resourceAddress);
    }

    // Finds the section that covers the address and moves it by the same distance into the file.
    // With a section at 0x5000 stored at 0x3200, the address 0x5010 gives 0x3210.
    std::optional<std::uint64_t> FileOffset(std::uint32_t address) const {
        for (std::size_t at = 0; at + 40 <= m_sections.size(); at += 40) {
            const std::uint32_t virtualSize = ReadU32(m_sections, at + 8);
            const std::uint32_t virtualAddress = ReadU32(m_sections, at + 12);
            const std::uint32_t rawSize = ReadU32(m_sections, at + 16);
            const std::uint32_t rawOffset = ReadU32(m_sections, at + 20);
            const std::uint64_t size = std::max(virtualSize, rawSize);
            // Comparing the distance, not the section's end, keeps the sum of address and size
            // from wrapping in 32 bits.
            if (address >= virtualAddress && address - virtualAddress < size) {
                if (address - virtualAddress >= rawSize)
                    return std::nullopt;  // in the image but not in the file
                return std::uint64_t(rawOffset) + (address - virtualAddress);
            }
        }
        return std::nullopt;
    }

private:
    CByteSource& m_file;
    std::string m_sections;
};

// The entry of a resource directory with an identifier (the first entry for `anyId`): its
// offset field, or none.
std::optional<std::uint32_t> DirectoryEntry(CByteSource& file, std::uint64_t directory, bool anyId, std::uint32_t id) {
    unsigned char head[16];
    if (!file.ReadExact(directory, head, sizeof head))
        return std::nullopt;
    const unsigned named = ReadU16(head + 12, false), ids = ReadU16(head + 14, false);
    std::optional<std::uint32_t> first;
    // Entries with names come before those with numbers, and both kinds take 8 bytes, so one loop
    // covers them. An unreadable entry ends the loop, but a first entry already seen still counts
    // for `anyId`.
    for (unsigned i = 0; i < named + ids; ++i) {
        unsigned char entry[8];
        if (!file.ReadExact(directory + 16 + 8ull * i, entry, sizeof entry))
            break;
        const std::uint32_t name = ReadU32(entry, false), offset = ReadU32(entry + 4, false);
        if (!first)
            first = offset;
        if (!anyId && (name & kSubdirectory) == 0 && name == id)
            return offset;
    }
    return anyId ? first : std::nullopt;
}

// One block of a version resource: a 16-bit length, a value length, a type, a UTF-16 key, then
// the value and the child blocks, each on a 32-bit boundary.
struct SVersionBlock {
    std::string key;
    std::size_t value = 0, valueEnd = 0;  // the value's bytes
    // All positions are counted from the start of the whole resource, not of this block, so they
    // can index the data directly.
    std::size_t children = 0, end = 0;
};

// Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
std::size_t Align4(std::size_t at) { return (at + 3) & ~std::size_t(3); }

// `limit` is the end of the enclosing block, so a child can never reach past its parent. Positions
// derived from the value length are cut to the block's end instead of being refused.
std::optional<SVersionBlock> ParseBlock(std::string_view data, std::size_t at, std::size_t limit) {
    if (at + 6 > limit)
        return std::nullopt;
    const std::size_t length = ReadU16(data, at), valueLength = ReadU16(data, at + 2), type = ReadU16(data, at + 4);
    // A length has to cover its own 6-byte header. This also guarantees that ForEachChild moves
    // forward; a length of 0 would keep it on the same block forever.
    if (length < 6 || at + length > limit)
        return std::nullopt;
    SVersionBlock block;
    block.end = at + length;
    std::size_t afterKey = 0;
    block.key = Utf16TextAt(data, at + 6, block.end, &afterKey);
    block.value = std::min(Align4(afterKey), block.end);
    const std::size_t valueBytes = type == 1 ? valueLength * 2 : valueLength;  // texts count in characters
    block.valueEnd = std::min(block.value + valueBytes, block.end);
    block.children = std::min(Align4(block.valueEnd), block.end);
    return block;
}

// Visits the children in file order and stops at the first malformed one, since the place of the
// next is known only from its length.
template <typename Visit>
void ForEachChild(std::string_view data, const SVersionBlock& parent, Visit visit) {
    for (std::size_t at = parent.children; at < parent.end;) {
        const auto child = ParseBlock(data, at, parent.end);
        if (!child)
            return;
        visit(*child);
        at = Align4(child->end);
    }
}

// Reads up to the end of the block, so the stated value length does not limit the text.
std::string TextValue(std::string_view data, const SVersionBlock& block) {
    return Utf16TextAt(data, block.value, block.end);
}

}  // namespace

std::string ReadVersionResource(CByteSource& file) {
    CPeImage image(file);
    const auto root = image.ResourceDirectory();
    if (!root)
        return {};
    // Type, name and language: the version type, its first name, its first language.
    auto entry = DirectoryEntry(file, *root, false, kResourceTypeVersion);
    // Two more steps down, from the type to a name and then to a language. A data entry met too
    // early means the tree is not of the expected depth.
    for (int level = 0; level < 2 && entry; ++level) {
        if ((*entry & kSubdirectory) == 0)
            return {};
        // Offsets inside the tree count from the resource root, not from the current directory.
        entry = DirectoryEntry(file, *root + (*entry & ~kSubdirectory), true, 0);
    }
    if (!entry || (*entry & kSubdirectory) != 0)
        return {};
    unsigned char data[8];
    if (!file.ReadExact(*root + *entry, data, sizeof data))
        return {};
    // Unlike the tree's offsets, the data entry holds an address of the loaded image, which has to
    // go through the section table.
    const auto offset = image.FileOffset(ReadU32(data, false));
    if (!offset)
        return {};
    return file.ReadBlock(*offset, std::min<std::size_t>(ReadU32(data + 4, false), kMaxVersionBlock));
}

bool CFileVersionInfo::Open(const std::string& path) {
    auto file = CByteSource::OpenFile(path);
    return file && Read(*file);
}

// Starts from a cleared object, so a second Read or a failed one leaves nothing of an earlier
// file.
bool CFileVersionInfo::Read(CByteSource& file) {
    *this = CFileVersionInfo();
    const std::string data = ReadVersionResource(file);
    const auto root = ParseBlock(data, 0, data.size());
    if (!root || root->key != "VS_VERSION_INFO")
        return false;
    if (root->valueEnd - root->value >= 52 && ReadU32(data, root->value) == 0xFEEF04BDu) {
        m_versionHigh = ReadU32(data, root->value + 8);
        m_versionLow = ReadU32(data, root->value + 12);
    }
    bool translated = false;
    // Tables are collected first and chosen afterwards, because the translation can come after
    // them in the file.
    std::vector<SVersionBlock> tables;
    ForEachChild(data, *root, [&](const SVersionBlock& child) {
        if (child.key == "StringFileInfo") {
            ForEachChild(data, child, [&](const SVersionBlock& table) { tables.push_back(table); });
        } else if (child.key == "VarFileInfo") {
            ForEachChild(data, child, [&](const SVersionBlock& var) {
                if (!translated && var.key == "Translation" && var.valueEnd - var.value >= 4) {
                    translated = true;
                    m_language = ReadU16(data, var.value);
                    m_codePage = ReadU16(data, var.value + 2);
                }
            });
        }
    });
    // The texts of the first translation. A resource that names none, or names one it has no
    // table for (builders write 0409 beside a table of 0809), gets its first table.
    char key[16];
    // A table's key is the language and the code page as hex digits: 0x0409 and 1200 give
    // "040904b0". Case is ignored in the comparison, as files use both.
    std::snprintf(key, sizeof key, "%04x%04x", m_language, m_codePage);
    const SVersionBlock* chosen = tables.empty() ? nullptr : &tables.front();
    for (const SVersionBlock& table : tables)
        if (translated && EqualsNoCase(table.key, key)) {
            chosen = &table;
            break;
        }
    if (chosen != nullptr)
        ForEachChild(data, *chosen, [&](const SVersionBlock& text) { m_values.emplace_back(text.key, TextValue(data, text)); });
    return true;
}

// Names are compared with their case. If a name occurs twice, the first one wins; Has tells an
// empty text from a missing one.
std::string CFileVersionInfo::Value(std::string_view key) const {
    for (const auto& [name, value] : m_values)
        if (name == key)
            return value;
    return {};
}

bool CFileVersionInfo::Has(std::string_view key) const {
    return std::any_of(m_values.begin(), m_values.end(), [&](const auto& value) { return value.first == key; });
}

std::string CFileVersionInfo::FileDescription() const {
    std::string text = Value("FileDescription");
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string CFileVersionInfo::FileVersion() const {
    char text[48];
    // Each half of the two numbers is one part: a high number of 0x000A0001 starts the text with
    // "10.1". Four parts of at most five digits fit the buffer easily.
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", m_versionHigh >> 16, m_versionHigh & 0xFFFF, m_versionLow >> 16,
                  m_versionLow & 0xFFFF);
    return text;
}

std::string CFileVersionInfo::LanguageName() const { return WindowsLanguageName(m_language); }

std::string WindowsLanguageName(std::uint16_t language) {
    const auto* end = std::end(kLanguages);
    const auto* row = std::lower_bound(std::begin(kLanguages), end, language,
                                       [](const SLanguageRow& entry, std::uint16_t id) { return entry.id < id; });
    return row != end && row->id == language ? row->name : "Language Neutral";
}
