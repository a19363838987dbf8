#pragma once

#include <functional>
#include <string>

struct CAppSettings;

// A medium that arrived: an audio CD in an optical drive, or a volume mounted at a folder.
struct SMediaArrival {
    bool audioCd = false;
    std::string mountPoint;  // empty for a medium that is not mounted (an audio CD)
};

enum class EMediaImport { None, AudioCd, FolderScan };

// Which import a medium starts: none without an active document, with AutoImportOnMediaInsertion
// off, or for a medium that is neither an audio CD nor mounted; the CD import for an audio CD;
// the folder scan for a mounted volume.
EMediaImport MediaImportFor(const SMediaArrival& arrival, bool documentActive, const CAppSettings& settings);

// Runs that import: the folder scan with ImpFolderPath set to the mount point (which it keeps),
// either with AlwaysShowFilterProps off for the call and restored afterwards. What the import
// returned, or -1 when none ran.
int RunMediaImport(const SMediaArrival& arrival, bool documentActive, CAppSettings& settings,
                   const std::function<int()>& cdImport, const std::function<int()>& folderScan);
