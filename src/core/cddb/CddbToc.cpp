/*
 * Converts an audio CD's table of contents between frame offsets, CDDB text and the disc id.
 * ParseTocText turns tool output into positions through SCddbPosition::FromFrames; ComputeDiscId,
 * TocQueryArguments and TrackLengthText then read those positions, always treating the last one as
 * the lead-out.
 */
#include "cddb/CddbToc.h"

#include <cstdio>
#include <sstream>

#include "base/StringTable.h"
#include "base/UiPort.h"

namespace {

int DigitSum(long n) {
    int sum = 0;
    for (; n > 0; n /= 10) sum += static_cast<int>(n % 10);
    return sum;
}

constexpr long kMaxDiscFrames = 100L * 4500;  // longer than any disc: offsets beyond it are absurd

}  // namespace

SCddbPosition SCddbPosition::FromFrames(long frames) {
    // 4500 frames make a minute and 75 a second, so 14672 becomes 3 minutes, 15 seconds and 47
    // frames.
    return {static_cast<int>(frames / 4500), static_cast<int>(frames / 75 % 60), static_cast<int>(frames % 75)};
}

// For "3 150 14672 27367 600" the tracks start at seconds 2, 195 and 364, whose digit sums 2 + 15
// + 13 give 30; the playing time is 600 - 2 = 598, so the id is 0x1e025603. A TOC without a track
// gives 0.
std::uint32_t ComputeDiscId(const CddbToc& toc) {
    if (toc.size() < 2)
        return 0;
    const std::size_t tracks = toc.size() - 1;
    long sum = 0;
    for (std::size_t i = 0; i < tracks; ++i) sum += DigitSum(toc[i].Seconds());
    const long total = toc.back().Seconds() - toc.front().Seconds();
    return (static_cast<std::uint32_t>(sum % 255) << 24) | (static_cast<std::uint32_t>(total & 0xFFFF) << 8) |
           static_cast<std::uint32_t>(tracks & 0xFF);
}

std::optional<CddbToc> ParseTocText(const std::string& text, std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<CddbToc> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    std::istringstream in(text);
    std::vector<long> numbers;
    std::string word;
    while (in >> word) {
        // At most nine digits, so that std::stol cannot go out of range and throw.
        if (word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos)
            return fail(FormatText(LoadString(60138), {word}));
        numbers.push_back(std::stol(word));
        if (numbers.size() > kMaxCdTracks + 2)
            return fail(LoadString(60139));
    }
    if (numbers.empty() || numbers[0] < 1 || numbers[0] > kMaxCdTracks)
        return fail(LoadString(60140));
    const std::size_t tracks = static_cast<std::size_t>(numbers[0]);
    if (numbers.size() != tracks + 2)
        return fail(FormatText(LoadString(60141), {std::to_string(tracks)}));
    CddbToc toc;
    for (std::size_t i = 1; i <= tracks; ++i) {
        if (numbers[i] >= kMaxDiscFrames || (i > 1 && numbers[i] <= numbers[i - 1]))
            return fail(LoadString(60142));
        toc.push_back(SCddbPosition::FromFrames(numbers[i]));
    }
    const long leadOut = numbers[tracks + 1];
    // The lead-out comes in seconds and the starts in frames, so it is scaled by 75 before
    // comparing.
    if (leadOut * 75 <= numbers[tracks] || leadOut * 75 >= kMaxDiscFrames)
        return fail(LoadString(60143));
    toc.push_back(SCddbPosition::FromFrames(leadOut * 75));
    return toc;
}

std::string TocQueryArguments(const CddbToc& toc) {
    std::string text = std::to_string(toc.size() - 1);
    for (std::size_t i = 0; i + 1 < toc.size(); ++i) text += "+" + std::to_string(toc[i].Frames());
    return text + "+" + std::to_string(toc.back().Seconds());
}

std::string ClockText(long seconds) {
    if (seconds < 0)
        seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string TrackLengthText(const CddbToc& toc, int track, int defaultMinutes) {
    // A track needs a following position, so the last valid number is the last track, which runs
    // to the lead-out.
    if (track < 1 || static_cast<std::size_t>(track) >= toc.size())
        return ClockText(defaultMinutes * 60L);
    return ClockText(toc[static_cast<std::size_t>(track)].Seconds() - toc[static_cast<std::size_t>(track) - 1].Seconds());
}
