#pragma once

#include <string>
#include <vector>

class CPlatform;

// Values computed at start and never stored: folders, today, the field attribute names, the
// icon names and the locale facts for amounts.
struct CAppRuntime {
    std::string programFolder;                     // ends with "/"
    std::string configFolderDefault;               // documents folder + "Invenario/", ends with "/"
    std::string today;                             // "%Y/%m/%d"
    std::vector<std::string> fieldAttributeNames;  // 24, from string 501
    std::vector<std::string> iconNames;            // 98, from string 6000
    std::string valueFormat;                       // "%.2f" for two currency digits
    std::string decimalSeparator;                  // the monetary decimal separator
    std::string currencySymbol;
    std::string systemVersionText;
    bool testMode = false;
    int preferencesPage = 0;  // the Preferences page shown last, where the sheet opens again

    // Computes every value; the configuration folder is created when missing.
    void Compute(const CPlatform& platform);

    // The day-change check: true when the date moved on since `today` was set (today is updated).
    bool RefreshToday(const CPlatform& platform);

    // The name of icon n, empty when there is none.
    std::string IconName(int n) const;
};

// The 24 field attribute names of string 501 ("*error*" for a missing piece).
const std::vector<std::string>& FieldAttributeNames();
// The 98 icon names of string 6000.
const std::vector<std::string>& IconNames();
