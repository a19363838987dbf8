#pragma once

#include <string>

#include "base/DateTime.h"
#include "catalog/CatalogueBlockReader.h"
#include "files/FileIo.h"

class CInvenarioDoc;
class CUiPort;

// What a save writes into VERSIONINFO.
struct SWriterInfo {
    std::string systemVersionText;  // OSINFO
    std::string programFolder;      // FOLDER
};

struct SCatalogueResult {
    bool ok = false;
    bool isCatalogue = false;  // the file's root is INVENARIO.DOCUMENT
    bool endedEarly = false;   // elements were left open: the file was cut short
    std::string error;         // the system's reason when the file could not be read or written
    // A save that kept the old file as an earlier version: kept in the fallback folder because
    // the catalogue's own could not take it, or why none could be kept (the save went on).
    bool versionInFallback = false;
    std::string versionError;
};

struct SVersionRules;

// Reads a .invx file into a freshly constructed document, leniently: elements are searched
// forward in the file's order, missing parts keep the new document's values, bad numbers read
// as 0. A file that is not a catalogue gives an empty document and `isCatalogue` false (callers
// refuse to take it for one). A catalogue ends with the pictures-folder check (message 220). A
// file cut short reads what it holds and says `endedEarly`. Fails when the file cannot be read or
// the memory runs out (the document then holds part of the file and must be dropped).
SCatalogueResult LoadCatalogue(CInvenarioDoc& doc, const std::string& path, CUiPort& ui,
                               const CDateTime& today, const SBlockSizes& blocks = {});

// The same for the bytes of a file already in memory; the document gets no path.
SCatalogueResult LoadCatalogueBytes(CInvenarioDoc& doc, std::string bytes, CUiPort& ui,
                                    const CDateTime& today);

// Writes the whole document to a .invx file, replacing the old file only once the new one is
// complete on disk. Clears the modified flag and sets the path on success. With `versions`, the
// file it replaces is first kept as an earlier version by those rules.
SCatalogueResult SaveCatalogue(CInvenarioDoc& doc, const std::string& path, CUiPort& ui,
                               const SWriterInfo& writer, const SVersionRules* versions = nullptr);

// Writes the document's catalogue file as SaveCatalogue does, but leaves the document as it is
// (its path and modified flag): a copy kept aside, such as a recovery copy readable by the user
// alone (OwnerOnly). False with the reason when the file could not be written.
bool WriteCatalogueCopy(const CInvenarioDoc& doc, const std::string& path, CUiPort& ui, const SWriterInfo& writer,
                        EFileAccess access, std::string* error = nullptr);

// The document's text around its items, as SaveCatalogue writes it: everything before the first
// item and everything after the last. The items go between them, "\r\n" between two, each as
// AppendItemXml writes it.
struct SCatalogueFrame {
    std::string head;
    std::string tail;
};
SCatalogueFrame BuildCatalogueFrame(const CInvenarioDoc& doc, CUiPort& ui, const SWriterInfo& writer);

// The document's text as SaveCatalogue writes it (before the conversion to windows-1252).
std::string BuildCatalogueText(const CInvenarioDoc& doc, CUiPort& ui, const SWriterInfo& writer);
