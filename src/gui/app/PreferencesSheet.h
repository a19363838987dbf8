#pragma once

class QWidget;
class CInvenarioAppCore;
class CUiPort;

struct SPreferencesResult {
    bool accepted = false;
    bool coloursChanged = false;  // the lend colours: the open views repaint
};

// "Preferences...": the Main, Lending, Connectivity and Import/Export pages over a copy of the
// settings, opened on the page shown last. OK gives the copy back to the settings; Cancel
// changes nothing (only "erase the log" acts at once).
SPreferencesResult EditPreferences(QWidget* parent, CInvenarioAppCore& app, CUiPort& ui);
