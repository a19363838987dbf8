// The grid's rows: the shown items filtered by the filter bar's words, sorted by the sort
// columns, grouped by the group columns, and the group rows expanded or collapsed.
#include "grid/ReportGrid.h"

#include <algorithm>
#include <unordered_map>

#include "catalog/InvenarioDoc.h"
#include "text/CaseMapping.h"
#include "text/TextHelpers.h"

namespace {

// A-Z folded to a-z, every other byte as it is.
struct SFoldTable {
    unsigned char fold[256];
    constexpr SFoldTable() : fold() {
        for (int c = 0; c < 256; ++c)
            fold[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
};
constexpr SFoldTable kFold;

// Whether text holds the folded word (FoldCase), comparing without regard to case. An ASCII
// word is sought byte by byte through a table; a word with other letters in the folded text.
bool ContainsNoCase(std::string_view text, std::string_view lowerWord) {
    if (lowerWord.empty())
        return true;
    if (HasNonAscii(lowerWord))
        return FoldCase(text).find(lowerWord) != std::string::npos;
    if (text.size() < lowerWord.size())
        return false;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const auto* w = reinterpret_cast<const unsigned char*>(lowerWord.data());
    const std::size_t last = text.size() - lowerWord.size();
    for (std::size_t i = 0; i <= last; ++i) {
        if (kFold.fold[t[i]] != w[0])
            continue;
        std::size_t k = 1;
        while (k < lowerWord.size() && kFold.fold[t[i + k]] == w[k]) ++k;
        if (k == lowerWord.size())
            return true;
    }
    return false;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!word.empty())
                words.push_back(FoldCase(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(FoldCase(word));
    return words;
}

bool IsIconKind(EFieldKind kind) {
    return kind == EFieldKind::Icon || kind == EFieldKind::LendState || kind == EFieldKind::Rating;
}

}  // namespace

namespace {

// The sort key of one column for every item, computed once before sorting: folded text (so
// that comparing is a plain byte comparison), a number, or an icon cell's caption.
struct SSortKey {
    bool increasing = true;
    bool numeric = false;
    std::vector<std::string> texts;
    std::vector<double> numbers;

    int Compare(std::uint32_t a, std::uint32_t b) const {
        if (numeric)
            return numbers[a] < numbers[b] ? -1 : (numbers[b] < numbers[a] ? 1 : 0);
        return texts[a].compare(texts[b]);
    }
};

SSortKey MakeSortKey(const std::vector<std::unique_ptr<CInvenarioRecord>>& items, int field, bool increasing,
                     const SRecordContext& context) {
    SSortKey key;
    key.increasing = increasing;
    const EFieldKind kind = FieldKind(field);
    const std::size_t n = items.size();
    switch (kind) {
        case EFieldKind::Text:
            key.texts.reserve(n);
            for (const auto& item : items) key.texts.push_back(FoldCase(item->Text(field)));
            break;
        case EFieldKind::Number:
        case EFieldKind::Amount:
            key.numeric = true;
            key.numbers.reserve(n);
            for (const auto& item : items) key.numbers.push_back(item->Number(field));
            break;
        case EFieldKind::Time:
        case EFieldKind::Date:
            key.numeric = true;
            key.numbers.reserve(n);
            for (const auto& item : items) {
                const CDateTime& d = item->DateTime(field);
                key.numbers.push_back(d.IsValid() ? d.Days() : -1e300);  // invalid and empty dates first
            }
            break;
        default: {
            // Icon cells sort by caption: computed once per distinct value.
            std::unordered_map<int, std::string> captions;
            key.texts.reserve(n);
            for (const auto& item : items) {
                const int value = item->IconCell(field).value;
                auto it = captions.find(value);
                if (it == captions.end())
                    it = captions.emplace(value, item->GetGroupCaption(field, context)).first;
                key.texts.push_back(it->second);
            }
            break;
        }
    }
    return key;
}

// Whether two items hold the very same value in a field.
bool SameValue(const CInvenarioRecord& a, const CInvenarioRecord& b, int field) {
    switch (FieldKind(field)) {
        case EFieldKind::Text:
            return a.Text(field) == b.Text(field);
        case EFieldKind::Number:
        case EFieldKind::Amount:
            return a.Number(field) == b.Number(field);
        case EFieldKind::Time:
        case EFieldKind::Date:
            return a.DateTime(field) == b.DateTime(field);
        default:
            return a.IconCell(field).value == b.IconCell(field).value;
    }
}

}  // namespace

void CReportGrid::SortItems() {
    const auto& items = m_doc.Items();
    const std::size_t n = items.size();
    m_sorted.resize(n);
    for (std::size_t i = 0; i < n; ++i) m_sorted[i] = static_cast<std::uint32_t>(i);
    std::vector<SSortKey> keys;
    for (int field : m_layout.groupOrder)
        keys.push_back(MakeSortKey(items, field, Column(field).sortIncreasing, m_context));
    for (int field : m_layout.sortOrder)
        keys.push_back(MakeSortKey(items, field, Column(field).sortIncreasing, m_context));
    if (!keys.empty()) {
        std::stable_sort(m_sorted.begin(), m_sorted.end(), [&](std::uint32_t a, std::uint32_t b) {
            for (const SSortKey& key : keys) {
                const int c = key.Compare(a, b);
                if (c != 0)
                    return key.increasing ? c < 0 : c > 0;
            }
            return false;
        });
    }
    // The group captions of every row, numbered, in sort order: regrouping after a filter change
    // then compares numbers and touches no item. A caption is formed only when the value changes.
    m_captions.clear();
    m_captionIds.assign(m_layout.groupOrder.size(), std::vector<std::uint32_t>(n));
    std::unordered_map<std::string, std::uint32_t> ids;
    for (std::size_t level = 0; level < m_layout.groupOrder.size(); ++level) {
        const int field = m_layout.groupOrder[level];
        std::vector<std::uint32_t>& column = m_captionIds[level];
        for (std::size_t pos = 0; pos < n; ++pos) {
            const CInvenarioRecord& record = *items[m_sorted[pos]];
            if (pos > 0 && SameValue(*items[m_sorted[pos - 1]], record, field)) {
                column[pos] = column[pos - 1];
                continue;
            }
            auto [it, added] = ids.emplace(record.GetGroupCaption(field, m_context), 0);
            if (added) {
                it->second = static_cast<std::uint32_t>(m_captions.size());
                m_captions.push_back(it->first);
            }
            column[pos] = it->second;
        }
    }
    m_sortValid = true;
}

bool CReportGrid::PassesFilter(const CInvenarioRecord& record, const std::vector<std::string>& words) const {
    // Text columns are looked at first; cells drawn as images (icon, lend state, rating) show no text.
    for (const std::string& word : words) {
        bool found = false;
        for (int field : m_filterTextFields)
            if ((found = ContainsNoCase(record.Text(field), word)))
                break;
        if (found)
            continue;
        // Numbers, amounts, dates and times show only digits and separators, except an invalid
        // date ("Invalid DateTime"): a word with other characters needs no formatting.
        const bool numericWord = word.find_first_not_of("0123456789.,/:-+ ") == std::string::npos;
        for (int field : m_filterOtherFields) {
            const EFieldKind kind = FieldKind(field);
            const bool dated = kind == EFieldKind::Date || kind == EFieldKind::Time;
            if (numericWord || (dated && record.DateTime(field).Status() == CDateTime::EStatus::Invalid))
                if ((found = ContainsNoCase(record.GetDisplayText(field, m_context), word)))
                    break;
        }
        if (!found)
            return false;
    }
    return true;
}

void CReportGrid::Populate() {
    // Selected and focused group rows are kept by their keys across the rebuild.
    std::vector<std::string> selectedGroups;
    for (const SGridRow& r : m_selection)
        if (r.group)
            selectedGroups.push_back(m_groups[static_cast<std::size_t>(r.index)].key);
    const std::string focusedGroup =
        m_hasFocus && m_focus.group ? m_groups[static_cast<std::size_t>(m_focus.index)].key : "";

    if (!m_sortValid || m_sorted.size() != m_doc.Items().size())
        SortItems();
    const std::vector<std::string> words = SplitWords(m_filter);
    m_filterTextFields.clear();
    m_filterOtherFields.clear();
    for (int field : m_layout.columnOrder) {
        const EFieldKind kind = FieldKind(field);
        if (!Column(field).visible || IsIconKind(kind))
            continue;
        (kind == EFieldKind::Text ? m_filterTextFields : m_filterOtherFields).push_back(field);
    }
    m_rows.clear();
    m_groups.clear();
    m_shownItems = 0;
    const bool grouped = !m_layout.groupOrder.empty() && m_layout.showItemsInGroups;
    // The filter runs over the items in their stored order (memory read front to back), then the
    // rows are laid out in sort order.
    const auto& items = m_doc.Items();
    std::vector<bool> passes;
    if (!words.empty()) {
        passes.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) passes[i] = PassesFilter(*items[i], words);
    }
    std::vector<std::uint32_t> openIds;  // caption numbers of the open groups, outermost first
    std::vector<int> openGroups;         // their indexes
    for (std::size_t pos = 0; pos < m_sorted.size(); ++pos) {
        const std::uint32_t item = m_sorted[pos];
        if (!passes.empty() && !passes[item])
            continue;
        ++m_shownItems;
        if (!grouped) {
            m_rows.push_back({false, 0, static_cast<int>(item)});
            continue;
        }
        std::size_t level = 0;
        while (level < openIds.size() && openIds[level] == m_captionIds[level][pos]) ++level;
        openIds.resize(level);
        openGroups.resize(level);
        for (; level < m_layout.groupOrder.size(); ++level) {
            SGridGroup group;
            group.caption = m_captions[m_captionIds[level][pos]];
            group.depth = static_cast<int>(level);
            group.key =
                (level ? m_groups[static_cast<std::size_t>(openGroups.back())].key + '\x1f' : std::string()) +
                group.caption;
            group.expanded = m_collapsed.count(group.key) == 0;
            m_groups.push_back(std::move(group));
            const int index = static_cast<int>(m_groups.size() - 1);
            m_rows.push_back({true, static_cast<int>(level), index});
            openIds.push_back(m_captionIds[level][pos]);
            openGroups.push_back(index);
        }
        for (int g : openGroups) ++m_groups[static_cast<std::size_t>(g)].count;
        m_rows.push_back({false, static_cast<int>(openIds.size()), static_cast<int>(item)});
    }

    auto remap = [&](SGridRow& row, const std::string& key) {
        for (std::size_t g = 0; g < m_groups.size(); ++g) {
            if (m_groups[g].key == key) {
                row.index = static_cast<int>(g);
                row.depth = m_groups[g].depth;
                return true;
            }
        }
        return false;
    };
    std::vector<SGridRow> selection;
    std::size_t nextGroup = 0;
    for (SGridRow r : m_selection) {
        if (r.group ? remap(r, selectedGroups[nextGroup++])
                    : static_cast<std::size_t>(r.index) < m_doc.Items().size())
            selection.push_back(r);
    }
    SetSelection(std::move(selection));
    if (m_hasFocus && m_focus.group)
        m_hasFocus = remap(m_focus, focusedGroup);
    if (m_hasFocus && !m_focus.group && static_cast<std::size_t>(m_focus.index) >= m_doc.Items().size())
        m_hasFocus = false;
}

void CReportGrid::ForEachShownRow(const std::function<void(const SGridRow&)>& visit) const {
    int hiddenBelow = -1;  // depth of a collapsed group whose rows are hidden, -1 for none
    for (const SGridRow& row : m_rows) {
        if (hiddenBelow >= 0 && row.depth > hiddenBelow)
            continue;
        hiddenBelow = -1;
        visit(row);
        if (row.group && !m_groups[static_cast<std::size_t>(row.index)].expanded)
            hiddenBelow = row.depth;
    }
}

std::vector<SGridRow> CReportGrid::ShownRows() const {
    std::vector<SGridRow> shown;
    ForEachShownRow([&shown](const SGridRow& row) { shown.push_back(row); });
    return shown;
}

std::vector<SViewRow> CReportGrid::ViewRows() const {
    std::vector<SViewRow> rows;
    rows.reserve(m_rows.size());
    int position = 0;
    for (const SGridRow& row : m_rows) rows.push_back({row, ++position});
    return rows;
}

void CReportGrid::SetExpanded(int group, bool expanded) {
    if (group < 0 || static_cast<std::size_t>(group) >= m_groups.size())
        return;
    SGridGroup& g = m_groups[static_cast<std::size_t>(group)];
    g.expanded = expanded;
    if (expanded)
        m_collapsed.erase(g.key);
    else
        m_collapsed.insert(g.key);
}

void CReportGrid::SetAllExpanded(bool expanded) {
    for (std::size_t g = 0; g < m_groups.size(); ++g) SetExpanded(static_cast<int>(g), expanded);
    if (expanded)
        m_collapsed.clear();
}

bool CReportGrid::IsRowShown(const SGridRow& row) const {
    for (const SGridRow& shown : ShownRows())
        if (shown.group == row.group && shown.index == row.index)
            return true;
    return false;
}
