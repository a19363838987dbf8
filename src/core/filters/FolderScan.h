#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "catalog/InvenarioRecord.h"
#include "files/FolderFiles.h"

struct CAppSettings;
class CDateTime;
class CPlatform;
class CReportGrid;
class CUiPort;

constexpr int kFolderScanFilter = 4;

// What a scan puts into its items besides the file's name, type, date, size and icon.
struct SFileItemOptions {
    bool readMetadata = true;  // ImpFolderReadMetatags: run the file metadata readers
    bool addPath = true;       // ImpFolderAddPath: the folder into Custom1
};

// The field texts of one file's item: Title, Type (the desktop's name for the extension, from
// `typeName`), Date and Year of its creation (the birth time where the file system keeps one,
// else the modification time), the size note, Custom1, Icon by extension, then the values of
// the metadata readers that apply, the summary and a quantity of 1.
std::array<std::string, kFieldCount> BuildFileItem(const std::string& path, const std::string& name,
                                                   const SFileItemOptions& options,
                                                   const std::function<std::string(const std::string& extension)>& typeName);

// The extensions of ImpFolderExtension, upper-cased, up to the first empty part.
std::vector<std::string> FolderScanExtensions(const std::string& setting);
// Whether a file is taken: every file in mode 0 or without extensions, else when one of the
// extensions occurs anywhere in its upper-cased full path.
bool FolderScanTakes(const std::string& path, int fileMode, const std::vector<std::string>& extensions);

struct SFolderScanResult {
    int items = 0;  // items added
    int links = 0;  // links stored
    std::size_t filesFound = 0;
    std::vector<std::string> unreadableFolders;
    bool cancelled = false;
};

// The scan of one folder into a document with the settings' options (ImpFolder...), the
// progress, the Cancel of the status window (items added so far stay), links stored in
// `linksFile` when ImpFolderAddLink is set; then message 753 with the items and links when
// ImportShowSummary is set, and the document marked modified when anything was added.
SFolderScanResult ScanFolderInto(CReportGrid& grid, const std::string& folder, const CAppSettings& settings,
                                 CUiPort& ui, const CPlatform& platform, const std::string& linksFile);

// "Folder File Scan" (filter 4): the common start, the folder dialog (897) from ImpFolderPath
// or the configuration folder, the scan with the wait cursor, message 753 with the items and
// links when ImportShowSummary is set, and 60032 when folders could not be read. The number of
// items added, -1 when no folder was chosen.
int ImportFolderScanCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui, const CPlatform& platform);
