#pragma once

#include <string>
#include <vector>

struct CAppSettings;
class CUiPort;

// Where and how messages are submitted directly: the settings SmtpServer, SmtpPort,
// SmtpSecurity (0 none, 1 STARTTLS required, 2 TLS from the start), SmtpUser and SmtpPwd, with
// the network time-outs.
struct SSmtpSettings {
    std::string server;
    int port = 587;
    int security = 1;
    std::string user;
    std::string password;
    long connectSeconds = 15;
    long answerSeconds = 30;  // the longest wait for any reply of the server
    static SSmtpSettings FromSettings(const CAppSettings& settings);
    bool IsSet() const { return !server.empty(); }
};

// Submits one message (its MIME text) to the server for the recipients, through libcurl.
// Certificates are verified; the password is never part of an error text. True only when the
// server accepted the message for every recipient.
bool SubmitOverSmtp(const SSmtpSettings& smtp, const std::string& sender, const std::vector<std::string>& recipients,
                    const std::string& mimeText, std::string& error, CUiPort* statusWindow = nullptr);
