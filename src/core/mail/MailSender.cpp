/*
 * Filters a message's recipients, then either writes it to a file and hands that to the user's
 * mail program or submits it over SMTP. A review that no program takes falls through to the same
 * submission path when a server is set. Both routes build their text in one place, differing in
 * the unsent mark. Failures leave a reason in m_lastError, which the next send clears, while
 * dialogs appear only when the caller wants errors shown.
 */
#include "mail/MailSender.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "base/InputRequest.h"
#include "mail/MailComposer.h"
#include "mail/MimeMessage.h"
#include "files/FileIo.h"
#include "text/TextHelpers.h"

namespace {

std::string JoinAddresses(const std::vector<std::string>& addresses) {
    std::string text;
    for (const std::string& address : addresses) text += (text.empty() ? "" : ", ") + address;
    return text;
}

std::string MessageId(const std::string& sender) {
    std::random_device random;
    const std::size_t at = sender.rfind('@');
    const std::string host = at == std::string::npos ? "invenario.invalid" : sender.substr(at + 1);
    return std::to_string(random()) + "." + std::to_string(random()) + "@" + host;
}

}  // namespace

CMailSender::CMailSender(SSmtpSettings smtp, CUiPort& ui, std::string reviewFolder)
    : m_smtp(std::move(smtp)), m_ui(ui), m_reviewRoot(std::move(reviewFolder)) {
    // An empty folder argument falls back to TMPDIR, and to /tmp when that variable is unset or
    // empty.
    if (m_reviewRoot.empty()) {
        const char* temp = std::getenv("TMPDIR");
        m_reviewRoot = temp && *temp ? temp : "/tmp";
    }
}

