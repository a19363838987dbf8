#pragma once

class QWidget;
class CCommandMap;
class CInvenarioAppCore;
class CReportGrid;
class CUiPort;

// The grid's mail commands: "Send by Mail..." (a selection), "Late Mail Reminder..." (a selected
// item lent, reserved or late) and "Late Items Mail Reminder..." (always).
void AddMailCommands(CCommandMap& map, CReportGrid& grid, CInvenarioAppCore& app, CUiPort& ui, QWidget* parent);
