/*
 * Sends CDDB commands as HTTP GETs and hands the replies to the parsers. Get resets the outcome of
 * the command before, fetches the page and leaves its text in m_lastResponse, which the command
 * then parses. A failed transfer keeps the transport's reason and sets the transfer flag; a bad
 * status or a reply that does not parse goes through Fail, which quotes the reply. The next
 * request overwrites all of this, so LastError and the flags must be read before it.
 */
#include "cddb/CddbClient.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "base/Version.h"
#include "net/WebGrab.h"
#include "text/CodePages.h"

namespace {

constexpr std::size_t kMaxReplyBytes = std::size_t{4} << 20;  // a record is a few kilobytes
constexpr std::size_t kShownResponse = 400;                   // of a reply in a message

// A word of the hello text: nothing but ASCII letters and digits (and the dots of a version).
std::string HelloWord(const std::string& text, const char* missing, bool dots = false) {
    // The words end up joined by "+" in the address, so a "+" or blank inside one would split it:
    // "my pc" becomes "my_pc".
    std::string word = text.empty() ? std::string(missing) : text;
    for (char& c : word)
        if (!std::isalnum(static_cast<unsigned char>(c)) && !(dots && c == '.'))
            c = '_';
    return word;
}

// Leading zeros are kept, so an id always has eight digits: 0xb0c gives "00000b0c".
std::string HexId(std::uint32_t id) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", id);
    return text;
}

// A missing value and one that does not start with a number both read as 0.
long Number(const std::map<std::string, std::string>& values, const char* name) {
    const auto found = values.find(name);
    return found == values.end() ? 0 : std::atol(found->second.c_str());
}

}  // namespace

// The settings are held by reference and must outlive the client. The server address is put
// together once, here, while the proxy and the limits are read again for each request.
CCddbClient::CCddbClient(const CAppSettings& settings, const std::string& userName, const std::string& hostName)
    : m_settings(settings),
      m_serverUrl("http://" + settings.ImpCddbServer + ":" + std::to_string(settings.ImpCddbPort) +
                  settings.ImpCddbAddress),
      // The program's own name and version, so the server's statistics know who asks.
      m_hello(HelloWord(userName, "Unknown") + "+" + HelloWord(hostName, "Unknown") + "+Invenario+" +
              HelloWord(GetProgramVersion(), "0", true)) {}

// Nothing is encoded here: a command must come with "+" for its blanks and only characters an
// address can hold.
std::string CCddbClient::RequestUrl(const std::string& command) const {
    return m_serverUrl + "?cmd=" + command + "&hello=" + m_hello + "&proto=5";
}

// Returns false so that a command can end with "return Fail(...)". It leaves the transfer flag
// alone, which is how BuildCddbItems tells a bad reply from an unreachable server.
bool CCddbClient::Fail(int failureString) {
    std::string shown = m_lastResponse.substr(0, kShownResponse);
    m_lastError = FormatText(LoadString(failureString), {shown});
    return false;
}

bool CCddbClient::Get(const std::string& command, int failureString) {
    m_lastError.clear();
    m_lastResponse.clear();
    m_cancelled = false;
    m_transferFailed = false;
    CWebGrab grab;
    grab.ApplyProxySettings(m_settings);
    STransferLimits limits = STransferLimits::FromSettings(m_settings);
    limits.maxBytes = kMaxReplyBytes;
    grab.SetLimits(limits);
    if (!grab.GetPage(m_lastResponse, RequestUrl(command), "", false, GetUserAgent(m_settings), m_statusWindow)) {
        m_cancelled = grab.WasCancelled();
        m_transferFailed = true;
        m_lastError = grab.LastError();
        return false;
    }
    // Counts as a transfer failure, since the CDDB server itself gave no answer; the message names
    // the proxy instead of quoting the page.
    if (grab.StatusCode() == kProxyLoginRefused) {
        m_transferFailed = true;
        m_lastError = FormatText(LoadString(60062), {m_settings.ProxyUrl});
        return false;
    }
    if (grab.StatusCode() != 200)
        return Fail(failureString);
    // Level 5 replies are Latin-1; many servers send UTF-8 all the same.
    m_lastResponse = CCodePages::FromUtf8OrWindows1252(m_lastResponse);
    return true;
}

bool CCddbClient::Sites(std::vector<SCddbSite>& sites) {
    if (!Get("sites", 3012))
        return false;
    auto parsed = ParseCddbSites(m_lastResponse);
    if (!parsed)
        return Fail(3012);
    // Assigned only after a good parse, so a failure leaves the caller's list as it was.
    sites = std::move(*parsed);
    return true;
}

bool CCddbClient::Status(std::map<std::string, std::string>& status) {
    if (!Get("stat", 3015))
        return false;
    auto parsed = ParseCddbStatus(m_lastResponse);
    if (!parsed)
        return Fail(3015);
    status = std::move(*parsed);
    return true;
}

bool CCddbClient::Query(std::uint32_t discId, const CddbToc& toc, std::vector<SCddbMatch>& matches) {
    if (!Get("cddb+query+" + HexId(discId) + "+" + TocQueryArguments(toc), 3016))
        return false;
    // Fail runs only when the parse fails, and its false is then the result.
    return ParseCddbQuery(m_lastResponse, matches) || Fail(3016);
}

bool CCddbClient::Read(const std::string& category, std::uint32_t discId, SCddbRecord& record) {
    // The category goes into the address: only a plain word is sent.
    if (category.empty() ||
        !std::all_of(category.begin(), category.end(), [](unsigned char c) { return std::isalnum(c) != 0; }))
        return Fail(3016);
    if (!Get("cddb+read+" + category + "+" + HexId(discId), 3017))
        return false;
    auto parsed = ParseCddbRead(m_lastResponse);
    if (!parsed)
        return Fail(3017);
    record = std::move(*parsed);
    record.discId = discId;  // the one asked for, whatever the record says
    return true;
}

// Either number being zero or absent is enough to call the server unusable.
bool CddbStatusLooksUsable(const std::map<std::string, std::string>& status) {
    return Number(status, "max users") != 0 && Number(status, "database entries") != 0;
}
