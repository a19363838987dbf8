#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CXmlNavigator;

// The longest value the readers take between two markers before cleaning it: a page without
// the end marker would otherwise hand its whole rest to every field.
constexpr std::size_t kMaxTaggedValue = 64 * 1024;

// Line feeds, carriage returns and tabs removed (HTML pages are read as one line).
void RemoveLineBreaksAndTabs(std::string& page);
// At most `maxBytes` of a text, never cut inside a UTF-8 character.
std::string CutText(std::string text, std::size_t maxBytes);

// The value between two markers of a page: empty for an empty start marker or one the text does
// not hold; else the text after the start marker, up to the first end marker when there is one
// after it; with `removeStart` every start marker is removed from it (else it is put in front);
// every end marker removed, tags and entities turned into text, blanks trimmed at both ends.
std::string ExtractTaggedValue(std::string_view text, std::string_view start, std::string_view end, bool removeStart);

// The first occurrence of a marker at or after an offset, remembered, so that a walk whose
// offsets grow reads the page once however often it asks.
class CMarkerFinder {
public:
    CMarkerFinder(std::string_view text, std::string_view marker) : m_text(text), m_marker(marker) {}
    std::size_t From(std::size_t offset);

private:
    std::string_view m_text;
    std::string m_marker;
    std::size_t m_askedFrom = std::string_view::npos;  // nothing asked yet
    std::size_t m_found = std::string_view::npos;
};

// ExtractTaggedValue (removing the start marker) of the page from an offset on, cut to
// `maxBytes`, with the same remembered searches.
class CTaggedValueReader {
public:
    CTaggedValueReader(std::string_view text, std::string_view start, std::string_view end, std::size_t maxBytes)
        : m_text(text), m_start(start), m_end(end), m_maxBytes(maxBytes), m_starts(text, start), m_ends(text, end) {}
    const std::string& From(std::size_t offset);

private:
    std::string_view m_text;
    std::string m_start, m_end;
    std::size_t m_maxBytes;
    CMarkerFinder m_starts, m_ends;
    // The last value made, by where its start marker was found: results that share one title
    // marker further down the page clean it once.
    std::size_t m_lastAt = std::string_view::npos;
    std::string m_lastValue;
};

// An element name of an XML site description: "name" for the element's text, "name@attribute"
// for one of its attributes; names compared without regard to case.
class CXmlName {
public:
    explicit CXmlName(std::string_view key);
    bool Matches(std::string_view elementName) const;
    std::string Value(const CXmlNavigator& xml, int element) const;

private:
    std::string m_element, m_attribute;
};
