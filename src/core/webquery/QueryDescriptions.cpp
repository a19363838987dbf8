/*
 * Parse fills the profile file that the other methods look values up in; Sites goes through Read
 * too, so its names obey the same length limit.
 */
#include "webquery/QueryDescriptions.h"

#include "webquery/PageText.h"

void CQueryDescriptions::Parse(std::string_view text) {
    m_file.Parse(text);
}

std::string CQueryDescriptions::Read(std::string_view section, std::string_view key) const {
    return CutText(m_file.Read(section, key), kMaxValue);
}

std::vector<std::string> CQueryDescriptions::Sites() const {
    std::vector<std::string> sites;
    for (std::size_t i = 0; m_file.Has("INDEX", std::to_string(i)); ++i) sites.push_back(Read("INDEX", std::to_string(i)));
    return sites;
}
