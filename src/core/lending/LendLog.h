#pragma once

#include <string>

#include "app/DateTime.h"

struct CAppSettings;
class CInvenarioRecord;

// What lending needs besides the document: the settings (log file and templates, the late
// notice switch), today at 00:00, and the application's pending late returns, to which every
// late return adds "title|days late|due date\n!".
struct SLendContext {
    const CAppSettings& settings;
    CDateTime today;
    std::string& pendingLateReturns;
};

enum class ELendEvent { Return = 1, NewLend = 2 };

// The log line of an event without its line feed: the template of the kind with &n, &t, &d1,
// &d2, &dy, &ds, &p and &r replaced in that order (a value holding a later variable's text is
// replaced again by the later step). The texts are used as they are, never as a format.
std::string BuildLendEventLine(ELendEvent kind, const std::string& owner, const CInvenarioRecord& item,
                               const CDateTime& lendDate, const CDateTime& dueDate, const std::string& borrower,
                               const CAppSettings& settings, const CDateTime& today);

// Appends the event's line to the log file (created when missing; CR LF line ends) and, for a
// late return, the pending late-return entry. False when the file could not be opened (the line
// is lost, nothing is shown); true when it was written or there was no file to write.
bool WriteLendEvent(ELendEvent kind, const std::string& owner, const CInvenarioRecord& item, const CDateTime& lendDate,
                    const CDateTime& dueDate, const std::string& borrower, const SLendContext& context);
