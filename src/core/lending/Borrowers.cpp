/*
 * Keeps the list of borrowers in memory and moves it to and from an XML file. Loading and saving
 * share one layout: a people list holding a version and one item element per person, with the
 * fields as attributes. A second copy of the list records what was last read or saved. When a file
 * exists but holds no list, loading marks it unreadable; the warning then picks a name for a copy,
 * and the next save moves the file there before writing a new one.
 */
#include "lending/Borrowers.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "base/DateTime.h"
#include "base/UiPort.h"
#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"
#include "text/CaseMapping.h"

namespace {

// The position here is also the index into a person's fields, for reading and writing alike, so
// reordering the names would put values in the wrong fields.
constexpr const char* kAttributes[SPerson::kFieldCount] = {"Name", "Email", "Ref1", "Ref2", "Contact"};

}  // namespace

int CBorrowers::Load(const std::string& path) {
    m_unreadableCopy.clear();
    int count = 0;
    try {
        CXmlNavigator xml;
        const bool loaded = xml.LoadFile(path);
        count = Read(xml, loaded);
        // A missing file is a new user's; one that is there but holds no list is someone's data.
        struct stat st {};
        // Read() has moved the position, so the search for the root must start again from the top.
        // A file with a valid but empty list gives count 0 and still finds the root, so it is not
        // marked unreadable.
        xml.ResetPosition();
        m_unreadable = count == 0 && stat(path.c_str(), &st) == 0 &&
                       (!loaded || !xml.FindNextElement("INVENARIO.PEOPLELIST"));
    } catch (const std::bad_alloc&) {
        // Too large to read: kept aside like any file that could not be read.
        m_persons.clear();
        // The exception may have come halfway through Read(), so both lists are emptied to agree
        // with the count of 0.
        m_stored.clear();
        m_unreadable = true;
        count = 0;
    }
    // Each load allows one new warning.
    m_unreadableTold = false;
    return count;
}

int CBorrowers::LoadBytes(std::string bytes) {
    CXmlNavigator xml;
    xml.LoadBytes(std::move(bytes));
    return Read(xml, true);
}

int CBorrowers::Read(CXmlNavigator& xml, bool loaded) {
    m_persons.clear();
    m_stored.clear();
    if (!loaded || !xml.FindNextElement("INVENARIO.PEOPLELIST") || !xml.EnterElement())
        return 0;
    if (xml.FindNextElement("VERSIONINFO")) {
        xml.EnterElement();
        xml.FindNextElement("FILEVERSION");  // the version is not used
        // Steps back out to the level where PEOPLE is sought next.
        xml.LeaveElement();
    }
    if (!xml.FindNextElement("PEOPLE") || !xml.EnterElement())
        return 0;
    while (xml.FindNextElement("item")) {
        SPerson person;
        for (int i = 0; i < SPerson::kFieldCount; ++i)
            person.fields[static_cast<std::size_t>(i)] = xml.GetAttribute(kAttributes[i]);
        // An item without a name is dropped and not counted.
        if (!person.Name().empty())
            m_persons.push_back(std::move(person));
    }
    m_stored = m_persons;
    return Count();
}

void CBorrowers::BuildInto(CXmlNavigator& xml) const {
    xml.SetDocumentText("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n");
    xml.InsertElement("INVENARIO.PEOPLELIST");
    xml.EnterElement();
    xml.InsertElement("VERSIONINFO");
    xml.EnterElement();
    xml.InsertElement("FILEVERSION", "700");
    xml.LeaveElement();
    xml.InsertElement("PEOPLE");
    xml.EnterElement();
    for (const SPerson& person : m_persons) {
        xml.InsertElement("item");
        for (int i = 0; i < SPerson::kFieldCount; ++i)
            xml.SetAttribute(kAttributes[i], person.fields[static_cast<std::size_t>(i)]);
    }
}

std::string CBorrowers::BuildText() const {
    CXmlNavigator xml;
    BuildInto(xml);
    return xml.GetDocumentText();
}

bool CBorrowers::Save(const std::string& path, std::string* error) {
    CXmlNavigator xml;
    BuildInto(xml);
    if (!xml.SaveFile(path, EFileAccess::OwnerOnly)) {
        if (error)
            *error = FileErrorText(xml.GetResult());
        return false;
    }
    // Updated only after a successful write; a failed save leaves the record of the stored list as
    // it was.
    m_stored = m_persons;
    return true;
}

// Fields count from 1 but positions from 0: field 2 at position 0 reads fields[1], the Email of
// the first person. Anything out of range gives an empty text.
std::string CBorrowers::GetField(int field, int position) const {
    if (field < 1 || field > SPerson::kFieldCount || position < 0 || position >= Count())
        return {};
    return m_persons[static_cast<std::size_t>(position)].fields[static_cast<std::size_t>(field - 1)];
}

// The first person whose name or email matches wins, regardless of case; -1 means none.
int CBorrowers::Find(const std::string& key) const {
    for (int i = 0; i < Count(); ++i) {
        const SPerson& person = m_persons[static_cast<std::size_t>(i)];
        if (EqualsFoldingCase(person.Name(), key) || EqualsFoldingCase(person.Email(), key))
            return i;
    }
    return -1;
}

// An unknown key is appended as a new person with the key as name, and the result is true. This
// happens even when the field number is out of range, in which case no value is written.
bool CBorrowers::SetField(const std::string& key, int field, const std::string& value) {
    int position = Find(key);
    const bool added = position < 0;
    if (added) {
        SPerson person;
        person.fields[0] = key;
        m_persons.push_back(std::move(person));
        position = Count() - 1;
    }
    if (field >= 1 && field <= SPerson::kFieldCount)
        m_persons[static_cast<std::size_t>(position)].fields[static_cast<std::size_t>(field - 1)] = value;
    return added;
}

std::string UnreadableCopyPath(const std::string& path, const CDateTime& now) {
    return path + ".unreadable-" + now.Format("%Y%m%d-%H%M%S");
}

bool SaveBorrowers(CBorrowers& borrowers, const std::string& path, CUiPort& ui, const CDateTime& now) {
    std::string reason;
    if (borrowers.Unreadable()) {
        // The copy the user was told of, when the warning came first.
        const std::string copy = borrowers.m_unreadableCopy.empty() ? UnreadableCopyPath(path, now)
                                                                    : borrowers.m_unreadableCopy;
        // The move must come before the save, which would otherwise overwrite the data. If it
        // fails, the reason is set and Save() is skipped, leaving the file untouched; a file
        // already gone (ENOENT) needs no copy.
        if (std::rename(path.c_str(), copy.c_str()) != 0 && errno != ENOENT)
            reason = std::strerror(errno);
        else
            borrowers.ClearUnreadable();
    }
    if (reason.empty() && borrowers.Save(path, &reason))
        return true;
    ui.Message(60007, {path, reason}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
    return false;
}

void WarnIfBorrowersUnreadable(CBorrowers& borrowers, const std::string& path, CUiPort& ui, const CDateTime& now) {
    if (!borrowers.m_unreadable || borrowers.m_unreadableTold)
        return;
    borrowers.m_unreadableTold = true;
    // Kept so that a later save uses the very name shown here, not one built from its own time.
    borrowers.m_unreadableCopy = UnreadableCopyPath(path, now);
    ui.Message(60008, {path, borrowers.m_unreadableCopy}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
}
