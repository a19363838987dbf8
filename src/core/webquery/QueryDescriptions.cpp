#include "webquery/QueryDescriptions.h"

#include <algorithm>
#include <cctype>

#include "text/TextHelpers.h"

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

std::string Key(std::string_view section, std::string_view key) {
    return Lower(Trim(section)) + '\n' + Lower(Trim(key));
}

}  // namespace

void CQueryDescriptions::Parse(std::string_view text) {
    m_values.clear();
    std::string section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            section = std::string(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || section.empty())
            continue;
        std::string value(Trim(line.substr(equals + 1)));
        if (value.size() > kMaxValue)
            value.resize(kMaxValue);
        m_values.emplace(Key(section, line.substr(0, equals)), std::move(value));  // the first one counts
    }
}

std::string CQueryDescriptions::Read(std::string_view section, std::string_view key) const {
    const auto found = m_values.find(Key(section, key));
    return found == m_values.end() ? std::string() : found->second;
}

std::vector<std::string> CQueryDescriptions::Sites() const {
    std::vector<std::string> sites;
    for (std::size_t i = 0;; ++i) {
        const auto found = m_values.find(Key("INDEX", std::to_string(i)));
        if (found == m_values.end())
            return sites;
        sites.push_back(found->second);
    }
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
    std::string value(rest);
    if (removeStart)
        ReplaceAll(value, start, "");
    else
        value.insert(0, start);
    if (!end.empty())
        ReplaceAll(value, end, "");
    HtmlToText(value);
    const std::size_t first = value.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
}
