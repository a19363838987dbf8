#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "mail/MailMessage.h"

// How the message file is written besides the message itself.
struct SMimeOptions {
    std::time_t date = 0;      // the Date header (local time with its offset)
    std::string messageId;     // without the angle brackets; none when empty
    bool unsent = false;       // "X-Unsent: 1": mail programs open the file as a message to send
};

// The message as an Internet message (RFC 5322 with MIME, CR LF line ends): the texts of the
// headers on one line each (line breaks and other controls become blanks, so no text can add a
// header or a recipient; non-ASCII as encoded words), the recipients that are valid addresses,
// the body as UTF-8 plain text or, holding "<html>", HTML with "<br>" for its line feeds, and
// each attachment that is a readable regular file as a base64 part. `skipped` receives the
// attachments left out.
std::string BuildMimeMessage(const SMailMessage& message, const SMimeOptions& options,
                             std::vector<std::string>* skipped = nullptr);
