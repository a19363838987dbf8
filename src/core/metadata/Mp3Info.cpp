#include "metadata/Mp3Info.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "metadata/ByteSource.h"
#include "text/CodePages.h"

namespace {

constexpr int kSearchAttempts = 10000;

// Bit rates in kbit/s by bit-rate index: MPEG-1 layers I, II, III, then MPEG-2/2.5 layer I and
// layers II and III.
constexpr int kBitRates[5][16] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
};
constexpr int kSampleRates[3] = {44100, 48000, 32000};

constexpr const char* kGenres[] = {
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz", "Metal", "New Age",
    "Oldies", "Other", "Pop", "R&B", "Rap", "Reggae", "Rock", "Techno", "Industrial", "Alternative", "Ska",
    "Death Metal", "Pranks", "Soundtrack", "Euro-Techno", "Ambient", "Trip Hop", "Vocal", "Jazz Funk", "Fusion",
    "Trance", "Classical", "Instrumental", "Acid", "House", "Game", "Sound Clip", "Gospel", "Noise",
    "Alternative Rock", "Bass", "Soul", "Punk", "Space", "Meditative", "Instrumental Pop", "Instrumental Rock",
    "Ethnic", "Gothic", "Darkwave", "Techno-Industrial", "Electronic", "Pop Folk", "Eurodance", "Dream",
    "Southern Rock", "Comedy", "Cult", "Gangsta", "Top 40", "Christian Rap", "Pop Funk", "Jungle",
    "Native American", "Cabaret", "New Wave", "Psychadelic", "Rave", "ShowTunes", "Trailer", "Lo-Fi", "Tribal",
    "Acid Punk", "Acid Jazz", "Polka", "Retro", "Musical", "Rock & Roll", "Hard Rock", "Folk", "Folk Rock",
    "National Folk", "Swing", "Fast Fusion", "Bebob", "Latin", "Revival", "Celtic", "Bluegrass", "Avantgarde",
    "Gothic Rock", "Progressive Rock", "Psychedelic Rock", "Symphonic Rock", "Slow Rock", "Big Band", "Chorus",
    "Easy Listening", "Acoustic", "Humour", "Speech", "Chanson", "Opera", "Chamber Music", "Sonata", "Symphony",
    "Booty Bass", "Primus", "Porn Groove", "Satire", "Slow Jam", "Club", "Tango", "Samba", "Folklore", "Ballad",
    "Power Ballad", "Rhytmic Soul", "Freestyle", "Duet", "Punk Rock", "Drum Solo", "A Capella", "Euro House",
    "Dance Hall", "Goa", "Drum & Bass", "Club House", "Hardcore", "Terror", "Indie", "BritPop", "Negerpunk",
    "Polsk Punk", "Beat", "Christian Gangsta Rap", "Heavy Metal", "Black Metal", "Crossover",
    "Contemporary Christian", "Christian Rock", "Merengue", "Salsa", "Trash Metal", "Anime", "JPop", "SynthPop"};
static_assert(std::size(kGenres) == 148);

struct SFrame {
    int version = 0;  // 1, 2 or 25
    int layer = 0;    // 1 to 3
    int bitRate = 0;  // kbit/s
    int sampleRate = 0;
    int padding = 0;
};

// The version and layer of a header: 0 where the bits are reserved.
int VersionOf(std::uint32_t header) {
    switch ((header >> 19) & 3) {
        case 3: return 1;
        case 2: return 2;
        case 0: return 25;
        default: return 0;
    }
}
int LayerOf(std::uint32_t header) {
    const int bits = static_cast<int>((header >> 17) & 3);
    return bits == 0 ? 0 : 4 - bits;
}

// The frame a header describes under the stream's version and layer; none where its bit-rate
// or sample-rate index is free or reserved (such a number is no frame to walk).
std::optional<SFrame> Decode(std::uint32_t header, int version, int layer) {
    const int bitIndex = static_cast<int>((header >> 12) & 15);
    const int rateIndex = static_cast<int>((header >> 10) & 3);
    if (version == 0 || layer == 0 || bitIndex == 0 || bitIndex == 15 || rateIndex == 3)
        return std::nullopt;
    const int table = version == 1 ? layer - 1 : (layer == 1 ? 3 : 4);
    SFrame frame;
    frame.version = version;
    frame.layer = layer;
    frame.bitRate = kBitRates[table][bitIndex];
    frame.sampleRate = kSampleRates[rateIndex] / (version == 1 ? 1 : version == 2 ? 2 : 4);
    frame.padding = static_cast<int>((header >> 9) & 1);
    return frame;
}

