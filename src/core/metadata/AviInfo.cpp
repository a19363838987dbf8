/*
 * Reads the headers of an AVI file by walking its nested RIFF chunks, and turns the numbers found
 * into codec names, a playing time and a description. ReadAviInfo goes from the outer RIFF through
 * the first header list to the stream lists in it; each level is one ForEachChunk walk whose
 * callback returns false to stop. Two flags kept across the stream lists let the first video and
 * the first audio stream win. Without a readable main header the result is empty, even if streams
 * were found.
 */
#include "metadata/AviInfo.h"

#include <cstdio>
#include <string_view>

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "metadata/ByteSource.h"
#include "text/TextHelpers.h"

namespace {

struct SAudioFormatRow {
    std::uint16_t tag;
    const char* name;
};
constexpr SAudioFormatRow kAudioFormats[] = {
#include "metadata/AudioFormatRows.inc"
};
// A row added to or lost from the included table stops the build until this count is changed too.
static_assert(std::size(kAudioFormats) == 153);

struct SVideoCodecRow {
    const char* code;
    const char* name;
};
constexpr SVideoCodecRow kVideoCodecs[] = {
#include "metadata/VideoCodecRows.inc"
};
static_assert(std::size(kVideoCodecs) == 358);

// Puts the first letter into the lowest byte, as a little-endian ReadU32 yields it: "RIFF" becomes
// 0x46464952. The array length of 5 is four letters and the closing NUL.
constexpr std::uint32_t FourCC(const char (&code)[5]) {
    return std::uint32_t(std::uint8_t(code[0])) | std::uint32_t(std::uint8_t(code[1])) << 8 |
           std::uint32_t(std::uint8_t(code[2])) << 16 | std::uint32_t(std::uint8_t(code[3])) << 24;
}

// A chunk of a RIFF list: its id, the offset of its data and the data's length, cut to the end
// of the list that holds it (a file cut short keeps what it has).
struct SChunk {
    std::uint32_t id = 0;
    std::uint32_t listType = 0;  // for "LIST" and "RIFF" chunks
    std::uint64_t data = 0, length = 0;
};

// Calls `visit` for each chunk between `begin` and `end` until it returns false.
template <typename Visit>
void ForEachChunk(CByteSource& file, std::uint64_t begin, std::uint64_t end, Visit visit) {
    std::uint64_t at = begin;
    while (at + 8 <= end) {
        unsigned char head[12];
        if (!file.ReadExact(at, head, 8))
            return;
        SChunk chunk;
        chunk.id = ReadU32(head, false);
        chunk.data = at + 8;
        // The loop condition guarantees that chunk.data is not beyond the end, so the subtraction
        // cannot wrap.
        chunk.length = std::min<std::uint64_t>(ReadU32(head + 4, false), end - chunk.data);
        // A list type is set only when its four bytes lie inside the chunk, so a caller that has
        // matched one can start its own walk at data + 4.
        if ((chunk.id == FourCC("LIST") || chunk.id == FourCC("RIFF")) && chunk.length >= 4 &&
            file.ReadExact(chunk.data, head + 8, 4))
            chunk.listType = ReadU32(head + 8, false);
        if (!visit(chunk))
            return;
        // Chunks are padded to an even length: data at 20 with length 5 puts the next chunk at 26.
        // Each step moves at least 8 bytes, so even empty chunks cannot stall the walk.
        at = chunk.data + chunk.length + (chunk.length & 1);
    }
}

// Takes the letters lowest byte first, the reverse of FourCC, and stops at the first zero byte; a
// code of 0 gives an empty text.
std::string CodeText(std::uint32_t code) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>((code >> (8 * i)) & 0xFF);
        if (c == '\0')
            break;
        text += c;
    }
    return ToUpperAscii(text);
}

