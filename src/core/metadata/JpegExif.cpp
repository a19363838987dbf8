/*
 * Reads two things from a JPEG file: a line with the frame size and a listing of its Exif data.
 * Both entry points hand a callback to WalkJpegSegments, which goes from marker to marker and
 * stops when the callback returns false. ExifLines loads the Exif segment and passes it, without
 * its prefix, to CExifLister. The lister reads the byte order, then goes through at most two
 * directories, looks up each tag with FindExifTag and adds one text line per value. Its byte order
 * has to be set before the first number is read.
 */
#include "metadata/JpegExif.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "metadata/ByteSource.h"
#include "metadata/ExifTags.h"
#include "text/CodePages.h"
#include "text/TextHelpers.h"

namespace {

// Walks the marker segments of a JPEG file up to its image data, handing each segment's
// marker, data offset and data length to `visit` until it returns false.
void WalkJpegSegments(CByteSource& file, const std::function<bool(unsigned char, std::uint64_t, std::size_t)>& visit) {
    unsigned char head[4];
    if (!file.ReadExact(0, head, 2) || head[0] != 0xFF || head[1] != 0xD8)
        return;
    std::uint64_t at = 2;
    while (file.ReadExact(at, head, 2) && head[0] == 0xFF) {
        if (head[1] == 0xFF) {  // fill byte before a marker
            ++at;
            continue;
        }
        const unsigned char marker = head[1];
        // Compressed image data follows 0xDA and has no segment lengths, so the walk cannot go on
        // from there.
        if (marker == 0xDA || marker == 0xD9)
            return;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
            at += 2;
            continue;
        }
        if (!file.ReadExact(at + 2, head + 2, 2))
            return;
        // The length counts its own two bytes but not the marker. A segment at 2 with length 16
        // has 14 data bytes from 6, and the next marker is at 20.
        const std::size_t length = ReadU16(head + 2, true);
        // A length of 0 or 1 would wrap around in the subtraction below.
        if (length < 2 || at + 2 + length > file.Size())
            return;
        if (!visit(marker, at + 4, length - 2))
            return;
        at += 2 + length;
    }
}

// The frame markers share their range with three others: 0xC4 holds Huffman tables, 0xC8 is
// reserved and 0xCC sets up arithmetic coding.
bool IsStartOfFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Byte sizes of the TIFF field types 1 to 12.
std::size_t TypeSize(unsigned type) {
    // Index 0 is a filler, so the type number can be used directly. Type 0 and those above 12 give
    // 0, which ValueText reports as a format error.
    static constexpr std::size_t kSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    return type < std::size(kSizes) ? kSizes[type] : 0;
}

// Entries may all point at the same long value: the values shown per tag and the listing are
// bounded, so a small file cannot make a huge text.
constexpr std::size_t kMaxValues = 256;
// Tested before each entry, so the line that crosses the limit is still written whole.
constexpr std::size_t kMaxListing = 64 * 1024;

enum : unsigned {
    kByte = 1, kAscii = 2, kShort = 3, kLong = 4, kRational = 5, kSByte = 6,
    kUndefined = 7, kSShort = 8, kSLong = 9, kSRational = 10
};

class CExifLister {
public:
    // Only a view is kept; the caller's segment has to live until List has returned.
    explicit CExifLister(std::string_view tiff) : m_tiff(tiff) {}

    std::string List() {
        if (m_tiff.size() < 8)
            return {};
        if (m_tiff.substr(0, 2) == "MM")
            m_bigEndian = true;
        else if (m_tiff.substr(0, 2) != "II")
            return {};
        if (U16(2) != 42)
            return {};
        // The first directory fills this in while it is listed, and the Exif directory is read
        // afterwards, so its lines follow. It gets no pointer variable itself, which ends the
        // nesting there; an offset equal to the first directory is not listed twice.
        std::uint32_t exifDirectory = 0;
        const std::uint32_t first = U32(4);
        if (ListDirectory(first, &exifDirectory) && exifDirectory != 0 && exifDirectory != first)
            ListDirectory(exifDirectory, nullptr);
        if (m_lines.empty())
            return {};
        return m_lines + "\r\n";
    }

private:
    std::uint16_t U16(std::size_t at) const { return ReadU16(m_tiff, at, m_bigEndian); }
    std::uint32_t U32(std::size_t at) const { return ReadU32(m_tiff, at, m_bigEndian); }
    // The subtraction is done only once the offset is known to fit, so it cannot wrap, and no sum
    // is formed that could.
    bool Holds(std::uint64_t offset, std::uint64_t length) const {
        return offset <= m_tiff.size() && length <= m_tiff.size() - offset;
    }

