#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The replies of a CDDB server (protocol level 5) and the xmcd record, read from the reply's
// text. Lines end with CR LF or LF; a reply's list ends at a line holding "." or at its end.

// The three-digit status code at the start of a reply, -1 when there is none.
int CddbReplyCode(std::string_view reply);

struct SCddbMatch {
    std::string category;
    std::uint32_t discId = 0;
    std::string artist, title;
};
// A query's matches: 200 one, 202 none, 210 to 219 one per line (at least one readable). False
// for any other reply.
bool ParseCddbQuery(std::string_view reply, std::vector<SCddbMatch>& matches);

struct SCddbRecord {
    std::uint32_t discId = 0;
    std::string artist, title;  // DTITLE split at its first " / " (both the whole value without one)
    int year = 0;
    std::string genre;
    long discLength = 0;  // seconds
    int revision = 0;
    std::string clientName, clientVersion, clientComment;  // "Submitted via:"
    std::vector<long> offsets;                            // track frame offsets
    std::vector<std::string> trackTitles;                 // TTITLE0 ... (lines of one number joined)
    std::string extendedData;                             // EXTD
    std::vector<std::string> extendedTrackData;           // EXTT0 ...
    std::string playOrder;
};
// A read reply (code 210) holding a valid xmcd record: the "# xmcd" signature, the "Disc
// length:" and "Submitted via:" comments, DISCID and DTITLE, as many EXTT as TTITLE entries.
// Track numbers of 99 and more name no track of a CD and are left out.
std::optional<SCddbRecord> ParseCddbRead(std::string_view reply);

// A status reply (code 210): every "name: value" line, names in lower case.
std::optional<std::map<std::string, std::string>> ParseCddbStatus(std::string_view reply);

struct SCddbSite {
    std::string host;
    int port = 80;
    std::string address;  // the CGI address
    std::string latitude, longitude, description;
};
// A sites reply (code 210), one site per line ("host protocol port address lat long text"),
// the "http" ones only. Values of a record have their "\n", "\t" and "\\" escapes decoded.
std::optional<std::vector<SCddbSite>> ParseCddbSites(std::string_view reply);
