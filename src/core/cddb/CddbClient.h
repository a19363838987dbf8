#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "cddb/CddbReplies.h"
#include "cddb/CddbToc.h"

struct CAppSettings;
class CUiPort;

// A CDDB client in the protocol's HTTP mode (level 5): each command is one GET of the server's
// CGI address through the program's network transport, with the user's proxy and bounds.
class CCddbClient {
public:
    // The server from the settings (ImpCddbServer, ImpCddbPort, ImpCddbAddress); the hello user
    // and host with every character but ASCII letters and digits as "_".
    CCddbClient(const CAppSettings& settings, const std::string& userName, const std::string& hostName);

    // Another server, as a base address ("http://127.0.0.1:8080/~cddb/cddb.cgi").
    void SetServerUrl(const std::string& url) { m_serverUrl = url; }
    const std::string& ServerUrl() const { return m_serverUrl; }
    void SetStatusWindow(CUiPort* window) { m_statusWindow = window; }

    bool Sites(std::vector<SCddbSite>& sites);
    bool Status(std::map<std::string, std::string>& status);
    bool Query(std::uint32_t discId, const CddbToc& toc, std::vector<SCddbMatch>& matches);
    bool Read(const std::string& category, std::uint32_t discId, SCddbRecord& record);

    // Why the last command failed: the transport's reason, or string 3012, 3015, 3016 or 3017
    // (sites, status, query, read) with the server's reply.
    const std::string& LastError() const { return m_lastError; }
    // Whether the last command failed in the transfer (no reply to read) rather than in its reply.
    bool TransferFailed() const { return m_transferFailed; }
    bool WasCancelled() const { return m_cancelled; }

    // The request a command sends ("...cddb.cgi?cmd=cddb+read+rock+0a0b0c0d&hello=...&proto=5").
    std::string RequestUrl(const std::string& command) const;

private:
    bool Get(const std::string& command, int failureString);
    bool Fail(int failureString);

    const CAppSettings& m_settings;
    std::string m_serverUrl;
    std::string m_hello;
    CUiPort* m_statusWindow = nullptr;
    std::string m_lastError;
    std::string m_lastResponse;
    bool m_cancelled = false;
    bool m_transferFailed = false;
};

// The status check before a pass: the server reports users allowed and database entries.
bool CddbStatusLooksUsable(const std::map<std::string, std::string>& status);
