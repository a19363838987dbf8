#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What adding a link came to.
enum class ELinkAdd {
    Added,
    AlreadyThere,  // the key's list holds it already, as a part, without regard to case
    NotStorable,   // an empty key or link, or a link holding "|" or a line break
    NotWritten,    // the file could not be written
};

// The links of items: internet addresses and file paths kept in one file of the configuration
// folder (string 399, "Website.ini"), not in the catalogue, under a text key (a title, a brand,
// an author). Section URLS holds each key's links joined by "|" in the order they were added;
// section INDEX lists the keys that have (or had) links as "0", "1", ... Every operation reads
// the file and writes it back at once, so several windows and the program's other parts always
// see the same links.
//
// A key's whole list is read and written, however long. Empty pieces of a list (left by hand
// edits) are passed over and dropped at its next writing, so the links after them stay. A key
// that is missing from INDEX (an index with gaps) keeps its links when one is added: the new one
// joins them and the key gets an index entry.
class CLinks {
public:
    explicit CLinks(std::string path) : m_path(std::move(path)) {}
    const std::string& Path() const { return m_path; }

    // Appends the links of every key, key by key, in stored order; the number of links in `out`.
    std::size_t Read(const std::vector<std::string>& keys, std::vector<std::string>& out) const;
    // The links of each key, in one reading of the file.
    std::vector<std::vector<std::string>> ReadEach(const std::vector<std::string>& keys) const;
    ELinkAdd Add(std::string_view key, std::string_view link) const;
    // The same for many (key, link) pairs in one reading and one writing of the file (a folder
    // scan links every file); the number of links added, 0 when the file could not be written.
    std::size_t AddAll(const std::vector<std::pair<std::string, std::string>>& links) const;
    // Removes a link (without regard to case) from a key's list; a key left without links is
    // removed from URLS (its INDEX entry stays). False when the file could not be changed.
    bool Remove(std::string_view key, std::string_view link) const;
    // The same for many (key, link) pairs in one reading and one writing.
    bool RemoveAll(const std::vector<std::pair<std::string, std::string>>& links) const;
    // Puts `newLink` in the place of `oldLink` in one writing. When the new link cannot be added
    // (not storable, or already a part of the key's other links) nothing changes.
    ELinkAdd Replace(std::string_view key, std::string_view oldLink, std::string_view newLink) const;

    // The INDEX keys in the order of their numbers, whatever gaps lie between them.
    std::vector<std::string> IndexKeys() const;
    // Rewrites every INDEX entry that is not in normal form (blanks, lower-case letters of an
    // older file) as its normal key, and moves the links kept under the older form to the normal
    // one (joining any already there). False when the file could not be read or written.
    bool NormalizeIndex() const;
    // INDEX anew: the given keys that have links, in their order, numbered from "0" without gaps.
    bool RebuildIndex(const std::vector<std::string>& keys) const;
    // Whether the file can be read (a missing file can); the reason when it cannot. Every change
    // refuses to write over a file that exists but could not be read.
    bool CanRead(std::string* reason = nullptr) const;

private:
    std::string m_path;
};

// The key under which a text's links are kept: upper case by the locale's rules, every blank
// (line breaks and tabs too) replaced by "_".
std::string NormalizeLinkKey(std::string_view text);
// Whether a link can be stored: not empty, without "|" and line breaks.
bool IsStorableLink(std::string_view link);
// The internet address proposed for a text: "http://www." + the text in lower case with blanks
// replaced by `blank` + ".com".
std::string ProposedLink(std::string_view text, char blank);
