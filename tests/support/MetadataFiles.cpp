/*
 * Builds small media, program and document files for metadata readers to parse. The plain formats
 * are assembled in memory by appending fields to a byte buffer whose byte order is fixed at
 * construction, and come back as strings; the compound files go straight to a path through libgsf.
 * Many stored sizes and offsets depend on the length of other parts, so inner parts are built
 * before what encloses them, or a placeholder is filled in afterwards. The TIFF block doubles as
 * the EXIF payload of a JPEG. A compound file needs its streams written and closed before the
 * storage itself is closed.
 */
#include "MetadataFiles.h"

#include <algorithm>
#include <gsf/gsf-doc-meta-data.h>
#include <gsf/gsf-meta-names.h>
#include <gsf/gsf-msole-utils.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

namespace metadata_files {
namespace {

class CBytes {
public:
    explicit CBytes(bool bigEndian = false) : m_bigEndian(bigEndian) {}
    // Drops everything above the low eight bits, so the wider writers can pass a shifted value
    // without masking it first.
    CBytes& U8(unsigned v) { m_out += static_cast<char>(v & 0xFF); return *this; }
    CBytes& U16(unsigned v) {
        return m_bigEndian ? U8(v >> 8).U8(v) : U8(v).U8(v >> 8);
    }
    // Halves and the bytes inside them follow the same order: 0x01020304 becomes 01 02 03 04
    // big-endian and 04 03 02 01 little-endian.
    CBytes& U32(std::uint32_t v) {
        return m_bigEndian ? U16(v >> 16).U16(v & 0xFFFF) : U16(v & 0xFFFF).U16(v >> 16);
    }
    CBytes& Text(const std::string& text) { m_out += text; return *this; }
    CBytes& Zeros(std::size_t n) { m_out.append(n, '\0'); return *this; }
    // Pads relative to the start of this buffer, not of the finished file, so a nested part stays
    // aligned only if its parent places it on a multiple of n.
    CBytes& Align(std::size_t n) {
        while (m_out.size() % n != 0)
            m_out += '\0';
        return *this;
    }
    std::size_t Size() const { return m_out.size(); }
    std::string& Out() { return m_out; }

private:
    bool m_bigEndian;
    std::string m_out;
};

// Raw bytes win over numbers and are copied as they stand, whatever the byte order. Types 3 and 8
// are the 16-bit integers; other numeric types, rationals included, take 32 bits a number.
std::string ValueBytes(const STiffEntry& entry, bool bigEndian) {
    CBytes value(bigEndian);
    if (!entry.bytes.empty())
        return entry.bytes;
    for (std::uint32_t n : entry.numbers) {
        if (entry.type == 3 || entry.type == 8)
            value.U16(n);
        else
            value.U32(n);
    }
    return value.Out();
}

// TIFF counts values, not bytes: a rational is two numbers but counts as one, while a text or
// undefined value counts its bytes.
std::uint32_t Count(const STiffEntry& entry) {
    if (!entry.bytes.empty())
        return static_cast<std::uint32_t>(entry.bytes.size());
    const std::size_t n = entry.numbers.size();
    return static_cast<std::uint32_t>(entry.type == 5 || entry.type == 10 ? n / 2 : n);
}

// A directory at `offset` with its long values right after it; returns its bytes.
std::string Directory(std::vector<STiffEntry> entries, std::uint32_t offset, bool bigEndian) {
    // TIFF wants the entries of a directory in ascending tag order, so callers may list them
    // freely. The vector is a copy, which leaves the caller's order untouched.
    std::sort(entries.begin(), entries.end(), [](const STiffEntry& a, const STiffEntry& b) { return a.tag < b.tag; });
    CBytes table(bigEndian), data(bigEndian);
    // The entry count takes 2 bytes, each entry 12 and the next-directory offset 4. Two entries at
    // offset 8 put the long values at 8 + 2 + 24 + 4 = 38.
    const std::uint32_t dataStart = offset + 2 + 12 * static_cast<std::uint32_t>(entries.size()) + 4;
    table.U16(static_cast<unsigned>(entries.size()));
    for (const STiffEntry& entry : entries) {
        const std::string value = ValueBytes(entry, bigEndian);
        table.U16(entry.tag).U16(entry.type).U32(Count(entry));
        // A value of up to four bytes sits in the entry itself, left-justified in either byte
        // order; a longer one leaves its offset there and goes to the data area, padded to keep
        // the next offset even.
        if (value.size() <= 4) {
            table.Text(value).Zeros(4 - value.size());
        } else {
            table.U32(dataStart + static_cast<std::uint32_t>(data.Size()));
            data.Text(value).Align(2);
        }
    }
    table.U32(0);  // no next directory
    return table.Out() + data.Out();
}

}  // namespace

// The terminating zero is part of the value and of its count: "Canon" counts 6 and so lands in the
// data area.
STiffEntry Ascii(std::uint16_t tag, const std::string& text) { return {tag, 2, {}, text + '\0'}; }
STiffEntry Short(std::uint16_t tag, std::vector<std::uint32_t> values) { return {tag, 3, std::move(values)}; }
STiffEntry Long(std::uint16_t tag, std::uint32_t value) { return {tag, 4, {value}}; }
STiffEntry Rational(std::uint16_t tag, std::uint32_t numerator, std::uint32_t denominator, bool isSigned) {
    return {tag, static_cast<std::uint16_t>(isSigned ? 10 : 5), {numerator, denominator}};
}
STiffEntry Undefined(std::uint16_t tag, const std::string& bytes) { return {tag, 7, {}, bytes}; }

std::string Tiff(bool bigEndian, std::vector<STiffEntry> ifd0, std::vector<STiffEntry> exif) {
    if (!exif.empty())
        ifd0.push_back(Long(0x8769, 0));  // placed below, once the first directory's size is known
    std::string first = Directory(ifd0, 8, bigEndian);
    if (!exif.empty()) {
        // The pointer is still last, since Directory sorted its own copy. A Long fits inside its
        // entry, so rebuilding with the real offset cannot change the size that offset was
        // computed from.
        ifd0.back() = Long(0x8769, static_cast<std::uint32_t>(8 + first.size()));
        first = Directory(ifd0, 8, bigEndian);
    }
    CBytes tiff(bigEndian);
    tiff.Text(bigEndian ? "MM" : "II").U16(42).U32(8).Text(first);
    if (!exif.empty())
        tiff.Text(Directory(exif, static_cast<std::uint32_t>(tiff.Size()), bigEndian));
    return tiff.Out();
}

// The exposure values agree with each other: f/5.6 is about 4.97 as an APEX aperture (2 * log2
// 5.6), and 1/125 s is about 7 as an APEX shutter speed. Texts and rationals exceed four bytes and
// the single shorts do not, so both ways of storing a value occur.
std::string CameraTiff(bool bigEndian) {
    return Tiff(bigEndian,
                {Ascii(0x010F, "Canon"), Ascii(0x0110, "Canon EOS 400D DIGITAL"), Short(0x0112, {6}),
                 Rational(0x011A, 72, 1), Rational(0x011B, 72, 1), Short(0x0128, {2}),
                 Ascii(0x0132, "2026:12:14 10:20:30"), Short(0x0213, {2})},
                {Rational(0x829A, 1, 125), Rational(0x829D, 56, 10), Short(0x8822, {2}), Short(0x8827, {400}),
                 Undefined(0x9000, "0221"), Ascii(0x9003, "2026:12:14 10:20:30"),
                 Undefined(0x9101, std::string("\1\2\3\0", 4)), Rational(0x9201, 7, 1, true),
                 Rational(0x9202, 497, 100), Rational(0x9204, 0, 1, true), Short(0x9207, {5}), Short(0x9209, {16}),
                 Rational(0x920A, 50, 1), Short(0xA001, {0xFFFF}), Short(0xA002, {64}), Short(0xA003, {48}),
                 Short(0xA402, {0}), Short(0xA403, {1}), Short(0x1234, {7})});
}

std::string Jpeg(int width, int height, const std::string& tiff) {
    CBytes jpeg(true);
    jpeg.U16(0xFFD8);
    if (!tiff.empty())
        jpeg.U16(0xFFE1).U16(static_cast<unsigned>(2 + 6 + tiff.size())).Text(std::string("Exif\0\0", 6)).Text(tiff);
    // Height comes before width. The length 17 is 2 + 1 + 2 + 2 + 1 plus 3 bytes for each of three
    // components; the first one is sampled 2 x 2 against the others.
    jpeg.U16(0xFFC0).U16(17).U8(8).U16(static_cast<unsigned>(height)).U16(static_cast<unsigned>(width)).U8(3);
    for (unsigned component = 1; component <= 3; ++component)
        jpeg.U8(component).U8(component == 1 ? 0x22 : 0x11).U8(component == 1 ? 0 : 1);
    jpeg.U16(0xFFDA).U16(12).U8(3);
    for (unsigned component = 1; component <= 3; ++component)
        jpeg.U8(component).U8(component == 1 ? 0x00 : 0x11);
    jpeg.U8(0).U8(63).U8(0).U8(0x12).U8(0x34).U16(0xFFD9);
    return jpeg.Out();
}

std::string Mp3(int frames, bool tag, int track, int genre) {
    CBytes mp3(true);
    // The division gives 417.96, cut to 417 because the header leaves the padding bit clear. A
    // reader stepping by frame length thus lands on the next header.
    for (int i = 0; i < frames; ++i)
        mp3.U32(0xFFFB9000u).Zeros(417 - 4);  // 144 * 128000 / 44100 bytes a frame
    if (tag) {
        // Cuts or zero-fills to the exact width, since ID3v1 fields are found by position;
        // together they make the tag 128 bytes.
        const auto field = [](std::string text, std::size_t size) {
            text.resize(size, '\0');
            return text;
        };
        mp3.Text("TAG").Text(field("Blue in Green", 30)).Text(field("Bill Evans Trio", 30)).Text(field("Portrait", 30));
        mp3.Text("1959");
        // ID3v1.1 takes the last two comment bytes: a zero that marks the variant, then the track
        // number. Both branches write 30 bytes, so the genre stays in the last byte.
        if (track > 0)
            mp3.Text(field("Take 3", 28)).U8(0).U8(static_cast<unsigned>(track));
        else
            mp3.Text(field("Original take, remastered", 30));
        mp3.U8(static_cast<unsigned>(genre));
    }
    return mp3.Out();
}

std::string Avi(const std::string& handler, std::uint16_t audioTag, std::uint32_t frames) {
    // The stored size leaves out the 8-byte header and the padding byte: 5 bytes of data store 5
    // but occupy 14.
    const auto chunk = [](const std::string& id, const std::string& data) {
        CBytes out;
        out.Text(id).U32(static_cast<std::uint32_t>(data.size())).Text(data).Align(2);
        return out.Out();
    };
    // The list type belongs to the data, so an empty list still has size 4.
    const auto list = [&](const std::string& type, const std::string& data) { return chunk("LIST", type + data); };
    CBytes main;
    main.U32(40000).U32(100000).U32(0).U32(0x10).U32(frames).U32(0).U32(audioTag ? 2 : 1).U32(65536);
    main.U32(320).U32(240).Zeros(16);
    CBytes videoHeader;
    // `handler` must be exactly four characters, here and in the format block, or every field
    // after it shifts. The rate of 25 over a scale of 1 matches the 40000 us a frame in the main
    // header.
    videoHeader.Text("vids").Text(handler).U32(0).U16(0).U16(0).U32(0).U32(1).U32(25).U32(0).U32(frames);
    videoHeader.U32(65536).U32(0xFFFFFFFF).U32(0).U16(0).U16(0).U16(320).U16(240);
    CBytes videoFormat;
    videoFormat.U32(40).U32(320).U32(240).U16(1).U16(24).Text(handler).U32(320 * 240 * 3).Zeros(16);
    std::string headers = chunk("avih", main.Out()) +
                          list("strl", chunk("strh", videoHeader.Out()) + chunk("strf", videoFormat.Out()));
    if (audioTag != 0) {
        CBytes audioHeader;
        // 160000 bytes at 16000 a second last ten seconds, the same as the default 250 frames; the
        // length does not follow `frames`.
        audioHeader.Text("auds").U32(0).U32(0).U16(0).U16(0).U32(0).U32(1).U32(16000).U32(0).U32(160000);
        audioHeader.U32(16000).U32(0xFFFFFFFF).U32(1).Zeros(8);
        CBytes audioFormat;
        audioFormat.U16(audioTag).U16(2).U32(44100).U32(16000).U16(1).U16(0).U16(0);
        headers += list("strl", chunk("strh", audioHeader.Out()) + chunk("strf", audioFormat.Out()));
    }
    const std::string body = "AVI " + list("hdrl", headers) + list("movi", "") + chunk("idx1", "");
    return chunk("RIFF", body);
}

namespace {

// Widens each byte to one little-endian unit and adds a terminator. The cast to unsigned char
// keeps a byte above 0x7F from being sign-extended.
std::string Utf16(const std::string& ascii) {
    CBytes out;
    for (char c : ascii)
        out.U16(static_cast<unsigned char>(c));
    return out.U16(0).Out();
}

// A version resource block: length, value length, type, key, value and children, on 32-bit
// boundaries.
std::string VersionBlock(const std::string& key, const std::string& value, unsigned valueLength, bool text,
                         const std::vector<std::string>& children) {
    CBytes block;
    block.U16(0).U16(valueLength).U16(text ? 1 : 0).Text(Utf16(key)).Align(4).Text(value);
    for (const std::string& child : children)
        block.Align(4).Text(child);
    // The length is known only now, so it replaces the zero written first. It covers the children
    // and the padding between them but none after the block; a parent aligns before adding the
    // next child. Being 16 bits wide, it limits a block to 65535 bytes.
    std::string& out = block.Out();
    out[0] = static_cast<char>(out.size() & 0xFF);
    out[1] = static_cast<char>(out.size() >> 8);
    return out;
}

}  // namespace

std::string Dll(bool pe64, const std::vector<std::pair<std::string, std::string>>& texts) {
    CBytes resources;
    if (!texts.empty()) {
        std::vector<std::string> strings;
        // A text value's length is given in UTF-16 units with the terminator, whereas the binary
        // blocks below give theirs in bytes, such as 52 for the thirteen fixed fields.
        for (const auto& [key, value] : texts)
            strings.push_back(VersionBlock(key, Utf16(value), static_cast<unsigned>(value.size() + 1), true, {}));
        CBytes fixed;
        // The version is packed high half first, so 0x00010002 and 0x00030004 read as 1.2.3.4.
        fixed.U32(0xFEEF04BD).U32(0x00010000).U32(0x00010002).U32(0x00030004).U32(0x00010002).U32(0x00030004);
        fixed.U32(0x3F).U32(0).U32(0x40004).U32(2).U32(0).U32(0).U32(0);
        CBytes translation;
        // The same pair names the string table: "040904b0" is language 0x0409 and code page
        // 0x04B0, which is 1200.
        translation.U16(0x0409).U16(1200);
        const std::string version = VersionBlock(
            "VS_VERSION_INFO", fixed.Out(), 52, false,
            {VersionBlock("StringFileInfo", "", 0, true, {VersionBlock("040904b0", "", 0, true, strings)}),
             VersionBlock("VarFileInfo", "", 0, true, {VersionBlock("Translation", translation.Out(), 4, false, {})})});
        // Type 16 (version) -> name 1 -> language 0x0409 -> the data at 0x58.
        resources.Zeros(14).U16(1).U32(16).U32(0x80000018);
        resources.Zeros(14).U16(1).U32(1).U32(0x80000030);
        resources.Zeros(14).U16(1).U32(0x0409).U32(0x48);
        // Unlike the offsets above, which count from the section start, this address counts from
        // the image base, hence the section's 0x1000.
        resources.U32(0x1000 + 0x58).U32(static_cast<std::uint32_t>(version.size())).U32(0).U32(0);
        resources.Text(version);
    }
    // Rounds up to the 0x200 file alignment: 700 bytes become 1024, and no resources stay 0.
    const std::uint32_t rawSize = static_cast<std::uint32_t>((resources.Size() + 0x1FF) & ~0x1FFu);
    CBytes pe;
    pe.Text("MZ").Zeros(0x3C - 2).U32(0x40);
    // Both sizes include sixteen 8-byte directories; the fields before them take 112 bytes in
    // PE32+ and 96 in PE32, so the branches below must keep to those totals.
    const unsigned optionalSize = pe64 ? 240 : 224;
    pe.Text(std::string("PE\0\0", 4)).U16(pe64 ? 0x8664 : 0x14C).U16(texts.empty() ? 0 : 1).U32(0).U32(0).U32(0);
    pe.U16(optionalSize).U16(0x2102);
    pe.U16(pe64 ? 0x20B : 0x10B).U8(14).U8(0).U32(0).U32(rawSize).U32(0).U32(0).U32(0x1000);
    if (!pe64)
        pe.U32(0x1000);  // base of data
    if (pe64)
        pe.U32(0x80000000).U32(1);  // image base
    else
        pe.U32(0x10000000);
    pe.U32(0x1000).U32(0x200).U16(6).U16(0).U16(0).U16(0).U16(6).U16(0).U32(0);
    // The image size is fixed at 0x2000: one 0x1000 page for the headers and one for the
    // resources.
    pe.U32(0x2000).U32(0x200).U32(0).U16(2).U16(0x140);
    for (int i = 0; i < 4; ++i)  // stack and heap sizes
        pe.U32(0x100000).Zeros(pe64 ? 4 : 0);
    pe.U32(0).U32(16);
    for (int directory = 0; directory < 16; ++directory) {
        if (directory == 2 && !texts.empty())
            pe.U32(0x1000).U32(static_cast<std::uint32_t>(resources.Size()));
        else
            pe.U32(0).U32(0);
    }
    if (!texts.empty()) {
        pe.Text(std::string(".rsrc\0\0\0", 8)).U32(static_cast<std::uint32_t>(resources.Size())).U32(0x1000);
        pe.U32(rawSize).U32(0x200).U32(0).U32(0).U16(0).U16(0).U32(0x40000040);
    }
    pe.Zeros(0x200 - pe.Size());
    // Must follow the section header, which records the unpadded size as the virtual size and the
    // rounded one as the raw size.
    resources.Align(0x200);
    return pe.Out() + resources.Out();
}

// Both texts go in unescaped, so callers pass them already valid as HTML.
std::string HtmlPage(const std::string& title, const std::string& description) {
    return "<!DOCTYPE html>\r\n<HTML>\r\n<head>\r\n<TITLE>" + title + "</TITLE>\r\n<meta name=\"Description\" content=\"" +
           description + "\">\r\n</head>\r\n<body><p>Text</p></body>\r\n</HTML>\r\n";
}

namespace {

GsfOutfile* CreateCompoundFile(const std::string& path) {
    gsf_init();
    GError* error = nullptr;
    GsfOutput* file = gsf_output_stdio_new(path.c_str(), &error);
    if (file == nullptr) {
        g_clear_error(&error);
        return nullptr;
    }
    GsfOutfile* storage = gsf_outfile_msole_new(file);
    // The storage holds its own reference to the output, so releasing this one leaves the storage
    // as the owner.
    g_object_unref(file);
    return storage;
}

bool WriteStream(GsfOutfile* storage, const std::string& name, const std::string& bytes) {
    GsfOutput* stream = gsf_outfile_new_child(storage, name.c_str(), FALSE);
    if (stream == nullptr)
        return false;
    const bool written = gsf_output_write(stream, bytes.size(), reinterpret_cast<const guint8*>(bytes.data()));
    gsf_output_close(stream);
    g_object_unref(stream);
    return written;
}

bool CloseCompoundFile(GsfOutfile* storage, bool written) {
    // The close stands before && so that it runs even after a failed write; libgsf completes the
    // compound file's tables at this point.
    written = gsf_output_close(GSF_OUTPUT(storage)) && written;
    g_object_unref(storage);
    return written;
}

}  // namespace

bool WriteCompoundFile(const std::string& path, const std::vector<std::pair<std::string, std::string>>& streams) {
    GsfOutfile* storage = CreateCompoundFile(path);
    if (storage == nullptr)
        return false;
    bool written = true;
    // The write comes first for the same reason: one failed stream does not stop the others from
    // being tried, yet the result stays false.
    for (const auto& [name, bytes] : streams) written = WriteStream(storage, name, bytes) && written;
    return CloseCompoundFile(storage, written);
}

bool WriteWordDocument(const std::string& path, bool withSummary) {
    GsfOutfile* storage = CreateCompoundFile(path);
    if (storage == nullptr)
        return false;
    // Filler bytes stand in for the document's text, so only the stream's name and the summary
    // resemble a Word file.
    bool written = WriteStream(storage, "WordDocument", std::string(512, 'w'));
    if (withSummary) {
        GsfDocMetaData* meta = gsf_doc_meta_data_new();
        // The metadata object takes over both the name and the value, which is why each is
        // allocated afresh and not freed here.
        const auto text = [&](const char* name, const char* value) {
            GValue* v = g_new0(GValue, 1);
            g_value_init(v, G_TYPE_STRING);
            g_value_set_string(v, value);
            gsf_doc_meta_data_insert(meta, g_strdup(name), v);
        };
        text(GSF_META_NAME_TITLE, "Annual report");
        text(GSF_META_NAME_SUBJECT, "Figures of the year");
        text(GSF_META_NAME_CREATOR, "Ada Lovelace");
        text(GSF_META_NAME_KEYWORDS, "report, figures");
        text(GSF_META_NAME_DESCRIPTION, "Draft for the board");
        text(GSF_META_NAME_TEMPLATE, "Normal.dot");
        GsfOutput* summary = gsf_outfile_new_child(storage, "\005SummaryInformation", FALSE);
        written = gsf_doc_meta_data_write_to_msole(meta, summary, FALSE) && written;
        gsf_output_close(summary);
        g_object_unref(summary);
        g_object_unref(meta);
    }
    return CloseCompoundFile(storage, written);
}

}  // namespace metadata_files
