#pragma once

#include <cstdlib>
#include <string>

#include "base/DateTime.h"

// What the core asks of the machine it runs on. The programs give a Linux implementation;
// tests give a fake with a fixed clock.
class CPlatform {
public:
    virtual ~CPlatform() = default;

    // The current local date and time.
    virtual CDateTime Now() const = 0;
    // The current local date at 00:00.
    CDateTime Today() const { return Now().DatePart(); }

    virtual std::string UserName() const = 0;
    virtual std::string HostName() const = 0;

    // Locale facts for amounts.
    virtual std::string CurrencySymbol() const = 0;
    virtual std::string MonetaryDecimalSeparator() const = 0;
    virtual int CurrencyDigits() const = 0;
    // How the user's locale orders day, month and year in a short date (for dates read from
    // tables). Day first unless the platform says otherwise.
    virtual EDateOrder DateOrder() const { return EDateOrder::DayMonthYear; }

    // Folders end with "/". The documents folder is empty when the system has none.
    virtual std::string ProgramFolder() const = 0;
    virtual std::string DocumentsFolder() const = 0;
    // Where the settings store lives: $XDG_CONFIG_HOME (default ~/.config) + "Tallowby/".
    virtual std::string SettingsFolder() const = 0;
    // Where the program keeps what it must find again after a crash (earlier versions that could
    // not be kept beside their catalogue): $XDG_STATE_HOME (default ~/.local/state) + "Invenario/".
    virtual std::string StateFolder() const { return XdgFolder("XDG_STATE_HOME", "/.local/state"); }
    // What may be made again from elsewhere (the pictures of shared catalogues): $XDG_CACHE_HOME
    // (default ~/.cache) + "Invenario/".
    virtual std::string CacheFolder() const { return XdgFolder("XDG_CACHE_HOME", "/.cache"); }

    // "%d.%d.%d %s SP%d.%d" filled with the system's version numbers and names.
    virtual std::string SystemVersionText() const = 0;
    // The name of a file type as the desktop shows it, from an extension such as ".mp3".
    virtual std::string FileTypeName(const std::string& extension) const = 0;
    // The code page of in-memory text (UTF-8, 65001, on a normal Linux desktop).
    virtual int SystemCodePage() const = 0;

protected:
    // A folder of the XDG base directories: the variable's absolute path, else the home folder
    // and `fallback`, with the program's folder "Invenario/" in it.
    static std::string XdgFolder(const char* variable, const char* fallback) {
        const char* value = std::getenv(variable);
        const char* home = std::getenv("HOME");
        std::string folder = value && *value == '/' ? value : std::string(home ? home : "") + fallback;
        if (folder.back() != '/')
            folder += '/';
        return folder + "Invenario/";
    }
};
