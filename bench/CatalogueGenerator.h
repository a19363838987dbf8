#pragma once

#include <string>

// Writes a deterministic catalogue-shaped XML file: the declaration, the document elements and
// `items` item elements with the 24 attributes, windows-1252 text with accents, CR LF lines.
// Returns the number of bytes written.
std::size_t GenerateCatalogue(const std::string& path, int items);

// The generated catalogue of that many items in the temporary folder, made the first time it is
// asked for and reused by every benchmark afterwards; its path.
std::string CachedCatalogue(int items);

// The process's resident memory now, in kilobytes (VmRSS).
long CurrentRssKb();
