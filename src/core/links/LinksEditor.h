#pragma once

#include <optional>
#include <string>
#include <vector>

#include "links/Links.h"

class CInvenarioDoc;
class CUiPort;

// One row of the links management page: a normal key and one of its links.
class CLinkRecord {
public:
    std::string key;
    std::string link;
};

// The rules of the "Links Management" page. The sources are the INDEX keys and the active
// document's brands and authors, each once, as normal keys in sorted order; the rows are every
// source's links, sorted by key and then by link. Every action writes the links file at once;
// OK rebuilds INDEX from the sources.
class CLinksEditor {
public:
    // Normalises the INDEX entries of older forms first (once per run of the page).
    CLinksEditor(CLinks store, const CInvenarioDoc* doc);

    const std::vector<std::string>& Sources() const { return m_sources; }
    const std::vector<CLinkRecord>& Rows() const { return m_rows; }
    bool Modified() const { return m_modified; }

    // The focused row, whose key the add buttons use when the source box is empty.
    void Remember(std::optional<std::size_t> row);
    // The key the add buttons work on: the source box's text in upper case, else the key of the
    // remembered row; empty when there is neither.
    std::string KeyFor(const std::string& sourceText) const;
    // Adds "http://www." + the key in lower case with blanks as "-" + ".com" at once; the new
    // row's index, none when nothing was added.
    std::optional<std::size_t> AddInternetLink(const std::string& sourceText, CUiPort& ui);
    // Adds each path as a link; the last new row's index, none when nothing was added.
    std::optional<std::size_t> AddFileLinks(const std::string& sourceText, const std::vector<std::string>& paths,
                                            CUiPort& ui);
    // A link edited in place; the row's index afterwards (the rows stay sorted), none when the
    // text could not take the link's place (the row keeps its link).
    std::optional<std::size_t> EditLink(std::size_t row, const std::string& text, CUiPort& ui);
    // Erases the links of these rows in one writing, after the question 704 about `selectedCount`
    // rows when `confirm` is on; false when the user said No or the file could not be written.
    bool Erase(const std::vector<std::size_t>& rows, std::size_t selectedCount, bool confirm, CUiPort& ui);
    // A source typed into the box and confirmed with Return: its normal key joins the sources
    // (once); the key, empty when the text has none. It is kept in INDEX once it has a link.
    std::string AddTypedSource(const std::string& sourceText);
    // The first row of a source, none when it has no links.
    std::optional<std::size_t> FirstRowOf(const std::string& source) const;

    // OK of the sheet: INDEX rebuilt from the sources, numbered without gaps.
    void Apply() const;

private:
    void AddSource(const std::string& normal);
    // Adds a row in its sorted place; its index.
    std::size_t InsertRow(CLinkRecord record);

    CLinks m_store;
    std::vector<std::string> m_sources;
    std::vector<CLinkRecord> m_rows;
    std::optional<std::size_t> m_remembered;
    bool m_modified = false;
};
