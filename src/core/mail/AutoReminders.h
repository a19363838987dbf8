#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"

struct CAppSettings;
struct SSmtpSettings;
class CBorrowers;
class CInvenarioDoc;
class CUiPort;

// The reminders that go out by themselves: each late loan of a catalogue is reminded once,
// directly over SMTP, to the address its borrower has in the borrowers list. The loans already
// reminded are kept in a small file of the configuration folder (`kReminderLogName`), one key per
// loan made of the catalogue, the item's title and reference, the borrower and the two dates, so
// a loan returned and lent again is a new loan. A loan is written there as soon as the server
// took its reminder, so an interrupted run never sends it twice.
constexpr const char* kReminderLogName = "Reminders.ini";

struct SAutoReminderReport {
    int late = 0;
    int sent = 0;
    int alreadySent = 0;
    int withoutAddress = 0;
    int failed = 0;
    std::vector<std::string> lines;     // one a loan: what was (or, dry, would be) done
    std::vector<std::string> reminded;  // "borrower: title" of each reminder sent
    std::vector<std::string> problems;  // the lines of what failed, to be told
};

// `catalogue` names the document (its path, taken in its canonical form). Each reminder sent
// writes its line into the lend log (EventLogFile). With `dryRun` nothing is sent or written; the
// lines say what would be sent.
SAutoReminderReport SendAutomaticReminders(const CInvenarioDoc& doc, const std::string& catalogue,
                                           const CAppSettings& settings, const CBorrowers& borrowers,
                                           const std::string& reminderLogPath, const SSmtpSettings& smtp,
                                           const CDateTime& today, bool dryRun, CUiPort& ui);
