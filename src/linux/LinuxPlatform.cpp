/*
 * Answers questions about the system and the user's regional habits from Qt, the C library and
 * /proc. Locale facts go through FromUserLocale, which opens a locale for one category, reads it
 * and frees it. Where a source has no answer, several methods fall back to a fixed value.
 * FileTypeName alone keeps state, a cache under a mutex.
 */
#include "LinuxPlatform.h"

#include <langinfo.h>
#include <locale.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <QDateTime>
#include <QLocale>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QSysInfo>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "text/CodePages.h"

namespace {

// An empty folder stays empty; adding a slash would turn it into the root folder.
std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// A fact of the user's locale for one category, read without touching the global locale.
template <typename Read>
auto FromUserLocale(int categoryMask, Read read) {
    // The empty name means the environment's choice. It fails when that locale is not installed,
    // and "C" is then used.
    locale_t locale = newlocale(categoryMask, "", static_cast<locale_t>(nullptr));
    if (!locale)
        locale = newlocale(categoryMask, "C", static_cast<locale_t>(nullptr));
    // The reader must return a copy, such as a std::string: nl_langinfo_l's text belongs to the
    // locale freed next.
    auto value = read(locale);
    freelocale(locale);
    return value;
}

}  // namespace

CDateTime CLinuxPlatform::Now() const {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return CDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

std::string CLinuxPlatform::UserName() const {
    // No entry for the user id gives null; USER is tried next, then an empty name.
    if (const passwd* pw = getpwuid(getuid()))
        return pw->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

std::string CLinuxPlatform::HostName() const {
    return QSysInfo::machineHostName().toStdString();
}

std::string CLinuxPlatform::CurrencySymbol() const {
    // CRNCYSTR starts with "-", "+" or "." telling where the symbol goes.
    const std::string symbol =
        FromUserLocale(LC_MONETARY_MASK, [](locale_t l) { return std::string(nl_langinfo_l(CRNCYSTR, l)); });
    // "-$" gives "$"; the empty test comes first.
    return symbol.empty() ? symbol : symbol.substr(1);
}

std::string CLinuxPlatform::MonetaryDecimalSeparator() const {
    std::string separator = FromUserLocale(
        LC_MONETARY_MASK, [](locale_t l) { return std::string(nl_langinfo_l(MON_DECIMAL_POINT, l)); });
    return separator.empty() ? "." : separator;
}

int CLinuxPlatform::CurrencyDigits() const {
    const int digits = FromUserLocale(
        LC_MONETARY_MASK, [](locale_t l) { return static_cast<int>(*nl_langinfo_l(FRAC_DIGITS, l)); });
    // 0 is a real answer, a currency without decimals, and is kept.
    return digits < 0 || digits == CHAR_MAX ? 2 : digits;  // CHAR_MAX: the locale does not say
}

EDateOrder CLinuxPlatform::DateOrder() const {
    // D_FMT is "%d/%m/%y", "%m/%d/%Y", "%Y-%m-%d", ...: the first of day, month and year says.
    const std::string format =
        FromUserLocale(LC_TIME_MASK, [](locale_t l) { return std::string(nl_langinfo_l(D_FMT, l)); });
    // Moving on by 2 skips the whole pair, so the second sign of "%%" starts nothing. "%a %d"
    // passes over 'a' and is decided by 'd'.
    for (std::size_t at = format.find('%'); at != std::string::npos && at + 1 < format.size();
         at = format.find('%', at + 2)) {
        const char part = format[at + 1];
        if (part == 'd' || part == 'e')
            return EDateOrder::DayMonthYear;
        if (part == 'm' || part == 'D')  // %D is %m/%d/%y
            return EDateOrder::MonthDayYear;
        if (part == 'y' || part == 'Y' || part == 'F')
            return EDateOrder::YearMonthDay;
    }
    return EDateOrder::DayMonthYear;
}

std::string CLinuxPlatform::ProgramFolder() const {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without /proc the current folder stands in.
    return error ? std::string("./") : WithSlash(exe.parent_path().string());
}

std::string CLinuxPlatform::DocumentsFolder() const {
    return WithSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
}

std::string CLinuxPlatform::SettingsFolder() const {
    return WithSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString()) +
           "Tallowby/";
}

std::string CLinuxPlatform::SystemVersionText() const {
    int major = 0, minor = 0, build = 0;
    utsname name{};
    // A release "1.2.3-generic" gives 1, 2 and 3; numbers that cannot be read stay 0.
    if (uname(&name) == 0)
        std::sscanf(name.release, "%d.%d.%d", &major, &minor, &build);
    char text[512];
    std::snprintf(text, sizeof text, "%d.%d.%d %s SP%d.%d", major, minor, build,
                  QSysInfo::prettyProductName().toStdString().c_str(), 0, 0);
    return text;
}

std::string CLinuxPlatform::FileTypeName(const std::string& extension) const {
    // A folder scan asks once per file, but a tree of many thousand files has a few hundred
    // extensions: each is asked of the MIME database once.
    const std::lock_guard<std::mutex> lock(m_typeNamesMutex);
    const auto known = m_typeNames.find(extension);
    if (known != m_typeNames.end())
        return known->second;
    static const QMimeDatabase database;
    // MatchExtension goes by the name alone, so no such file need exist: ".txt" is asked as
    // "file.txt".
    const QMimeType type = database.mimeTypeForFile(
        QStringLiteral("file") + QString::fromStdString(extension), QMimeDatabase::MatchExtension);
    return m_typeNames.emplace(extension, type.comment().toStdString()).first->second;
}

int CLinuxPlatform::SystemCodePage() const {
    return CCodePages::FromLocaleCodeset(
        FromUserLocale(LC_CTYPE_MASK, [](locale_t l) { return std::string(nl_langinfo_l(CODESET, l)); }));
}
