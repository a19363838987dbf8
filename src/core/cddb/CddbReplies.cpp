/*
 * Turns the raw text of server replies into matches, records, status values and sites. Each parser
 * first takes the code from CddbReplyCode and refuses one it does not expect, then walks the views
 * that Lines cuts from the reply. Index 0 holds the status line, so lists are read from index 1
 * and the body of a record from index 2, after its signature. Values are copied into strings
 * before a parser returns, and no state is kept between calls.
 */
#include "cddb/CddbReplies.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "cddb/CddbToc.h"

namespace {

// The reply's lines without their line ends, up to the terminating ".".
std::vector<std::string_view> Lines(std::string_view reply) {
    // The views point into the text behind `reply` and must not outlive it. Blank lines are kept,
    // and a last line without a line end still counts.
    std::vector<std::string_view> lines;
    while (!reply.empty()) {
        const std::size_t end = reply.find('\n');
        std::string_view line = reply.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Compared once the CR is gone, so that a "." ended by CR LF closes the list as well.
        if (line == ".")
            break;
        lines.push_back(line);
        // Without a line end `end` is npos, and npos + 1 wraps to 0: nothing would be removed and
        // the loop would never finish.
        reply.remove_prefix(end == std::string_view::npos ? reply.size() : end + 1);
    }
    return lines;
}

// The casts matter: isspace is undefined for a negative char, which bytes outside ASCII can be.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The digits are checked first because strtoul alone would also take a sign, leading blanks or
// "0x". Eight hex digits are the most that fit 32 bits. `id` keeps its value on failure.
bool ParseHexId(std::string_view text, std::uint32_t& id) {
    if (text.empty() || text.size() > 8 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return false;
    id = static_cast<std::uint32_t>(std::strtoul(std::string(text).c_str(), nullptr, 16));
    return true;
}

// "category discid artist / title"
bool ParseMatch(std::string_view line, SCddbMatch& match) {
    const std::size_t first = line.find(' ');
    if (first == std::string_view::npos)
        return false;
    const std::size_t second = line.find(' ', first + 1);
    match.category = std::string(line.substr(0, first));
    // A bad id leaves `category` already filled in, so a caller must drop the match when this
    // returns false.
    if (!ParseHexId(line.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1),
                    match.discId))
        return false;
    const std::string_view rest = second == std::string_view::npos ? std::string_view() : line.substr(second + 1);
    // Only the first separator splits: "A / B / C" gives the artist "A" and the title "B / C".
    // Without one, both get the whole text.
    const std::size_t slash = rest.find(" / ");
    match.artist = std::string(slash == std::string_view::npos ? rest : rest.substr(0, slash));
    match.title = std::string(slash == std::string_view::npos ? rest : rest.substr(slash + 3));
    return true;
}

// "NAME" + digits: the number, -1 when the key is not of that form or names no CD track.
int NumberedKey(std::string_view key, std::string_view name) {
    if (key.size() <= name.size() || key.substr(0, name.size()) != name)
        return -1;
    const std::string_view digits = key.substr(name.size());
    // Two digits at most, so "TTITLE7" gives 7 and "TTITLE98" gives 98, while "TTITLE100" fails
    // here and "TTITLE99" fails the track limit below.
    if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return -1;
    const int number = std::atoi(std::string(digits).c_str());
    return number < kMaxCdTracks ? number : -1;
}

// Values write a line break as "\n", a tab as "\t" and a backslash as "\\".
std::string DecodeEscapes(const std::string& value) {
    if (value.find('\\') == std::string::npos)
        return value;
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        // Any other escaped character stands for itself, which covers the backslash too. Reading
        // pairs from left to right keeps an escaped backslash followed by "n" from turning into a
        // line break.
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return out;
}

std::vector<std::string> Flatten(const std::map<int, std::string>& numbered) {
    // Sized by the highest number, not by the count, so an index is still the track number:
    // entries 0 and 2 give three values with an empty one between them. Decoding waits until here,
    // after the lines of a number are joined, so an escape cut in two by a line end is still read.
    std::vector<std::string> values(numbered.empty() ? 0 : static_cast<std::size_t>(numbered.rbegin()->first) + 1);
    for (const auto& [number, value] : numbered) values[static_cast<std::size_t>(number)] = DecodeEscapes(value);
    return values;
}

}  // namespace

int CddbReplyCode(std::string_view reply) {
    if (reply.size() < 3 || !std::isdigit(static_cast<unsigned char>(reply[0])) ||
        !std::isdigit(static_cast<unsigned char>(reply[1])) || !std::isdigit(static_cast<unsigned char>(reply[2])))
        return -1;
    return (reply[0] - '0') * 100 + (reply[1] - '0') * 10 + (reply[2] - '0');
}

bool ParseCddbQuery(std::string_view reply, std::vector<SCddbMatch>& matches) {
    // Cleared before anything is checked, so a failed call leaves no matches of an earlier one.
    matches.clear();
    const int code = CddbReplyCode(reply);
    const std::vector<std::string_view> lines = Lines(reply);
    // No match is still a valid answer: true with an empty list.
    if (code == 202)
        return true;
    if (code == 200) {
        SCddbMatch match;
        // A single match stands on the status line itself, after "200 ". The size check keeps
        // substr(4) from throwing on a bare "200".
        if (lines.empty() || lines[0].size() < 4 || !ParseMatch(lines[0].substr(4), match))
            return false;
        matches.push_back(match);
        return true;
    }
    if (code < 210 || code > 219)
        return false;
    // Unreadable lines are skipped instead of failing the whole list.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SCddbMatch match;
        if (ParseMatch(lines[i], match))
            matches.push_back(match);
    }
    return !matches.empty();  // a list with no readable match is no answer
}

