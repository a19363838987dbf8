/*
 * Turns the application's mail settings into a libcurl SMTP transfer and runs it to its end on the
 * calling thread. Settings and addresses are checked before a connection is made. During the
 * transfer libcurl calls back into one upload record, which supplies the message text piece by
 * piece and carries the user's cancellation back. That record and the message text must stay alive
 * until the transfer returns.
 */
#include "mail/SmtpSender.h"

#include <curl/curl.h>

#include <cstring>
#include <memory>

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "mail/MailComposer.h"

namespace {

// State shared by both callbacks, passed to them as an untyped pointer. The text is held by
// reference, not copied.
struct SUpload {
    const std::string& text;
    std::size_t sent = 0;
    CUiPort* statusWindow = nullptr;
    bool cancelled = false;

    static std::size_t Read(char* buffer, std::size_t size, std::size_t count, void* self) {
        auto& upload = *static_cast<SUpload*>(self);
        const std::size_t room = size * count;
        // Hands out what fits or what is left: with 100 bytes remaining and room for 64, the calls
        // return 64, 36 and then 0, which tells libcurl that the upload is complete.
        const std::size_t n = std::min(room, upload.text.size() - upload.sent);
        std::memcpy(buffer, upload.text.data() + upload.sent, n);
        upload.sent += n;
        return n;
    }
    static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        auto& upload = *static_cast<SUpload*>(self);
        // The status window's false answer means cancel. The flag is never reset, and it later
        // tells a user's cancel from a network error.
        if (upload.statusWindow && !upload.statusWindow->TransferStatus(LoadString(60125)))
            upload.cancelled = true;
        // A nonzero return makes libcurl abort the transfer.
        return upload.cancelled ? 1 : 0;
    }
};

}  // namespace

SSmtpSettings SSmtpSettings::FromSettings(const CAppSettings& settings) {
    SSmtpSettings smtp;
    smtp.server = settings.SmtpServer;
    // Ports outside 1 to 65535 become 587.
    smtp.port = settings.SmtpPort > 0 && settings.SmtpPort < 65536 ? settings.SmtpPort : 587;
    // A value the options never write counts as STARTTLS required: a login never goes out in
    // clear because of a hand-edited file.
    smtp.security = settings.SmtpSecurity >= 0 && settings.SmtpSecurity <= 2 ? settings.SmtpSecurity : 1;
    smtp.user = settings.SmtpUser;
    smtp.password = settings.SmtpPwd;
    // Time-outs of zero or less keep the structure's defaults, 15 seconds to connect and 30 for an
    // answer.
    if (settings.NetConnectTimeout > 0)
        smtp.connectSeconds = settings.NetConnectTimeout;
    if (settings.NetStallTimeout > 0)
        smtp.answerSeconds = settings.NetStallTimeout;
    return smtp;
}

bool SubmitOverSmtp(const SSmtpSettings& smtp, const std::string& sender, const std::vector<std::string>& recipients,
                    const std::string& mimeText, std::string& error, CUiPort* statusWindow) {
    error.clear();
    if (!smtp.IsSet()) {
        error = LoadString(60126);
        return false;
    }
    if (recipients.empty()) {
        error = LoadString(60127);
        return false;
    }
    // The envelope is built from these texts: only valid addresses reach the server's commands.
    if (!IsValidMailAddress(sender)) {
        error = LoadString(60128);
        return false;
    }
    // One invalid recipient refuses the whole message before anything is sent.
    for (const std::string& recipient : recipients) {
        if (!IsValidMailAddress(recipient)) {
            error = LoadString(60129);
            return false;
        }
    }
    // A function-local static runs the global set-up once per process, even with several threads,
    // and before the first handle is made.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    static_cast<void>(initialised);
    const std::unique_ptr<CURL, void (*)(CURL*)> easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy) {
        error = LoadString(60117);
        return false;
    }
    CURL* e = easy.get();
    // The scheme decides when encryption begins: smtps starts with TLS, while smtp starts in clear
    // and may be upgraded by the option set below.
    const std::string url = std::string(smtp.security == 2 ? "smtps://" : "smtp://") + smtp.server + ":" +
                            std::to_string(smtp.port);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    SUpload upload{mimeText, 0, statusWindow};
    curl_slist* rcpt = nullptr;
    // Appending returns the list's head, which has to be kept; libcurl copies each string.
    for (const std::string& recipient : recipients) rcpt = curl_slist_append(rcpt, recipient.c_str());
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> rcptList(rcpt, curl_slist_free_all);

    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // Restricts the handle to the two mail protocols, whatever the URL text holds.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_NOPROXY, "*");  // mail goes straight to its server
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, smtp.connectSeconds);
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, smtp.answerSeconds);
    // Together with the next option this ends a stalled transfer: below 1 byte per second for
    // answerSeconds, 30 by default, it fails.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, smtp.answerSeconds);
    // STARTTLS required (1), or used whenever the server offers it (0, "not encrypted").
    if (smtp.security != 2)
        curl_easy_setopt(e, CURLOPT_USE_SSL, static_cast<long>(smtp.security == 1 ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    // Without a user name no login is attempted, and a stored password is ignored.
    if (!smtp.user.empty()) {
        curl_easy_setopt(e, CURLOPT_USERNAME, smtp.user.c_str());
        curl_easy_setopt(e, CURLOPT_PASSWORD, smtp.password.c_str());
    }
    const std::string from = "<" + sender + ">";
    curl_easy_setopt(e, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(e, CURLOPT_MAIL_RCPT, rcptList.get());
    curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(e, CURLOPT_READFUNCTION, &SUpload::Read);
    curl_easy_setopt(e, CURLOPT_READDATA, &upload);
    // Must equal the number of bytes the read callback delivers in total.
    curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mimeText.size()));
    // libcurl leaves progress calls off by default; without this line the user could not cancel.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &SUpload::Progress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &upload);

    const CURLcode result = curl_easy_perform(e);
    // Runs before the result is examined, so the window is told on success, cancel and failure
    // alike.
    if (statusWindow)
        statusWindow->TransferEnded();
    if (result == CURLE_OK)
        return true;
    // Checked before the libcurl error, so a cancel gets its own text instead of a report of an
    // aborted callback.
    if (upload.cancelled) {
        error = LoadString(60130);
        return false;
    }
    long reply = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &reply);
    // The buffer started zeroed, so an empty first character means libcurl wrote no detail and its
    // general text for the code is used.
    error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
    // SMTP refusals are 4xx and 5xx; a 550 adds " (server reply 550)". Without any reply the value
    // stays 0 and nothing is added.
    if (reply >= 400)
        error += " (server reply " + std::to_string(reply) + ")";
    return false;
}
