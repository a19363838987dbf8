#include "links/Links.h"

#include <map>

#include <cctype>

#include "text/ProfileFile.h"
#include "text/TextHelpers.h"

namespace {

// A key's links, from the first piece up to the first empty one.
std::vector<std::string> SplitLinks(std::string_view value) {
    std::vector<std::string> links;
    while (!value.empty()) {
        const std::size_t bar = value.find('|');
        const std::string_view piece = value.substr(0, bar);
        if (piece.empty())
            break;
        links.emplace_back(piece);
        if (bar == std::string_view::npos)
            break;
        value.remove_prefix(bar + 1);
    }
    return links;
}

}  // namespace

std::string NormalizeLinkKey(std::string_view text) {
    std::string key = ToUpperAscii(text);
    for (char& c : key)
        if (std::isspace(static_cast<unsigned char>(c)))
            c = '_';
    return key;
}

std::size_t CLinks::Read(const std::vector<std::string>& keys, std::vector<std::string>& out) const {
    CProfileFile file;
    file.Load(m_path);
    for (const std::string& key : keys)
        for (std::string& link : SplitLinks(file.Read("URLS", NormalizeLinkKey(key)))) out.push_back(std::move(link));
    return out.size();
}

bool CLinks::Add(std::string_view key, std::string_view link) const {
    return AddAll({{std::string(key), std::string(link)}}) == 1;
}

std::size_t CLinks::AddAll(const std::vector<std::pair<std::string, std::string>>& links) const {
    CProfileFile file;
    file.Load(m_path);
    // The keys of INDEX up to its first gap, by normal key: where a new key goes, read once.
    std::map<std::string, std::size_t> indexed;
    std::size_t slots = 0;
    for (;; ++slots) {
        const std::string entry = file.Read("INDEX", std::to_string(slots));
        if (entry.empty())
            break;
        indexed.emplace(ToUpperAscii(entry), slots);
    }
    std::size_t added = 0;
    for (const auto& [key, link] : links) {
        if (link.empty() || link.find_first_of("\r\n|") != std::string::npos)
            continue;
        const std::string normal = NormalizeLinkKey(key);
        if (indexed.count(normal) == 0) {
            if (!file.Write("URLS", normal, link) || !file.Write("INDEX", std::to_string(slots), normal))
                continue;
            indexed.emplace(normal, slots++);
            ++added;
            continue;
        }
        const std::string value = file.Read("URLS", normal);
        if (ToLowerAscii(value).find(ToLowerAscii(link)) != std::string::npos)
            continue;
        if (file.Write("URLS", normal, value.empty() ? link : value + '|' + link))
            ++added;
    }
    return added > 0 && !file.Save(m_path) ? 0 : added;
}

void CLinks::Remove(std::string_view key, std::string_view link) const {
    if (link.empty())
        return;
    const std::string normal = NormalizeLinkKey(key);
    CProfileFile file;
    file.Load(m_path);
    const std::string value = file.Read("URLS", normal);
    if (value.empty())
        return;
    std::string kept;
    for (const std::string& piece : SplitLinks(value))
        if (!EqualsNoCase(piece, link))
            kept += (kept.empty() ? "" : "|") + piece;
    if (kept.empty())
        file.Delete("URLS", normal);
    else
        file.Write("URLS", normal, kept);
    file.Save(m_path);
}
