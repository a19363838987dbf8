/*
 * Derives an item's lend state from its borrower and dates and stores it in the record.
 */
#include "catalog/LendRules.h"

#include "catalog/InvenarioRecord.h"

int ComputeLendState(const CDateTime& lentOn, const CDateTime& returnOn, const CDateTime& today) {
    if (!lentOn.IsValid() || !returnOn.IsValid())
        return 0;
    if (today.Days() > returnOn.Days())
        return 3;
    // Lent day 10, due day 20: day 9 gives 1, day 20 gives 2, day 21 gives 3.
    if (today.Days() < lentOn.Days())
        return 1;
    return 2;
}

void RefreshLendState(CInvenarioRecord& record, const CDateTime& today) {
    const int state =
        record.Text(kFieldLendedTo).empty()
            ? 0
            : ComputeLendState(record.DateTime(kFieldLendedOn), record.DateTime(kFieldReturnOn), today);
    record.SetIconValue(kFieldLendState, state);
}
