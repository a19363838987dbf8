#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/XmlResult.h"

// The white space of XML markup: between attributes, around "=", between elements.
inline bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// One element of an indexed XML text. Element 0 stands for the whole document; 0 in a link
// means "none".
struct SXmlElement {
    std::size_t start = 0;           // offset of the "<" of the start tag
    std::size_t length = 0;          // up to the end of the end tag
    std::size_t startTagLength = 0;  // length of the start tag
    std::uint32_t nameLength = 0;    // the name begins right after the "<"
    std::uint32_t flags = 0;
    int parent = 0;
    int firstChild = 0;
    int lastChild = 0;
    int prev = 0;
    int next = 0;
};

enum : std::uint32_t {
    kXmlEmptyTag = 1u,   // written as <name/>
    kXmlIllFormed = 2u,  // the element or something inside it has a problem
    kXmlUnended = 4u,    // no end tag: the element runs to the end of its parent's content
};

// The element index over a document text: built by one forward scan and kept valid through
// insertions by shifting the offsets that follow an edit.
class CXmlIndex {
public:
    // Indexes the whole text again; problems go to result.
    void Build(std::string_view text, CXmlResult& result);

    // Indexes text[from, to) as content of `parent`, linking the elements found at its top
    // level after the sibling `after` (0: in front of the first child). Returns the first
    // top-level element found, 0 when there is none.
    int IndexRange(std::string_view text, std::size_t from, std::size_t to, int parent, int after,
                   CXmlResult& result);

    // After `delta` bytes were inserted (or removed) right after sibling `after` of `parent`
    // (or at the start of its content when after is 0): moves the following elements and
    // grows the parent and its ancestors.
    void ShiftForInsertion(int parent, int after, std::ptrdiff_t delta);

    // Moves an element and everything inside it.
    void ShiftSubtree(int element, std::ptrdiff_t delta);

    // Marks an element and its ancestors ill-formed.
    void MarkIllFormed(int element);

    SXmlElement& operator[](int i) { return m_elements[static_cast<std::size_t>(i)]; }
    const SXmlElement& operator[](int i) const { return m_elements[static_cast<std::size_t>(i)]; }
    int Size() const { return static_cast<int>(m_elements.size()); }

    std::string_view Name(std::string_view text, int element) const;

    // Offset where the end tag of a container element begins (its end for an unended one).
    std::size_t EndTagStart(std::string_view text, int element) const;

private:
    int Create(std::size_t start, std::size_t nameLength);
    void Link(int element, int parent, int after);

    std::vector<SXmlElement> m_elements;
};