std::int64_t FrameLength(const SFrame& frame) {
    const std::int64_t bits = std::int64_t(frame.bitRate) * 1000;
    if (frame.layer == 1)
        return (12 * bits / frame.sampleRate + frame.padding) * 4;
    if (frame.layer == 3 && frame.version != 1)
        return 72 * bits / frame.sampleRate + frame.padding;
    return 144 * bits / frame.sampleRate + frame.padding;
}

std::string TagText(const char* field, std::size_t length) {
    std::string_view text(field, length);
    text = text.substr(0, text.find('\0'));
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return CCodePages::FromUtf8OrWindows1252(text);
}

// Where the MPEG stream may start: after an ID3v2 tag at the head of the file. Without this
// step, a tag holding a cover picture hides the stream from the bounded frame search.
std::uint64_t StreamStart(CByteSource& file) {
    unsigned char head[10];
    if (!file.ReadExact(0, head, 10) || head[0] != 'I' || head[1] != 'D' || head[2] != '3')
        return 0;
    if ((head[6] | head[7] | head[8] | head[9]) & 0x80)
        return 0;
    const std::uint64_t size = std::uint64_t(head[6]) << 21 | std::uint64_t(head[7]) << 14 | head[8] << 7 | head[9];
    return 10 + size + ((head[5] & 0x10) ? 10 : 0);  // a footer follows when flagged
}

}  // namespace

std::string Id3GenreName(int genre) {
    return genre >= 0 && genre < static_cast<int>(std::size(kGenres)) ? kGenres[genre] : std::string();
}

bool CMP3Info::Open(const std::string& path) {
    *this = CMP3Info();
    auto file = CByteSource::OpenFile(path);
    if (!file)
        return false;
    Read(*file);
    return true;
}

void CMP3Info::Read(CByteSource& file) {
    *this = CMP3Info();
    ReadStream(file);
    ReadTag(file);
}

void CMP3Info::ReadStream(CByteSource& file) {
    std::uint64_t at = StreamStart(file);
    std::int64_t frames = 0, bitRateSum = 0;
    std::uint32_t firstRateIndex = 0;
    double seconds = 0;
    for (;;) {
        // Search the next header from `at`, one byte further on each miss.
        std::optional<SFrame> frame;
        for (int attempt = 0; attempt < kSearchAttempts && !frame; ++attempt, ++at) {
            unsigned char bytes[4];
            if (!file.ReadExact(at, bytes, 4))
                break;
            const std::uint32_t header = ReadU32(bytes, true);
            if (header <= 0xFFDFFFFF)
                continue;
            if (frames == 0) {
                m_version = VersionOf(header);
                m_layer = LayerOf(header);
                firstRateIndex = (header >> 10) & 3;
            } else if (VersionOf(header) != m_version || LayerOf(header) != m_layer ||
                       ((header >> 10) & 3) != firstRateIndex) {
                continue;  // a false sync inside the audio data: a stream keeps its kind
            }
            frame = Decode(header, m_version, m_layer);
            if (!frame && frames == 0)
                m_version = m_layer = 0;
        }
        if (!frame)
            break;
        --at;  // back to the header found
        if (frames == 0)
            m_sampleRate = frame->sampleRate;
        const std::int64_t length = FrameLength(*frame);
        ++frames;
        bitRateSum += frame->bitRate;
        seconds += double(length) * 8 / (double(frame->bitRate) * 1000);
        at += static_cast<std::uint64_t>(std::max<std::int64_t>(length, 1));
    }
    if (frames == 0)
        return;
    m_streamRead = true;
    m_bitRate = static_cast<int>(bitRateSum / frames);
    // Whole seconds; the sum of many frame times lands a hair below a whole number it equals.
    m_seconds = static_cast<int>(seconds + 1e-6);
}

void CMP3Info::ReadTag(CByteSource& file) {
    if (file.Size() < 128)
        return;
    char tag[128];
    if (!file.ReadExact(file.Size() - 128, tag, 128) || std::string_view(tag, 3) != "TAG")
        return;
    m_tagPresent = true;
    m_title = TagText(tag + 3, 30);
    m_artist = TagText(tag + 33, 30);
    m_album = TagText(tag + 63, 30);
    m_year = TagText(tag + 93, 4);
    if (tag[97 + 28] == 0) {
        m_comment = TagText(tag + 97, 28);
        m_track = static_cast<unsigned char>(tag[97 + 29]);
    } else {
        m_comment = TagText(tag + 97, 30);
    }
    m_genre = static_cast<unsigned char>(tag[127]);
}
