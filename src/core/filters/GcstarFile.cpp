/*
 * Turns a GCstar collection into an STellicoCollection. Each item becomes an entry: its
 * attributes, then its child elements, pass through one lambda that skips, renames, converts and
 * stores them. Borrowers become loans tied to the entry's id, and cover files are read into the
 * collection's images under the path the item gives. A last pass over all entries then changes
 * those paths to bare file names. Values that cannot be converted are dropped without failing the
 * read; only a wrong root element or malformed XML does that.
 */
#include "filters/GcstarFile.h"

#include <cmath>
#include <map>

#include "files/FileIo.h"
#include "filters/TableValues.h"
#include "pictures/PicturePath.h"
#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"

namespace {

// GCstar's field names that the import knows under the other program's names.
const std::map<std::string, std::string, std::less<>>& Renamed() {
    // Several names may lead to one target, as "boxpic" and "image" both do to "cover". The lookup
    // is made once per field, and a name not listed here passes through unchanged.
    static const std::map<std::string, std::string, std::less<>> names = {
        {"name", "title"},        {"authors", "author"},  {"actors", "cast"},        {"editor", "publisher"},
        {"synopsis", "plot"},     {"comment", "comments"}, {"origin", "nationality"}, {"country", "nationality"},
        {"format", "medium"},     {"tracks", "track"},    {"boxpic", "cover"},       {"image", "cover"},
        {"time", "running-time"}, {"running", "running-time"}, {"publication", "pub_year"}, {"date", "year"},
        {"release", "year"},      {"released", "year"},   {"added", "pur_date"},     {"acquisition", "pur_date"},
        {"ean", "barcode"},
    };
    return names;
}

// The other program's collection type of a GCstar kind, for the items' icons.
int TellicoTypeOf(std::string_view kind) {
    // The std::less<> comparator lets find take the string_view directly, without building a
    // string.
    static const std::map<std::string, int, std::less<>> types = {
        {"GCfilms", 3},  {"GCTVseries", 3}, {"GCTVepisodes", 3}, {"GCbooks", 2},  {"GCmusics", 4},
        {"GCgames", 11}, {"GCboardgames", 13}, {"GCcomics", 6}, {"GCcoins", 8}, {"GCstamps", 9},
        {"GCwines", 7},  {"GCsmartcards", 10}, {"GCsoftware", 12}, {"GCperiodicals", 6}};
    const auto found = types.find(kind);
    // A kind not listed still imports, with type 1.
    return found != types.end() ? found->second : 1;
}

// Titles for GCstar's fields that keep their own names in the Summary.
const std::map<std::string, std::string, std::less<>>& FieldTitles() {
    static const std::map<std::string, std::string, std::less<>> titles = {
        {"original", "Original title"}, {"region", "Region"},   {"number", "Number"},     {"identifier", "Identifier"},
        {"place", "Location"},          {"location", "Location"}, {"ratingpress", "Press rating"},
        {"age", "Minimum age"},         {"language", "Language"}, {"serie", "Series"},    {"rank", "Rank in series"},
        {"edition", "Edition"},         {"translator", "Translator"}, {"players", "Players"}, {"composer", "Composer"},
        {"producer", "Producer"},       {"audio", "Audio"},       {"subt", "Subtitles"},  {"video", "Video"},
        {"artist", "Artist"},           {"developer", "Developer"}};
    return titles;
}

// The fields that say nothing of the item itself.
bool IsSkipped(std::string_view name) {
    // Tested before the renaming, so these are the names as the file writes them.
    return name == "id" || name == "backpic" || name == "borrowings" || name == "favourite" || name == "tags" ||
           name == "webPage" || name == "web" || name == "trailer" || name == "borrower" || name == "lendDate" ||
           name == "digitalfile" || name == "seen" || name == "read";
}

std::string IsoDate(std::string_view text) {
    // The day is read first: "03/04/2021" becomes "2021-04-03". A text that is no date gives an
    // empty string.
    const std::optional<CDateTime> date = ReadTableDate(text, EDateOrder::DayMonthYear);
    return date ? date->Format("%Y-%m-%d") : std::string();
}

// A value as the other program writes its field.
std::string Converted(const std::string& field, std::string value) {
    // The field name is the renamed one, so "released" arrives here as "year". An empty result
    // tells the caller to drop the value.
    if (field == "year" || field == "pub_year") {
        const std::optional<int> year = ReadTableYear(value, EDateOrder::DayMonthYear);
        return year ? std::to_string(*year) : std::string();
    }
    if (field == "pur_date")
        return IsoDate(value);
    if (field == "rating") {
        const std::optional<double> rating = ReadTableNumber(value);
        // Halves are rounded away from zero: 7 gives 3.5 and so "4". A rating of 0 or above 10 is
        // dropped.
        return rating && *rating > 0 && *rating <= 10 ? std::to_string(static_cast<int>(std::lround(*rating / 2))) : std::string();
    }
    if (field == "running-time") {
        // "117 min.", "1h 57", "1:57" (hours), "45:30" (a record's minutes and seconds).
        std::string minutes = value;
        // The unit is cut off with everything after it, so "117 min." leaves "117 " for the length
        // reader.
        for (const char* word : {"mn.", "min.", "min", "mn"})
            if (const std::size_t at = minutes.find(word); at != std::string::npos)
                minutes.erase(at);
        const std::optional<CDateTime> length = ReadTableLength(minutes);
        // Only hours and minutes count, seconds are dropped: a length of 1 hour 57 minutes gives
        // "117".
        if (length)
            return std::to_string(length->Hour() * 60 + length->Minute());
        return {};
    }
    return value;
}

// A picture the file names: inside the collection's folder, or by its name in "NAME_pictures/".
std::string ReadPicture(const std::string& name, const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
    std::string bytes;
    if (const std::string inside = PicturePath(folder, name); !inside.empty() &&
        ReadWholeFile(inside, bytes, nullptr, 1, kMaxPictureBytes))
        return bytes;
    // Both separators are looked for, so a Windows path such as "C:\pics\a.jpg" also gives
    // "a.jpg". Without a separator, npos + 1 is 0 and the whole name is kept.
    const std::string file = name.substr(name.find_last_of("/\\") + 1);
    // A name without separators stays within the pictures folder, except "." and "..", which name
    // folders.
    if (!file.empty() && file != "." && file != ".." &&
        ReadWholeFile(FolderBesideFile(path, "_pictures") + file, bytes, nullptr, 1, kMaxPictureBytes))
        return bytes;
    return {};
}

}  // namespace

