#include "stats/Statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <unordered_map>

#include "base/StringTable.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/InvenarioRecord.h"
#include "grid/ReportGrid.h"
#include "catalog/LendRules.h"
#include "text/CaseMapping.h"
#include "text/TextHelpers.h"

namespace {

// Removes the entry of a value written as one of the statistic's own labels ("BLANK", "Other")
// and gives its count, so that it joins that slice; 0 when there is none.
unsigned TakeEntryLabelled(std::vector<SStatEntry>& entries, const std::string& label) {
    const auto same = std::find_if(entries.begin(), entries.end(),
                                   [&](const SStatEntry& entry) { return entry.label == label; });
    if (same == entries.end())
        return 0;
    const unsigned count = same->count;
    entries.erase(same);
    return count;
}

// The exact texts seen, as views into the items (which do not change while counting), with
// how often each came, in an open-addressing table: most items cost one probe of one slot (the
// hash is compared before the text, whose item is elsewhere in memory).
class CExactTexts {
public:
    struct SSlot {
        std::string_view text;
        std::size_t hash = 0;
        std::uint32_t entry = 0;  // the counter's entry of the text's folded key
        std::uint32_t count = 0;  // 0: unused
    };
    CExactTexts() : m_slots(64) {}
    static std::size_t Hash(std::string_view text) { return std::hash<std::string_view>{}(text); }
    // The slot of a text seen before, or nullptr.
    SSlot* Find(std::string_view text, std::size_t hash) {
        for (std::size_t i = hash & (m_slots.size() - 1);; i = (i + 1) & (m_slots.size() - 1)) {
            SSlot& slot = m_slots[i];
            if (slot.count == 0)
                return nullptr;
            if (slot.hash == hash && slot.text == text)
                return &slot;
        }
    }
    // Adds a text met for the first time (counted once).
    void Insert(std::string_view text, std::size_t hash, std::size_t entry) {
        if ((m_used + 1) * 2 > m_slots.size())
            Grow();
        Place({text, hash, static_cast<std::uint32_t>(entry), 1});
        ++m_used;
    }
    const std::vector<SSlot>& Slots() const { return m_slots; }

private:
    void Place(const SSlot& slot) {
        std::size_t i = slot.hash & (m_slots.size() - 1);
        while (m_slots[i].count != 0) i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = slot;
    }
    void Grow() {
        std::vector<SSlot> old(m_slots.size() * 2);
        old.swap(m_slots);
        for (const SSlot& slot : old)
            if (slot.count != 0)
                Place(slot);
    }
    std::vector<SSlot> m_slots;
    std::size_t m_used = 0;
};

// One statistic being counted. A value is folded only the first time its exact text comes: a
// million items cost a probe each, not a folded copy. The counts stay in the exact texts' table
// until the entries are needed.
class CCounter {
public:
    void Add(std::string_view value) {
        if (value.empty()) {
            ++m_blank;
            return;
        }
        const std::size_t hash = CExactTexts::Hash(value);
        if (CExactTexts::SSlot* slot = m_exact.Find(value, hash)) {
            ++slot->count;
            return;
        }
        auto [at, added] = m_index.try_emplace(FoldCase(value), m_entries.size());
        if (added)
            m_entries.push_back({std::string(value), 0});
        m_exact.Insert(value, hash, at->second);
    }

    // Adds the counts of a counter of later items: their new values come after this one's.
    void Merge(CCounter&& later) {
        m_blank += later.m_blank;
        for (SStatEntry& entry : later.Entries()) {
            auto [at, added] = m_index.try_emplace(FoldCase(entry.label), m_entries.size());
            if (added)
                m_entries.push_back({std::move(entry.label), 0});
            m_entries[at->second].count += entry.count;
        }
    }
    std::vector<SStatEntry> Take(bool withBlank) {
        std::vector<SStatEntry> entries = std::move(Entries());
        if (withBlank && m_blank > 0) {
            // A value written "BLANK" shares the blank values' entry (one slice of that name).
            const std::string& blank = LoadString(669);
            m_blank += TakeEntryLabelled(entries, blank);
            entries.push_back({blank, m_blank});
        }
        return entries;
    }

private:
    // The entries with the counts of their exact texts added (once).
    std::vector<SStatEntry>& Entries() {
        if (!m_summed)
            for (const CExactTexts::SSlot& slot : m_exact.Slots())
                if (slot.count != 0)
                    m_entries[slot.entry].count += slot.count;
        m_summed = true;
        return m_entries;
    }

