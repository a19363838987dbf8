#pragma once

#include <vector>

class QWidget;
class CCommandMap;
class CInvenarioDoc;
class CInvenarioAppCore;
class CInvenarioRecord;
class CReportGrid;
class CUiPort;

// The grid's mail commands: "Send by Mail..." (a selection), "Late Mail Reminder..." (a selected
// item lent, reserved or late) and "Late Items Mail Reminder..." (always).
void AddMailCommands(CCommandMap& map, CReportGrid& grid, CInvenarioAppCore& app, CUiPort& ui, QWidget* parent);
// The late reminders of given items of the grid's document ("Late Mail Reminder..." for items
// chosen elsewhere, as the loans overview does). The number of messages sent or shown.
int SendLateRemindersFor(CReportGrid& grid, CInvenarioAppCore& app, CUiPort& ui,
                         const std::vector<const CInvenarioRecord*>& items);

// File > "Send...": the catalogue file (saved by the caller) mailed through the send sheet, for
// review or directly as the user chooses.
void SendCatalogueByMail(QWidget* parent, CInvenarioAppCore& app, CUiPort& ui, const CInvenarioDoc& doc);
