#pragma once

#include <string>
#include <vector>

// One outgoing message as the mail commands compose it: the transports (review in the user's
// mail program, or direct submission over SMTP) take it as it is.
struct SMailMessage {
    std::string senderName;  // "Invenario"
    std::string sender;      // SenderMail
    std::vector<std::string> recipients;
    std::string subject;
    std::string body;  // UTF-8, line feeds or CR LF
    std::vector<std::string> attachments;  // file paths; those that do not exist are skipped
};

// A body holding "<html>" is sent as HTML, its line feeds as "<br>".
bool IsHtmlBody(const std::string& body);
