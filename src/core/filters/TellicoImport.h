#pragma once

#include <string>

#include "base/DateTime.h"
#include "filters/TellicoFile.h"

class CBorrowers;
class CImportRun;
struct SLendContext;

// Where a collection's items go besides the run: the catalogue's pictures folder for the covers,
// the borrowers list for the people its loans name, the lend log for a line per loan.
struct STellicoImportTarget {
    std::string picturesFolder;  // with its final "/"; empty: covers are not taken
    CBorrowers* borrowers = nullptr;
    const SLendContext* lending = nullptr;
    std::string owner;  // the catalogue's owner, for the log lines
    CDateTime today;    // an item's Date (when it came in) without a purchase date
};

struct STellicoImportResult {
    int items = 0;
    int pictures = 0;
    int loans = 0;
    int borrowersAdded = 0;
};

// Adds each entry of a collection to the run, whatever its type: the title; the first of its
// people (author, director, artist, writer, designer, developer) as Author and the others with
// the cast as co-author; publisher, studio or label as Brand; the year; the genres as Type; the
// medium, binding, format or platform as Format1; the ISBN, UPC or barcode as Reference; the
// pages (or the number of tracks) as Chapters; the running time as Length; the rating (1-5) as
// stars; plot, description and comments without their markup, then "Name: value" lines for the
// fields without a place of their own, as Summary; the icon of the collection's kind; the purchase price as Value and its date as Date; the
// nationality or country; the cover saved in the pictures folder under a free name (never over
// a file, never through a link) as Picture. A loan becomes the lend fields (with no due date,
// the catalogue's lend delay after the loan), its borrower joins the borrowers list, and the
// lend log gets an "Imported: " line.
STellicoImportResult ImportTellicoCollection(const STellicoCollection& collection, CImportRun& run,
                                             const STellicoImportTarget& target);
