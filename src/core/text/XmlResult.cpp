/*
 * Keeps a run of small elements in one growing string: Add appends an escaped element, Has finds a
 * keyword by scanning that string, and FileErrorText cuts one element's text back out of it.
 */
#include "text/XmlResult.h"

#include "text/XmlNavigator.h"

bool CXmlResult::Has(std::string_view keyword) const {
    std::string open(1, '<');
    open.append(keyword);
    // The character after the name must end it, so a search for "read" passes over "<read_only"
    // and goes on from the next position.
    for (std::size_t pos = m_text.find(open); pos != std::string::npos; pos = m_text.find(open, pos + 1)) {
        std::size_t after = pos + open.size();
        if (after < m_text.size() && (m_text[after] == ' ' || m_text[after] == '/' || m_text[after] == '>'))
            return true;
    }
    return false;
}

void CXmlResult::Add(std::string_view keyword, std::initializer_list<Attribute> attributes,
                     std::string_view content) {
    m_text += '<';
    m_text += keyword;
    for (const Attribute& a : attributes) {
        m_text += ' ';
        m_text += a.first;
        m_text += "=\"";
        m_text += CXmlNavigator::EscapeAttribute(a.second);
        m_text += '"';
    }
    if (content.empty()) {
        m_text += "/>";
    } else {
        m_text += '>';
        m_text += CXmlNavigator::EscapeText(content);
        m_text += "</";
        m_text += keyword;
        m_text += '>';
    }
}

std::string FileErrorText(const std::string& result) {
    const std::size_t open = result.find("<file_error");
    // A search that starts at npos finds nothing, so a missing element carries through to the
    // single test below.
    const std::size_t textStart = result.find('>', open);
    const std::size_t textEnd = result.find('<', textStart);
    if (open == std::string::npos || textStart == std::string::npos || textEnd == std::string::npos)
        return result;
    return result.substr(textStart + 1, textEnd - textStart - 1);
}