    std::unordered_map<std::string, std::size_t> m_index;  // folded text -> entry
    CExactTexts m_exact;
    std::vector<SStatEntry> m_entries;
    unsigned m_blank = 0;
    bool m_summed = false;
};

// The counts of a run of items: what one thread counts (on cache lines of its own).
struct alignas(64) SPartialCount {
    std::array<CCounter, 6> counters;
    int items = 0;
    float totalValue = 0;
    long long quantity = 0;
    int reserved = 0, lent = 0, late = 0;
    // Years are numbers: their texts are made once per distinct number.
    std::unordered_map<double, std::string> yearTexts;
    std::vector<std::string> wholeYears = std::vector<std::string>(10000);

    void Count(const CInvenarioRecord& item, unsigned which, const std::vector<std::string>& iconNames,
               const CDateTime& today) {
        ++items;
        if (which & 1u) {
            const int icon = item.IconCell(kFieldIcon).value;
            counters[0].Add(icon >= 0 && static_cast<std::size_t>(icon) < iconNames.size()
                                ? std::string_view(iconNames[static_cast<std::size_t>(icon)])
                                : std::string_view("1"));
        }
        if (which & 2u)
            counters[1].Add(item.Text(kFieldType));
        if (which & 4u)
            CountYear(item);
        if (which & 8u)
            counters[3].Add(item.Text(kFieldCustom1));
        if (which & 16u)
            counters[4].Add(item.Text(kFieldFormat1));
        if (which & 32u)
            counters[5].Add(item.Text(kFieldLendedTo));
        if (!(which & kStatisticsSummary))
            return;
        const double whole = std::trunc(item.Number(kFieldQuantity));  // its whole part, within range
        quantity += std::isfinite(whole) ? static_cast<long long>(std::clamp(whole, -1e15, 1e15)) : 0;
        const double amount = item.Number(kFieldValue) * item.Number(kFieldQuantity);
        totalValue += std::isfinite(amount) ? static_cast<float>(std::clamp(amount, -3.0e38, 3.0e38)) : 0.0f;
        if (item.Text(kFieldLendedTo).empty())
            return;
        const int state = ComputeLendState(item.DateTime(kFieldLendedOn), item.DateTime(kFieldReturnOn), today);
        reserved += state == 1;
        lent += state == 2 || state == 3;
        late += state == 3;
    }
    void CountYear(const CInvenarioRecord& item) {
        const double yearNumber = item.Number(kFieldYear);
        if (yearNumber >= 0 && yearNumber < 10000 && yearNumber == std::floor(yearNumber)) {
            const auto whole = static_cast<std::int64_t>(yearNumber);
            std::string& text = wholeYears[static_cast<std::size_t>(whole)];  // most years: a table
            if (text.empty())
                text = item.GetFieldText(kFieldYear);
            counters[2].Add(text);
        } else {
            const double key = std::isnan(yearNumber) ? -1.5 : yearNumber;  // NaN equals nothing: one key
            auto year = yearTexts.find(key);
            if (year == yearTexts.end())
                year = yearTexts.emplace(key, item.GetFieldText(kFieldYear)).first;
            counters[2].Add(year->second);
        }
    }
    // Adds the counts of the items that come after this run's.
    void Merge(SPartialCount&& later) {
        for (std::size_t i = 0; i < counters.size(); ++i) counters[i].Merge(std::move(later.counters[i]));
        items += later.items;
        totalValue += later.totalValue;
        quantity += later.quantity;
        reserved += later.reserved;
        lent += later.lent;
        late += later.late;
    }
};

}  // namespace

