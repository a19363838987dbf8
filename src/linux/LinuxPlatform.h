#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "base/Platform.h"

// The platform port on Linux: the local clock, the user's locale (monetary facts from the
// environment's LC_MONETARY), XDG folders, the MIME database and uname.
class CLinuxPlatform : public CPlatform {
public:
    CDateTime Now() const override;
    std::string UserName() const override;
    std::string HostName() const override;
    std::string CurrencySymbol() const override;
    std::string MonetaryDecimalSeparator() const override;
    int CurrencyDigits() const override;
    EDateOrder DateOrder() const override;
    std::string ProgramFolder() const override;
    std::string DocumentsFolder() const override;
    std::string SettingsFolder() const override;
    std::string SystemVersionText() const override;
    std::string FileTypeName(const std::string& extension) const override;
    int SystemCodePage() const override;

private:
    mutable std::mutex m_typeNamesMutex;
    mutable std::unordered_map<std::string, std::string> m_typeNames;  // by extension, as asked
};