void ReadStreamList(CByteSource& file, const SChunk& list, SAviInfo& info, bool& videoSeen, bool& audioSeen) {
    // The format chunk can only be understood with the type from the stream header, so "strh" has
    // to come before "strf"; in the other order the type is still 0 and the stream is ignored.
    std::uint32_t type = 0, handler = 0;
    ForEachChunk(file, list.data + 4, list.data + list.length, [&](const SChunk& chunk) {
        unsigned char bytes[40] = {};
        if (chunk.id == FourCC("strh")) {
            if (chunk.length < 8 || !file.ReadExact(chunk.data, bytes, 8))
                return false;
            type = ReadU32(bytes, false);
            handler = ReadU32(bytes + 4, false);
            return true;
        }
        if (chunk.id != FourCC("strf"))
            return true;
        const std::size_t got = file.ReadAt(chunk.data, bytes, std::min<std::uint64_t>(chunk.length, sizeof bytes));
        if (type == FourCC("vids") && !videoSeen) {
            // Compression is at offset 16 of the bitmap header and needs 20 bytes. A shorter chunk
            // gets a value other than 0, so it is not mistaken for an uncompressed picture.
            videoSeen = true;
            // An uncompressed picture whose stream names no handler is a plain bitmap ("DIB ").
            const std::uint32_t compression = got >= 20 ? ReadU32(bytes + 16, false) : 0xFFFFFFFFu;
            if (compression == 0 && (handler == 0 || handler == FourCC("NONE")))
                handler = FourCC("DIB ");
            info.fourCC = CodeText(handler);
            info.videoCodec = VideoCodecName(info.fourCC);
            if (info.videoCodec.empty())
                info.videoCodec = CStringTable::Get(900);
        } else if (type == FourCC("auds") && !audioSeen) {
            audioSeen = true;
            // The first 8 bytes hold the tag, the channels and the sample rate. With an unknown
            // tag the last two stay 0.
            info.audioCodec = got >= 8 ? AudioFormatName(ReadU16(bytes, false)) : std::string();
            if (info.audioCodec.empty()) {
                info.audioCodec = CStringTable::Get(900);
            } else {
                info.channels = ReadU16(bytes + 2, false);
                info.samplesPerSecond = static_cast<int>(ReadU32(bytes + 4, false));
            }
        }
        // The walk ends at the first format chunk, whatever the stream type.
        return false;
    });
}

}  // namespace

std::string AudioFormatName(std::uint16_t formatTag) {
    for (const SAudioFormatRow& row : kAudioFormats)
        if (row.tag == formatTag)
            return row.name;
    return {};
}

std::string VideoCodecName(std::string_view fourCC) {
    for (const SVideoCodecRow& row : kVideoCodecs)
        if (EqualsNoCase(row.code, fourCC))
            return row.name;
    return {};
}

SAviInfo ReadAviInfo(CByteSource& file) {
    SAviInfo info;
    unsigned char head[12];
    if (!file.ReadExact(0, head, 12) || ReadU32(head, false) != FourCC("RIFF") || ReadU32(head + 8, false) != FourCC("AVI "))
        return info;
    // The size field does not count the 8 bytes before its end: a value of 1000 means the RIFF
    // ends at 1008, or at the end of a shorter file.
    const std::uint64_t riffEnd = std::min<std::uint64_t>(8 + std::uint64_t(ReadU32(head + 4, false)), file.Size());
    bool videoSeen = false, audioSeen = false;
    ForEachChunk(file, 12, riffEnd, [&](const SChunk& list) {
        // Chunks that are not lists have list type 0 and are passed over.
        if (list.id != FourCC("LIST") || list.listType != FourCC("hdrl"))
            return list.listType != FourCC("movi");  // the headers come before the data
        ForEachChunk(file, list.data + 4, list.data + list.length, [&](const SChunk& chunk) {
            // 40 bytes reach just past the height, the last field read, at offset 36.
            if (chunk.id == FourCC("avih") && chunk.length >= 40) {
                unsigned char main[40];
                if (file.ReadExact(chunk.data, main, 40)) {
                    info.read = true;
                    // The file's time base is its frame duration in microseconds.
                    info.rate = 1000000;
                    info.scale = ReadU32(main, false);
                    info.frames = ReadU32(main + 16, false);
                    info.width = static_cast<int>(ReadU32(main + 32, false));
                    info.height = static_cast<int>(ReadU32(main + 36, false));
                }
            } else if (chunk.id == FourCC("LIST") && chunk.listType == FourCC("strl")) {
                ReadStreamList(file, chunk, info, videoSeen, audioSeen);
            }
            return true;
        });
        return false;
    });
    if (!info.read)
        return SAviInfo();
    return info;
}

std::string SAviInfo::PlayingTime() const {
    if (scale == 0 || rate == 0)
        return {};
    // The product of two 32-bit numbers fits in 64 bits. 250 frames of 40000 microseconds give 10
    // seconds, shown as "00:00:10".
    const std::uint64_t seconds = std::uint64_t(frames) * scale / rate;
    char text[32];
    std::snprintf(text, sizeof text, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(seconds / 3600),
                  static_cast<unsigned long long>(seconds / 60 % 60), static_cast<unsigned long long>(seconds % 60));
    return text;
}

std::string SAviInfo::Description() const {
    // The kilohertz value is an integer division, so 44100 becomes 44, while the frame rate is
    // written with six decimals, such as 25.000000.
    return FormatText(CStringTable::Get(901), {videoCodec, fourCC, std::to_string(width), std::to_string(height),
                                               std::to_string(FrameRate()), std::to_string(frames), audioCodec,
                                               std::to_string(channels), std::to_string(samplesPerSecond / 1000)});
}
