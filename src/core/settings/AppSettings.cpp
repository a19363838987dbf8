/*
 * Keeps the program's settings in step with a settings store. One table ties each stored name and
 * section to a member of CAppSettings, and LoadSettings and SaveSettings both walk it, so a
 * setting is read and written the same way. Defaults come first: SetDefaultSettings fills the
 * members, then LoadSettings replaces those the store has a value for and leaves the others.
 * Passwords pass through a CProtectedText on the way in and out, and one that cannot be decrypted
 * is carried along in its stored form until the next save. The last functions deal with an update
 * countdown and the list of open files.
 */
#include "settings/AppSettings.h"

#include <algorithm>

#include "base/StringTable.h"
#include "files/FileIo.h"
#include "settings/ProtectedText.h"
#include "settings/SettingsStore.h"
#include "text/TextHelpers.h"

namespace {

using K = SSettingDefinition::EKind;
using S = CAppSettings;
// Positions of the section names within string 140, as SettingsSection takes them; they are not
// consecutive, since the table uses no position 4.
constexpr int kSettings = 1, kApplication = 2, kLending = 3, kImport = 5;

// Defaults that are not written in the table of members above.
constexpr const char* kDefaultSenderMail = "no-reply@invenario.invalid";
// No web site or online help is set at first: Help opens the help page shipped with the program.
constexpr const char* kDefaultWebSite = "";
constexpr const char* kDefaultHelp = "";
constexpr const char* kDefaultCddbServer = "gnudb.gnudb.org";
constexpr const char* kDefaultCddbAddress = "/~cddb/cddb.cgi";
constexpr const char* kDefaultFolderExtensions = ".exe;.mp3;.jpg;.htm;.dll;.avi;.doc;.xls;.ppt";

}  // namespace

