#pragma once

#include <string>
#include <string_view>

#include "filters/TellicoFile.h"

// A collection of GCstar (`.gcs`: `<collection type="GCfilms">` with an `<item>` per entry, its
// simple fields as attributes, long texts as elements and lists as `<line><col>` rows; pictures
// as paths), read into the shape of the leading open program's collections, so that one import
// places both: GCstar's names become that program's (name -> title, authors -> author, actors ->
// cast, editor -> publisher, synopsis -> plot, ...), its dates (DD/MM/YYYY) are written as
// YYYY-MM-DD, its ratings (0-10) as 0-5, its lengths as minutes, and a lent item's borrower and
// lending date as a loan. Pictures are read from the collection's folder (a path inside it, or
// the file's name in "NAME_pictures/" beside it); a path that leads elsewhere is not followed.
// False with the reason for a file that is no GCstar collection.
bool ReadGcstarFile(std::string_view bytes, const std::string& path, STellicoCollection& collection,
                    std::string& error);
