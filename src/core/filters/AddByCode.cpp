/*
 * Turns a batch of entered codes into catalog items through one import run, and keeps codes not
 * yet added in a text file between uses. AddCodeRows returns the ids the run accepted, so the
 * caller can tell them from the rest. KeepCodes and ReadKeptCodes share one path, so what one
 * writes the other reads back.
 */
#include "filters/AddByCode.h"

#include <unistd.h>

#include <cerrno>

#include "catalog/InvenarioDoc.h"
#include "files/FileIo.h"
#include "filters/FilterRegistry.h"
#include "filters/WebsiteImportCommand.h"
#include "grid/ReportGrid.h"
#include "settings/AppSettings.h"
#include "text/TextHelpers.h"
#include "webquery/CodeBatch.h"
#include "webquery/DetailPage.h"
#include "webquery/WebQuery.h"

namespace {

// 4 << 20 is 4,194,304 bytes; a larger file is refused whole, not cut short.
constexpr std::size_t kMostKeptBytes = std::size_t{4} << 20;

}  // namespace

std::vector<int> AddCodeRows(const CCodeBatch& batch, CReportGrid& grid, const SSiteDescription& site,
                             const CAppSettings& settings, const CDateTime& today, CUiPort& ui) {
    CInvenarioDoc& doc = grid.Document();
    doc.SetLastImportFilter(kWebsiteQueryFilter);
    CImportRun run(grid, today);
    run.KeepGivenReferences();  // the code is the item's reference
    const std::string picturesFolder = doc.PicturesFolderPath();
    std::vector<int> added;
    for (const int id : batch.ToAdd()) {
        const SCodeRow& row = *batch.Row(id);
        SWebItem item;
        std::string picture;
        if (row.state == ECodeState::Found) {
            item = row.item;
            if (settings.ImpWebCopyPic)
                picture = KeepWebPicture(item.fields[kFieldTitle], item.picture, row.pictureBytes, picturesFolder);
        } else {
            // A code without a found page still becomes an item, with the code as its title and no
            // picture.
            item.titleFound = true;
            item.fields[kFieldTitle] = row.code.ean13;
        }
        // Set after both branches, so it replaces any reference the page supplied.
        item.fields[kFieldReference] = row.code.ean13;
        if (run.Add(WebItemElement(item, site.icon, picture)))
            added.push_back(id);
    }
    run.Finish(ui, false);
    return added;
}

std::string KeptCodesPath(const std::string& configFolder) {
    return WithSlash(configFolder) + "AddByCode.txt";
}

bool KeepCodes(const std::string& configFolder, const CCodeBatch& batch) {
    const std::string path = KeptCodesPath(configFolder);
    const std::string text = batch.KeptText();
    // With nothing left to keep the file goes; one already missing counts as success.
    if (text.empty())
        return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    return WriteFileAtomically(path, "# Codes entered in Add by Code, not added yet\n" + text);
}

std::string ReadKeptCodes(const std::string& configFolder) {
    std::string text;
    // A missing, unreadable or oversized file gives the same empty text.
    if (!ReadWholeFile(KeptCodesPath(configFolder), text, nullptr, 1, kMostKeptBytes))
        return {};
    return text;
}
