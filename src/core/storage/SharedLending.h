#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"

struct CAppSettings;
class CPgSession;

// Lending an item of a shared catalogue: at once (not at the next save), with a condition on the
// version of the item that was read, so that two desks lending one copy at the same moment give
// one lend and one "already lent" — never a copy lent to two borrowers. The lend's log line goes
// into the catalogue's shared log in the same transaction.
struct SSharedLend {
    enum class EOutcome { Lent, AlreadyLent, OverLimit, Returned, NotLent, NoSuchItem, Failed };
    EOutcome outcome = EOutcome::Failed;
    std::string title;
    std::string borrower;  // the one it is lent to now (another's when AlreadyLent), or was (Returned)
    CDateTime dueDate;
    std::string error;  // the server's reason when Failed
};
// The item is the one whose Reference is `reference`; the due date follows the catalogue's lend
// rules, and a borrower who has as many items as they allow is refused (OverLimit); the log line
// is the settings' lend template.
SSharedLend LendSharedItem(CPgSession& session, const std::string& catalogue, const std::string& reference,
                           const std::string& borrower, const CAppSettings& settings, const CDateTime& today);

// Returns the item of that reference at once, on the same condition, its return's log line (the
// settings' return template) in the shared log.
SSharedLend ReturnSharedItem(CPgSession& session, const std::string& catalogue, const std::string& reference,
                             const CAppSettings& settings, const CDateTime& today);

// The catalogue's shared lend log, oldest line first.
std::vector<std::string> SharedLendLog(CPgSession& session, const std::string& catalogue, std::string& error);
