#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "cddb/CddbReplies.h"
#include "cddb/CddbToc.h"

struct CAppSettings;
class CCddbClient;
class CUiPort;
struct SCddbRecord;

// A disc memorized for the import: its id and its TOC.
struct SCddbDisc {
    std::uint32_t discId = 0;
    CddbToc toc;
};

// The item element of a disc (string 843 filled in): from its record when the server knew it,
// else (`record` null) the placeholders of an unknown disc, the `position`-th of the pass.
std::string CddbItemElement(const SCddbDisc& disc, const SCddbRecord* record, int position, int defaultTrackMinutes,
                            const CDateTime& today);

// The server exchanges of a pass: the status check (845 with Retry and Cancel when the server
// does not look usable), then a query per disc and a read of its first match; an unknown disc
// gives the placeholders when ImpCddbCreateAlways is set. A server or connection error ends the
// pass with its text in a message and no item. `completed` is false when the pass ended so.
struct SCddbBuild {
    std::vector<std::string> elements;
    std::vector<std::vector<SCddbMatch>> matches;  // each disc's, as the server listed them
    bool completed = true;
};
SCddbBuild BuildCddbItems(const std::vector<SCddbDisc>& discs, CCddbClient& client, const CAppSettings& settings,
                          const CDateTime& today, CUiPort& ui);
