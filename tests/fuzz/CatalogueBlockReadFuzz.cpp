// Feeds any bytes to the catalogue reader as a file on disk, where a file of the usual shape is
// read a block at a time, and checks that the document is the one the reader of whole texts
// makes of the same bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/AppSettings.h"
#include "base/UiPort.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CAppSettings settings = [] {
        CAppSettings s;
        s.PathPictures = "/tmp/";
        return s;
    }();
    static const int fd = memfd_create("catalogue", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const CDateTime today(2026, 12, 13);
    const SWriterInfo writer{"fuzz", "/fuzz/"};
    CSilentUiPort ui;

    // Blocks of a few bytes for odd lengths, so that small inputs reach the ends of blocks and
    // halves; the program's own blocks otherwise.
    const SBlockSizes blocks = size % 2 ? SBlockSizes{61, 32} : SBlockSizes();
    CInvenarioDoc fromFile(settings, "€", "fuzz");
    const SCatalogueResult fileResult = LoadCatalogue(fromFile, path, ui, today, blocks);
    CInvenarioDoc fromBytes(settings, "€", "fuzz");
    const SCatalogueResult bytesResult =
        LoadCatalogueBytes(fromBytes, std::string(reinterpret_cast<const char*>(data), size), ui, today);
    fromBytes.SetPathName(path);
    if (fileResult.ok != bytesResult.ok || fileResult.isCatalogue != bytesResult.isCatalogue ||
        fileResult.endedEarly != bytesResult.endedEarly ||
        BuildCatalogueText(fromFile, ui, writer) != BuildCatalogueText(fromBytes, ui, writer))
        std::abort();
    return 0;
}
