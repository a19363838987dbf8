/*
 * Answers the platform queries from public fields, so a test changes what the code sees by
 * assigning a field before or between calls. User, host, system version and code page are
 * constants.
 */
#pragma once

#include "base/Platform.h"

// A platform with a clock and facts that a test sets.
class CFakePlatform : public CPlatform {
public:
    // The clock stands still until a test assigns another time.
    CDateTime now = CDateTime(2026, 12, 13, 10, 30, 0);
    std::string documentsFolder;  // empty: the system has none
    std::string programFolder = "/opt/invenario/";
    std::string settingsFolder;
    int currencyDigits = 2;
    std::string currencySymbol = "€";
    std::string decimalSeparator = ",";

    CDateTime Now() const override { return now; }
    std::string UserName() const override { return "tester"; }
    std::string HostName() const override { return "testhost"; }
    std::string CurrencySymbol() const override { return currencySymbol; }
    std::string MonetaryDecimalSeparator() const override { return decimalSeparator; }
    int CurrencyDigits() const override { return currencyDigits; }
    std::string ProgramFolder() const override { return programFolder; }
    std::string DocumentsFolder() const override { return documentsFolder; }
    std::string SettingsFolder() const override { return settingsFolder; }
    std::string SystemVersionText() const override { return "6.1.0 Test Linux SP0.0"; }
    // Builds a predictable type name: ".jpg" gives ".jpg file", which the folder scan test expects
    // in the type field.
    std::string FileTypeName(const std::string& extension) const override { return extension + " file"; }
    int SystemCodePage() const override { return 65001; }
};
