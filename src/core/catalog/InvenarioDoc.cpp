/*
 * Keeps one catalogue document in memory and ties its edits to a revision counter, a modified flag
 * and an undo history. BeginUndoStep hands the history a snapshot of the document without its
 * items, the edits in between are noted as they happen, and EndUndoStep hands over the state
 * afterwards. Items are owned through pointers, so a removed one can move into the history instead
 * of being copied. Each value list pairs its entries with case-folded keys for quick duplicate
 * checks, and a reference pattern is turned into a format once, then filled with the document's
 * counter.
 */
#include "catalog/InvenarioDoc.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "text/TextHelpers.h"
#include "text/CaseMapping.h"

namespace {

// Adds one to a run of decimal digits.
std::string Increment(const std::string& digits) {
    // An empty run counts as "0", so it becomes "1".
    std::string number = digits.empty() ? "0" : digits;
    // The carry runs from the last digit to the left: "199" turns both nines to 0 and ends at the
    // 1, giving "200". Working on text puts no integer limit on the length of the run.
    int i = static_cast<int>(number.size()) - 1;
    for (; i >= 0; --i) {
        if (number[static_cast<std::size_t>(i)] != '9') {
            ++number[static_cast<std::size_t>(i)];
            break;
        }
        number[static_cast<std::size_t>(i)] = '0';
    }
    // The index drops below zero only when every digit was a 9: "99" is "00" by now and becomes
    // "100".
    if (i < 0)
        number.insert(0, 1, '1');
    // Leading zeros are dropped, so "007" gives "8"; MakeUniqueValue pads the result back to its
    // old width.
    const std::size_t first = number.find_first_not_of('0');
    return first == std::string::npos ? "0" : number.substr(first);
}

// Fills a reference format: "%%" is a percent sign, "%0<n>u" the counter in decimal and
// "%0<n>X" in upper-case hexadecimal, each at least n digits wide.
std::string FillReference(const std::string& format, unsigned counter) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A percent sign at the very end has nothing after it to form a placeholder and is copied
        // as it is.
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        if (format[j] == '0')
            ++j;
        std::size_t width = 0;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9')
            width = width * 10 + static_cast<std::size_t>(format[j++] - '0');
        if (j < format.size() && (format[j] == 'u' || format[j] == 'X')) {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, format[j] == 'u' ? "%u" : "%X", counter);
            std::string number = buffer;
            // A number wider than asked is kept whole: 12345 in a width of 3 stays "12345". The
            // digits always fit in the buffer, far below the 4096 cap, so the subtraction cannot
            // wrap.
            if (number.size() < width)
                number.insert(0, std::min<std::size_t>(width, 4096) - number.size(), '0');
            out += number;
            // Leaves i on the closing letter; the loop's own increment steps past it.
            i = j;
        } else {
            // Not a known placeholder: only the percent sign is copied, and the characters after
            // it are read again as ordinary text.
            out += format[i];
        }
    }
    return out;
}

}  // namespace

// The settings are held by reference and must outlive the document. The values taken below are
// copies, so later changes to them do not reach this document, whereas AutoUpdateTypes is read
// anew at each use.
CInvenarioDoc::CInvenarioDoc(const CAppSettings& settings, const std::string& currencySymbol,
                             const std::string& userName)
    : m_settings(settings), m_headers(HeaderSet(kTypeDefault)) {
    m_properties.owner = userName.empty() ? LoadString(230) : userName;
    m_properties.currency = currencySymbol;
    m_properties.picturesFolder = settings.PathPictures;
    m_properties.lendWeekEnd = settings.ReturnIfWeekEnd;
    m_properties.lendWeekDay = settings.ReturnDayOfWeek;
    m_properties.lendNoRules = settings.DontUseRules;
    m_properties.lendDelay = settings.LendDaysDelay;
    m_properties.lendMaxItems = settings.LendMaxItems;
    printHeader = settings.DefaultPrintHeader;
    printFooter = settings.DefaultPrintFooter;
}

void CInvenarioDoc::SetHeader(int field, std::string title) {
    ++m_revision;
    if (field >= 0 && field < kFieldCount)
        m_headers[static_cast<std::size_t>(field)] = std::move(title);
}

CInvenarioRecord& CInvenarioDoc::AddItem(CInvenarioRecord record) {
    return AddItem(std::make_unique<CInvenarioRecord>(std::move(record)));
}

CInvenarioRecord& CInvenarioDoc::AddItem(std::unique_ptr<CInvenarioRecord> record) {
    ++m_revision;
    // The vector holds pointers, so its growth does not move the records and references handed out
    // earlier stay valid. The record must not be null, since it is dereferenced on return.
    m_items.push_back(std::move(record));
    m_history.NoteAdded();
    return *m_items.back();
}

