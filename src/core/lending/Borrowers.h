#pragma once

#include <array>
#include <string>
#include <vector>

// One person of the borrowers list: Name, Email, Ref1, Ref2, Contact (shown as "Address").
struct SPerson {
    static constexpr int kFieldCount = 5;
    std::array<std::string, kFieldCount> fields;  // field numbers 1 to 5 are positions 0 to 4

    const std::string& Name() const { return fields[0]; }
    const std::string& Email() const { return fields[1]; }
    friend bool operator==(const SPerson&, const SPerson&) = default;
};

// The application's borrowers list, kept in People.xml in the configuration folder. Positions
// (0-based) are how menus and pages refer to a person; names need not be unique, and the first
// match wins in every look-up.
class CBorrowers {
public:
    static constexpr const char* kFileName = "People.xml";

    // Replaces the list with the file's persons (an item without a Name is skipped). A missing,
    // unreadable or damaged file leaves the list empty or with what could be read; a file that
    // exists but is no borrowers list at all is remembered as unreadable (see Unreadable()).
    int Load(const std::string& path);
    // The same for the bytes of such a file already in memory.
    int LoadBytes(std::string bytes);
    // Writes the list (declaration for windows-1252, VERSIONINFO/FILEVERSION 700, PEOPLE with one
    // item per person, every attribute written), replacing the file atomically, readable by the
    // user alone (it holds names and addresses). False on failure, with the system's reason.
    bool Save(const std::string& path, std::string* error = nullptr);
    // The file found at the last Load exists but could not be read as a borrowers list; it must
    // not be replaced before a copy is kept (SaveBorrowers does that).
    bool Unreadable() const { return m_unreadable; }
    void ClearUnreadable() { m_unreadable = false; }
    // The file's text as Save writes it, before its conversion to windows-1252.
    std::string BuildText() const;
    // Whether the list differs from the file as last loaded or saved. Exit writes the file only
    // then, so a file that could not be read is not replaced by an empty list.
    bool IsModified() const { return m_persons != m_stored; }

    int Count() const { return static_cast<int>(m_persons.size()); }
    const std::vector<SPerson>& Persons() const { return m_persons; }
    void SetPersons(std::vector<SPerson> persons) { m_persons = std::move(persons); }

    // Field 1-5 of the person at a position; empty outside the list.
    std::string GetField(int field, int position) const;
    // The first person whose Name or Email equals the key without regard to case; -1 for none.
    int Find(const std::string& key) const;
    // Sets a field of the person found by the key, adding a person named by the key when there
    // is none. True when a person was added.
    bool SetField(const std::string& key, int field, const std::string& value);

private:
    int Read(class CXmlNavigator& xml, bool loaded);
    void BuildInto(CXmlNavigator& xml) const;

    std::vector<SPerson> m_persons;
    std::vector<SPerson> m_stored;  // the list as the file holds it
    bool m_unreadable = false;
    bool m_unreadableTold = false;
    std::string m_unreadableCopy;  // the name the user was told the unreadable file will get
    friend void WarnIfBorrowersUnreadable(CBorrowers&, const std::string&, class CUiPort&, const class CDateTime&);
    friend bool SaveBorrowers(CBorrowers&, const std::string&, class CUiPort&, const class CDateTime&);
};

class CDateTime;
class CUiPort;

// Where an unreadable borrowers file is kept before the list replaces it:
// "People.xml.unreadable-20261213-2344".
std::string UnreadableCopyPath(const std::string& path, const CDateTime& now);

// Saves the list for the user: an unreadable file found at start is first renamed to its
// UnreadableCopyPath; a failure says so (60007, naming the file and the reason) and keeps the list
// in memory, still modified, so a later save tries again. True when the file was written.
bool SaveBorrowers(CBorrowers& borrowers, const std::string& path, CUiPort& ui, const CDateTime& now);

// Says once per run, when the list is first needed, that the file could not be read (60008).
void WarnIfBorrowersUnreadable(CBorrowers& borrowers, const std::string& path, CUiPort& ui, const CDateTime& now);
