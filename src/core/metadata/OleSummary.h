#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The summary properties of a compound document (title, subject, author, ...).
struct SOleSummary {
    bool read = false;  // the file is a compound file with a summary property set
    std::string author;
    // The labelled lines of string 907, each ending in "\r\n", in their fixed order.
    std::string lines;
    // The same values by property name ("Title", "Subject", "Author", ...), for listings.
    std::vector<std::pair<std::string, std::string>> values;
};

SOleSummary ReadOleSummary(const std::string& path);
// The summary of a compound file held in memory.
SOleSummary ReadOleSummaryFromMemory(std::string_view file);
// The summary out of the bytes of a "\005SummaryInformation" stream.
SOleSummary ParseSummaryInformation(std::string_view stream);