// Inside an open step the history is not forgotten at once: the call only leaves a mark, and
// EndUndoStepOrThrow decides when it is known whether any edit was noted.
void CInvenarioDoc::SetModifiedFlag(bool modified) {
    ++m_revision;
    m_modified = modified;
    if (!modified)
        m_history.MarkSaved();
    else if (!m_history.Recording())
        m_history.Forget();
    else
        m_markedInStep = true;
}

void CInvenarioDoc::BeginUndoStep(std::string name) {
    m_markedInStep = false;
    m_history.Begin(std::move(name), State());
}

void CInvenarioDoc::EndUndoStep() noexcept {
    // Taking the closing snapshot copies strings and lists and so may throw, which must not leave
    // a noexcept function.
    try {
        EndUndoStepOrThrow();
    } catch (...) {
        // Memory ran out while the step was kept: without it the history would not match.
        m_history.Forget();
        m_markedInStep = false;
    }
}

void CInvenarioDoc::EndUndoStepOrThrow() {
    ++m_revision;
    // Marked modified, but nothing noted: a change the history does not know. Noted edits that
    // changed nothing after all make no step and keep what can be undone and redone.
    if (m_history.End(State(), m_items) == CUndoHistory::EEnd::NothingNoted && m_markedInStep)
        m_history.Forget();
    m_markedInStep = false;
}

bool CInvenarioDoc::Undo(const CUndoHistory::Swapped& swapped) {
    ++m_revision;
    if (!m_history.Undo(m_items, *this, swapped))
        return false;
    // Undoing back to the step the file holds makes the document unmodified again; undoing past it
    // marks it modified, because it then differs from the file.
    m_modified = !m_history.AtSavedStep();
    return true;
}

bool CInvenarioDoc::Redo(const CUndoHistory::Swapped& swapped) {
    ++m_revision;
    if (!m_history.Redo(m_items, *this, swapped))
        return false;
    m_modified = !m_history.AtSavedStep();
    return true;
}

// List keys and the reference format are left out because RestoreState derives them again from the
// entries and the pattern.
SDocumentState CInvenarioDoc::State() const {
    SDocumentState state;
    state.properties = m_properties;
    state.headers = m_headers;
    for (int list = 0; list < kListCount; ++list) state.lists[static_cast<std::size_t>(list)] = List(list);
    state.countries = m_countries.entries;
    state.referencePattern = m_referencePattern;
    state.printHeader = printHeader;
    state.printFooter = printFooter;
    return state;
}

void CInvenarioDoc::RestoreState(const SDocumentState& state) {
    ++m_revision;
    // Must be compared before the properties are overwritten on the next line, or a changed title
    // would go unnoticed.
    const bool retitled = state.properties.title != m_properties.title;
    m_properties = state.properties;
    if (retitled)  // TITLE, or without it the name shown before one was given
        m_windowTitle = !m_properties.title.empty() ? m_properties.title
                        : !m_path.empty()           ? FileName()
                                                    : m_untitledTitle;
    m_headers = state.headers;
    for (int list = 0; list < kListCount; ++list) SetListEntries(list, state.lists[static_cast<std::size_t>(list)]);
    // Entries and keys are cleared together; a key left behind would make Add refuse its country
    // as a duplicate.
    m_countries.entries.clear();
    m_countries.keys.clear();
    for (const std::string& country : state.countries) m_countries.Add(country);
    // Goes through the setter so that the format is rebuilt with the pattern. The counter has
    // already come back with the properties.
    SetReferencePattern(state.referencePattern);
    printHeader = state.printHeader;
    printFooter = state.printFooter;
}

bool CInvenarioDoc::SList::Add(std::string_view text) {
    if (text.empty())
        return false;
    folded.clear();
    AppendFoldedCase(folded, text);
    // The first spelling wins: with "DVD" in the list, "dvd" folds to the same key and is refused.
    if (keys.find(std::string_view(folded)) != keys.end())
        return false;
    keys.insert(folded);
    entries.emplace_back(text);
    return true;
}

void CInvenarioDoc::RemoveItems(const std::vector<int>& indexes) {
    ++m_revision;
    // Marking first lets the indexes come unsorted, repeated or out of range, and leaves one pass
    // to close the gaps.
    std::vector<bool> remove(m_items.size(), false);
    for (int i : indexes)
        if (i >= 0 && static_cast<std::size_t>(i) < m_items.size())
            remove[static_cast<std::size_t>(i)] = true;
    // While a step records, the removed items go to it with their places (they are not copied).
    const bool keep = m_history.Recording();
    std::vector<int> places;
    std::vector<std::unique_ptr<CInvenarioRecord>> removed;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (!remove[i]) {
            // Kept items slide down in their order. As kept never exceeds i, no item is
            // overwritten before it has been looked at. Removing 1 and 3 of five items puts 0, 2
            // and 4 in slots 0 to 2 and records the places 1 and 3.
            m_items[kept++] = std::move(m_items[i]);
        } else if (keep) {
            places.push_back(static_cast<int>(i));
            removed.push_back(std::move(m_items[i]));
        }
    }
    // Cuts off the leftover slots. When no step is recording, removed items are destroyed here or
    // when a kept item takes their slot, so references to them end with this call.
    m_items.resize(kept);
    if (keep && !removed.empty())
        m_history.NoteRemoved(std::move(places), std::move(removed));
}