// Built once, at the first call, and shared by reference afterwards. A row's kind must suit its
// member's type: int for Flag and Number, std::string for Text, Path and ProtectedText, Colour for
// Colour. The compiler does not check this; std::get throws std::bad_variant_access during load or
// save when they disagree. The name is the key in the store, so renaming a row cuts it off from
// values saved earlier. A new row is loaded and saved without further code, but its default has to
// be set elsewhere.
const std::vector<SSettingDefinition>& SettingsTable() {
    static const std::vector<SSettingDefinition> table = {
        {kSettings, "AutoOpenDocs", K::Flag, &S::AutoOpenDocs},
        {kSettings, "ConfirmDeletion", K::Flag, &S::ConfirmDeletion},
        {kSettings, "CopyPropsNewItem", K::Flag, &S::CopyPropsNewItem},
        {kSettings, "PathConfigFiles", K::Path, &S::PathConfigFiles},
        {kSettings, "PathPictures", K::Path, &S::PathPictures},
        {kSettings, "PathIcons", K::Path, &S::PathIcons},
        {kApplication, "SenderMail", K::Text, &S::SenderMail},
        {kApplication, "DefaultPrintFooter", K::Text, &S::DefaultPrintFooter},
        {kApplication, "AutoUpdateTypes", K::Flag, &S::AutoUpdateTypes},
        {kApplication, "AutoCalcReference", K::Flag, &S::AutoCalcReference},
        {kApplication, "DefaultPrintHeader", K::Text, &S::DefaultPrintHeader},
        {kApplication, "MailRemindFile", K::Path, &S::MailRemindFile},
        {kApplication, "MailDefaultFile", K::Path, &S::MailDefaultFile},
        {kApplication, "MailIncludePictures", K::Flag, &S::MailIncludePictures},
        {kApplication, "MailIncludeLinks", K::Flag, &S::MailIncludeLinks},
        {kApplication, "OpenEmailForEdit", K::Flag, &S::OpenEmailForEdit},
        {kApplication, "SmtpServer", K::Text, &S::SmtpServer},
        {kApplication, "SmtpPort", K::Number, &S::SmtpPort},
        {kApplication, "SmtpSecurity", K::Number, &S::SmtpSecurity},
        {kApplication, "SmtpUser", K::Text, &S::SmtpUser},
        {kApplication, "SmtpPwd", K::ProtectedText, &S::SmtpPwd},
        {kApplication, "LateRemindersAuto", K::Flag, &S::LateRemindersAuto},
        {kApplication, "ProxyUrl", K::Text, &S::ProxyUrl},
        {kApplication, "ProxyUsr", K::Text, &S::ProxyUsr},
        {kApplication, "ProxyPwd", K::ProtectedText, &S::ProxyPwd},
        {kApplication, "ProxyPort", K::Number, &S::ProxyPort},
        {kApplication, "WebSiteAddress", K::Text, &S::WebSiteAddress},
        {kApplication, "HelpAddress", K::Text, &S::HelpAddress},
        {kApplication, "UpdateAddress", K::Text, &S::UpdateAddress},
        {kApplication, "NetConnectTimeout", K::Number, &S::NetConnectTimeout},
        {kApplication, "NetStallTimeout", K::Number, &S::NetStallTimeout},
        {kApplication, "NetTransferTimeout", K::Number, &S::NetTransferTimeout},
        {kApplication, "NetMaxReplyMB", K::Number, &S::NetMaxReplyMB},
        {kApplication, "VersionsKeep", K::Number, &S::VersionsKeep},
        {kApplication, "VersionsDays", K::Number, &S::VersionsDays},
        {kApplication, "VersionsSizeFactor", K::Number, &S::VersionsSizeFactor},
        {kApplication, "VersionsFolder", K::Path, &S::VersionsFolder},
        {kApplication, "RecoveryMinutes", K::Number, &S::RecoveryMinutes},
        {kApplication, "Language", K::Text, &S::Language},
        {kLending, "colorElmtLend", K::Colour, &S::colorElmtLend},
        {kLending, "colorElmtLate", K::Colour, &S::colorElmtLate},
        {kLending, "colorElmtReserv", K::Colour, &S::colorElmtReserv},
        {kLending, "ReturnIfWeekEnd", K::Flag, &S::ReturnIfWeekEnd},
        {kLending, "ReturnDayOfWeek", K::Number, &S::ReturnDayOfWeek},
        {kLending, "DontUseRules", K::Flag, &S::DontUseRules},
        {kLending, "LendWarnLate", K::Flag, &S::LendWarnLate},
        {kLending, "EventLogFile", K::Path, &S::EventLogFile},
        {kLending, "EventLogReturn", K::Text, &S::EventLogReturn},
        {kLending, "EventLogNewLend", K::Text, &S::EventLogNewLend},
        {kLending, "LendDaysDelay", K::Number, &S::LendDaysDelay},
        {kLending, "LendMaxItems", K::Number, &S::LendMaxItems},
        {kImport, "ImportUpdateTypes", K::Flag, &S::ImportUpdateTypes},
        {kImport, "ExportOpenResult", K::Flag, &S::ExportOpenResult},
        {kImport, "ImportShowSummary", K::Flag, &S::ImportShowSummary},
        {kImport, "ImportForceCalcREF", K::Flag, &S::ImportForceCalcREF},
        {kImport, "AlwaysShowFilterProps", K::Flag, &S::AlwaysShowFilterProps},
        {kImport, "AutoImportOnMediaInsertion", K::Flag, &S::AutoImportOnMediaInsertion},
        {kImport, "UseDefaultAgent", K::Flag, &S::UseDefaultAgent},
        {kImport, "ImpCddbCreateAlways", K::Flag, &S::ImpCddbCreateAlways},
        {kImport, "ImpCddbServer", K::Text, &S::ImpCddbServer},
        {kImport, "ImpCddbAddress", K::Text, &S::ImpCddbAddress},
        {kImport, "ImpCddbPort", K::Number, &S::ImpCddbPort},
        {kImport, "ImpCddbAttempt", K::Number, &S::ImpCddbAttempt},
        {kImport, "ImpCddbAutoEjectCD", K::Flag, &S::ImpCddbAutoEjectCD},
        {kImport, "ImpCddbDefLength", K::Number, &S::ImpCddbDefLength},
        {kImport, "ImpWebValidate", K::Flag, &S::ImpWebValidate},
        {kImport, "ImpWebCorrectCase", K::Flag, &S::ImpWebCorrectCase},
        {kImport, "ImpWebAddLinks", K::Flag, &S::ImpWebAddLinks},
        {kImport, "ImpWebCopyPic", K::Flag, &S::ImpWebCopyPic},
        {kImport, "ImpWebAddPicLink", K::Flag, &S::ImpWebAddPicLink},
        {kImport, "ImpWebDVD", K::Text, &S::ImpWebDVD},
        {kImport, "ImpWebEbay", K::Text, &S::ImpWebEbay},
        {kImport, "ImpWebContact", K::Text, &S::ImpWebContact},
        {kImport, "ImpWebSiteKeys", K::ProtectedText, &S::ImpWebSiteKeys},
        {kImport, "ImpWebCodeSite", K::Text, &S::ImpWebCodeSite},
        {kImport, "ExpHtmlTemplate", K::Path, &S::ExpHtmlTemplate},
        {kImport, "ExpHtmlCopyIcons", K::Flag, &S::ExpHtmlCopyIcons},
        {kImport, "ExpHtmlCopyPics", K::Flag, &S::ExpHtmlCopyPics},
        {kImport, "ExpHtmlUseFilename", K::Flag, &S::ExpHtmlUseFilename},
        {kImport, "ExpTxtSeparator", K::Text, &S::ExpTxtSeparator},
        {kImport, "ExpTxtUseQuotes", K::Flag, &S::ExpTxtUseQuotes},
        {kImport, "ExpTxtIncHeaders", K::Flag, &S::ExpTxtIncHeaders},
        {kImport, "ExpTxtIncNumbers", K::Flag, &S::ExpTxtIncNumbers},
        {kImport, "ExpTxtFixedColumns", K::Flag, &S::ExpTxtFixedColumns},
        {kImport, "ImpFolderPath", K::Path, &S::ImpFolderPath},
        {kImport, "ImpFolderExtension", K::Text, &S::ImpFolderExtension},
        {kImport, "ImpFolderRecursePath", K::Flag, &S::ImpFolderRecursePath},
        {kImport, "ImpFolderReadMetatags", K::Flag, &S::ImpFolderReadMetatags},
        {kImport, "ImpFolderAddPath", K::Flag, &S::ImpFolderAddPath},
        {kImport, "ImpFolderFileMode", K::Flag, &S::ImpFolderFileMode},
        {kImport, "ImpFolderAddLink", K::Flag, &S::ImpFolderAddLink},
    };
    return table;
}

