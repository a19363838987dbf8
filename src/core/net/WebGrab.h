#pragma once

#include <cstddef>
#include <string>

struct CAppSettings;
class CUiPort;

// Bounds of one transfer (the settings NetConnectTimeout, NetStallTimeout, NetTransferTimeout,
// NetMaxReplyMB).
struct STransferLimits {
    long connectSeconds = 15;                 // to reach the server (or the proxy)
    long stallSeconds = 30;                   // with less than a byte a second coming, the transfer ends
    long totalSeconds = 120;                  // the whole transfer, however slowly bytes trickle in
    std::size_t maxBytes = std::size_t{64} << 20;  // a longer reply ends as a failure
    long maxRedirects = 5;
    static STransferLimits FromSettings(const CAppSettings& settings);
};

// Downloads one address over HTTP or HTTPS (libcurl), optionally through a proxy, keeping the
// reply in memory and optionally in a file. The call is synchronous for its callers; while it
// runs, the status window (a CUiPort) is told the status text every few hundredths of a second
// and may cancel, so the desktop window keeps painting. Certificates are verified; redirects
// are followed (HTTP and HTTPS only) up to the limit.
class CWebGrab {
public:
    CWebGrab();
    ~CWebGrab();
    CWebGrab(const CWebGrab&) = delete;
    CWebGrab& operator=(const CWebGrab&) = delete;

    void SetProxy(const std::string& host, int port);
    void SetProxyAuth(const std::string& user, const std::string& password);
    // The proxy settings as the callers apply them: a proxy when ProxyUrl is set, its login when
    // ProxyUsr is set as well.
    void ApplyProxySettings(const CAppSettings& settings);
    void SetLimits(const STransferLimits& limits) { m_limits = limits; }

    // Downloads `url` into `output` (unless `fileOnly`) and into the file `savePath` when one is
    // given (written whole or not at all, and only for a reply below 400: an error page never
    // replaces the file). Any complete HTTP reply is a success, whatever its status code; a
    // failure leaves its reason in LastError() (at most 255 characters). With
    // `statusWindow` the transfer's status shows there and Cancel ends it as a failure.
    bool GetPage(std::string& output, const std::string& url, const std::string& savePath, bool fileOnly,
                 const std::string& agent, CUiPort* statusWindow = nullptr);

    const std::string& LastError() const { return m_lastError; }
    long StatusCode() const { return m_statusCode; }
    const std::string& Headers() const { return m_headers; }  // the last reply's raw header lines
    double Rate() const { return m_rate; }  // kilobytes a second; the byte count under a second
    std::size_t BytesReceived() const { return m_bytes; }
    double Seconds() const { return m_seconds; }
    const std::string& StatusText() const { return m_statusText; }
    bool WasCancelled() const { return m_cancelled; }
    bool TimedOut() const { return m_timedOut; }

private:
    struct STransfer;
    void SetStatus(const std::string& text, CUiPort* statusWindow);

    bool m_useProxy = false;
    std::string m_proxyHost;
    int m_proxyPort = 80;
    std::string m_proxyUser;
    std::string m_proxyPassword;
    STransferLimits m_limits;
    std::string m_lastError;
    long m_statusCode = 0;
    std::string m_headers;
    double m_rate = 0;
    std::size_t m_bytes = 0;
    double m_seconds = 0;
    std::string m_statusText;
    bool m_cancelled = false;
    bool m_timedOut = false;
};

// The status of a proxy that refused the login it was given (or wanted one).
constexpr long kProxyLoginRefused = 407;

// The agent text of HTTP requests: string 128. (A Linux desktop has no agent text of its own to
// take when UseDefaultAgent is set.)
std::string GetUserAgent(const CAppSettings& settings);
