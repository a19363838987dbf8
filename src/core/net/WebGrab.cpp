#include "net/WebGrab.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "files/FileIo.h"
#include "text/TextHelpers.h"

namespace {

constexpr long kPollMilliseconds = 50;  // how often the status window is told, at the longest
constexpr std::size_t kMaxErrorText = 255;
constexpr std::size_t kMaxHeaderBytes = std::size_t{1} << 20;  // header lines held, redirects' included

// libcurl's global state, set up once before the first transfer.
void InitialiseCurl() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    static_cast<void>(initialised);
}

// Serves the status text only: an address that cannot be parsed gives an empty host, and the
// transfer is still tried with the address as given.
std::string HostOf(const std::string& url) {
    std::string host;
    CURLU* parsed = curl_url();
    char* part = nullptr;
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        host = part;
        curl_free(part);
    }
    curl_url_cleanup(parsed);
    return host;
}

// Kilobytes a second over the whole seconds gone by (the caller waits for the first second).
double KilobytesPerSecond(std::size_t bytes, double seconds) {
    // Seconds are cut to whole ones: 10240 bytes in 2.9 seconds count as 10 / 2 = 5. Below one
    // second the divisor would be zero.
    return static_cast<double>(bytes) / 1024 / static_cast<double>(static_cast<long>(seconds));
}

// Stays 0 while the step has not been reached, which is what GetPage's tests for > 0 rely on.
curl_off_t InfoMicroseconds(CURL* easy, CURLINFO info) {
    curl_off_t value = 0;
    curl_easy_getinfo(easy, info, &value);
    return value;
}

}  // namespace

// What libcurl hands over while the transfer runs.
struct CWebGrab::STransfer {
    std::string body;
    std::string headers;
    std::size_t maxBytes = 0;
    // Set by both callbacks when they refuse data, so that GetPage can tell the size limit from
    // another write error.
    bool tooLarge = false;

    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<STransfer*>(user);
        const std::size_t length = size * count;
        // Tested before appending, so the body never grows past the limit; a reply of exactly
        // maxBytes still passes.
        if (transfer->body.size() + length > transfer->maxBytes) {
            transfer->tooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        transfer->body.append(data, length);
        return length;
    }
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<STransfer*>(user);
        const std::string_view line(data, size * count);
        if (transfer->headers.size() + line.size() > kMaxHeaderBytes) {
            transfer->tooLarge = true;
            return 0;
        }
        if (line.substr(0, 5) == "HTTP/")
            transfer->headers.clear();  // a redirect's or the proxy's reply came before: keep the last
        transfer->headers.append(line);
        return line.size();
    }
};

// A setting of zero or less keeps the struct's default, so no setting can switch a limit off. A
// NetMaxReplyMB of 8 gives 8 << 20 = 8388608 bytes.
STransferLimits STransferLimits::FromSettings(const CAppSettings& settings) {
    STransferLimits limits;
    if (settings.NetConnectTimeout > 0)
        limits.connectSeconds = settings.NetConnectTimeout;
    if (settings.NetStallTimeout > 0)
        limits.stallSeconds = settings.NetStallTimeout;
    if (settings.NetTransferTimeout > 0)
        limits.totalSeconds = settings.NetTransferTimeout;
    if (settings.NetMaxReplyMB > 0)
        limits.maxBytes = static_cast<std::size_t>(settings.NetMaxReplyMB) << 20;
    return limits;
}

CWebGrab::CWebGrab() {
    InitialiseCurl();
}

CWebGrab::~CWebGrab() = default;

void CWebGrab::SetProxy(const std::string& host, int port) {
    m_proxyHost = host;
    m_proxyPort = port;
    m_useProxy = true;
}

void CWebGrab::SetProxyAuth(const std::string& user, const std::string& password) {
    m_proxyUser = user;
    m_proxyPassword = password;
}

// An empty ProxyUrl leaves a proxy set earlier in place, and the login is ignored without a proxy
// address.
void CWebGrab::ApplyProxySettings(const CAppSettings& settings) {
    if (settings.ProxyUrl.empty())
        return;
    SetProxy(settings.ProxyUrl, settings.ProxyPort);
    if (!settings.ProxyUsr.empty())
        SetProxyAuth(settings.ProxyUsr, settings.ProxyPwd);
}

// The text is kept without a window too. A false from TransferStatus is the user's cancel; the
// flag is raised here, and the loop in GetPage sees it before its next step.
void CWebGrab::SetStatus(const std::string& text, CUiPort* statusWindow) {
    m_statusText = text;
    if (statusWindow && !statusWindow->TransferStatus(text))
        m_cancelled = true;
}

