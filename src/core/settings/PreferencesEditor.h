#pragma once

#include <string>
#include <vector>

#include "settings/AppSettings.h"

class CUiPort;

// The Preferences sheet without its widgets: the pages edit a copy of the settings, which OK
// gives back (folder texts ending in "/") and Cancel drops.
class CPreferencesEditor {
public:
    explicit CPreferencesEditor(const CAppSettings& settings) : m_values(settings) {}

    CAppSettings& Values() { return m_values; }

    // OK: the copy becomes the settings. True when one of the three lend colours changed (the
    // open views then repaint their rows).
    bool Apply(CAppSettings& settings);

    // A folder text as it is stored: with a final "/" (an empty text stays empty).
    static std::string FolderText(std::string folder);

    // "Erase the log": the file emptied at once (created when missing); 331 when it cannot be.
    static bool EraseLendLog(const std::string& path, CUiPort& ui);

    // The rows of the filter list: description, format or source, filter number, from strings
    // 821 (imports) and 822 (exports).
    struct SFilterRow {
        std::string description;
        std::string source;
        int filter = 0;
    };
    static std::vector<SFilterRow> FilterRows(bool imports, bool exports);
    // The list's columns from string 820 (a missing width reads 120).
    static std::vector<std::pair<std::string, int>> FilterColumns();

private:
    CAppSettings m_values;
};
