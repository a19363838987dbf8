/*
 * Reads a Tellico collection, zipped or as plain XML, into an STellicoCollection. ReadTellicoFile
 * unpacks the XML, checks root, form and version, and only then walks the tree through
 * ReadCollection, ReadEntry and ReadBorrowers. They share one CXmlNavigator, whose position is
 * state: each successful EnterElement on a nested element is paired with a LeaveElement, so the
 * caller's loop goes on where it stood. Images without bytes in the XML are looked up last, in the
 * archive or in the folder beside the file.
 */
#include "filters/TellicoFile.h"

#include <sodium.h>

#include "files/FileIo.h"
#include "metadata/ZipArchive.h"
#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"

namespace {

// Limits on what is read into memory, 512 MiB for the XML and 32 MiB for an image kept outside it.
constexpr std::size_t kMaxXmlBytes = std::size_t{512} << 20;
constexpr std::size_t kMaxImageBytes = std::size_t{32} << 20;

// Damaged base64 gives an empty string, the same as no data, and callers treat the two alike.
std::string DecodeBase64(std::string_view text) {
    // Four characters make three bytes; the extra 3 covers what the division cuts off. Ten
    // characters reserve 2 * 3 + 3 = 9 bytes. The real length is set afterwards.
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    // The characters listed are skipped, so wrapped lines decode. With no end pointer given,
    // sodium reports text left unread as a failure.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          " \t\r\n", &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        return {};
    bytes.resize(length);
    return bytes;
}

// The value of an element of an entry: its text, a table row's columns joined, or a date's
// year, month and day.
std::string ValueOf(CXmlNavigator& xml) {
    // Taken while the navigator still stands on the element itself, before its children are
    // entered.
    const std::string text = TrimBlanks(xml.GetElementText());
    if (!xml.EnterElement())
        return text;
    std::vector<std::string> columns;
    std::string year, month, day;
    // Tells an element that could be entered but holds no child elements, whose plain text is then
    // the value, from one with children.
    bool children = false;
    while (xml.FindNextElement()) {
        children = true;
        const std::string name = xml.GetNodeName();
        if (name == "year")
            year = TrimBlanks(xml.GetElementText());
        else if (name == "month")
            month = TrimBlanks(xml.GetElementText());
        else if (name == "day")
            day = TrimBlanks(xml.GetElementText());
        else if (name == "column")
            columns.push_back(TrimBlanks(xml.GetElementText()));
    }
    xml.LeaveElement();
    if (!children)
        return text;
    if (!year.empty()) {
        const auto two = [](const std::string& part) { return part.size() == 1 ? "0" + part : part; };
        // 2024, 3 and 1 give "2024-03-01"; a missing day gives "2024-03", and without a month the
        // day is dropped too.
        return month.empty() ? year : year + "-" + two(month) + (day.empty() ? "" : "-" + two(day));
    }
    std::string joined;
    // Empty columns leave no stray separator: "Ann", "" and "Lead" become "Ann - Lead".
    for (const std::string& column : columns) {
        if (column.empty())
            continue;
        if (!joined.empty())
            joined += " - ";
        joined += column;
    }
    return joined;
}

void ReadEntry(CXmlNavigator& xml, STellicoCollection::SEntry& entry) {
    entry.id = xml.GetAttribute("id");
    if (!xml.EnterElement())
        return;
    while (xml.FindNextElement()) {
        const std::string name = xml.GetNodeName();
        std::vector<std::string> values;
        // A list is a plural element ("authors") of elements of the field's own name ("author").
        bool list = false;
        // A final "s" is only a hint. When no child has the singular name, as in a "comments"
        // element of plain text, the navigator leaves again and the same element is read below as
        // a single value.
        if (name.size() > 1 && name.back() == 's' && xml.EnterElement()) {
            const std::string single = name.substr(0, name.size() - 1);
            while (xml.FindNextElement()) {
                if (xml.GetNodeName() != single)
                    continue;
                // Set even when the value is empty, so a list of empty elements is stored with no
                // values; users of a field have to check before taking the first one.
                list = true;
                if (std::string value = ValueOf(xml); !value.empty())
                    values.push_back(std::move(value));
            }
            xml.LeaveElement();
            if (list) {
                // Stored under the singular name, so "authors" is found as "author".
                entry.fields.emplace_back(single, std::move(values));
                continue;
            }
        }
        if (std::string value = ValueOf(xml); !value.empty())
            entry.fields.emplace_back(name, std::vector<std::string>{std::move(value)});
    }
    xml.LeaveElement();
}

// Adds to the loans already there, since borrowers may stand inside the collection, beside it, or
// both. Each loan carries its borrower's name along with the number of the entry it refers to.
void ReadBorrowers(CXmlNavigator& xml, STellicoCollection& collection) {
    if (!xml.EnterElement())
        return;
    while (xml.FindNextElement("borrower")) {
        const std::string name = TrimBlanks(xml.GetAttribute("name"));
        if (!xml.EnterElement())
            continue;
        while (xml.FindNextElement("loan"))
            collection.loans.push_back({name, xml.GetAttribute("entryRef"), xml.GetAttribute("loanDate"),
                                        xml.GetAttribute("dueDate"), TrimBlanks(xml.GetElementText())});
        xml.LeaveElement();
    }
    xml.LeaveElement();
}

void ReadCollection(CXmlNavigator& xml, STellicoCollection& collection) {
    collection.type = ParseLeadingInteger(xml.GetAttribute("type"));
    collection.title = xml.GetAttribute("title");
    if (!xml.EnterElement())
        return;
    while (xml.FindNextElement()) {
        const std::string name = xml.GetNodeName();
        if (name == "fields" && xml.EnterElement()) {
            while (xml.FindNextElement("field"))
                collection.fieldTitles[xml.GetAttribute("name")] = xml.GetAttribute("title");
            xml.LeaveElement();
        } else if (name == "entry") {
            // The entry is created in the collection first and then filled in place.
            ReadEntry(xml, collection.entries.emplace_back());
        } else if (name == "images" && xml.EnterElement()) {
            while (xml.FindNextElement("image")) {
                const std::string id = xml.GetAttribute("id");
                // Decoded bytes replace what is stored under the id, while emplace leaves an
                // existing image alone. An empty string marks an image that ReadTellicoFile still
                // has to look for.
                if (std::string bytes = DecodeBase64(xml.GetElementText()); !id.empty() && !bytes.empty())
                    collection.images[id] = std::move(bytes);
                else if (!id.empty())
                    collection.images.emplace(id, std::string());  // named here, kept elsewhere
            }
            xml.LeaveElement();
        } else if (name == "borrowers") {
            ReadBorrowers(xml, collection);
        }
    }
    xml.LeaveElement();
}

// An image the XML names but does not hold: in the archive, or in the folder beside the file.
std::string FindImage(const std::string& id, const CZipArchive* archive, const std::string& path) {
    if (id.find('/') != std::string::npos || id.find("..") != std::string::npos)
        return {};  // a name that would lead out of the images folder
    // There is no archive for plain XML. When there is one it comes first, and the folder beside
    // the file is tried if it lacks the image.
    if (archive)
        if (std::optional<std::string> bytes = archive->Read("images/" + id, kMaxImageBytes))
            return std::move(*bytes);
    std::string bytes;
    if (!path.empty() && ReadWholeFile(FolderBesideFile(path, "_files") + id, bytes, nullptr, 1, kMaxImageBytes))
        return bytes;
    return {};
}

}  // namespace

