#include "links/Links.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include <cctype>
#include <cerrno>

#include "text/CaseMapping.h"
#include "text/ProfileFile.h"
#include "text/TextHelpers.h"

namespace {

constexpr std::string_view kUrls = "URLS";
constexpr std::string_view kIndex = "INDEX";

// A key's links in stored order, empty pieces passed over. A carriage return inside a value (a
// hand-edited file) is no part of a link: it is dropped, so the list can be written back.
std::vector<std::string> SplitLinks(std::string_view value) {
    std::vector<std::string> links;
    while (!value.empty()) {
        const std::size_t bar = value.find('|');
        std::string link(value.substr(0, bar));
        std::erase(link, '\r');
        if (!link.empty())
            links.push_back(std::move(link));
        if (bar == std::string_view::npos)
            break;
        value.remove_prefix(bar + 1);
    }
    return links;
}

// Loads the file before a change: false when it exists but cannot be read (too large, no
// permission, a read error), since writing what little was read would lose the rest.
bool LoadForChange(CProfileFile& file, const std::string& path) {
    int error = 0;
    return file.Load(path, &error) || error == ENOENT;
}

// The INDEX entries by number, in numeric order, whatever gaps lie between them.
std::vector<std::pair<std::size_t, std::string>> IndexEntries(const CProfileFile& file) {
    std::vector<std::pair<std::size_t, std::string>> entries;
    for (auto& [name, value] : file.Values(kIndex)) {
        if (name.empty() || name.size() > 9 || value.empty() ||
            !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        entries.emplace_back(std::stoul(name), std::move(value));
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::string JoinLinks(const std::vector<std::string>& links) {
    std::string value;
    for (const std::string& link : links) value += (value.empty() ? "" : "|") + link;
    return value;
}

// The key's name in URLS. A normal key holding "=" or starting with "[", ";" or "#" would not
// read back as a name of the file, so those characters are written as "%3D", "%5B", "%3B" and
// "%23" there (INDEX keeps the key itself as a value, where any character reads back).
std::string StoredKey(std::string_view normal) {
    std::string stored;
    for (std::size_t i = 0; i < normal.size(); ++i) {
        const char c = normal[i];
        if (c == '=')
            stored += "%3D";
        else if (i == 0 && (c == '[' || c == ';' || c == '#'))
            stored += c == '[' ? "%5B" : c == ';' ? "%3B" : "%23";
        else
            stored += c;
    }
    return stored;
}

std::vector<std::string> LinksOf(const CProfileFile& file, std::string_view normal) {
    return SplitLinks(file.Read(kUrls, StoredKey(normal)));
}

// Writes a key's list, deleting the key when the list is empty.
bool WriteLinks(CProfileFile& file, std::string_view normal, const std::vector<std::string>& links) {
    if (links.empty()) {
        file.Delete(kUrls, StoredKey(normal));
        return true;
    }
    return file.Write(kUrls, StoredKey(normal), JoinLinks(links));
}

// Whether `link` is, without regard to case, a part of the key's list as stored.
bool ListHolds(const std::vector<std::string>& links, std::string_view link) {
    return LowerCaseText(JoinLinks(links)).find(LowerCaseText(link)) != std::string::npos;
}

// The INDEX keys, and where a new one goes: the first free number (a gap of a hand-edited file
// is filled, an entry after it is never overwritten).
struct SIndex {
    std::unordered_map<std::string, std::size_t> slots;  // normal key in upper case -> entry
    std::size_t next = 0;

    explicit SIndex(const CProfileFile& file) {
        for (const auto& [number, entry] : IndexEntries(file)) slots.emplace(UpperCaseText(entry), number);
    }
    // Gives a key an entry when it has none; false when the file took nothing.
    bool Ensure(CProfileFile& file, const std::string& normal) {
        if (slots.count(normal) != 0)
            return true;
        while (file.Has(kIndex, std::to_string(next))) ++next;
        if (!file.Write(kIndex, std::to_string(next), normal))
            return false;
        slots.emplace(normal, next++);
        return true;
    }
};

}  // namespace

std::string NormalizeLinkKey(std::string_view text) {
    std::string key = UpperCaseText(TrimBlanks(std::string(text)));
    for (char& c : key)
        if (std::isspace(static_cast<unsigned char>(c)))
            c = '_';
    return key;
}

bool IsStorableLink(std::string_view link) {
    return !TrimBlanks(std::string(link)).empty() && link.find_first_of("\r\n|") == std::string_view::npos;
}

std::string ProposedLink(std::string_view text, char blank) {
    std::string name = LowerCaseText(text);
    for (char& c : name)
        if (c == ' ')
            c = blank;
    return "http://www." + name + ".com";
}

std::size_t CLinks::Read(const std::vector<std::string>& keys, std::vector<std::string>& out) const {
    for (std::vector<std::string>& links : ReadEach(keys))
        for (std::string& link : links) out.push_back(std::move(link));
    return out.size();
}

std::vector<std::vector<std::string>> CLinks::ReadEach(const std::vector<std::string>& keys) const {
    CProfileFile file;
    file.Load(m_path);
    std::vector<std::vector<std::string>> lists;
    lists.reserve(keys.size());
    for (const std::string& key : keys) {
        const std::string normal = NormalizeLinkKey(key);
        lists.push_back(normal.empty() ? std::vector<std::string>{} : LinksOf(file, normal));
    }
    return lists;
}

ELinkAdd CLinks::Add(std::string_view key, std::string_view link) const {
    const std::string trimmed = TrimBlanks(std::string(link));
    if (NormalizeLinkKey(key).empty() || !IsStorableLink(trimmed))
        return ELinkAdd::NotStorable;
    CProfileFile file;
    if (!LoadForChange(file, m_path))
        return ELinkAdd::NotWritten;
    if (ListHolds(LinksOf(file, NormalizeLinkKey(key)), trimmed))
        return ELinkAdd::AlreadyThere;
    return AddAll({{std::string(key), trimmed}}) == 1 ? ELinkAdd::Added : ELinkAdd::NotWritten;
}

std::size_t CLinks::AddAll(const std::vector<std::pair<std::string, std::string>>& links) const {
    CProfileFile file;
    if (!LoadForChange(file, m_path))
        return 0;
    SIndex index(file);
    std::size_t added = 0;
    bool changed = false;
    for (const auto& [key, given] : links) {
        const std::string link = TrimBlanks(given);
        const std::string normal = NormalizeLinkKey(key);
        if (normal.empty() || !IsStorableLink(link))
            continue;
        changed |= index.slots.count(normal) == 0 && index.Ensure(file, normal);
        std::vector<std::string> stored = LinksOf(file, normal);
        if (ListHolds(stored, link))
            continue;
        stored.push_back(link);
        if (WriteLinks(file, normal, stored)) {
            ++added;
            changed = true;
        }
    }
    return changed && !file.Save(m_path) ? 0 : added;
}

bool CLinks::Remove(std::string_view key, std::string_view link) const {
    return RemoveAll({{std::string(key), std::string(link)}});
}

bool CLinks::RemoveAll(const std::vector<std::pair<std::string, std::string>>& links) const {
    CProfileFile file;
    if (!LoadForChange(file, m_path))
        return false;
    bool changed = false;
    for (const auto& [key, link] : links) {
        const std::string normal = NormalizeLinkKey(key);
        const std::string lower = LowerCaseText(TrimBlanks(link));
        std::vector<std::string> stored = LinksOf(file, normal);
        if (lower.empty() || normal.empty() || stored.empty())
            continue;
        if (std::erase_if(stored, [&](const std::string& piece) { return LowerCaseText(piece) == lower; }) == 0)
            continue;
        changed = true;
        if (!WriteLinks(file, normal, stored))
            return false;
    }
    return !changed || file.Save(m_path);
}

ELinkAdd CLinks::Replace(std::string_view key, std::string_view oldLink, std::string_view newLink) const {
    const std::string normal = NormalizeLinkKey(key);
    const std::string link = TrimBlanks(std::string(newLink));
    if (normal.empty() || !IsStorableLink(link))
        return ELinkAdd::NotStorable;
    CProfileFile file;
    if (!LoadForChange(file, m_path))
        return ELinkAdd::NotWritten;
    std::vector<std::string> stored = LinksOf(file, normal);
    const std::string lower = LowerCaseText(TrimBlanks(std::string(oldLink)));
    auto at = std::find_if(stored.begin(), stored.end(), [&](const std::string& piece) { return LowerCaseText(piece) == lower; });
    if (at != stored.end())
        at = stored.erase(at);
    if (ListHolds(stored, link))
        return ELinkAdd::AlreadyThere;
    stored.insert(at, link);  // the edited link keeps its place
    SIndex index(file);
    if (!index.Ensure(file, normal) || !WriteLinks(file, normal, stored) || !file.Save(m_path))
        return ELinkAdd::NotWritten;
    return ELinkAdd::Added;
}

std::vector<std::string> CLinks::IndexKeys() const {
    CProfileFile file;
    file.Load(m_path);
    std::vector<std::string> keys;
    for (auto& [number, entry] : IndexEntries(file)) keys.push_back(std::move(entry));
    return keys;
}

bool CLinks::NormalizeIndex() const {
    CProfileFile file;
    if (!LoadForChange(file, m_path))
        return false;
    std::vector<std::string> oldNames;  // deleted together at the end: one pass over URLS
    bool changed = false;
    for (const auto& [number, entry] : IndexEntries(file)) {
        const std::string normal = NormalizeLinkKey(entry);
        if (normal == entry || normal.empty())
            continue;  // already in normal form
        // The older form's links join the normal key's (written first, so a refused write
        // keeps the older ones where they are).
        std::vector<std::string> links = LinksOf(file, normal);
        for (std::string& link : SplitLinks(file.Read(kUrls, StoredKey(entry))))
            if (!ListHolds(links, link))
                links.push_back(std::move(link));
        if (!WriteLinks(file, normal, links) || !file.Write(kIndex, std::to_string(number), normal))
            continue;
        changed = true;
        if (StoredKey(entry) != StoredKey(normal))
            oldNames.push_back(StoredKey(entry));
    }
    if (!changed)
        return true;
    file.DeleteKeys(kUrls, oldNames);
    return file.Save(m_path);
}

bool CLinks::CanRead(std::string* reason) const {
    CProfileFile file;
    int error = 0;
    if (file.Load(m_path, &error) || error == ENOENT)
        return true;
    if (reason)
        *reason = FileErrorMessage(error);
    return false;
}

bool CLinks::RebuildIndex(const std::vector<std::string>& keys) const {
    CProfileFile file;
    if (!LoadForChange(file, m_path))
        return false;
    file.DeleteSection(kIndex);
    std::set<std::string> written;
    std::size_t next = 0;
    for (const std::string& key : keys) {
        const std::string normal = NormalizeLinkKey(key);
        if (!normal.empty() && !LinksOf(file, normal).empty() && written.insert(normal).second)
            file.Write(kIndex, std::to_string(next++), normal);
    }
    return file.Save(m_path);
}
