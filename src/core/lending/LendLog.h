#pragma once

#include <string>

#include "base/DateTime.h"

struct CAppSettings;
class CInvenarioRecord;
class CUiPort;

// The log's health over a run: why it could not be written the first time, and whether the
// user was told.
struct SLendLogHealth {
    std::string failure;
    bool told = false;
};

// What lending needs besides the document: the settings (log file and templates, the late
// notice switch), today at 00:00, the application's pending late returns, to which every late
// return adds "title|days late|due date\n!", and where a failed log write is noted (optional).
struct SLendContext {
    const CAppSettings& settings;
    CDateTime today;
    std::string& pendingLateReturns;
    SLendLogHealth* logHealth = nullptr;
};

// Message 60011 (the log's path and the reason) the first time in a run that the log could not
// be written; nothing before a failure or after the user was told.
void TellLendLogFailure(SLendLogHealth& health, const std::string& logPath, CUiPort& ui);

// Whether today is after the due date (both valid).
bool IsLateOn(const CDateTime& dueDate, const CDateTime& today);
// Whole days by which today is after the due date, or "n/a" (string 555) when it is not after it.
std::string DaysLateText(const CDateTime& dueDate, const CDateTime& today);

enum class ELendEvent { Return = 1, NewLend = 2, Reminder = 3 };  // a reminder sent by itself

// The log line of a lend or return taken back by Undo: "Cancelled: " and the event's own line.
constexpr const char* kCancelledEventPrefix = "Cancelled: ";

// The log line of an event without its line feed: the template of the kind (the settings' for a
// return and a lend, the program's own for a reminder) with &n, &t, &d1,
// &d2, &dy, &ds, &p and &r replaced in that order (a value holding a later variable's text is
// replaced again by the later step). The texts are used as they are, never as a format.
std::string BuildLendEventLine(ELendEvent kind, const std::string& owner, const CInvenarioRecord& item,
                               const CDateTime& lendDate, const CDateTime& dueDate, const std::string& borrower,
                               const CAppSettings& settings, const CDateTime& today);

// Appends a line to the log file (EventLogFile; none: nothing to do, true), CR LF ended. False
// when it could not be written (the reason goes to the context's log health).
bool AppendLendLogLine(const std::string& line, const SLendContext& context);

// Appends the event's line to the log file (created when missing; CR LF line ends) and, for a
// late return, the pending late-return entry. False when the file could not be written (the line
// is lost; the reason goes to the context's log health, for TellLendLogFailure); true when it was
// written or there was no file to write.
bool WriteLendEvent(ELendEvent kind, const std::string& owner, const CInvenarioRecord& item, const CDateTime& lendDate,
                    const CDateTime& dueDate, const std::string& borrower, const SLendContext& context);
