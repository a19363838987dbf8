#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "links/Links.h"

class CUiPort;

// What users do with links: open them (with the links dialog when there are several), add them
// from the item dialog, and hear why one was not stored.

// What a link stands for in the links dialog's "Type" column (the pieces of string 406).
enum class ELinkKind { File = 1, Internet = 2, Unknown = 3 };

// A local file that exists (a path or a "file:" URL), a network address (a scheme followed by
// "//" and a host, a "mailto:" address, or an address starting with "www."), or neither (a
// file name that no longer exists among them).
ELinkKind ClassifyLink(std::string_view link);
// What the desktop gets to open: "www." addresses with "http://" before them, the rest as given.
std::string LinkTarget(std::string_view link);

// Opens links with the desktop's default programs. With `allowChoice` and two links or more the
// links dialog comes first (Cancel: nothing opened). A file link whose file no longer exists,
// and a link no program takes, end in one message naming them. The number of links opened.
std::size_t OpenLinks(const std::vector<std::string>& links, bool allowChoice, CUiPort& ui);

// The links of the keys (an item's title, brand and author), opened as above with the choice
// allowed; message 404 when there are none.
std::size_t OpenLinksOfKeys(const CLinks& store, const std::vector<std::string>& keys, CUiPort& ui);

// Tells the user why a link was not stored: it cannot be (60036) or the file could not be written
// (60037); nothing for the other results.
void ReportLinkAdd(ELinkAdd result, const std::string& link, const CLinks& store, CUiPort& ui);

// The item dialog's "Add an Internet link with Title...": the input dialog proposes
// "http://www." + the title in lower case with blanks as "_" + ".com"; the text typed becomes a
// link of the title, or of the brand or author when the user chooses one of them (each given as
// its header and text, shown when not empty). Nothing without a title; true when a link was added.
struct SLinkKeyChoice {
    std::string header;
    std::string text;
};
bool AskAndAddInternetLink(const CLinks& store, const SLinkKeyChoice& title, const std::vector<SLinkKeyChoice>& others,
                           CUiPort& ui);
// "Add a File link with Title...": every file chosen becomes a link of the title; the number added.
std::size_t ChooseAndAddFileLinks(const CLinks& store, const std::string& title, CUiPort& ui);
