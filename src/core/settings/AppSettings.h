#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class CSettingsStore;
class CProtectedText;

// A colour as 0x00BBGGRR.
using Colour = std::uint32_t;

// Every user setting, held in memory for the whole run. Each has a home in the store: a
// section (a piece of string 140) and a value name, the member's own name.
struct CAppSettings {
    // Settings
    int AutoOpenDocs = 1;
    int ConfirmDeletion = 1;
    int CopyPropsNewItem = 1;
    std::string PathConfigFiles;
    std::string PathPictures;
    std::string PathIcons;
    // Application
    std::string SenderMail;
    std::string DefaultPrintFooter;
    int AutoUpdateTypes = 1;
    int AutoCalcReference = 1;
    std::string DefaultPrintHeader;
    std::string MailRemindFile;
    std::string MailDefaultFile;
    int MailIncludePictures = 1;
    int MailIncludeLinks = 1;
    int OpenEmailForEdit = 1;
    // Direct submission of mail: the server, its port, 0 plain / 1 STARTTLS / 2 TLS, the login
    // (the password kept protected like ProxyPwd), and whether late reminders go out by themselves.
    std::string SmtpServer;
    int SmtpPort = 587;
    int SmtpSecurity = 1;
    std::string SmtpUser;
    std::string SmtpPwd;
    int LateRemindersAuto = 0;
    std::string ProxyUrl;
    std::string ProxyUsr;
    std::string ProxyPwd;
    int ProxyPort = 80;
    // The maker's web addresses: home page, help pages and the folder of the update file.
    std::string WebSiteAddress;
    std::string HelpAddress;
    std::string UpdateAddress;  // empty: no update check
    // Bounds of a network transfer: seconds to connect, seconds without data, megabytes of a reply.
    int NetConnectTimeout = 15;
    int NetStallTimeout = 30;
    int NetTransferTimeout = 120;
    int NetMaxReplyMB = 64;
    // Earlier versions of a catalogue, kept before each save: the last VersionsKeep, the newest
    // of each of the last VersionsDays days, all within VersionsSizeFactor times the catalogue's
    // size; in VersionsFolder (empty: a hidden folder beside the catalogue).
    int VersionsKeep = 10;
    int VersionsDays = 30;
    int VersionsSizeFactor = 20;
    std::string VersionsFolder;
    // Minutes between two recovery copies of a document with unsaved changes (0: none are made).
    int RecoveryMinutes = 2;
    // The window's language ("de", "fr", "es", "en"); empty follows the desktop's. Read once at
    // start, so a change applies at the next one.
    std::string Language;
    // Lending
    Colour colorElmtLend = 0x00A000;
    Colour colorElmtLate = 0x4800C0;
    Colour colorElmtReserv = 0xFF04FF;
    int ReturnIfWeekEnd = 1;
    int ReturnDayOfWeek = 0;
    int DontUseRules = 0;
    int LendWarnLate = 1;
    std::string EventLogFile;
    std::string EventLogReturn;
    std::string EventLogNewLend;
    int LendDaysDelay = 10;
    int LendMaxItems = 0;
    // Import
    int ImportUpdateTypes = 1;
    int ExportOpenResult = 1;
    int ImportShowSummary = 1;
    int ImportForceCalcREF = 1;
    int AlwaysShowFilterProps = 1;
    int AutoImportOnMediaInsertion = 1;
    int UseDefaultAgent = 0;
    int ImpCddbCreateAlways = 1;
    std::string ImpCddbServer;
    std::string ImpCddbAddress;
    int ImpCddbPort = 80;
    int ImpCddbAttempt = 4;
    int ImpCddbAutoEjectCD = 1;
    int ImpCddbDefLength = 4;
    int ImpWebValidate = 0;
    int ImpWebCorrectCase = 1;
    int ImpWebAddLinks = 1;
    int ImpWebCopyPic = 1;
    int ImpWebAddPicLink = 0;
    std::string ImpWebDVD;
    std::string ImpWebEbay;
    // The contact address (mail or web page) sent with requests to sites that ask for one, and
    // the keys the site descriptions ask for, one "SECTION=key" a line (kept protected).
    std::string ImpWebContact;
    std::string ImpWebSiteKeys;
    // The site Add by Code asked last.
    std::string ImpWebCodeSite = "OPENLIBRARY";
    std::string ExpHtmlTemplate;
    int ExpHtmlCopyIcons = 1;
    int ExpHtmlCopyPics = 1;
    int ExpHtmlUseFilename = 1;
    std::string ExpTxtSeparator;
    int ExpTxtUseQuotes = 0;
    int ExpTxtIncHeaders = 1;
    int ExpTxtIncNumbers = 0;
    int ExpTxtFixedColumns = 0;
    std::string ImpFolderPath;
    std::string ImpFolderExtension;
    int ImpFolderRecursePath = 1;
    int ImpFolderReadMetatags = 1;
    int ImpFolderAddPath = 1;
    int ImpFolderFileMode = 1;
    int ImpFolderAddLink = 1;

    // The print formats take their defaults here once (they are not reset by SetDefaultSettings).
    CAppSettings();

    // Puts every setting but DefaultPrintHeader, DefaultPrintFooter, ImpFolderReadMetatags and
    // ImpFolderAddLink to its default. `configFolder` is the configuration folder default
    // (ending in "/"). The pictures folder is first looked up in `store` (when given); only when
    // none is stored does it become configFolder + "Pictures/", created when missing.
    void SetDefaultSettings(const std::string& configFolder, const CSettingsStore* store);

    // Reads every value; a missing value keeps the value in memory (the default). A protected
    // value that cannot be decrypted (the key file damaged, gone or a folder) leaves the value
    // empty and is kept as stored in `undecryptable`.
    void LoadSettings(const CSettingsStore& store, const CProtectedText& protector);
    // Writes every value, colours as their H and L halves, ProxyPwd protected. An empty value
    // that could not be decrypted writes back what was stored (a good key may read it later),
    // and a value that cannot be protected now leaves the stored one: never the clear text.
    void SaveSettings(CSettingsStore& store, const CProtectedText& protector) const;

    // The stored protected values that could not be decrypted, by name.
    std::vector<std::pair<std::string, std::string>> undecryptable;
};

// One row of the settings table, in load order.
struct SSettingDefinition {
    enum class EKind { Flag, Number, Text, Path, Colour, ProtectedText };
    int section;  // 1 Settings, 2 Application, 3 Lending, 4 Updates, 5 Import (pieces of string 140)
    const char* name;
    EKind kind;
    std::variant<int CAppSettings::*, std::string CAppSettings::*, Colour CAppSettings::*> member;
};
const std::vector<SSettingDefinition>& SettingsTable();

// The name of a settings section by its position in string 140 (1 = "Settings").
std::string SettingsSection(int position);

// Section of the list of documents open at the last exit.
constexpr const char* kOpenFileListSection = "Open File List";

// The update-check countdown: given the stored CheckVersion (1 when none is stored), the value
// to write back and whether the check runs now. It runs at the first start and every ninth.
int CountDownCheckVersion(int stored, bool& runCheck);

// The documents to reopen: the non-empty Open<i> values for i below Count.
std::vector<std::string> ReadOpenFileList(const CSettingsStore& store);
// At exit: the paths as Open0, Open1, ... with their Count when documents are reopened
// (autoOpen); otherwise Count 0, the old Open<i> values staying.
void WriteOpenFileList(CSettingsStore& store, const std::vector<std::string>& paths, bool autoOpen);
