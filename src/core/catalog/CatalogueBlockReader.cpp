#include "catalog/CatalogueBlockReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <future>
#include <system_error>
#include <iterator>

#include "base/UiPort.h"
#include "files/FileIo.h"
#include "text/CodePages.h"
#include "text/XmlFileCodec.h"
#include "text/XmlIndex.h"
#include "text/XmlNavigator.h"

namespace {

// An item element longer than this is left to the reader of whole texts: the block reader keeps
// no more than this of an unfinished item in memory.
constexpr std::size_t kLongestItem = std::size_t{64} << 20;
// The text before the items (properties, headers, the grid layout) is never this long in a
// catalogue of the usual shape.
constexpr std::size_t kLongestHead = std::size_t{256} << 20;
constexpr std::string_view kItemsStart = "<ITEMS>";
constexpr std::string_view kItemsEnd = "</ITEMS>";

class CFileBlocks {
public:
    CFileBlocks(const std::string& path, std::size_t blockBytes) : m_blockBytes(std::max<std::size_t>(blockBytes, 1)) {
        m_fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat st {};
        if (m_fd >= 0 && (fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode) ||
                          static_cast<std::uint64_t>(st.st_size) > kMaxReadBytes)) {
            close(m_fd);
            m_fd = -1;
        }
        m_size = m_fd >= 0 ? static_cast<std::size_t>(st.st_size) : 0;
    }
    ~CFileBlocks() {
        if (m_fd >= 0)
            close(m_fd);
    }
    CFileBlocks(const CFileBlocks&) = delete;
    CFileBlocks& operator=(const CFileBlocks&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    std::size_t Size() const { return m_size; }
    bool AtEnd() const { return m_atEnd; }
    // Appends the next block to `buffer`; false on a read error.
    bool AppendBlock(std::string& buffer) {
        const std::size_t old = buffer.size();
        buffer.resize(old + m_blockBytes);
        std::size_t got = 0;
        while (got < m_blockBytes) {
            const ssize_t n = read(m_fd, buffer.data() + old + got, m_blockBytes - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                buffer.resize(old);
                return false;
            }
            if (n == 0) {
                m_atEnd = true;
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        buffer.resize(old + got);
        return true;
    }

private:
    std::size_t m_blockBytes;
    int m_fd = -1;
    std::size_t m_size = 0;
    bool m_atEnd = false;
};

// How the file's bytes become text in the system code page: kept as they are, or each byte of a
// single-byte code page replaced by its UTF-8 form.
class CByteDecoder {
public:
    // False when the file must be read by the reader of whole texts to be decoded as it decodes.
    bool SetUpFor(std::string_view head) {
        if (head.substr(0, 3) == "\xEF\xBB\xBF" || head.substr(0, 2) == "\xFF\xFE" || head.substr(0, 2) == "\xFE\xFF")
            return false;
        std::string encoding = CXmlFileCodec::DeclaredEncoding(head);
        if (encoding.empty() && !head.empty() && head[0] == '<')
            encoding = "UTF-8";
        if (encoding.empty())
            return false;  // found by looking at the bytes
        const int codePage = CCodePages::FromEncodingName(encoding);
        const int system = CCodePages::System();
        m_convert = codePage != kCodePageUnknown && codePage != system && CCodePages::IconvName(codePage) &&
                    CCodePages::IconvName(system);
        if (!m_convert)
            return true;
        if (system != kCodePageUtf8 || !CCodePages::IsSingleByte(codePage))
            return false;
        for (int b = 0; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            const std::string utf8 = CCodePages::Convert(byte, codePage, system);
            if ((b < 0x80 && utf8 != byte) || utf8.size() > 3)
                return false;  // not a superset of ASCII: the markup itself would change
            SUtf8Char& c = m_utf8[static_cast<std::size_t>(b)];
            std::memcpy(c.bytes, utf8.data(), utf8.size());
            c.length = static_cast<unsigned char>(utf8.size());
        }
        return true;
    }

    void Append(std::string& out, std::string_view bytes) const {
        if (!m_convert) {
            out.append(bytes);
            return;
        }
        // Room for the longest decoding (three bytes a byte, and one more for copying four bytes
        // at a time), cut back to what was written.
        const std::size_t start = out.size();
        out.resize(start + 3 * bytes.size() + 1);
        char* o = out.data() + start;
        const std::size_t n = bytes.size();
        for (std::size_t i = 0; i < n;) {
            // Eight ASCII bytes at a time: most of a catalogue's text is ASCII.
            if (i + 8 <= n) {
                std::uint64_t word;
                std::memcpy(&word, bytes.data() + i, 8);
                if ((word & 0x8080808080808080ull) == 0) {
                    std::memcpy(o, &word, 8);
                    o += 8;
                    i += 8;
                    continue;
                }
            }
            const auto b = static_cast<unsigned char>(bytes[i++]);
            const SUtf8Char& c = m_utf8[b];
            std::memcpy(o, c.bytes, 4);  // the room above always holds four more
            o += c.length;
        }
        out.resize(static_cast<std::size_t>(o - out.data()));
    }

    std::size_t DecodedLength(std::string_view bytes) const {
        std::string out;
        Append(out, bytes);
        return out.size();
    }

private:
    struct SUtf8Char {
        char bytes[4] = {};
        unsigned char length = 0;
    };
    bool m_convert = false;
    std::array<SUtf8Char, 256> m_utf8;
};

// The progress of reading the blocks, ended however the reading ends.
class CBlockProgress {
public:
    CBlockProgress(CUiPort& ui, long long blocks) : m_ui(ui) { m_ui.ProgressStart(blocks); }
    ~CBlockProgress() { m_ui.ProgressEnd(); }
    CBlockProgress(const CBlockProgress&) = delete;
    CBlockProgress& operator=(const CBlockProgress&) = delete;

private:
    CUiPort& m_ui;
};

enum class EScan { NeedMore, ItemsEnd, Foreign };

// Turns the item elements at the start of a text into records.
class CItemScanner {
public:
    CItemScanner(const CByteDecoder& decoder, const CDateTime& today,
                 std::vector<std::unique_ptr<CInvenarioRecord>>& items)
        : m_decoder(decoder), m_today(today), m_items(items) {}

    // Reads items and the spaces between them from `pos` on; `pos` ends at the first byte not
    // read: the start of an item that does not end within the text, or of "</ITEMS>".
    EScan Scan(std::string_view d, std::size_t& pos) {
        for (;;) {
            while (pos < d.size() && IsXmlSpace(d[pos])) ++pos;
            if (d.size() - pos < kItemsEnd.size())
                return EScan::NeedMore;
            if (d[pos] != '<')
                return EScan::Foreign;
            if (d.substr(pos, kItemsEnd.size()) == kItemsEnd)
                return EScan::ItemsEnd;
            if (d.substr(pos, 5) != "<item" || !(IsXmlSpace(d[pos + 5]) || d[pos + 5] == '/'))
                return EScan::Foreign;
            std::size_t end = pos + 5;
            const EScan item = ScanItem(d, end);
            if (item != EScan::ItemsEnd)
                return item;
            pos = end;
        }
    }

private:
    // One item element from just after its name; ItemsEnd stands for "read whole".
    EScan ScanItem(std::string_view d, std::size_t& i) {
        m_text.clear();
        std::array<std::pair<std::size_t, std::size_t>, kFieldCount> spans{};
        std::uint32_t seen = 0;
        int position = 0;
        for (;;) {
            while (i < d.size() && IsXmlSpace(d[i])) ++i;
            if (i + 1 >= d.size())
                return EScan::NeedMore;
            if (d[i] == '/') {
                if (d[i + 1] != '>')
                    return EScan::Foreign;
                i += 2;
                break;
            }
            const std::size_t nameStart = i;
            while (i < d.size() && !IsXmlSpace(d[i]) && d[i] != '=') {
                const char c = d[i];
                if (c == '>' || c == '/' || c == '<' || c == '"' || c == '\'' || c == '&' || c == '\0')
                    return EScan::Foreign;
                ++i;
            }
            const std::string_view name = d.substr(nameStart, i - nameStart);
            while (i < d.size() && IsXmlSpace(d[i])) ++i;
            if (i >= d.size())
                return EScan::NeedMore;
            if (name.empty() || d[i] != '=')
                return EScan::Foreign;
            ++i;
            while (i < d.size() && IsXmlSpace(d[i])) ++i;
            if (i >= d.size())
                return EScan::NeedMore;
            const char quote = d[i];
            if (quote != '"' && quote != '\'')
                return EScan::Foreign;
            const std::size_t valueStart = i + 1;
            const void* close = std::memchr(d.data() + valueStart, quote, d.size() - valueStart);
            if (!close)
                return EScan::NeedMore;
            const std::size_t valueEnd = static_cast<std::size_t>(static_cast<const char*>(close) - d.data());
            const std::string_view value = d.substr(valueStart, valueEnd - valueStart);
            if (value.find('<') != std::string_view::npos || value.find('\0') != std::string_view::npos)
                return EScan::Foreign;
            i = valueEnd + 1;
            if (i < d.size() && !IsXmlSpace(d[i]) && d[i] != '/')
                return EScan::Foreign;
            const int field = FieldOfItemAttribute(name, position++);
            if (field < 0 || (seen & (1u << field)))
                continue;
            seen |= 1u << field;
            spans[static_cast<std::size_t>(field)] = AppendValue(value);
        }
        std::array<std::string_view, kFieldCount> texts{};
        for (std::size_t f = 0; f < texts.size(); ++f)
            texts[f] = std::string_view(m_text).substr(spans[f].first, spans[f].second);
        m_items.push_back(std::make_unique<CInvenarioRecord>(CreateRecordFromFieldTexts(texts, m_today)));
        return EScan::ItemsEnd;
    }

    // The value decoded as the navigator decodes it: the bytes to text, then the references.
    std::pair<std::size_t, std::size_t> AppendValue(std::string_view value) {
        const std::size_t start = m_text.size();
        if (value.find('&') == std::string_view::npos) {
            m_decoder.Append(m_text, value);
        } else {
            m_scratch.clear();
            m_decoder.Append(m_scratch, value);
            CXmlNavigator::AppendDecodedReferences(m_text, m_scratch);
        }
        return {start, m_text.size() - start};
    }

    const CByteDecoder& m_decoder;
    const CDateTime& m_today;
    std::vector<std::unique_ptr<CInvenarioRecord>>& m_items;
    std::string m_text;
    std::string m_scratch;
};

// Scans the text from `pos` as CItemScanner::Scan does, its second half on another thread when
// it is long. The halves meet at an item's start; the first must end exactly there, or only its
// own items count and the scan goes on from where it stopped.
EScan ScanOnBothCores(std::size_t shortestSplit, CItemScanner& first, CItemScanner& second,
                      std::vector<std::unique_ptr<CInvenarioRecord>>& secondItems,
                      std::vector<std::unique_ptr<CInvenarioRecord>>& items, std::string_view d, std::size_t& pos) {
    std::size_t split = std::string_view::npos;
    if (d.size() - pos >= std::max<std::size_t>(shortestSplit, 8)) {
        for (split = d.find("<item", pos + (d.size() - pos) / 2);
             split != std::string_view::npos && !IsXmlSpace(d[split - 1]); split = d.find("<item", split + 1)) {
        }
    }
    if (split == std::string_view::npos)
        return first.Scan(d, pos);

    secondItems.clear();
    std::size_t secondPos = split;
    std::future<EScan> secondHalf;
    try {
        secondHalf = std::async(std::launch::async, [&] { return second.Scan(d, secondPos); });
    } catch (const std::system_error&) {
        return first.Scan(d, pos);  // no thread to be had: all on this one
    }
    std::size_t firstPos = pos;
    const EScan firstScan = first.Scan(d.substr(0, split), firstPos);
    const EScan secondScan = secondHalf.get();
    pos = firstPos;
    if (firstScan != EScan::NeedMore || firstPos != split)
        return firstScan == EScan::NeedMore ? first.Scan(d, pos) : firstScan;
    std::move(secondItems.begin(), secondItems.end(), std::back_inserter(items));
    secondItems.clear();
    pos = secondPos;
    return secondScan;
}

}  // namespace

bool ReadCatalogueInBlocks(const std::string& path, const CDateTime& today, CUiPort& ui, SBlockReadCatalogue& out,
                           const SBlockSizes& sizes) {
    CFileBlocks file(path, sizes.block);
    if (!file.IsOpen())
        return false;
    CBlockProgress progress(ui, static_cast<long long>(file.Size() / std::max<std::size_t>(sizes.block, 1) + 1));

    // The head: everything up to and with the first "<ITEMS>".
    std::string buffer;
    std::size_t itemsAt = std::string::npos;
    while (itemsAt == std::string::npos) {
        const std::size_t searchFrom = buffer.size() >= kItemsStart.size() ? buffer.size() - kItemsStart.size() + 1 : 0;
        if (file.AtEnd() || buffer.size() > kLongestHead || !file.AppendBlock(buffer))
            return false;
        ui.ProgressStep();
        itemsAt = buffer.find(kItemsStart, searchFrom);
    }
    CByteDecoder decoder;
    const std::string declared = CXmlFileCodec::DeclaredEncoding(buffer);
    const std::size_t itemsStart = itemsAt + kItemsStart.size();
    if (!decoder.SetUpFor(buffer) || std::memchr(buffer.data(), '\0', itemsStart) != nullptr)
        return false;
    out.frame.assign(buffer, 0, itemsStart);
    out.itemsOffset = decoder.DecodedLength(std::string_view(buffer).substr(0, itemsAt));
    out.items.clear();

    CItemScanner scanner(decoder, today, out.items);
    std::vector<std::unique_ptr<CInvenarioRecord>> secondItems;
    CItemScanner secondScanner(decoder, today, secondItems);
    std::size_t pos = itemsStart;
    for (;;) {
        const EScan scan = ScanOnBothCores(sizes.shortestSplit, scanner, secondScanner, secondItems, out.items, buffer, pos);
        if (scan == EScan::Foreign)
            return false;
        if (scan == EScan::ItemsEnd)
            break;
        buffer.erase(0, pos);
        pos = 0;
        if (file.AtEnd() || buffer.size() > kLongestItem || !file.AppendBlock(buffer))
            return false;
        ui.ProgressStep();
    }

    // The tail: "</ITEMS>" and everything after it, read whole.
    buffer.erase(0, pos);
    while (!file.AtEnd()) {
        if (!file.AppendBlock(buffer))
            return false;
        ui.ProgressStep();
    }
    if (std::memchr(buffer.data(), '\0', buffer.size()) != nullptr)
        return false;
    out.frame += buffer;
    // The navigator looks for the encoding in the frame's first kilobyte: it must find what the
    // file's own first kilobyte says (a frame whose head is short reaches into its tail).
    return CXmlFileCodec::DeclaredEncoding(out.frame) == declared;
}

bool ReadItemElements(std::string_view text, const CDateTime& today,
                      std::vector<std::unique_ptr<CInvenarioRecord>>& items) {
    const CByteDecoder asTheyAre;
    items.clear();
    std::vector<std::unique_ptr<CInvenarioRecord>> secondItems;
    CItemScanner scanner(asTheyAre, today, items);
    CItemScanner secondScanner(asTheyAre, today, secondItems);
    std::size_t pos = 0;
    if (ScanOnBothCores(SBlockSizes().shortestSplit, scanner, secondScanner, secondItems, items, text, pos) ==
            EScan::NeedMore &&
        pos == text.size())
        return true;
    items.clear();
    return false;
}