    // Lists one directory; false when the listing ended on a value outside the block.
    bool ListDirectory(std::uint32_t offset, std::uint32_t* exifDirectory) {
        if (!Holds(offset, 2))
            return WrongData();
        const unsigned count = U16(offset);
        for (unsigned i = 0; i < count && m_lines.size() < kMaxListing; ++i) {
            // A 2-byte count comes first, then entries of 12 bytes: in a directory at 8, the
            // second entry is at 8 + 2 + 12 = 22.
            const std::uint64_t entry = std::uint64_t(offset) + 2 + 12ull * i;
            if (!Holds(entry, 12))
                return WrongData();
            const std::uint16_t tag = U16(entry);
            // Has to come before the lookup, because this tag has no row and would be skipped.
            if (tag == 0x8769 && exifDirectory != nullptr && *exifDirectory == 0)
                *exifDirectory = U32(entry + 8);
            const SExifTag* row = FindExifTag(tag);
            // Skipped before its value is checked, so a bad offset in an unlisted tag does not end
            // the listing.
            if (row == nullptr)
                continue;
            const unsigned type = U16(entry + 2);
            const std::uint64_t values = U32(entry + 4);
            // In 64 bits even the largest count times 8 fits. An unknown type gives 0 bytes,
            // passes the range check and is then reported by ValueText.
            const std::uint64_t bytes = values * TypeSize(type);
            // Values of up to 4 bytes stand in the entry itself, longer ones at the offset it
            // holds: two shorts are inside, three are elsewhere.
            const std::uint64_t at = bytes <= 4 ? entry + 8 : U32(entry + 8);
            if (!Holds(at, bytes))
                return WrongData();
            AddLine(row->name, ValueText(*row, type, static_cast<std::size_t>(values), static_cast<std::size_t>(at)));
        }
        return true;
    }

    // Lines already gathered are kept, with this note after them. The false result also keeps List
    // from going on to the Exif directory.
    bool WrongData() {
        m_lines += "***wrong data***\r\n";
        return false;
    }

    // Trailing blanks from units and number lists are trimmed here, and a value with nothing left
    // gets no line.
    void AddLine(const char* name, std::string value) {
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
            value.pop_back();
        if (value.empty())
            return;
        char column[32];
        // Names are padded or cut to 24 characters, so the values line up; with the indent and the
        // final zero that takes 27 of the 32 bytes.
        std::snprintf(column, sizeof column, "  %-24.24s", name);
        m_lines += column;
        m_lines += value;
        m_lines += "\r\n";
    }

    // Fractions lose their part after the point: 7/2 gives 3 and -3/2 gives -1. A zero denominator
    // gives 0 instead of a division fault.
    long long Integer(unsigned type, std::size_t at) const {
        switch (type) {
            case kByte: case kUndefined: return static_cast<unsigned char>(m_tiff[at]);
            case kSByte: return static_cast<signed char>(m_tiff[at]);
            case kShort: return U16(at);
            case kSShort: return static_cast<std::int16_t>(U16(at));
            case kLong: return U32(at);
            case kSLong: return static_cast<std::int32_t>(U32(at));
            case kRational: return U32(at + 4) == 0 ? 0 : static_cast<long long>(U32(at) / U32(at + 4));
            case kSRational: {
                const auto den = static_cast<std::int32_t>(U32(at + 4));
                // The numerator is widened first, since the lowest 32-bit number divided by -1
                // does not fit 32 bits.
                return den == 0 ? 0 : static_cast<long long>(static_cast<std::int32_t>(U32(at))) / den;
            }
            default: return 0;
        }
    }

    // Takes only the two rational types; anything other than kRational is read as a signed pair.
    double Real(unsigned type, std::size_t at) const {
        if (type == kRational)
            return U32(at + 4) == 0 ? 0.0 : double(U32(at)) / U32(at + 4);
        const auto den = static_cast<std::int32_t>(U32(at + 4));
        return den == 0 ? 0.0 : double(static_cast<std::int32_t>(U32(at))) / den;
    }

    std::string Text(std::size_t at, std::size_t length) const {
        std::string_view text = m_tiff.substr(at, length);
        // Texts are usually padded with zeros, so the first one ends the text. Without a zero the
        // whole length is used.
        text = text.substr(0, text.find('\0'));
        return CCodePages::FromUtf8OrWindows1252(text);
    }

