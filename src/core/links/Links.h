#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The links of items: internet addresses and file paths kept in one file of the configuration
// folder (string 399, "Website.ini"), not in the catalogue, under a text key (a title, a brand,
// an author). Section URLS holds each key's links joined by "|" in the order they were added;
// section INDEX lists the keys that have (or had) links as "0", "1", ... without gaps. Every
// operation reads the file and writes it back at once, so several windows and the program's
// other parts always see the same links.
class CLinks {
public:
    explicit CLinks(std::string path) : m_path(std::move(path)) {}

    // Appends the links of every key, key by key, in stored order (a key's list ends at its
    // first empty piece); the number of links in `out`.
    std::size_t Read(const std::vector<std::string>& keys, std::vector<std::string>& out) const;
    // Adds a link to a key; false when the link is empty, holds a line break or "|" (which
    // would change other keys or split the link), the key's list already holds it (as a part,
    // without regard to case) or the file could not be written.
    bool Add(std::string_view key, std::string_view link) const;
    // The same for many (key, link) pairs in one reading and one writing of the file (a folder
    // scan links every file); the number of links added, 0 when the file could not be written.
    std::size_t AddAll(const std::vector<std::pair<std::string, std::string>>& links) const;
    // Removes a link (without regard to case) from a key's list; a key left without links is
    // removed from URLS (its INDEX entry stays).
    void Remove(std::string_view key, std::string_view link) const;

private:
    std::string m_path;
};

// The key under which a text's links are kept: upper case, every blank (line breaks and tabs
// too) replaced by "_".
std::string NormalizeLinkKey(std::string_view text);
