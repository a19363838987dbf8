// invenario-cli remind: the automatic late reminders of one catalogue, for a timer to run.
#include <algorithm>
#include <cstdio>

#include "CliSupport.h"
#include "settings/AppSettings.h"
#include "base/ShippedFiles.h"
#include "lending/Borrowers.h"
#include "mail/AutoReminders.h"
#include "mail/SmtpSender.h"
#include "text/TextHelpers.h"

int RunRemind(const std::vector<std::string>& arguments) {
    std::vector<std::string> positional;
    bool dryRun = false;
    if (!SplitArguments(arguments, {{"--dry-run", &dryRun}}, positional) || positional.size() != 1)
        return kExitUsage;
    SEnvironment env;
    CConsoleUi ui;
    const std::unique_ptr<CInvenarioDoc> doc = LoadNewForCommand(env, positional[0], ui);
    if (!doc)
        return kExitFailure;
    const CAppSettings& settings = env.app.Settings();
    const SSmtpSettings smtp = SSmtpSettings::FromSettings(settings);
    if (!smtp.IsSet() && !dryRun) {
        std::fprintf(stderr, "invenario-cli: no mail server is set (SmtpServer in the settings)\n");
        return kExitFailure;
    }
    // A stored password that cannot be read would log in with none and say only that the login
    // was denied: say why, and send nothing.
    const bool passwordUnreadable =
        std::any_of(settings.undecryptable.begin(), settings.undecryptable.end(),
                    [](const auto& entry) { return EqualsNoCase(entry.first, "SmtpPwd"); });
    if (passwordUnreadable && !dryRun) {
        ui.Message(60016, {env.app.ProtectedTextKeyPath()}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        std::fprintf(stderr, "invenario-cli: the mail server's password could not be read; nothing was sent\n");
        return kExitFailure;
    }
    env.app.Borrowers().Load(env.app.BorrowersPath());
    InstallShippedFiles(env.app.Runtime().configFolderDefault);  // the reminder template when missing
    const SAutoReminderReport report = SendAutomaticReminders(
        *doc, positional[0], settings, env.app.Borrowers(), env.app.Runtime().configFolderDefault + kReminderLogName,
        smtp, env.platform.Today(), dryRun, ui);
    for (const std::string& line : report.lines) std::printf("%s\n", line.c_str());
    std::printf("%d late, %d reminded now, %d reminded before, %d without an address, %d failed\n", report.late,
                report.sent, report.alreadySent, report.withoutAddress, report.failed);
    return report.failed > 0 ? kExitFailure : 0;
}
