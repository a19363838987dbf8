#include "mail/AutoReminders.h"


#include <cerrno>
#include <cstdint>
#include <memory>
#include <cstdio>
#include <filesystem>

#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/InvenarioRecord.h"
#include "lending/Borrowers.h"
#include "lending/LendLog.h"
#include "mail/MailCommands.h"
#include "mail/MailComposer.h"
#include "mail/MailSender.h"
#include "files/FileIo.h"
#include "text/ProfileFile.h"
#include "text/TextHelpers.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSection = "Sent";

// A loan's key in the reminder log.
std::string LoanKey(const std::string& catalogue, const CInvenarioRecord& item) {
    return PartsDigest({catalogue, item.Text(kFieldTitle), item.Text(kFieldReference), item.Text(kFieldLendedTo),
                        item.GetFieldText(kFieldLendedOn), item.GetFieldText(kFieldReturnOn)});
}

}  // namespace

SAutoReminderReport SendAutomaticReminders(const CInvenarioDoc& doc, const std::string& catalogue,
                                           const CAppSettings& settings, const CBorrowers& borrowers,
                                           const std::string& reminderLogPath, const SSmtpSettings& smtp,
                                           const CDateTime& today, bool dryRun, CUiPort& ui) {
    SAutoReminderReport report;
    // The same catalogue gives the same loans whether the program or the command-line tool runs.
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(catalogue, error);
    const std::string catalogueKey = error ? catalogue : canonical.string();
    // One run at a time (the program and a timer's run of the command-line tool): the log is
    // read under the lock, so a loan reminded by the other run is seen.
    CHeldLock lock;
    if (!lock.Acquire(reminderLogPath + ".lock")) {
        report.problems.push_back("another run of the reminders is going on; this one waits for the next");
        report.lines.push_back(report.problems.back());
        return report;
    }
    CProfileFile log;
    int loadError = 0;
    if (!log.Load(reminderLogPath, &loadError) && loadError != ENOENT) {
        // Without its record, every late loan would be reminded again.
        report.problems.push_back("the reminder log could not be read: " + reminderLogPath + " (" +
                                  FileErrorMessage(loadError) + ")");
        report.lines.push_back(report.problems.back());
        return report;
    }
    std::optional<std::string> reminder;
    CMailSender sender(smtp, ui, std::string());
    for (const auto& itemPointer : doc.Items()) {
        const CInvenarioRecord& item = *itemPointer;
        if (LendStateOn(item, today) != 3)
            continue;
        ++report.late;
        const std::string title(item.Text(kFieldTitle));
        const std::string borrower(item.Text(kFieldLendedTo));
        const std::string key = LoanKey(catalogueKey, item);
        if (log.Has(kSection, key)) {
            ++report.alreadySent;
            report.lines.push_back("already reminded: \"" + title + "\" (" + borrower + ")");
            continue;
        }
        const int person = borrowers.Find(borrower);
        const std::string address = person >= 0 ? PersonAddress(borrowers.GetField(2, person)) : std::string();
        if (!IsValidMailAddress(address)) {
            ++report.withoutAddress;
            report.lines.push_back("no e-mail address: \"" + title + "\" (" + borrower + ")");
            continue;
        }
        if (dryRun) {
            report.lines.push_back("would remind: \"" + title + "\" to " + address);
            continue;
        }
        if (!reminder) {
            reminder = ReadMailTemplate(settings.MailRemindFile);
            if (!reminder) {
                ++report.failed;
                report.lines.push_back("no reminder template: " + settings.MailRemindFile);
                report.problems.push_back(report.lines.back());
                break;
            }
        }
        const SMailMessage message = ComposeReminder(doc, item, *reminder, address, settings, today);
        if (sender.Send(message, false, false) != EMailOutcome::Sent) {
            ++report.failed;
            report.lines.push_back("failed: \"" + title + "\" to " + address + ": " + sender.LastError());
            report.problems.push_back(report.lines.back());
            break;  // a server that refused once is not asked again for each loan; the next run retries
        }
        ++report.sent;
        report.lines.push_back("reminded: \"" + title + "\" to " + address);
        report.reminded.push_back(borrower + ": " + title);
        std::string pending;  // a reminder is no return: nothing is pending
        const SLendContext context{settings, today, pending, nullptr};
        if (!AppendLendLogLine(BuildLendEventLine(ELendEvent::Reminder, doc.Properties().owner, item,
                                                  item.DateTime(kFieldLendedOn), item.DateTime(kFieldReturnOn),
                                                  borrower, settings, today),
                               context)) {
            report.lines.push_back("the lend log could not be written: " + settings.EventLogFile);
            report.problems.push_back(report.lines.back());
        }
        if (!log.Write(kSection, key, today.Format("%Y/%m/%d")) || !log.Save(reminderLogPath, EFileAccess::OwnerOnly)) {
            report.lines.push_back("the reminder log could not be written: " + reminderLogPath);
            report.problems.push_back(report.lines.back());
            ++report.failed;
            break;  // without the log, the next run would send the same reminders again
        }
    }
    return report;
}