// Load, save and the pictures folder lookup all get their section name here, so a changed string
// 140 would move every setting in the table to other sections at once.
std::string SettingsSection(int position) {
    return GetField(LoadString(140), position);
}

// The two print formats get their defaults here and not in SetDefaultSettings, which leaves them
// alone: calling that on an object in use keeps the formats it has.
CAppSettings::CAppSettings() : DefaultPrintFooter(LoadString(135)), DefaultPrintHeader(LoadString(134)) {}

// Meant to run before LoadSettings, which falls back on the values set here. `config` must end
// with a path separator, because file and folder names are appended to it directly: "/home/u/inv/"
// gives "/home/u/inv/Icons/", but without the last slash it would give "/home/u/invIcons/".
// `store` may be null; the pictures folder is then the one under `config`.
void CAppSettings::SetDefaultSettings(const std::string& config, const CSettingsStore* store) {
    PathConfigFiles = config;

    AutoOpenDocs = 1;
    ConfirmDeletion = 1;
    CopyPropsNewItem = 1;
    colorElmtLend = 0x00A000;
    colorElmtLate = 0x4800C0;
    colorElmtReserv = 0xFF04FF;
    ReturnIfWeekEnd = 1;
    ReturnDayOfWeek = 0;
    DontUseRules = 0;
    LendWarnLate = 1;

    EventLogFile = config + "lend_eventlog.txt";
    EventLogReturn = LoadString(551);
    EventLogNewLend = LoadString(552);
    LendDaysDelay = 10;
    LendMaxItems = 0;

    // The one default that looks into the store first. A folder the user has chosen is taken over,
    // and only without one is "Pictures/" created, so no unused folder appears beside the
    // configuration.
    PathPictures = store ? store->GetString(SettingsSection(1), "PathPictures", "") : "";
    if (PathPictures.empty()) {
        PathPictures = config + "Pictures/";
        CreateFolders(PathPictures);
    }
    PathIcons = config + "Icons/";
    ImpFolderPath = config;

    SenderMail = kDefaultSenderMail;
    MailRemindFile = config + "mail_remind_template.txt";
    MailDefaultFile = config + "mail_default_msg.txt";
    MailIncludePictures = 1;
    MailIncludeLinks = 1;
    OpenEmailForEdit = 1;
    SmtpServer.clear();
    SmtpPort = 587;
    SmtpSecurity = 1;
    SmtpUser.clear();
    SmtpPwd.clear();
    LateRemindersAuto = 0;
    AutoUpdateTypes = 1;
    AutoCalcReference = 1;

    ImportUpdateTypes = 1;
    ExportOpenResult = 1;
    ImportShowSummary = 1;
    ImportForceCalcREF = 1;
    AlwaysShowFilterProps = 1;
    AutoImportOnMediaInsertion = 1;
    UseDefaultAgent = 0;

    ProxyUrl.clear();
    ProxyUsr.clear();
    ProxyPwd.clear();
    undecryptable.clear();  // the defaults have no password to keep
    ProxyPort = 80;
    WebSiteAddress = kDefaultWebSite;
    HelpAddress = kDefaultHelp;
    UpdateAddress.clear();  // no public release feed yet
    // The same figures as the member defaults of STransferLimits, so change both together. The
    // last one counts megabytes: 64 here corresponds to the 64 << 20 bytes there.
    NetConnectTimeout = 15;
    NetStallTimeout = 30;
    NetTransferTimeout = 120;
    NetMaxReplyMB = 64;
    VersionsKeep = 10;
    VersionsDays = 30;
    VersionsSizeFactor = 20;
    VersionsFolder.clear();
    RecoveryMinutes = 2;
    Language.clear();

    ImpCddbCreateAlways = 1;
    ImpCddbServer = kDefaultCddbServer;
    ImpCddbAddress = kDefaultCddbAddress;
    ImpCddbPort = 80;
    ImpCddbAttempt = 4;
    ImpCddbAutoEjectCD = 1;
    ImpCddbDefLength = 4;

    ImpWebValidate = 0;
    ImpWebCorrectCase = 1;
    ImpWebAddLinks = 1;
    ImpWebCopyPic = 1;
    ImpWebAddPicLink = 0;
    ImpWebDVD = LoadString(865);
    ImpWebEbay = LoadString(866);
    ImpWebContact.clear();
    ImpWebSiteKeys.clear();
    ImpWebCodeSite = "OPENLIBRARY";
    ExpHtmlTemplate = config + LoadString(830);
    ExpHtmlCopyIcons = 1;
    ExpHtmlCopyPics = 1;
    ExpHtmlUseFilename = 1;
    ExpTxtSeparator.assign(1, ';');  // (assigning the literal trips a false -Wrestrict at -O3)
    ExpTxtUseQuotes = 0;
    ExpTxtIncHeaders = 1;
    ExpTxtIncNumbers = 0;
    ExpTxtFixedColumns = 0;
    ImpFolderExtension = kDefaultFolderExtensions;
    ImpFolderRecursePath = 1;
    ImpFolderAddPath = 1;
    ImpFolderFileMode = 1;
}

