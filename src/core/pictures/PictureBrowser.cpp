/*
 * Keeps the list behind a picture chooser: it reads one folder, filters the names by wildcard and
 * answers questions about an entry by its index. The constructor splits the patterns and calls
 * Refresh, which rebuilds the whole list; Delete calls it again, so indices taken before are void
 * afterwards. The no-image entry and a missing current picture are plain strings in the sorted
 * list, recognised by their text.
 */
#include "pictures/PictureBrowser.h"

#include <algorithm>
#include <filesystem>

#include "base/StringTable.h"
#include "pictures/PicturePath.h"
#include "text/TextHelpers.h"
#include "text/CaseMapping.h"

namespace fs = std::filesystem;

namespace {

// A "*"/"?" pattern against a name, without regard to case.
bool Matches(std::string_view pattern, std::string_view name) {
    // `star` is the last * met and `mark` the name position its stretch reaches; a mismatch
    // lengthens that stretch by one and tries again. *.jpg against a.b.jpg first matches the dot
    // at 1, fails at b, and succeeds from the dot at 3.
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++p, ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool LessNoCase(const std::string& a, const std::string& b) {
    // Names equal but for case fall back to byte order, so the sort does not depend on the
    // folder's reading order.
    const std::string la = FoldCase(a), lb = FoldCase(b);
    return la != lb ? la < lb : a < b;
}

}  // namespace

std::string CPictureBrowser::NoImageEntry() {
    return LoadString(461);
}

CPictureBrowser::CPictureBrowser(std::string folder, std::string patterns, std::string current)
    : m_folder(std::move(folder)), m_current(std::move(current)) {
    if (!m_folder.empty() && m_folder.back() != '/')
        m_folder += '/';
    for (int i = 1;; ++i) {
        const std::string pattern = GetField(patterns, i);
        if (pattern.empty())
            break;
        m_patterns.push_back(pattern);
    }
    Refresh();
}

void CPictureBrowser::Refresh() {
    m_entries.clear();
    std::error_code error;
    for (fs::directory_iterator it(m_folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error))
            continue;
        const std::string name = it->path().filename().string();
        if (std::any_of(m_patterns.begin(), m_patterns.end(), [&](const std::string& p) { return Matches(p, name); }))
            m_entries.push_back(name);
    }
    // A current picture that no file answers to (by the selection's prefix rule) stays choosable
    // under its own name.
    m_missing.clear();
    // A current name of rose is answered by Rose.jpg, so no missing entry is made. The test runs
    // before the no-image entry goes in, so only files can answer.
    const std::string prefix = FoldCase(m_current);
    if (!m_current.empty() && std::none_of(m_entries.begin(), m_entries.end(), [&](const std::string& e) {
            return FoldCase(e).rfind(prefix, 0) == 0;
        })) {
        m_missing = m_current;
        m_entries.push_back(m_current);
    }
    m_entries.push_back(NoImageEntry());
    std::sort(m_entries.begin(), m_entries.end(), LessNoCase);
}

bool CPictureBrowser::IsMissing(int entry) const {
    return !m_missing.empty() && entry >= 0 && entry < static_cast<int>(m_entries.size()) &&
           m_entries[static_cast<std::size_t>(entry)] == m_missing;
}

int CPictureBrowser::InitialSelection() const {
    if (!m_current.empty()) {
        const std::string prefix = FoldCase(m_current);
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (FoldCase(m_entries[i]).rfind(prefix, 0) == 0)
                return static_cast<int>(i);
    }
    const auto none = std::find(m_entries.begin(), m_entries.end(), NoImageEntry());
    return static_cast<int>(none - m_entries.begin());
}

// An index out of range, such as -1 for no selection, is treated like the no-image entry.
std::string CPictureBrowser::NameOf(int entry) const {
    if (entry < 0 || entry >= static_cast<int>(m_entries.size()) || m_entries[static_cast<std::size_t>(entry)] == NoImageEntry())
        return {};
    return m_entries[static_cast<std::size_t>(entry)];
}

std::string CPictureBrowser::PathOf(int entry) const {
    return PicturePath(m_folder, NameOf(entry));
}

bool CPictureBrowser::Delete(int entry) {
    const std::string path = PathOf(entry);
    std::error_code error;
    // A missing entry has no file, so remove returns false. m_current stays: deleting the current
    // picture brings its name back as missing unless another file begins with it.
    if (path.empty() || !fs::remove(path, error))
        return false;
    Refresh();
    return true;
}
