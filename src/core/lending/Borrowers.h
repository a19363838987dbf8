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
    // unreadable or damaged file leaves the list empty or with what could be read.
    int Load(const std::string& path);
    // The same for the bytes of such a file already in memory.
    int LoadBytes(std::string bytes);
    // Writes the list (declaration for windows-1252, VERSIONINFO/FILEVERSION 700, PEOPLE with one
    // item per person, every attribute written), replacing the file atomically. False on failure.
    bool Save(const std::string& path);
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
};
