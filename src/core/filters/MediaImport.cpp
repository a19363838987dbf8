/*
 * Chooses an import for an arriving medium and runs it through one of two callbacks, adjusting the
 * shared settings the callback may read.
 */
#include "filters/MediaImport.h"

#include "settings/AppSettings.h"
#include "text/TextHelpers.h"

EMediaImport MediaImportFor(const SMediaArrival& arrival, bool documentActive, const CAppSettings& settings) {
    if (!documentActive || settings.AutoImportOnMediaInsertion == 0)
        return EMediaImport::None;
    // Tested before the mount point, so an audio CD that also has one still goes to the CD import.
    if (arrival.audioCd)
        return EMediaImport::AudioCd;
    return arrival.mountPoint.empty() ? EMediaImport::None : EMediaImport::FolderScan;
}

int RunMediaImport(const SMediaArrival& arrival, bool documentActive, CAppSettings& settings,
                   const std::function<int()>& cdImport, const std::function<int()>& folderScan) {
    const EMediaImport import = MediaImportFor(arrival, documentActive, settings);
    if (import == EMediaImport::None)
        return -1;
    if (import == EMediaImport::FolderScan)
        settings.ImpFolderPath = WithSlash(arrival.mountPoint);
    // The filter's sheet is not shown first; the user's choice comes back even if the import throws.
    struct SRestore {
        int& setting;
        int saved;
        // Runs after the callback has returned: a setting of 1 is saved, is 0 during the call, and
        // is 1 again for the caller.
        ~SRestore() { setting = saved; }
    } restore{settings.AlwaysShowFilterProps, settings.AlwaysShowFilterProps};
    settings.AlwaysShowFilterProps = 0;
    return import == EMediaImport::AudioCd ? cdImport() : folderScan();
}
