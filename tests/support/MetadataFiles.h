#pragma once

// Small files of the formats the metadata readers take, built byte by byte for the tests and
// the benchmark: each holds what a real file of its kind holds in its headers and no more.
#include <cstdint>
#include <string>
#include <vector>

namespace metadata_files {

// One TIFF directory entry; numbers for the integer and rational types (a rational takes two),
// bytes for texts, bytes and undefined values.
struct STiffEntry {
    std::uint16_t tag;
    std::uint16_t type;
    std::vector<std::uint32_t> numbers = {};
    std::string bytes = {};
};
STiffEntry Ascii(std::uint16_t tag, const std::string& text);
STiffEntry Short(std::uint16_t tag, std::vector<std::uint32_t> values);
STiffEntry Long(std::uint16_t tag, std::uint32_t value);
STiffEntry Rational(std::uint16_t tag, std::uint32_t numerator, std::uint32_t denominator, bool isSigned = false);
STiffEntry Undefined(std::uint16_t tag, const std::string& bytes);

// A TIFF block ("II" or "MM") with the first directory and, when not empty, an EXIF directory
// that the first one points to.
std::string Tiff(bool bigEndian, std::vector<STiffEntry> ifd0, std::vector<STiffEntry> exif);
// A camera's directories: maker, model, dates, exposure, aperture, flash, ...
std::string CameraTiff(bool bigEndian);
// A JPEG file: start of image, an EXIF segment when `tiff` is not empty, a baseline frame
// header, the start of scan, two bytes of image data and the end of image.
std::string Jpeg(int width, int height, const std::string& tiff);

// An MP3 file of `frames` MPEG-1 layer III frames at 128 kbit/s and 44100 Hz, with an ID3v1 tag
// (`track` > 0 writes ID3v1.1 with that track) when `tag` is set.
std::string Mp3(int frames, bool tag, int track = 0, int genre = 17);

// An AVI file of 320 x 240 at 25 frames per second (40000 us a frame) with `frames` frames,
// a video stream of the handler and, when `audioTag` is not 0, an audio stream of that WAVE
// format tag (2 channels, 44100 Hz).
std::string Avi(const std::string& handler, std::uint16_t audioTag, std::uint32_t frames = 250);

// A Windows library (PE32 or PE32+) with a version resource of file version 1.2.3.4, language
// 0x0409 code page 1200 and the texts given; without texts, a library with no resources.
std::string Dll(bool pe64, const std::vector<std::pair<std::string, std::string>>& texts);

// A web page with a title and a description in its head.
std::string HtmlPage(const std::string& title, const std::string& description);

// A Word 97 document's compound file with a summary property set written by libgsf (title,
// subject, author, keywords, comments), saved to `path`; false when it cannot be written.
bool WriteWordDocument(const std::string& path, bool withSummary);

// A compound file whose root storage holds these streams (name, bytes), written by libgsf to
// `path`; false when it cannot be written.
bool WriteCompoundFile(const std::string& path, const std::vector<std::pair<std::string, std::string>>& streams);

}  // namespace metadata_files
