#include "lending/Borrowers.h"

#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"

namespace {

constexpr const char* kAttributes[SPerson::kFieldCount] = {"Name", "Email", "Ref1", "Ref2", "Contact"};

}  // namespace

int CBorrowers::Load(const std::string& path) {
    CXmlNavigator xml;
    const bool loaded = xml.LoadFile(path);
    return Read(xml, loaded);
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
        xml.LeaveElement();
    }
    if (!xml.FindNextElement("PEOPLE") || !xml.EnterElement())
        return 0;
    while (xml.FindNextElement("item")) {
        SPerson person;
        for (int i = 0; i < SPerson::kFieldCount; ++i)
            person.fields[static_cast<std::size_t>(i)] = xml.GetAttribute(kAttributes[i]);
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

bool CBorrowers::Save(const std::string& path) {
    CXmlNavigator xml;
    BuildInto(xml);
    if (!xml.SaveFile(path))
        return false;
    m_stored = m_persons;
    return true;
}

std::string CBorrowers::GetField(int field, int position) const {
    if (field < 1 || field > SPerson::kFieldCount || position < 0 || position >= Count())
        return {};
    return m_persons[static_cast<std::size_t>(position)].fields[static_cast<std::size_t>(field - 1)];
}

int CBorrowers::Find(const std::string& key) const {
    for (int i = 0; i < Count(); ++i) {
        const SPerson& person = m_persons[static_cast<std::size_t>(i)];
        if (EqualsNoCase(person.Name(), key) || EqualsNoCase(person.Email(), key))
            return i;
    }
    return -1;
}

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
