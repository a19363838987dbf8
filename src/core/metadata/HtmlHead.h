#pragma once

#include <string>

class CByteSource;

struct SHtmlHead {
    std::string title;
    std::string description;
};

// The title and the description of a web page, from its first line and up to 30 more, joined
// and in small letters (at most 1 MiB of them: a page written on one line is not read whole).
SHtmlHead ReadHtmlHead(CByteSource& file);