    std::string ValueText(const SExifTag& row, unsigned type, std::size_t count, std::size_t at) const {
        const std::size_t size = TypeSize(type);
        // Types 11 and 12 have a size, so their range is checked, but they are not decoded here.
        if (size == 0 || type > kSRational)
            return Format("format error %04X", type);
        std::string text;
        const std::size_t shown = std::min(count, kMaxValues);  // numbers shown; texts are whole
        // Comes before the switch so that undefined bytes with a name list are matched as numbers,
        // not shown as text.
        if (!row.names.empty() && type != kAscii) {
            for (std::size_t i = 0; i < shown; ++i) {
                const long long value = Integer(type, at + i * size);
                text += NameOf(row, type, value);
            }
            return text;
        }
        const char* unit = ExifUnitName(row.unit);
        switch (type) {
            case kAscii:
                return Text(at, count);
            case kUndefined:  // version numbers and comments are texts in practice
                // A user comment starts with 8 bytes that name its character set; they are not
                // part of the text.
                return row.tag == 0x9286 && count >= 8 ? Text(at + 8, count - 8) : Text(at, count);
            case kByte: case kSByte:
                for (std::size_t i = 0; i < shown; ++i)
                    text += Format("%d ", static_cast<int>(Integer(type, at + i)));
                return text;
            case kShort: case kSShort: case kLong: case kSLong:
                for (std::size_t i = 0; i < shown; ++i)
                    text += Format("%lld ", Integer(type, at + i * size));
                return text + unit;
            default:  // rationals
                // With a count of 0 no bytes at `at` have been checked, so none may be read.
                if (count >= 1 && row.form != EExifForm::Plain)
                    return SpecialForm(row.form, type, at);
                for (std::size_t i = 0; i < shown; ++i)
                    text += FormatGeneral(Real(type, at + i * size)) + " ";
                return text + unit;
        }
    }

    std::string NameOf(const SExifTag& row, unsigned type, long long value) const {
        for (const SExifValueName& name : row.names) {
            // Short values hold negative names (-1 "uncalibred") as their 16-bit pattern.
            if (name.value == value || (type == kShort && name.value < 0 && name.value + 65536 == value))
                return name.name;
        }
        // The blanks set the number apart from names joined on either side.
        return Format(" %d ", static_cast<int>(value));
    }

    std::string SpecialForm(EExifForm form, unsigned type, std::size_t at) const {
        const double value = Real(type, at);
        switch (form) {
            case EExifForm::ExposureTime: {
                // A camera that writes 10/1250 means 1/125; a time of a second or more stays a number.
                const std::uint32_t num = U32(at), den = U32(at + 4);
                if (num == 1 || (num > 1 && den % num == 0 && den > num))
                    return Format("1/%d ", static_cast<int>(den / std::max<std::uint32_t>(num, 1)));
                return FormatGeneral(value) + " ";
            }
            case EExifForm::ApexShutter: {
                // The value is a power of two: 7 gives 1/128 of a second. 6.5 has no whole
                // reciprocal and is shown in seconds, about 0.01105. The limit of 2e9 keeps the
                // conversion to int in range.
                const double seconds = std::exp2(-value);
                const double reciprocal = std::exp2(value);
                if (seconds <= 0.5 && std::isfinite(reciprocal) && std::fabs(reciprocal - std::round(reciprocal)) < 1e-9 &&
                    reciprocal < 2e9)
                    return Format("1/%d ", static_cast<int>(std::round(reciprocal)));
                return FormatGeneral(seconds, 4);
            }
            case EExifForm::ApexAperture: {
                // Each step multiplies by the square root of 2: 4 gives 4, and 5 gives 5.657,
                // rounded to "F5.7".
                const double fNumber = std::round(std::pow(std::sqrt(2.0), value) * 10.0) / 10.0;
                return "F" + FormatGeneral(fNumber, 2);
            }
            case EExifForm::Plain: break;
        }
        return {};
    }

    template <typename... T>
    static std::string Format(const char* format, T... values) {
        // Longer results are cut to 63 characters, so this is for short number formats, not for
        // texts from the file. The argument types have to match the format exactly.
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, format, values...);
        return buffer;
    }

    std::string_view m_tiff;
    bool m_bigEndian = false;
    std::string m_lines;
};

}  // namespace

std::string JpegFrameSizeLine(CByteSource& file) {
    std::string line;
    WalkJpegSegments(file, [&](unsigned char marker, std::uint64_t at, std::size_t length) {
        if (!IsStartOfFrame(marker))
            return true;
        unsigned char frame[6];
        // The frame starts with the bits per sample, then height, width and the number of
        // components. The line puts the width first, as in "4000 x 3000 pixels, 3 x 8 bits color".
        if (length >= 6 && file.ReadExact(at, frame, 6)) {
            char text[96];
            std::snprintf(text, sizeof text, "%d x %d pixels, %d x %d bits color", ReadU16(frame + 3, true),
                          ReadU16(frame + 1, true), frame[5], frame[0]);
            line = text;
        }
        // The first frame ends the walk even when it is too short to read; the line then stays
        // empty.
        return false;
    });
    return line;
}

std::string ExifLines(CByteSource& file) {
    std::string lines;
    WalkJpegSegments(file, [&](unsigned char marker, std::uint64_t at, std::size_t length) {
        if (marker != 0xE1 || length < 6)
            return true;
        const std::string segment = file.ReadBlock(at, length);
        // Other data, such as XMP, uses the same marker, so a different prefix means going on to
        // the next segment.
        if (segment.compare(0, 6, std::string_view("Exif\0\0", 6)) != 0)
            return true;
        // Offsets in the directories count from the byte after the prefix, so these six bytes have
        // to be cut off first.
        lines = CExifLister(std::string_view(segment).substr(6)).List();
        return false;
    });
    return lines;
}
