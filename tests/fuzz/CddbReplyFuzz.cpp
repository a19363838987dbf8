// Any bytes as a CDDB server's reply (query, read, status, sites) and as a TOC text: read without
// reading past the input, with bounded results (a CD has at most 99 tracks).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cddb/CddbReplies.h"
#include "cddb/CddbToc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<SCddbMatch> matches;
    ParseCddbQuery(text, matches);
    if (const auto record = ParseCddbRead(text))
        if (record->trackTitles.size() > kMaxCdTracks || record->offsets.size() > kMaxCdTracks)
            std::abort();
    ParseCddbStatus(text);
    ParseCddbSites(text);
    if (const auto toc = ParseTocText(text)) {
        if (toc->size() < 2 || toc->size() > kMaxCdTracks + 1)
            std::abort();
        for (std::size_t i = 1; i < toc->size(); ++i)
            if (toc->at(i).Frames() <= toc->at(i - 1).Frames())
                std::abort();  // positions rise
        ComputeDiscId(*toc);
        TocQueryArguments(*toc);
    }
    return 0;
}