bool CWebGrab::GetPage(std::string& output, const std::string& url, const std::string& savePath, bool fileOnly,
                       const std::string& agent, CUiPort* statusWindow) {
    m_lastError.clear();
    m_statusCode = 0;
    m_headers.clear();
    m_rate = 0;
    m_bytes = 0;
    m_seconds = 0;
    m_cancelled = false;
    m_timedOut = false;
    output.clear();

    STransfer transfer;
    transfer.maxBytes = m_limits.maxBytes;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const std::unique_ptr<CURL, void (*)(CURL*)> easy(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!easy || !multi) {
        m_lastError = LoadString(60117);
        return false;
    }
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, m_limits.maxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, m_limits.connectSeconds);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, m_limits.stallSeconds);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_limits.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &STransfer::OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &STransfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &transfer);
    if (m_useProxy) {
        curl_easy_setopt(e, CURLOPT_PROXY, m_proxyHost.c_str());
        curl_easy_setopt(e, CURLOPT_PROXYPORT, static_cast<long>(m_proxyPort));
        curl_easy_setopt(e, CURLOPT_NOPROXY, "");  // the proxy the user set has no bypass list
        if (!m_proxyUser.empty()) {
            curl_easy_setopt(e, CURLOPT_PROXYUSERNAME, m_proxyUser.c_str());
            curl_easy_setopt(e, CURLOPT_PROXYPASSWORD, m_proxyPassword.c_str());
        }
    }
    if (curl_multi_add_handle(multi.get(), e) != CURLM_OK) {
        m_lastError = LoadString(60117);
        return false;
    }

    // The transfer runs here, on the caller's thread, a poll at a time, so the status window can
    // paint and cancel between polls.
    const auto started = std::chrono::steady_clock::now();
    const std::string host = HostOf(url);
    // The steps of a transfer, each told once in its order, also those passed within one poll:
    // resolving and resolved name, connecting and connected, sending and sent, response.
    const std::string stageTexts[] = {FormatText(LoadString(60118), {host}), FormatText(LoadString(60144), {host}),
                                      LoadString(60124), LoadString(60123), LoadString(60145), LoadString(60122),
                                      LoadString(60121)};
    int stageTold = -1;
    const auto reach = [&](int stage) {
        while (stageTold < stage && !m_cancelled) SetStatus(stageTexts[++stageTold], statusWindow);
    };
    const auto reached = [e] {
        if (InfoMicroseconds(e, CURLINFO_STARTTRANSFER_TIME_T) > 0)
            return 6;
        if (InfoMicroseconds(e, CURLINFO_PRETRANSFER_TIME_T) > 0)
            return 5;
        if (InfoMicroseconds(e, CURLINFO_CONNECT_TIME_T) > 0)
            return 3;
        return InfoMicroseconds(e, CURLINFO_NAMELOOKUP_TIME_T) > 0 ? 2 : 0;
    };
    const auto tellBytes = [&](double seconds) {
        const std::string bytes = std::to_string(transfer.body.size());
        SetStatus(seconds < 1 ? FormatText(LoadString(60119), {bytes})
                              : FormatText(LoadString(60120),
                                           {bytes, FormatFixed(KilobytesPerSecond(transfer.body.size(), seconds), 1)}),
                  statusWindow);
    };
    reach(0);
    int running = 1;
    while (running && !m_cancelled) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK || !running)
            break;
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        // The status text follows the transfer's progress through its steps.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (m_limits.totalSeconds > 0 && seconds >= static_cast<double>(m_limits.totalSeconds)) {
            m_timedOut = true;  // a server that trickles a byte at a time holds no one forever
            break;
        }
        reach(reached());
        if (!transfer.body.empty())
            tellBytes(seconds);
    }
    // Only the transfer's own end counts: a multi call that failed ends it without one.
    CURLcode result = CURLE_FAILED_INIT;
    int pending = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &pending))
        if (message->msg == CURLMSG_DONE && message->easy_handle == e)
            result = message->data.result;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &m_statusCode);
    if (result == CURLE_OK && !m_cancelled && !m_timedOut) {
        // A reply that came whole within one poll still shows every step it went through, and
        // the end; a Cancel pressed now comes too late to undo a finished transfer.
        reach(6);
        if (!transfer.body.empty())
            tellBytes(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        for (const int closing : {60146, 60147, 60148}) SetStatus(LoadString(closing), statusWindow);
        m_cancelled = false;
    }
    m_headers = std::move(transfer.headers);
    curl_multi_remove_handle(multi.get(), e);
    m_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    m_bytes = transfer.body.size();
    m_rate = m_seconds < 1 ? static_cast<double>(m_bytes) : KilobytesPerSecond(m_bytes, m_seconds);

    if (m_cancelled)
        m_lastError = LoadString(60022);
    else if (m_timedOut)
        m_lastError = FormatText(LoadString(60050), {std::to_string(m_limits.totalSeconds)});
    else if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        m_lastError = FormatText(LoadString(60023), {std::to_string(m_limits.maxBytes >> 20)});
    else if (result != CURLE_OK)
        m_lastError = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
    else if (!savePath.empty() && m_statusCode < 400) {
        std::string error;
        if (!WriteFileAtomically(savePath, transfer.body, &error))
            m_lastError = savePath + ": " + error;
    }
    if (m_lastError.size() > kMaxErrorText)
        m_lastError.resize(kMaxErrorText);
    if (!m_lastError.empty()) {
        m_statusText = m_lastError;
        if (statusWindow)
            statusWindow->TransferEnded();
        return false;
    }
    m_statusText.clear();
    if (statusWindow)
        statusWindow->TransferEnded();
    output = fileOnly && !savePath.empty() ? savePath : std::move(transfer.body);
    return true;
}

std::string GetUserAgent(const CAppSettings& settings) {
    // The desktop's own HTTP stack here is libcurl, which names itself "curl/VERSION".
    if (settings.UseDefaultAgent)
        return std::string("curl/") + curl_version_info(CURLVERSION_NOW)->version;
    return LoadString(128);
}