const char* CInvenarioDoc::ListName(int list) {
    // The order must follow EDocumentList, since the list number is the index.
    static const char* const kNames[kListCount] = {"type", "brand", "author", "format1", "format2"};
    return list >= 0 && list < kListCount ? kNames[list] : "";
}

int CInvenarioDoc::ListFromName(std::string_view name) {
    for (int list = 0; list < kListCount; ++list)
        if (EqualsFoldingCase(name, ListName(list)))
            return list;
    return -1;
}

bool CInvenarioDoc::AddToList(int list, std::string_view text) {
    if (list < 0 || list >= kListCount)
        return false;
    if (!m_lists[static_cast<std::size_t>(list)].Add(text))
        return false;
    // Counted only when the text went in, so refused duplicates do not make a sliced job start
    // over.
    ++m_revision;
    return true;
}

void CInvenarioDoc::SetListEntries(int list, std::vector<std::string> entries) {
    if (list < 0 || list >= kListCount)
        return;
    ++m_revision;
    SList& target = m_lists[static_cast<std::size_t>(list)];
    // The keys are rebuilt from the new entries before those are moved away below. Duplicates
    // share one key and empty entries get none.
    target.keys.clear();
    for (const std::string& entry : entries)
        if (!entry.empty())
            target.keys.insert(FoldCase(entry));
    target.entries = std::move(entries);
}

