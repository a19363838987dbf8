#pragma once

#include <string>
#include <string_view>
#include <vector>

class CLinks;
class CUiPort;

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
