#include "commands/PictureImport.h"

#include <filesystem>

#include "base/UiPort.h"
#include "pictures/PicturePath.h"
#include "files/FileIo.h"

namespace fs = std::filesystem;

namespace {

bool CopyPicture(const fs::path& source, const fs::path& destinationFolder) {
    std::error_code error;
    const fs::path target = destinationFolder / source.filename();
    // A picture already in the destination folder is where it should be.
    if (fs::equivalent(source, target, error))
        return true;
    // Only a regular file is copied, and a link in the folder is replaced, never written through.
    std::string bytes;
    return ReadWholeFile(source.string(), bytes, nullptr, 1, kMaxPictureBytes) &&
           WriteFileAtomically(target.string(), bytes, nullptr, EFileAccess::KeepMode, ELinkAtTarget::Replace);
}

}  // namespace

int ImportPictureFiles(const SPictureImport& import, CUiPort& ui) {
    if (import.files.empty())
        return 0;
    CreateFolders(import.destination);
    const bool progress = import.files.size() > kPictureImportProgressThreshold;
    if (progress)
        ui.ProgressStart(static_cast<long long>(import.files.size()));
    int copied = 0;
    for (const std::string& file : import.files) {
        if (CopyPicture(file, import.destination))
            ++copied;
        if (progress)
            ui.ProgressStep();
    }
    if (progress)
        ui.ProgressEnd();
    if (copied > 0 && import.showSummary)
        ui.Message(772, {std::to_string(copied), import.documentFolder}, CUiPort::EButtons::Ok,
                   CUiPort::EIcon::Information);
    return copied;
}
