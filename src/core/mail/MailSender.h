#pragma once

#include <ctime>
#include <string>

#include "mail/MailMessage.h"
#include "mail/SmtpSender.h"

class CUiPort;

// How a message went.
enum class EMailOutcome { Reviewing, Sent, Failed };

// Sends one message the way the user chose: for review, as a message file handed to the user's
// mail program (CUiPort::ComposeMail), falling back to direct submission when no program takes
// it; directly, over SMTP. Addresses that are not valid are left out (and said, with errors on).
class CMailSender {
public:
    // `reviewFolder` is where message files for review are written ($TMPDIR or /tmp when empty):
    // a private folder (mode 0700) is made in it once per sender.
    CMailSender(SSmtpSettings smtp, CUiPort& ui, std::string reviewFolder);

    EMailOutcome Send(const SMailMessage& message, bool showErrors, bool review);
    // The reason of the last failure, and the message file of the last review.
    const std::string& LastError() const { return m_lastError; }
    const std::string& LastReviewFile() const { return m_lastReviewFile; }
    // The clock of the Date headers (tests fix it).
    void SetClock(std::time_t (*clock)()) { m_clock = clock; }

private:
    bool WriteReviewFile(const SMailMessage& message, bool showErrors, std::string& path);
    // The message as a file's text (with the Date and Message-ID of now).
    std::string MessageText(const SMailMessage& message, bool unsent, bool showErrors);
    EMailOutcome Submit(const SMailMessage& message, bool showErrors);
    EMailOutcome Fail(int messageId, std::initializer_list<std::string> arguments, bool showErrors, std::string reason);

    SSmtpSettings m_smtp;
    CUiPort& m_ui;
    std::string m_reviewRoot;
    std::string m_privateFolder;
    int m_written = 0;
    std::string m_lastError;
    std::string m_lastReviewFile;
    std::time_t (*m_clock)() = nullptr;
};
