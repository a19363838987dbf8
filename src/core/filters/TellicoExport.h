#pragma once

#include <string>

class CInvenarioDoc;

// What an export to the Tellico program's file wrote.
struct STellicoExportResult {
    int items = 0;
    int covers = 0;
    int loans = 0;
};

// The document as a collection of the Tellico program (syntax version 11): a custom collection
// whose fields are the catalogue's (titled by its headers, the usual names where the program has
// them: title, author, publisher, year, genre, rating, running-time, pages, comments, cover, ...),
// each item an entry, the pictures stored in the archive's "images/" folder, and the loans as its
// borrowers. A `.tc` zip archive for `zip`, else the plain XML. False with the reason when the file
// could not be written (the old file then stays).
bool WriteTellicoFile(const CInvenarioDoc& doc, const std::string& path, bool zip, STellicoExportResult& result,
                      std::string& error);