std::optional<SCddbRecord> ParseCddbRead(std::string_view reply) {
    if (CddbReplyCode(reply) != 210)
        return std::nullopt;
    const std::vector<std::string_view> lines = Lines(reply);
    if (lines.size() < 2 || lines[1].substr(0, 6) != "# xmcd")
        return std::nullopt;
    SCddbRecord record;
    // The first four flags record which required parts were seen and are judged together after the
    // loop, so their order in the record does not matter. `inOffsets` is true only while the
    // numbers under the offsets heading are being read.
    bool hasLength = false, hasVia = false, hasId = false, hasTitle = false, inOffsets = false;
    std::string dtitle;
    std::map<int, std::string> titles, extended;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (!line.empty() && line[0] == '#') {
            const std::string_view comment = Trim(line.substr(1));
            // Fewer than ten digits keep the number within a 32-bit long. The first comment that
            // is not such a number, even an empty one, ends the offsets and is then tried as one
            // of the other headings.
            if (inOffsets && !comment.empty() && comment.find_first_not_of("0123456789") == std::string_view::npos &&
                comment.size() < 10 && record.offsets.size() < kMaxCdTracks) {
                record.offsets.push_back(std::atol(std::string(comment).c_str()));
                continue;
            }
            inOffsets = comment == "Track frame offsets:";
            if (comment.substr(0, 12) == "Disc length:") {
                hasLength = true;
                // atol stops at the first character that is no digit, so "952 seconds" gives 952,
                // and text without a number gives 0.
                record.discLength = std::atol(std::string(Trim(comment.substr(12))).c_str());
            } else if (comment.substr(0, 9) == "Revision:") {
                record.revision = std::atoi(std::string(Trim(comment.substr(9))).c_str());
            } else if (comment.substr(0, 14) == "Submitted via:") {
                hasVia = true;
                std::istringstream via{std::string(Trim(comment.substr(14)))};
                // The first two words are the name and the version, and the rest of the line is
                // the comment. Missing parts stay empty.
                via >> record.clientName >> record.clientVersion;
                std::getline(via >> std::ws, record.clientComment);
            }
            continue;
        }
        inOffsets = false;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
        if (key == "DISCID") {
            // DISCID may list several ids separated by commas; only the first is read.
            hasId = ParseHexId(Trim(value.substr(0, value.find(','))), record.discId);
        } else if (key == "DTITLE") {
            hasTitle = true;
            dtitle.append(value);  // a long title continues on further lines
        } else if (key == "DYEAR") {
            // Nine characters at most keep atoi within an int.
            record.year = std::atoi(std::string(value.substr(0, 9)).c_str());
        } else if (key == "DGENRE") {
            record.genre.append(value);
        } else if (key == "EXTD") {
            record.extendedData.append(value);
        } else if (key == "PLAYORDER") {
            record.playOrder.append(value);
        } else if (const int title = NumberedKey(key, "TTITLE"); title >= 0) {
            titles[title].append(value);
        } else if (const int data = NumberedKey(key, "EXTT"); data >= 0) {
            extended[data].append(value);
        }
    }
    // The map sizes count distinct track numbers, not lines, so a title continued on a second line
    // does not upset the comparison.
    if (!hasLength || !hasVia || !hasId || !hasTitle || titles.size() != extended.size())
        return std::nullopt;
    // Joined and decoded before the split, so a " / " that falls across two DTITLE lines is still
    // found.
    dtitle = DecodeEscapes(dtitle);
    record.genre = DecodeEscapes(record.genre);
    record.extendedData = DecodeEscapes(record.extendedData);
    const std::size_t slash = dtitle.find(" / ");
    record.artist = slash == std::string::npos ? dtitle : dtitle.substr(0, slash);
    record.title = slash == std::string::npos ? dtitle : dtitle.substr(slash + 3);
    record.trackTitles = Flatten(titles);
    record.extendedTrackData = Flatten(extended);
    return record;
}

std::optional<std::map<std::string, std::string>> ParseCddbStatus(std::string_view reply) {
    if (CddbReplyCode(reply) != 210)
        return std::nullopt;
    std::map<std::string, std::string> values;
    const std::vector<std::string_view> lines = Lines(reply);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Split at the first colon only, so a value may hold colons itself, as a time does.
        const std::size_t colon = lines[i].find(':');
        if (colon == std::string_view::npos)
            continue;
        std::string name(Trim(lines[i].substr(0, colon)));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        // emplace keeps the first value when a name comes twice.
        values.emplace(std::move(name), std::string(Trim(lines[i].substr(colon + 1))));
    }
    return values;
}

std::optional<std::vector<SCddbSite>> ParseCddbSites(std::string_view reply) {
    if (CddbReplyCode(reply) != 210)
        return std::nullopt;
    std::vector<SCddbSite> sites;
    const std::vector<std::string_view> lines = Lines(reply);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::istringstream in{std::string(lines[i])};
        SCddbSite site;
        std::string protocol, port;
        // Six fields are required, and a shorter line is skipped. The description after them may
        // be missing and is then empty.
        if (!(in >> site.host >> protocol >> port >> site.address >> site.latitude >> site.longitude))
            continue;
        // Only the sites that speak this client's HTTP mode; "cddbp" ones have no address.
        if (protocol != "http" || port.empty() || port.size() > 5 ||
            port.find_first_not_of("0123456789") != std::string::npos || std::atoi(port.c_str()) > 65535)
            continue;
        site.port = std::atoi(port.c_str());
        std::getline(in >> std::ws, site.description);
        sites.push_back(site);
    }
    return sites;
}