bool ReadGcstarFile(std::string_view bytes, const std::string& path, STellicoCollection& collection,
                    std::string& error) {
    // Cleared first, so a failed read leaves an empty collection and nothing from an earlier one.
    collection = STellicoCollection();
    CXmlNavigator xml;
    xml.LoadBytes(std::string(bytes));
    // Searching backwards from position 0 makes rfind a test of the prefix: "GCfilms" passes,
    // "myGCfilms" does not.
    if (!xml.FindNextElement("collection") || xml.GetAttribute("type").rfind("GC", 0) != 0) {
        error = "it is not a GCstar collection";
        return false;
    }
    // Checked before any item is read, so a truncated file yields an error and not the part of its
    // items that came before the cut.
    if (!xml.CheckWellFormed()) {
        error = "the file is cut short or damaged";
        return false;
    }
    collection.title = xml.GetAttribute("type");
    collection.type = TellicoTypeOf(collection.title);
    for (const auto& [name, title] : FieldTitles()) collection.fieldTitles[name] = title;
    xml.EnterElement();
    while (xml.FindNextElement("item")) {
        STellicoCollection::SEntry& entry = collection.entries.emplace_back();
        // Entries are numbered from 1 in file order. GCstar's own "id" is skipped, and the loans
        // refer to this number.
        entry.id = std::to_string(collection.entries.size());
        // Stores one field under its final name. The order matters: skipping needs the file's
        // name, converting needs the renamed one. A field whose values all come out empty is not
        // stored, so a later field of the same meaning can still fill it.
        const auto add = [&](std::string name, std::vector<std::string> values) {
            if (IsSkipped(name))
                return;
            if (const auto renamed = Renamed().find(name); renamed != Renamed().end())
                name = renamed->second;
            std::vector<std::string> kept;
            for (std::string& value : values)
                if (std::string converted = Converted(name, TrimBlanks(value)); !converted.empty())
                    kept.push_back(std::move(converted));
            if (kept.empty() || entry.Values(name))
                return;  // the first of two GCstar fields of one meaning wins
            entry.fields.emplace_back(std::move(name), std::move(kept));
        };
        // Held back until the whole item is read, as attributes may come in any order. A lending
        // date that cannot be read still leaves a loan, with an empty date.
        std::string borrower, lendDate;
        // Attributes go first, so when an attribute and a child element have the same meaning, the
        // attribute's value is the one kept.
        xml.VisitAttributes([&](std::string_view name, std::string_view raw) {
            // The visitor passes the text as it stands in the file, so "&amp;" must become "&"
            // here.
            std::string value = CXmlNavigator::DecodeReferences(raw);
            if (name == "borrower")
                borrower = TrimBlanks(value);
            else if (name == "lendDate")
                lendDate = value;
            else
                add(std::string(name), {std::move(value)});
        });
        if (xml.EnterElement()) {
            while (xml.FindNextElement()) {
                const std::string name = xml.GetNodeName();
                std::vector<std::string> values;
                // Tells a list from a plain text. It is set by any line, even a blank one, so a
                // list of blank rows gives no value instead of being read as text.
                bool lines = false;
                if (xml.EnterElement()) {
                    while (xml.FindNextElement("line")) {
                        lines = true;
                        std::string row;
                        if (xml.EnterElement()) {
                            while (xml.FindNextElement("col")) {
                                const std::string column = TrimBlanks(xml.GetElementText());
                                if (column.empty())
                                    continue;
                                // The columns of a row are joined and blank ones left out: "Ann",
                                // "", "Singer" gives "Ann - Singer".
                                if (!row.empty())
                                    row += " - ";
                                row += column;
                            }
                            xml.LeaveElement();
                        }
                        if (!row.empty())
                            values.push_back(std::move(row));
                    }
                    xml.LeaveElement();
                }
                // Read after LeaveElement, when the navigator is back on the field's own element.
                if (!lines)
                    values.push_back(xml.GetElementText());
                add(name, std::move(values));
            }
            xml.LeaveElement();
        }
        // GCstar writes "none" for an item that is not lent.
        if (!borrower.empty() && borrower != "none")
            collection.loans.push_back({borrower, entry.id, IsoDate(lendDate), {}, {}});
        // Entries that share a cover path cause one read only. A picture that could not be read is
        // stored as empty bytes, so it is not tried again either.
        if (const auto* cover = entry.Values("cover"); cover && !cover->empty() && !collection.images.count((*cover)[0]))
            collection.images[(*cover)[0]] = ReadPicture((*cover)[0], path);
    }
    // The pictures are saved under their own names, not the paths the file gives them.
    for (auto& entry : collection.entries)
        for (auto& [name, values] : entry.fields)
            if (name == "cover" && !values.empty()) {
                const std::string& full = values[0];
                const std::string file = full.substr(full.find_last_of("/\\") + 1);
                // A bare name is already its own key. For "pics/a.jpg" the bytes are stored under
                // "a.jpg" as well, and the entry under the full path stays.
                if (file != full && !collection.images.count(file)) {
                    collection.images[file] = collection.images[full];
                }
                // Must come last: full refers to this same string, and changing it earlier would
                // spoil the lookup of the picture.
                values[0] = file;
            }
    return true;
}
