#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "catalog/InvenarioRecord.h"

class CUiPort;

// A catalogue file of the usual shape read a block at a time: the text around the items is kept
// (it is small), and every item element becomes a record as soon as it has been read, so a large
// catalogue never has its whole text in memory next to its records.
struct SBlockReadCatalogue {
    // The file's text without its items: everything up to and with "<ITEMS>", then everything from
    // "</ITEMS>" on, in the file's own bytes (the navigator decodes it as it decodes a file).
    std::string frame;
    // Where "<ITEMS>" starts in the frame once it has been decoded to the system code page.
    std::size_t itemsOffset = 0;
    std::vector<std::unique_ptr<CInvenarioRecord>> items;
};

// How long the blocks are and how long a text must be to be scanned on two threads. Tests and
// fuzzing use small ones, to reach the ends of blocks and halves with small files.
struct SBlockSizes {
    std::size_t block = std::size_t{4} << 20;
    std::size_t shortestSplit = std::size_t{64} << 10;
};

// Reads the file that way. False for a file of any other shape (`out` then holds part of it and
// is to be dropped): one that cannot be opened, a byte order mark, an encoding that is neither
// declared nor implied by a first "<" (UTF-8), nor a single-byte one or the system's own, NUL
// bytes, or anything but item elements and spaces between "<ITEMS>" and "</ITEMS>". Such a file
// is left to the reader of whole texts, which knows every case.
// `today` gives the date part of the Length times.
bool ReadCatalogueInBlocks(const std::string& path, const CDateTime& today, CUiPort& ui, SBlockReadCatalogue& out,
                           const SBlockSizes& sizes = {});

// The records of a text that holds item elements and the spaces between them and nothing else, in
// the system code page (items copied to the clipboard), read on both cores when it is long. False
// (and no records) for a text of any other shape.
bool ReadItemElements(std::string_view text, const CDateTime& today,
                      std::vector<std::unique_ptr<CInvenarioRecord>>& items);