bool CInvenarioDoc::SList::Remove(std::size_t position) {
    if (position >= entries.size())
        return false;
    // The key goes first, because it is computed from the entry that the next line erases.
    keys.erase(FoldCase(entries[position]));
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

bool CInvenarioDoc::RemoveListEntry(int list, std::size_t position) {
    ++m_revision;
    return list >= 0 && list < kListCount && m_lists[static_cast<std::size_t>(list)].Remove(position);
}

bool CInvenarioDoc::AddToCountryList(std::string_view text) {
    ++m_revision;
    return m_countries.Add(text);
}

std::size_t CInvenarioDoc::ListEntryCount() const {
    std::size_t count = 0;
    for (const auto& list : m_lists) count += list.entries.size();
    return count;
}

void CInvenarioDoc::UpdateListsFromItem(const CInvenarioRecord& record) {
    // Empty and known texts are refused by the lists themselves, so items can be fed in without
    // checking them first.
    if (!m_settings.AutoUpdateTypes)
        return;
    AddToList(kListType, record.Text(kFieldType));
    AddToList(kListBrand, record.Text(kFieldBrand));
    AddToList(kListAuthor, record.Text(kFieldAuthor));
    AddToList(kListFormat1, record.Text(kFieldFormat1));
    AddToList(kListFormat2, record.Text(kFieldFormat2));
    AddToCountryList(record.Text(kFieldCountry));
}

void CInvenarioDoc::SetReferencePattern(const std::string& pattern) {
    m_referencePattern = pattern;
    // Cleared first: a pattern with neither a zero nor an X keeps an empty format, which turns
    // automatic references off.
    m_referenceFormat.clear();
    if (pattern.empty())
        return;
    std::string format = pattern;
    // Percent signs are doubled before the placeholder goes in, or its own would be doubled too.
    // "A%-000" becomes "A%%-%03u", which counter 7 fills as "A%-007".
    ReplaceAll(format, "%", "%%");
    std::size_t zero = pattern.find('0');
    if (zero != std::string::npos) {
        // The length of the first run of zeros, up to the next other character or the end of the
        // pattern.
        const std::size_t n = pattern.find_first_not_of('0', zero) == std::string::npos
                                  ? pattern.size() - zero
                                  : pattern.find_first_not_of('0', zero) - zero;
        ReplaceAll(format, std::string(n, '0'), "%0" + std::to_string(n) + "u");
        m_referenceFormat = format;
        return;
    }
    // Reached only without a zero in the pattern, so in "X00" the X stays a plain letter.
    // "INV-XXX" becomes "INV-%03X", and counter 26 gives "INV-01A".
    std::size_t x = pattern.find_first_of("Xx");
    if (x == std::string::npos)
        return;
    std::size_t end = pattern.find_first_not_of("Xx", x);
    if (end == std::string::npos)
        end = pattern.size();
    ReplaceAll(format, pattern.substr(x, end - x), "%0" + std::to_string(end - x) + "X");
    m_referenceFormat = format;
}

std::string CInvenarioDoc::NextReference() {
    if (m_referenceFormat.empty())
        return {};
    // The reference uses the counter as it stood before the increment. Adding as unsigned avoids
    // signed overflow at the largest int.
    const auto counter = static_cast<unsigned>(m_properties.referenceCounter);
    m_properties.referenceCounter = static_cast<int>(counter + 1u);
    return FillReference(m_referenceFormat, counter);
}

std::string CInvenarioDoc::MakeUniqueValue(int field, const std::string& text) const {
    return MakeUniqueValue(text, TakenValues(field));
}

std::unordered_set<std::string> CInvenarioDoc::TakenValues(int field) const {
    std::unordered_set<std::string> taken;
    taken.reserve(m_items.size());
    for (const auto& item : m_items) taken.insert(FoldCase(item->GetFieldText(field)));
    return taken;
}

std::string CInvenarioDoc::MakeUniqueValue(const std::string& text, const std::unordered_set<std::string>& taken) {
    std::string value = text;
    // A free text is returned unchanged. Otherwise the number at its end grows until the text is
    // free: "Disc" tries "Disc 2", then "Disc 3". The set is not updated here, so a caller making
    // several values must add each result, folded, itself.
    while (taken.count(FoldCase(value))) {
        std::size_t d = 0;
        while (d < value.size() && value[value.size() - 1 - d] >= '0' && value[value.size() - 1 - d] <= '9')
            ++d;
        const std::string stem = value.substr(0, value.size() - d);
        const std::string next = d > 0 ? Increment(value.substr(value.size() - d)) : "2";
        // Keeps the width of the old number unless the new one is longer: "A-007" leads to
        // "A-008", and "A-99" to "A-100".
        const std::size_t width = std::max(d, next.size());
        value = stem + (d == 0 ? " " : "") + std::string(width - next.size(), '0') + next;
    }
    return value;
}

void CInvenarioDoc::SetPathName(const std::string& path) {
    // The path must be stored first, because FileName reads it.
    m_path = path;
    m_windowTitle = m_properties.title.empty() ? FileName() : m_properties.title;
}

std::string CInvenarioDoc::FileName() const {
    return m_path.substr(m_path.find_last_of('/') + 1);  // npos + 1: the whole path
}

std::string CInvenarioDoc::PicturesFolderPath() const {
    const std::string& folder = m_properties.picturesFolder;
    if (folder.empty() || folder.front() == '/')
        return folder;
    const std::size_t slash = m_path.find_last_of('/');
    // With the catalogue at "/data/my.cat", the folder "pics" gives "/data/pics". Without a
    // directory in the path the folder stays relative.
    return (slash == std::string::npos ? std::string() : m_path.substr(0, slash + 1)) + folder;
}

std::array<std::string, kFieldCount> CInvenarioDoc::HeaderSet(int type) {
    // Indexed by EDocumentType from kTypeDefault to kTypeCollectible; kTypeCustom and numbers out
    // of range get the default set, 500.
    static const int kSetStrings[] = {500, 490, 491, 493, 492, 494};
    const int id = type >= 0 && type < 6 ? kSetStrings[type] : 500;
    std::array<std::string, kFieldCount> headers;
    const std::string& set = LoadString(id);
    // GetField counts from 1, the header array from 0.
    for (int i = 0; i < kFieldCount; ++i) headers[static_cast<std::size_t>(i)] = GetField(set, i + 1);
    return headers;
}

std::string CInvenarioDoc::TypeName(int type) {
    return GetField(LoadString(236), type + 1);
}

void CInvenarioDoc::LoadBuiltInLists(int type) {
    struct {
        int type;
        int list;
        int stringId;
    } static const kBuiltIn[] = {
        {kTypeVideo, kListType, 485}, {kTypeVideo, kListFormat2, 487},       {kTypeVideo, kListFormat1, 488},
        {kTypeAudio, kListType, 486}, {kTypeCollectible, kListFormat1, 489},
    };
    // Looks at the whole table, since a type can have several rows: Video fills three lists.
    for (const auto& b : kBuiltIn) {
        if (b.type != type)
            continue;
        const std::string& values = LoadString(b.stringId);
        for (int n = 1;; ++n) {
            // The "\x01" is passed as the answer for a field past the end, so an empty field
            // inside the string does not stop the loop.
            const std::string value = GetField(values, n, "\x01");
            if (value == "\x01")
                break;
            AddToList(b.list, value);
        }
    }
}