// "/home/books.tc" with "_files" gives "/home/books_files/". A dot in a folder's name lies before
// the last slash and is left alone. In a path without a slash, npos + 1 wraps to 0, so the same
// test holds.
std::string FolderBesideFile(const std::string& path, std::string_view suffix) {
    std::string stem = path;
    // An extension is a dot after the name's first character (".hidden" has none).
    if (const std::size_t dot = stem.rfind('.'); dot != std::string::npos && dot > stem.rfind('/') + 1)
        stem.resize(dot);
    return stem + std::string(suffix) + "/";
}

// Gives the first field of that name, or null when the entry has none. The pointer leads into the
// entry and holds only while its fields stay unchanged.
const std::vector<std::string>* STellicoCollection::SEntry::Values(std::string_view field) const {
    for (const auto& [name, values] : fields)
        if (name == field)
            return &values;
    return nullptr;
}

bool ReadTellicoFile(std::string_view bytes, const std::string& path, STellicoCollection& collection,
                     std::string& error) {
    collection = STellicoCollection();
    // Kept until the end, because the images are read from it after the XML has been walked.
    std::unique_ptr<CZipArchive> archive;
    std::string xmlBytes;
    if (IsZipArchive(bytes)) {
        archive = CZipArchive::OpenMemory(bytes);
        std::optional<std::string> xml = archive ? archive->Read("tellico.xml", kMaxXmlBytes) : std::nullopt;
        if (!xml) {
            error = "the archive is damaged or holds no tellico.xml";
            return false;
        }
        xmlBytes = std::move(*xml);
    } else {
        xmlBytes.assign(bytes);
    }
    // A negative result is the only failure; sodium returns 1 when it was already initialised.
    if (sodium_init() < 0) {
        error = "no base64 decoder";
        return false;
    }
    CXmlNavigator xml;
    xml.LoadBytes(std::move(xmlBytes));
    if (!xml.FindNextElement("tellico")) {
        error = "it is not a Tellico collection";
        return false;
    }
    // Checked before anything is stored, so a file cut short gives an error and not half a
    // collection.
    if (!xml.CheckWellFormed()) {
        error = "the file is cut short or damaged";
        return false;
    }
    const std::string version = xml.GetAttribute("syntaxVersion");
    if (ParseLeadingInteger(version) < 1 || ParseLeadingInteger(version) > kTellicoSyntaxVersion) {
        error = "its syntax version " + (version.empty() ? std::string("(none)") : version) +
                " is not one of 1 to " + std::to_string(kTellicoSyntaxVersion);
        return false;
    }
    xml.EnterElement();
    bool found = false;
    while (xml.FindNextElement()) {
        const std::string name = xml.GetNodeName();
        // Only the first collection is read; later ones are passed over.
        if (name == "collection" && !found) {
            found = true;
            ReadCollection(xml, collection);
        } else if (name == "borrowers") {
            ReadBorrowers(xml, collection);  // where the program writes them when it saves
        }
    }
    if (!found) {
        // Borrowers may already have added loans, so the result is emptied again to match the
        // failure.
        collection = STellicoCollection();
        error = "it holds no collection";
        return false;
    }
    // Fills the images left empty by ReadCollection. The loop after it adds covers not listed at
    // all; a cover that is not found still gets an empty entry, so other entries sharing it do not
    // search again.
    for (auto& [id, image] : collection.images)
        if (image.empty())
            image = FindImage(id, archive.get(), path);
    // Covers the XML names without an image element of their own.
    for (const auto& entry : collection.entries)
        for (const auto& [name, values] : entry.fields)
            if (name == "cover" && !values.empty() && !collection.images.count(values[0]))
                collection.images[values[0]] = FindImage(values[0], archive.get(), path);
    // Images found nowhere do not fail the reading; they stay in the map without bytes.
    return true;
}