// Overwrites only what the store has a value for, so the members must hold their defaults
// beforehand. Loading again over a used object keeps its present values for absent entries, not
// the defaults.
void CAppSettings::LoadSettings(const CSettingsStore& store, const CProtectedText& protector) {
    // Entries from an earlier load must go, or a later save could write back an outdated password
    // text.
    undecryptable.clear();
    for (const SSettingDefinition& d : SettingsTable()) {
        const std::string section = SettingsSection(d.section);
        switch (d.kind) {
            case K::Flag:
            case K::Number: {
                int& value = this->*std::get<int S::*>(d.member);
                // The present value is passed as the fallback for a missing entry. Flags are read
                // as plain ints and are not reduced to 0 or 1.
                value = store.GetInt(section, d.name, value);
                break;
            }
            case K::Text:
            case K::Path: {
                std::string& value = this->*std::get<std::string S::*>(d.member);
                value = store.GetString(section, d.name, value);
                break;
            }
            case K::Colour: {
                Colour& value = this->*std::get<Colour S::*>(d.member);
                const std::string name = d.name;
                // A colour is stored as two numbers, the bits above the low 16 under name + "H"
                // and the low 16 under name + "L". For 0x4800C0 these are 0x48 (72) and 0x00C0
                // (192), and (72 << 16) + 192 gives the colour back. Each half has its own
                // fallback, so if one entry is missing that half keeps its present bits.
                const auto high =
                    static_cast<unsigned>(store.GetInt(section, name + "H", static_cast<int>(value >> 16)));
                const auto low = static_cast<unsigned>(
                    store.GetInt(section, name + "L", static_cast<int>(value & 0xFFFF)));
                value = (high << 16) + low;
                break;
            }
            case K::ProtectedText: {
                std::string& value = this->*std::get<std::string S::*>(d.member);
                // The fallback is empty here, not the present value, so that a missing entry is
                // not mistaken for an old clear-text password. A missing or empty entry leaves the
                // member as it was.
                const std::string stored = store.GetString(section, d.name, "");
                if (!CProtectedText::IsProtected(stored)) {
                    if (!stored.empty())
                        value = stored;  // an old clear-text value, protected at the next save
                } else if (std::optional<std::string> clear = protector.Unprotect(stored)) {
                    value = *clear;
                } else {
                    // Decryption failed: the member becomes empty, so the encrypted text is never
                    // used as a password, while the stored text is remembered under the setting's
                    // name for SaveSettings to put back.
                    value.clear();
                    undecryptable.emplace_back(d.name, stored);
                }
                break;
            }
        }
    }
}

