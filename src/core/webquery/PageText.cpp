/*
 * Cuts values out of page text by markers and cleans them. ExtractTaggedValue searches once from
 * the start, while CTaggedValueReader does so from a moving offset with two CMarkerFinder objects
 * that remember their last hit; both finish in CleanTaggedValue. CXmlName does the matching job
 * for XML pages, by element and attribute name.
 */
#include "webquery/PageText.h"

#include <algorithm>

#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"

namespace {

// The cleaning of a raw value found after a start marker (and cut before the end marker).
std::string CleanTaggedValue(std::string_view raw, std::string_view start, std::string_view end, bool removeStart) {
    std::string value = CutText(std::string(raw.substr(0, kMaxTaggedValue)), kMaxTaggedValue);
    if (removeStart)
        ReplaceAll(value, start, "");
    else
        value.insert(0, start);
    // Markers are removed before HtmlToText runs, because tags inside them would no longer match
    // afterwards.
    if (!end.empty())
        ReplaceAll(value, end, "");
    HtmlToText(value);
    return TrimBlanks(value);
}

}  // namespace

void RemoveLineBreaksAndTabs(std::string& page) {
    std::erase_if(page, [](char c) { return c == '\n' || c == '\r' || c == '\t'; });
}

std::string CutText(std::string text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    // text[cut] is the first byte to be dropped. If it continues a character, the cut moves back
    // to that character's first byte: "aé" has 3 bytes and, cut to 2, becomes "a".
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text;
}

std::string ExtractTaggedValue(std::string_view text, std::string_view start, std::string_view end, bool removeStart) {
    if (start.empty())
        return {};
    const std::size_t at = text.find(start);
    if (at == std::string_view::npos)
        return {};
    std::string_view rest = text.substr(at + start.size());
    if (!end.empty())
        rest = rest.substr(0, rest.find(end));
    return CleanTaggedValue(rest, start, end, removeStart);
}

std::size_t CMarkerFinder::From(std::size_t offset) {
    // A hit at 50 asked from 10 answers any offset from 10 to 50, and a remembered miss answers
    // any later one. Smaller offsets search afresh.
    const bool known = m_askedFrom != std::string_view::npos && offset >= m_askedFrom &&
                       (m_found == std::string_view::npos || m_found >= offset);
    if (!known) {
        m_found = offset > m_text.size() ? std::string_view::npos : m_text.find(m_marker, offset);
        m_askedFrom = offset;
    }
    return m_found;
}

const std::string& CTaggedValueReader::From(std::size_t offset) {
    // Static, so the returned reference stays valid. The other reference returned shows
    // m_lastValue, which a later call can change.
    static const std::string kNone;
    if (m_start.empty())
        return kNone;
    const std::size_t at = m_starts.From(offset);
    if (at == std::string_view::npos)
        return kNone;
    if (at == m_lastAt)
        return m_lastValue;
    const std::size_t valueStart = at + m_start.size();
    std::size_t valueEnd = m_text.size();
    // A missing end marker gives npos, which the minimum turns into the end of the page.
    if (!m_end.empty())
        valueEnd = std::min(m_ends.From(valueStart), m_text.size());
    m_lastValue = CutText(CleanTaggedValue(m_text.substr(valueStart, valueEnd - valueStart), m_start, m_end, true),
                          m_maxBytes);
    m_lastAt = at;
    return m_lastValue;
}

CXmlName::CXmlName(std::string_view key) {
    // "cover@src" splits into element "cover" and attribute "src"; without "@" the whole key is
    // the element name.
    const std::string trimmed = TrimBlanks(key);
    const std::size_t at = trimmed.find('@');
    m_element = trimmed.substr(0, at);
    if (at != std::string::npos)
        m_attribute = trimmed.substr(at + 1);
}

bool CXmlName::Matches(std::string_view elementName) const {
    return !m_element.empty() && EqualsNoCase(m_element, elementName);
}

std::string CXmlName::Value(const CXmlNavigator& xml, int element) const {
    return m_attribute.empty() ? xml.ElementText(element) : xml.ElementAttribute(element, m_attribute);
}
