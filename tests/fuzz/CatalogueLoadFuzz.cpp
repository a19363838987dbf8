// Feeds any bytes to the catalogue reader as a file's contents, then checks that writing and
// reading settle: once a document has been written and read back (which turns an invalid date
// into 1900/01/01), writing and reading it again changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/AppSettings.h"
#include "base/UiPort.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"
#include "text/CodePages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CAppSettings settings = [] {
        CAppSettings s;
        s.PathPictures = "/tmp/";
        return s;
    }();
    const CDateTime today(2026, 12, 13);
    const SWriterInfo writer{"fuzz", "/fuzz/"};
    CSilentUiPort ui;

    auto writeAndRead = [&](std::string bytes, bool& layout) {
        CInvenarioDoc doc(settings, "€", "fuzz");
        LoadCatalogueBytes(doc, std::move(bytes), ui, today);
        layout = !doc.layoutText.empty();
        return CCodePages::Convert(BuildCatalogueText(doc, ui, writer), CCodePages::System(),
                                   kCodePageWindows1252, nullptr, EUnmappable::CharacterRef);
    };
    bool layout = false;
    const std::string once = writeAndRead(std::string(reinterpret_cast<const char*>(data), size), layout);
    const std::string twice = writeAndRead(once, layout);
    // A layout text is kept as it came; a damaged one may read differently once rewritten.
    if (!layout && writeAndRead(twice, layout) != twice)
        std::abort();
    return 0;
}
