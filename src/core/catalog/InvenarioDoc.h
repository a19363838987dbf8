#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "catalog/DocumentProperties.h"
#include "catalog/InvenarioRecord.h"
#include "catalog/UndoHistory.h"

struct CAppSettings;

// The built-in document types: header sets and category lists.
enum EDocumentType : int {
    kTypeDefault = 0,
    kTypeVideo,
    kTypeAudio,
    kTypeSoftware,
    kTypeBook,
    kTypeCollectible,
    kTypeCustom
};

// The document's stored value lists, in file order.
enum EDocumentList : int { kListType = 0, kListBrand, kListAuthor, kListFormat1, kListFormat2, kListCount };

// One catalogue document: its properties, 24 headers, value lists, automatic reference and the
// items in the order they were added. The grid shows the items; it does not own them.
class CInvenarioDoc {
public:
    // A new document: owner from the system user ("Unknow" when there is none), currency from
    // the locale, pictures folder and lending values copied from the settings.
    CInvenarioDoc(const CAppSettings& settings, const std::string& currencySymbol,
                  const std::string& userName);

    SDocumentProperties& Properties() { return m_properties; }
    const SDocumentProperties& Properties() const { return m_properties; }

    const std::array<std::string, kFieldCount>& Headers() const { return m_headers; }
    void SetHeader(int field, std::string title);
    void SetHeaders(const std::array<std::string, kFieldCount>& headers) {
        ++m_revision;
        m_headers = headers;
    }

    // Items, in the order they were added. Pointers stay valid while the item is in the document.
    const std::vector<std::unique_ptr<CInvenarioRecord>>& Items() const { return m_items; }
    CInvenarioRecord& AddItem(CInvenarioRecord record);
    CInvenarioRecord& AddItem(std::unique_ptr<CInvenarioRecord> record);
    // Removes the items at these indexes (any order, duplicates allowed).
    void RemoveItems(const std::vector<int>& indexes);
    void ReserveItems(std::size_t count) { m_items.reserve(count); }

    // Lists: ordered, distinct without regard to case, no empty texts.
    static const char* ListName(int list);
    static int ListFromName(std::string_view name);  // -1 when it names no stored list
    const std::vector<std::string>& List(int list) const {
        return m_lists[static_cast<std::size_t>(list)].entries;
    }
    const std::vector<std::string>& CountryList() const { return m_countries.entries; }
    bool AddToList(int list, std::string_view text);
    bool AddToCountryList(std::string_view text);
    // A stored list replaced by these entries as they are (the lists editor's OK: duplicates and
    // empty entries the user left stay until the next load).
    void SetListEntries(int list, std::vector<std::string> entries);
    // Removes the entry at a position of a stored list; false when there is none.
    bool RemoveListEntry(int list, std::size_t position);
    std::size_t ListEntryCount() const;
    // Feeds the lists from an item when the setting AutoUpdateTypes is on.
    void UpdateListsFromItem(const CInvenarioRecord& record);

    // The automatic reference.
    void SetReferencePattern(const std::string& pattern);
    const std::string& ReferencePattern() const { return m_referencePattern; }
    const std::string& ReferenceFormat() const { return m_referenceFormat; }
    std::string NextReference();

    // A text that no item has in that field (compared without regard to case).
    std::string MakeUniqueValue(int field, const std::string& text) const;
    // The values of a field in lower case, for making many values unique in a row.
    std::unordered_set<std::string> TakenValues(int field) const;
    // A text not in `taken` (lower-case values), numbered as MakeUniqueValue numbers it.
    static std::string MakeUniqueValue(const std::string& text, const std::unordered_set<std::string>& taken);

    // Marking the document modified outside an undo step forgets the history (a change it did not
    // record); marking it unmodified (saved) remembers the step the file holds.
    void SetModifiedFlag(bool modified = true);
    bool IsModified() const { return m_modified; }
    // Counts the changes: any change to the items, lists, properties or the modified flag makes it
    // larger, so work done a slice at a time (a recovery copy) knows when to start over.
    std::uint64_t Revision() const { return m_revision; }

    // Undo and redo. Changes between BeginUndoStep and EndUndoStep (CUndoScope) form one step;
    // an item is noted with WillChange before it is changed in place (adding and removing items
    // is noted by AddItem and RemoveItems). Undo and Redo set the modified flag by the step the
    // file holds.
    const CUndoHistory& History() const { return m_history; }
    void BeginUndoStep(std::string name);
    void EndUndoStep() noexcept;  // also from destructors: a failure forgets the history
    void WillChange(CInvenarioRecord& item) {
        ++m_revision;
        m_history.NoteChange(item);
    }
    bool Undo(const CUndoHistory::Swapped& swapped = nullptr);
    bool Redo(const CUndoHistory::Swapped& swapped = nullptr);
    // The document besides its items, for the history.
    SDocumentState State() const;
    void RestoreState(const SDocumentState& state);

    int LastImportFilter() const { return m_lastImportFilter; }
    int LastExportFilter() const { return m_lastExportFilter; }
    void SetLastImportFilter(int id) { m_lastImportFilter = id; }
    void SetLastExportFilter(int id) { m_lastExportFilter = id; }

    // The print formats of the document's grid and the grid's layout text as loaded.
    std::string printHeader;
    std::string printFooter;
    std::string layoutText;

    // Path and window title. Setting a path makes the file name the title, unless TITLE is set.
    const std::string& PathName() const { return m_path; }
    void SetPathName(const std::string& path);
    // After the program opened the document, and after the properties sheet: TITLE, even empty.
    void ShowTitleProperty() { m_windowTitle = m_properties.title; }
    const std::string& WindowTitle() const { return m_windowTitle; }
    // The title of a new document that has no file yet ("Invenario1", ...).
    void SetUntitledTitle(const std::string& title) { m_untitledTitle = m_windowTitle = title; }

    // The pictures folder as a path to use: a relative folder (a catalogue shipped with its
    // pictures beside it) is taken from the catalogue's own folder.
    std::string PicturesFolderPath() const;

    // Built-in document types.
    static std::array<std::string, kFieldCount> HeaderSet(int type);
    static std::string TypeName(int type);
    // Adds the built-in category lists of a type (Video: type, format2, format1; Audio: type;
    // Collectible: format1).
    void LoadBuiltInLists(int type);

    const CAppSettings& Settings() const { return m_settings; }

private:
    const CAppSettings& m_settings;
    void EndUndoStepOrThrow();
    std::string FileName() const;
    CUndoHistory m_history;
    bool m_markedInStep = false;  // SetModifiedFlag(true) during the open step
    SDocumentProperties m_properties;
    std::array<std::string, kFieldCount> m_headers;
    // Each list with the lower-case forms of its entries, so that a new text is checked at once
    // however long the list grows.
    // Looks texts up by view, without making a string of each.
    struct STextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    struct SList {
        std::vector<std::string> entries;
        std::unordered_set<std::string, STextHash, std::equal_to<>> keys;
        std::string folded;  // room for the text being added, kept between calls
        bool Add(std::string_view text);
        bool Remove(std::size_t position);
    };
    std::array<SList, kListCount> m_lists;
    SList m_countries;
    std::vector<std::unique_ptr<CInvenarioRecord>> m_items;
    std::string m_referencePattern;
    std::string m_referenceFormat;
    int m_lastImportFilter = -1;
    int m_lastExportFilter = -1;
    bool m_modified = false;
    std::uint64_t m_revision = 0;
    std::string m_path;
    std::string m_windowTitle;
    std::string m_untitledTitle;  // the name shown without TITLE and without a file
};
