#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A collection of the leading open catalogue program, as its files hold it: a `.tc` zip archive
// of "tellico.xml" and an "images/" folder, or the plain XML (document type "tellico", namespace
// http://periapsis.org/tellico/, syntax versions up to 11).
struct STellicoCollection {
    int type = 0;  // 1 base (custom), 2 books, 3 videos, 4 music, 5 bibliography, 6 comics, 7 wines,
                   // 8 coins, 9 stamps, 10 cards, 11 games, 12 files, 13 board games
    std::string title;
    std::map<std::string, std::string> fieldTitles;  // field name -> its title, for the notes
    struct SEntry {
        std::string id;
        // Each field in file order with its values (several for a list; a table's row as its
        // columns joined with " - "; a date as YYYY-MM-DD).
        std::vector<std::pair<std::string, std::vector<std::string>>> fields;
        const std::vector<std::string>* Values(std::string_view field) const;
    };
    std::vector<SEntry> entries;
    std::map<std::string, std::string> images;  // image id -> its bytes (from the archive or the file)
    struct SLoan {
        std::string borrower, entryId, loanDate, dueDate, note;
    };
    std::vector<SLoan> loans;
};

constexpr int kTellicoSyntaxVersion = 11;

// The folder catalogue programs keep beside a collection file for its pictures: the file's path
// without its extension and with `suffix` ("Books.xml", "_files" -> "Books_files/").
std::string FolderBesideFile(const std::string& path, std::string_view suffix);

// Reads a collection from a file's bytes; `folder` is the file's folder with its final "/", where
// images kept beside the file (in "NAME_files/") are looked for. False with the reason (a damaged
// archive, no collection, a syntax version beyond what is known) and nothing read.
bool ReadTellicoFile(std::string_view bytes, const std::string& path, STellicoCollection& collection,
                     std::string& error);
