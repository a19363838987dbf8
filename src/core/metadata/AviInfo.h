#pragma once

#include <cstdint>
#include <string>

class CByteSource;

// What the headers of a RIFF AVI file say: the file's frame size, rate and length, the first
// video stream's codec and the first audio stream's format.
struct SAviInfo {
    bool read = false;  // the file is an AVI file with a main header
    int width = 0, height = 0;
    std::uint32_t rate = 0, scale = 0;  // frames per second = rate / scale
    std::uint32_t frames = 0;
    std::string videoCodec;  // "" without a video stream, string 900 for a code not in the table
    std::string fourCC;      // the handler code, upper-cased
    std::string audioCodec;  // "" without an audio stream, string 900 for a tag not in the table
    int channels = 0, samplesPerSecond = 0;

    // Frames per second; 0 when the header gives no frame time.
    double FrameRate() const { return scale == 0 ? 0.0 : double(rate) / scale; }
    // "%H:%M:%S" of the length at the frame rate; empty when the rate is 0.
    std::string PlayingTime() const;
    // String 901 filled in.
    std::string Description() const;
};

SAviInfo ReadAviInfo(CByteSource& file);

// The names of the lookup tables (first match wins): a WAVE format tag's, a video handler's
// (compared without regard to case); empty when not in the table.
std::string AudioFormatName(std::uint16_t formatTag);
std::string VideoCodecName(std::string_view fourCC);
