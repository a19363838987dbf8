#pragma once

#include <string>
#include <vector>

class CInvenarioAppCore;
class CInvenarioDoc;
class CUiPort;
class QWidget;

// The "Associations" sheet (string 701) with its three pages in this order: "Predefined Lists"
// (the active document's five lists), "Links Management" and "People Management" (the borrowers
// in management mode). `startPage` 0, 1 or 2 is the page it opens on; `active` may be null.
//
// OK applies each page that was shown: the lists go into the active document (marked modified
// when they changed), INDEX of the links file is rebuilt, and a changed borrowers list replaces
// the old one and People.xml is written; items lent under a renamed person may follow the new
// name (60009), as an undo step named `stepName` in each document whose items changed. Cancel drops the lists and borrowers changes; links were written as they were
// made.
struct SAssociationsResult {
    bool listsChanged = false;
    bool itemsChanged = false;  // borrowers renamed in the items of `documents`
};
SAssociationsResult EditAssociations(QWidget* parent, CInvenarioAppCore& app, CUiPort& ui, int startPage,
                                     CInvenarioDoc* active, const std::vector<CInvenarioDoc*>& documents,
                                     const std::string& stepName);
