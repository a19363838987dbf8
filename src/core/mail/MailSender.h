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

    // A review no mail program could show is sent directly when a server is set (and said so),
    // else the message file is offered (60041). A direct send from a sender that is no real
    // address (the placeholder the settings start with) first asks for the user's address when
    // errors are shown and `KeepSenderIn` named the setting to keep it in.
    EMailOutcome Send(const SMailMessage& message, bool showErrors, bool review);
    void KeepSenderIn(std::string* senderSetting) { m_senderSetting = senderSetting; }
    // The reason of the last failure, and the message file of the last review.
    const std::string& LastError() const { return m_lastError; }
    const std::string& LastReviewFile() const { return m_lastReviewFile; }
    // The clock of the Date headers (tests fix it).
    void SetClock(std::time_t (*clock)()) { m_clock = clock; }

private:
    bool WriteReviewFile(const SMailMessage& message, bool showErrors, std::string& path);
    // The message as a file's text (with the Date and Message-ID of now).
    std::string MessageText(const SMailMessage& message, bool unsent, bool showErrors);
    EMailOutcome Submit(SMailMessage message, bool showErrors);
    // The user's address for the sender when the message has none that a server would take.
    bool AskForSender(SMailMessage& message, bool showErrors);
    EMailOutcome Fail(int messageId, std::initializer_list<std::string> arguments, bool showErrors, std::string reason);

    SSmtpSettings m_smtp;
    CUiPort& m_ui;
    std::string m_reviewRoot;
    std::string m_privateFolder;
    int m_written = 0;
    std::string m_lastError;
    std::string m_lastReviewFile;
    std::time_t (*m_clock)() = nullptr;
    std::string* m_senderSetting = nullptr;
};

// Whether a server would take the address as a sender: a valid address outside the reserved
// ".invalid" domain the settings' placeholder uses.
bool IsUsableSender(const std::string& address);