// Writes every row, changed or not, except a password that could not be protected. Defaults
// therefore end up in the store as well, and after the first save a new default in the code no
// longer reaches that user, because LoadSettings finds the saved value.
void CAppSettings::SaveSettings(CSettingsStore& store, const CProtectedText& protector) const {
    for (const SSettingDefinition& d : SettingsTable()) {
        const std::string section = SettingsSection(d.section);
        switch (d.kind) {
            case K::Flag:
            case K::Number:
                store.WriteInt(section, d.name, this->*std::get<int S::*>(d.member));
                break;
            case K::Text:
            case K::Path:
                store.WriteString(section, d.name, this->*std::get<std::string S::*>(d.member));
                break;
            case K::Colour: {
                const Colour value = this->*std::get<Colour S::*>(d.member);
                // The counterpart of the two halves in LoadSettings: 0xFF04FF is written as H =
                // 0xFF (255) and L = 0x04FF (1279). The shift and the mask must match those used
                // there.
                store.WriteInt(section, std::string(d.name) + "H", static_cast<int>(value >> 16));
                store.WriteInt(section, std::string(d.name) + "L", static_cast<int>(value & 0xFFFF));
                break;
            }
            case K::ProtectedText: {
                const std::string& value = this->*std::get<std::string S::*>(d.member);
                // An empty password has two meanings. If loading failed to decrypt it, the
                // remembered text is written back unchanged, so saving does not destroy a password
                // that may become readable again; otherwise the entry is written empty. A newly
                // entered password is not empty and so takes precedence over the remembered text.
                if (value.empty()) {
                    const auto kept = std::find_if(undecryptable.begin(), undecryptable.end(),
                                                   [&d](const auto& entry) { return entry.first == d.name; });
                    store.WriteString(section, d.name,
                                      kept != undecryptable.end() ? kept->second : std::string());
                } else if (const std::string protectedValue = protector.Protect(value);
                           !protectedValue.empty()) {
                    // Reached only when Protect returned something. On an empty result nothing is
                    // written: the store keeps the entry it had, and the password is not written
                    // in clear text instead.
                    store.WriteString(section, d.name, protectedValue);
                }
                break;
            }
        }
    }
}

// Returns the counter to store for the next call and sets `runCheck` when the check is due.
// Starting from 10, eight calls count down to 2 without a check, and the ninth finds 2, asks for
// the check and returns 10 again. A stored 0 or a negative number makes the check due at once.
int CountDownCheckVersion(int stored, bool& runCheck) {
    runCheck = stored <= 2;  // "stored - 1 > 1" fails, without the overflow at INT_MIN
    return runCheck ? 10 : stored - 1;
}

// Reads "Open0", "Open1" and so on, up to "Count". A missing, zero or negative count gives an
// empty list.
std::vector<std::string> ReadOpenFileList(const CSettingsStore& store) {
    std::vector<std::string> paths;
    const int count = store.GetInt(kOpenFileListSection, "Count", 0);
    // The count bounds the list only as far as the store holds entries: a huge count costs nothing.
    for (int i = 0; i < count; ++i) {
        std::optional<std::string> path = store.Read(kOpenFileListSection, "Open" + std::to_string(i));
        // The first missing entry ends the list: with a count of 5 but only Open0 and Open1
        // stored, two paths are returned after three reads. An entry that exists but is empty is
        // merely skipped, and the reading goes on.
        if (!path)
            break;
        if (!path->empty())
            paths.push_back(std::move(*path));
    }
    return paths;
}

// Without `autoOpen` only the count is set to 0, which is enough for ReadOpenFileList to return
// nothing. Old "Open" entries are not removed here in either case. After a list of five, saving
// two rewrites Open0 and Open1 and sets the count to 2, so Open2 to Open4 may remain but are not
// read. The count must therefore be written even for an empty list.
void WriteOpenFileList(CSettingsStore& store, const std::vector<std::string>& paths, bool autoOpen) {
    if (!autoOpen) {
        store.WriteInt(kOpenFileListSection, "Count", 0);
        return;
    }
    for (std::size_t i = 0; i < paths.size(); ++i)
        store.WriteString(kOpenFileListSection, "Open" + std::to_string(i), paths[i]);
    store.WriteInt(kOpenFileListSection, "Count", static_cast<int>(paths.size()));
}