// Records the reason even when nothing is shown, so a silent caller can still read it from
// LastError. Returning the outcome lets callers fail in one statement.
EMailOutcome CMailSender::Fail(int messageId, std::initializer_list<std::string> arguments, bool showErrors,
                               std::string reason) {
    m_lastError = std::move(reason);
    if (showErrors)
        m_ui.Message(messageId, arguments, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
    return EMailOutcome::Failed;
}

bool CMailSender::WriteReviewFile(const SMailMessage& message, bool showErrors, std::string& path) {
    // The folder is made at the first review and reused afterwards; a failed attempt leaves the
    // member empty, so the next review tries again.
    if (m_privateFolder.empty()) {
        std::string pattern = m_reviewRoot + (m_reviewRoot.empty() || m_reviewRoot.back() == '/' ? "" : "/") +
                              "invenario-mail-XXXXXX";
        // mkdtemp replaces the six X's in place, which is why it needs a writable string and why
        // the pattern holds the real path afterwards.
        if (!mkdtemp(pattern.data()))  // made readable by the user alone
            return false;
        m_privateFolder = pattern;
    }
    // The counter rises before use, so the first file is message-1.eml, and a later review never
    // overwrites a file a mail program may still have open.
    path = m_privateFolder + "/message-" + std::to_string(++m_written) + ".eml";
    return WriteFileAtomically(path, MessageText(message, true, showErrors), nullptr, EFileAccess::OwnerOnly);
}

std::string CMailSender::MessageText(const SMailMessage& message, bool unsent, bool showErrors) {
    SMimeOptions options;
    options.date = m_clock ? m_clock() : std::time(nullptr);
    // An invalid sender is passed on as empty text, so none of it ends up in the Message-ID.
    options.messageId = MessageId(IsValidMailAddress(message.sender) ? message.sender : std::string());
    options.unsent = unsent;
    std::vector<std::string> skipped;
    std::string text = BuildMimeMessage(message, options, &skipped);
    // Internet links and files that are gone are no attachments; a file that is there but could
    // not be read (too large, not readable) is told.
    std::string unreadable;
    // The error_code overload keeps exists from throwing; a path whose check fails counts as gone
    // and is not reported.
    for (const std::string& path : skipped) {
        std::error_code error;
        if (std::filesystem::exists(path, error))
            unreadable += (unreadable.empty() ? "" : "\n") + path;
    }
    if (!unreadable.empty() && showErrors)
        m_ui.Message(60044, {message.subject, unreadable}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
    return text;
}

EMailOutcome CMailSender::Send(const SMailMessage& original, bool showErrors, bool review) {
    m_lastError.clear();
    SMailMessage message = original;
    std::vector<std::string> invalid;
    // The copy's list is refilled with the valid addresses alone; the caller's message stays
    // unchanged.
    message.recipients.clear();
    for (const std::string& address : original.recipients)
        (IsValidMailAddress(address) ? message.recipients : invalid).push_back(address);
    if (!invalid.empty() && showErrors)
        m_ui.Message(60040, {JoinAddresses(invalid)}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);

    // An empty recipient list does not stop a review, whereas Submit refuses it.
    if (review) {
        std::string path;
        const bool written = WriteReviewFile(message, showErrors, path);
        if (written && m_ui.ComposeMail(path, message)) {
            // Set only once a program took the file, so a failed review leaves the previous path
            // in place.
            m_lastReviewFile = path;
            return EMailOutcome::Reviewing;
        }
        if (!m_smtp.IsSet()) {  // no mail program took it, and there is no server to send it straight
            m_lastError = LoadString(60131);
            if (showErrors && written &&
                m_ui.Message(60041, {message.subject, path}, CUiPort::EButtons::YesNo, CUiPort::EIcon::Warning) ==
                    CUiPort::EAnswer::Yes)
                m_ui.OpenWithDefaultProgram(std::filesystem::path(path).parent_path().string());
            else if (showErrors && !written)
                m_ui.Message(60041, {message.subject, "-"}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
            return EMailOutcome::Failed;
        }
        // Here a server is set but the review failed, even if merely the file could not be
        // written. The success notice tells the user that the message went out without being
        // reviewed.
        const EMailOutcome outcome = Submit(message, showErrors);
        if (outcome == EMailOutcome::Sent && showErrors)
            m_ui.Message(60065, {message.subject, JoinAddresses(message.recipients)}, CUiPort::EButtons::Ok,
                         CUiPort::EIcon::Information);
        return outcome;
    }
    return Submit(message, showErrors);
}

bool IsUsableSender(const std::string& address) {
    constexpr std::string_view kReserved = ".invalid";
    if (!IsValidMailAddress(address))
        return false;
    // Closing brackets and blanks are stripped before the suffix test: "host.invalid>" becomes
    // "host.invalid", whose last eight characters match the reserved ending in any letter case.
    std::string domain = address.substr(address.rfind('@') + 1);
    while (!domain.empty() && (domain.back() == '>' || domain.back() == ' ')) domain.pop_back();
    return !(domain.size() >= kReserved.size() &&
             EqualsNoCase(std::string_view(domain).substr(domain.size() - kReserved.size()), kReserved));
}

// Returns true with a usable sender in the message. Without shown errors or a setting to store the
// answer in, it fails instead of prompting; a cancelled or unusable answer changes nothing.
bool CMailSender::AskForSender(SMailMessage& message, bool showErrors) {
    if (IsUsableSender(message.sender))
        return true;
    if (!showErrors || !m_senderSetting)
        return false;
    SInputRequest request;
    request.mode = SInputRequest::SenderAddress;
    const std::optional<SInputResult> answer = m_ui.AskInput(request);
    if (!answer || !IsUsableSender(answer->text))
        return false;
    message.sender = answer->text;
    *m_senderSetting = answer->text;  // asked once: the next messages go from it too
    return true;
}

// Takes the message by value because the sender may be replaced. Server and recipients are checked
// first, so the user is not asked for an address that could not be used anyway.
EMailOutcome CMailSender::Submit(SMailMessage message, bool showErrors) {
    if (!m_smtp.IsSet())
        return Fail(60038, {message.subject}, showErrors, LoadString(60126));
    if (message.recipients.empty())
        return Fail(60039, {message.subject, "-", LoadString(60132)}, showErrors, LoadString(60132));
    if (!AskForSender(message, showErrors)) {
        const std::string reason = LoadString(60133);
        return Fail(60039, {message.subject, JoinAddresses(message.recipients), reason}, showErrors, reason);
    }
    std::string error;
    // The text is built after the sender is settled, since its Message-ID is derived from that
    // address.
    if (!SubmitOverSmtp(m_smtp, message.sender, message.recipients, MessageText(message, false, showErrors), error, &m_ui))
        return Fail(60039, {message.subject, JoinAddresses(message.recipients), error}, showErrors, error);
    return EMailOutcome::Sent;
}
