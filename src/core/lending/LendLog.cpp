/*
 * Turns lends and returns into lines of the log file and gathers late returns for a later notice.
 * WriteLendEvent builds the line from a template, hands it to AppendLendLogLine, and for a late
 * return also extends the context's pending text. A failed write is noted in the shared log
 * health, from which TellLendLogFailure informs the user once.
 */
#include "lending/LendLog.h"


#include <cerrno>
#include <cmath>
#include <cstring>

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioRecord.h"
#include "files/FileIo.h"
#include "text/TextHelpers.h"

// An invalid date on either side counts as not late, so DaysLateText then gives string 555 and its
// subtraction runs on valid dates.
bool IsLateOn(const CDateTime& dueDate, const CDateTime& today) {
    return dueDate.IsValid() && today.IsValid() && today.Days() > dueDate.Days();
}

std::string DaysLateText(const CDateTime& dueDate, const CDateTime& today) {
    if (!IsLateOn(dueDate, today))
        return LoadString(555);
    // Rounds down, so a difference of 2.5 days gives 2.
    return std::to_string(static_cast<int>(std::floor(today.Days() - dueDate.Days())));
}

std::string BuildLendEventLine(ELendEvent kind, const std::string& owner, const CInvenarioRecord& item,
                               const CDateTime& lendDate, const CDateTime& dueDate, const std::string& borrower,
                               const CAppSettings& settings, const CDateTime& today) {
    std::string line = kind == ELendEvent::Return    ? settings.EventLogReturn
                       : kind == ELendEvent::NewLend ? settings.EventLogNewLend
                                                     : LoadString(60067);
    ReplaceAll(line, "&n", owner);
    ReplaceAll(line, "&t", std::string(item.Text(kFieldTitle)));
    ReplaceAll(line, "&d1", lendDate.DateText());
    ReplaceAll(line, "&d2", dueDate.DateText());
    ReplaceAll(line, "&dy", today.DateText());
    ReplaceAll(line, "&ds", DaysLateText(dueDate, today));
    ReplaceAll(line, "&p", borrower);
    // String 553 holds two texts: field 1 is for a late item, field 2 for any other.
    ReplaceAll(line, "&r", GetField(LoadString(553), IsLateOn(dueDate, today) ? 1 : 2));
    return line;
}

bool AppendLendLogLine(const std::string& text, const SLendContext& context) {
    if (context.settings.EventLogFile.empty())
        return true;
    // The log names borrowers: readable by the user alone, as the borrowers list.
    std::string error;
    const bool written = AppendToFile(context.settings.EventLogFile, text + "\r\n", &error, EFileAccess::OwnerOnly);
    // Keeps the first reason of the run; later failures do not overwrite it.
    if (!written && context.logHealth && context.logHealth->failure.empty())
        context.logHealth->failure = error;
    return written;
}

bool WriteLendEvent(ELendEvent kind, const std::string& owner, const CInvenarioRecord& item, const CDateTime& lendDate,
                    const CDateTime& dueDate, const std::string& borrower, const SLendContext& context) {
    const bool written = AppendLendLogLine(
        BuildLendEventLine(kind, owner, item, lendDate, dueDate, borrower, context.settings, context.today), context);
    // Runs whether or not the line was written. An item three days late adds its title, 3 and the
    // due date; the closing mark is what TakeLateReturnNotice counts.
    if (kind == ELendEvent::Return && IsLateOn(dueDate, context.today)) {
        std::string& pending = context.pendingLateReturns;
        pending.append(item.Text(kFieldTitle));
        pending += '|';
        pending += DaysLateText(dueDate, context.today);
        pending += '|';
        pending += dueDate.DateText();
        pending += "\n!";
    }
    return written;
}

void TellLendLogFailure(SLendLogHealth& health, const std::string& logPath, CUiPort& ui) {
    if (health.failure.empty() || health.told)
        return;
    health.told = true;
    ui.Message(60011, {logPath, health.failure}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
}