SStatistics ComputeStatistics(const CReportGrid& grid, const CDateTime& today, unsigned which, std::size_t itemsPerRun) {
    const CInvenarioDoc& doc = grid.Document();
    SStatistics stats;
    const std::string& titles = LoadString(660);
    for (int i = 0; i < SStatistics::kCount; ++i) {
        std::string title = GetField(titles, i + 1);
        ReplaceAll(title, "%1", doc.Headers()[kFieldCustom1]);
        stats.titles[static_cast<std::size_t>(i)] = title.empty() ? LoadString(861) : title;
    }
    const std::string& iconText = LoadString(6000);
    std::vector<std::string> iconNames;
    for (int i = 1;; ++i) {
        std::string name = GetField(iconText, i);
        if (name.empty())
            break;
        iconNames.push_back(std::move(name));
    }
    stats.documentItems = static_cast<int>(doc.Items().size());

    // The items of the rows the grid lists (rows of collapsed groups are hidden).
    std::vector<const CInvenarioRecord*> items;
    items.reserve(doc.Items().size());
    grid.ForEachShownRow([&](const SGridRow& row) {
        if (!row.group)
            items.push_back(doc.Items()[static_cast<std::size_t>(row.index)].get());
    });

    // Large catalogues are counted in runs on the machine's cores; the runs are merged in order,
    // so values keep the order and the label in which they were first met.
    const std::size_t cores = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 8);
    const std::size_t perRun = std::max<std::size_t>(itemsPerRun, 1);
    const std::size_t runs = std::clamp<std::size_t>((items.size() + perRun - 1) / perRun, 1, cores);
    std::vector<SPartialCount> partial(runs);
    auto countRun = [&](std::size_t run) {
        const std::size_t begin = items.size() * run / runs, end = items.size() * (run + 1) / runs;
        for (std::size_t i = begin; i < end; ++i) partial[run].Count(*items[i], which, iconNames, today);
    };
    {
        std::vector<std::jthread> threads;  // joined however this block is left
        for (std::size_t run = 1; run < runs; ++run) threads.emplace_back(countRun, run);
        countRun(0);
    }
    for (std::size_t run = 1; run < runs; ++run) partial[0].Merge(std::move(partial[run]));

    SPartialCount& total = partial[0];
    stats.countedItems = total.items;
    stats.totalValue = total.totalValue;
    stats.quantity = total.quantity;
    stats.reserved = total.reserved;
    stats.lent = total.lent;
    stats.late = total.late;
    for (std::size_t i = 0; i < total.counters.size(); ++i)
        if (which & (1u << i))
            stats.lists[i] = total.counters[i].Take(i != 5);
    stats.counted = which & kAllStatistics;
    if (!(which & kStatisticsSummary))
        return stats;
    const std::string& classes = LoadString(560);
    const auto count = [](int n) { return static_cast<unsigned>(std::max(n, 0)); };
    stats.lists[6] = {{GetField(classes, 1), count(stats.countedItems - stats.reserved - stats.lent)},
                      {GetField(classes, 2), count(stats.reserved)},
                      {GetField(classes, 3), count(stats.lent - stats.late)},
                      {GetField(classes, 4), count(stats.late)}};
    return stats;
}

void CountStatistic(SStatistics& stats, const CReportGrid& grid, const CDateTime& today, int index) {
    if (index < 0 || index >= SStatistics::kCount || (stats.counted & (1u << index)))
        return;
    stats.lists[static_cast<std::size_t>(index)] =
        std::move(ComputeStatistics(grid, today, 1u << index).lists[static_cast<std::size_t>(index)]);
    stats.counted |= 1u << index;
}

std::vector<SStatEntry> ChartEntries(const std::vector<SStatEntry>& statistic, int maximum) {
    std::vector<SStatEntry> entries = statistic;
    // A selection sort by ascending count: position by position, the first smallest entry of the
    // rest is swapped in. (Its order of equal counts is the charts' order, so it is kept.)
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < entries.size(); ++j)
            if (entries[j].count < entries[smallest].count)
                smallest = j;
        if (smallest != i)
            std::swap(entries[i], entries[smallest]);
    }
    if (maximum > 0 && entries.size() > static_cast<std::size_t>(maximum)) {
        const std::size_t folded = entries.size() - static_cast<std::size_t>(maximum);
        unsigned other = 0;
        for (std::size_t i = 0; i < folded; ++i) other += entries[i].count;
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(folded));
        // A value that is itself called "Other" joins the folded ones: one slice of that name.
        const std::string& otherLabel = LoadString(663);
        other += TakeEntryLabelled(entries, otherLabel);
        entries.insert(entries.begin(), {otherLabel, other});
    }
    return entries;
}

int NormalizeChartMaximum(const std::string& text) {
    const std::string trimmed = TrimBlanks(text);
    const int value = ParseLeadingInteger(trimmed);
    if (trimmed.empty() || (value != 0 && value < 5))
        return 5;
    return value;
}

unsigned SliceColour(int index) {
    static const unsigned kColours[15][3] = {{0, 128, 0},    {255, 165, 0},  {255, 105, 180}, {30, 144, 255},
                                             {255, 69, 0},   {128, 0, 128},  {255, 255, 0},   {165, 42, 42},
                                             {0, 0, 255},    {32, 178, 170}, {138, 43, 226},  {0, 255, 127},
                                             {220, 20, 60},  {0, 255, 255},  {218, 165, 32}};
    const unsigned* rgb = kColours[((index % 15) + 15) % 15];
    return rgb[0] | rgb[1] << 8 | rgb[2] << 16;
}
