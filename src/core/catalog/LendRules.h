#pragma once

#include "base/DateTime.h"

// The lend-state rule: 0 not lent (either date invalid), 3 late (today after the due date, tested
// first), 1 reserved (today before the lend date), otherwise 2 lent. `today` is the local date
// at 00:00; an item is not late on its due date itself.
int ComputeLendState(const CDateTime& lentOn, const CDateTime& returnOn, const CDateTime& today);

class CInvenarioRecord;

// Sets the item's lend state from its dates, or 0 when it has no borrower, as every path that
// adds an item to a grid does.
void RefreshLendState(CInvenarioRecord& record, const CDateTime& today);
