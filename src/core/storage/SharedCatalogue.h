#pragma once

#include <string>
#include <vector>

#include "catalog/CatalogueFile.h"

class CInvenarioDoc;
class CPgSession;
class CUiPort;

// A catalogue kept in the database: the text of the catalogue around its items (properties,
// headers, lists, layout), each item with an identity of its own and a version, and the
// pictures of its pictures folder, each kept once by its content's hash.
//
// Publishes a document under a name not taken yet, with the pictures its items name found in
// `picturesFolder`, in one transaction. False with the reason in `error`.
bool PublishCatalogue(CPgSession& session, const CInvenarioDoc& doc, const std::string& name,
                      const std::string& picturesFolder, CUiPort& ui, const SWriterInfo& writer, std::string& error);

// A shared catalogue as the text of a catalogue file (UTF-8, declared so), and its pictures.
struct SSharedCopy {
    std::string text;
    std::vector<std::pair<std::string, std::string>> pictures;  // name, bytes
};
bool FetchCatalogue(CPgSession& session, const std::string& name, SSharedCopy& copy, std::string& error);

// A shared catalogue's rows as they are read: its id, the text around its items, and each item's
// id, version and element in the catalogue's order. False with the reason (or that there is no
// such catalogue) in `error`.
struct SSharedRows {
    std::string id, head, tail;
    std::vector<std::string> itemIds, versions, elements;
};
bool ReadSharedRows(CPgSession& session, const std::string& name, SSharedRows& rows, std::string& error);
// The rows as the text of a catalogue file, in UTF-8 and declared so.
std::string SharedCatalogueText(const SSharedRows& rows);

// The names of the shared catalogues of a database, sorted.
std::vector<std::string> ListSharedCatalogues(CPgSession& session, std::string& error);
