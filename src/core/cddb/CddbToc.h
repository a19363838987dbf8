#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A position on an audio CD: minutes, seconds and frames (75 a second).
struct SCddbPosition {
    int minute = 0, second = 0, frame = 0;
    long Frames() const { return minute * 4500L + second * 75L + frame; }
    long Seconds() const { return minute * 60L + second; }
    static SCddbPosition FromFrames(long frames);
};

// A disc's table of contents: the start of each track, then the lead-out (n + 1 positions).
using CddbToc = std::vector<SCddbPosition>;

constexpr int kMaxCdTracks = 99;

// The CDDB disc id: the digit sums of the tracks' start seconds (mod 255) in the top byte, the
// playing time in seconds from the first track to the lead-out in the middle 16 bits, the
// number of tracks in the low byte.
std::uint32_t ComputeDiscId(const CddbToc& toc);

// A TOC in the form CDDB tools print: "TRACKS OFFSET... LEADOUT_SECONDS" with the track starts
// as frame offsets. Nothing when it is not one (1 to 99 tracks, starts rising, the lead-out
// after the last start, nothing else); `error` says why.
std::optional<CddbToc> ParseTocText(const std::string& text, std::string* error = nullptr);

// The query arguments of a TOC: the number of tracks, the frame offsets joined by "+", the
// lead-out's whole seconds ("3+150+14672+27367+600").
std::string TocQueryArguments(const CddbToc& toc);

// Seconds as "%H:%M:%S".
std::string ClockText(long seconds);

// The length of track `track` (from 1) of a TOC as "%H:%M:%S": its start to the next position,
// whole seconds only; `defaultMinutes` when the TOC has no such track.
std::string TrackLengthText(const CddbToc& toc, int track, int defaultMinutes);
