/*
 * Writes a catalogue document as a Tellico collection, building the whole XML in one string before
 * the target file is touched. The table kFields drives both the field declarations and the
 * elements of each entry, with ValueOf turning an item's field into text, where empty means the
 * element is left out. While the entries are written, the pictures and loans they refer to are
 * gathered on the side, because their sections follow later in the XML. At the end the XML is
 * either packed with the pictures or written as it is.
 */
#include "filters/TellicoExport.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "catalog/InvenarioDoc.h"
#include "files/FileIo.h"
#include "metadata/ZipArchive.h"
#include "pictures/PicturePath.h"
#include "text/CodePages.h"
#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"

namespace {

// A field of the exported collection: the program's name for it, its kind (1 line, 2 paragraph,
// 6 number, 10 image, 14 rating), its flags (7: several values, grouped and completed) and format
// (2: a name, 3: a date, 4: as written) and the catalogue field it holds.
struct SExportField {
    const char* name;
    // The lowest bit of `flags`, together with type 1, makes the export write the value as a list
    // of elements.
    int type, flags, format;
    // Also used as the index into the document's headers, which supply the field's title.
    int field;
    const char* category;
};

// The order here is the order of the declarations and of the elements in each entry. The size has
// to match the rows: one left unfilled would have a null name, from which no string can be built.
const std::array<SExportField, 19> kFields = {{
    {"title", 1, 8, 1, kFieldTitle, "General"},
    {"author", 1, 7, 2, kFieldAuthor, "General"},
    {"coauthor", 1, 7, 2, kFieldCoauthor, "General"},
    {"publisher", 1, 6, 0, kFieldBrand, "General"},
    {"year", 6, 2, 4, kFieldYear, "General"},
    {"genre", 1, 7, 4, kFieldType, "Classification"},
    {"nationality", 1, 7, 4, kFieldCountry, "Classification"},
    {"medium", 1, 6, 4, kFieldFormat1, "Classification"},
    {"format2", 1, 6, 4, kFieldFormat2, "Classification"},
    {"barcode", 1, 0, 4, kFieldReference, "Classification"},
    {"pages", 6, 0, 4, kFieldChapters, "Classification"},
    {"running-time", 6, 0, 4, kFieldLength, "Classification"},
    {"rating", 14, 2, 4, kFieldRating, "Personal"},
    {"pur_date", 1, 0, 3, kFieldDate, "Personal"},
    {"pur_price", 1, 0, 4, kFieldValue, "Personal"},
    {"quantity", 6, 0, 4, kFieldQuantity, "Personal"},
    {"custom1", 1, 6, 4, kFieldCustom1, "Personal"},
    {"comments", 2, 0, 4, kFieldSummary, "Comments"},
    {"cover", 10, 0, 4, kFieldPicture, "Cover"},
}};

// The XML declares UTF-8 while the catalogue's text is in the system code page, so text is
// converted unless the two are the same.
std::string Utf8(std::string_view text) {
    return CCodePages::System() == kCodePageUtf8 ? std::string(text)
                                                 : CCodePages::Convert(text, CCodePages::System(), kCodePageUtf8);
}

// For text between tags; values inside quotes go through Attribute instead. Both convert first and
// escape afterwards.
std::string Escaped(std::string_view text) {
    return CXmlNavigator::EscapeText(Utf8(text));
}

std::string Attribute(std::string_view text) {
    return CXmlNavigator::EscapeAttribute(Utf8(text));
}

// Several values of a field, as the item holds them joined by "; ".
std::vector<std::string> Values(std::string_view text) {
    std::vector<std::string> values;
    std::size_t start = 0;
    // The last piece ends at text.size(), which puts `start` one past it and ends the loop.
    // "Smith; Jones;" gives Smith and Jones, the empty piece after the last ";" being dropped.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (std::string value = TrimBlanks(text.substr(start, end - start)); !value.empty())
            values.push_back(std::move(value));
        start = end + 1;
    }
    return values;
}

// A date as the program writes it; none for a date that was never set (30 December 1899 or
// 1 January 1900, what an empty date reads as).
std::string IsoDate(const CDateTime& date) {
    // Day 0 is 30 December 1899 and day 2 is 1 January 1900, so the first date written is 2
    // January 1900.
    return date.IsValid() && date.Days() > 2 ? date.Format("%Y-%m-%d") : std::string();
}

// An item's value of a field as the program writes it, empty for none.
std::string ValueOf(const CInvenarioRecord& item, const SExportField& field) {
    switch (field.field) {
        case kFieldYear:
        case kFieldChapters:
        case kFieldQuantity:
            // Zero counts as not filled in for these fields.
            return item.Number(field.field) > 0 ? item.GetFieldText(field.field) : std::string();
        case kFieldRating:
            return item.IconCell(kFieldRating).value > 0 ? std::to_string(item.IconCell(kFieldRating).value) : std::string();
        case kFieldLength: {
            const CDateTime& length = item.DateTime(kFieldLength);
            if (!length.IsValid())
                return {};
            // The date's day value is a fraction of a day: 1:30 is 0.0625, times 1440 gives 90
            // minutes. Rounding is needed because most minutes have no exact binary fraction and
            // could come out just below the whole number; the remainder drops whole days.
            const long minutes = std::lround(length.Days() * 24 * 60) % (24 * 60);
            return minutes > 0 ? std::to_string(minutes) : std::string();
        }
        case kFieldDate:
            return IsoDate(item.DateTime(kFieldDate));
        case kFieldValue:
            // Unlike the counts above, a negative amount is kept; only zero is left out.
            return item.Number(kFieldValue) != 0 ? item.GetFieldText(kFieldValue) : std::string();
        default:
            return std::string(item.Text(field.field));
    }
}

}  // namespace

// The counts in `result` are complete before the file is written, so they describe a finished
// export only when this returns true.
bool WriteTellicoFile(const CInvenarioDoc& doc, const std::string& path, bool zip, STellicoExportResult& result,
                      std::string& error) {
    // Starts the counts afresh, so a struct used for an earlier export does not add up.
    result = STellicoExportResult();
    const std::string picturesFolder = doc.PicturesFolderPath();
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE tellico PUBLIC '-//Robby Stephenson/DTD Tellico V11.0//EN' "
        "'http://periapsis.org/tellico/dtd/v11/tellico.dtd'>\n"
        "<tellico xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\">\n";
    const std::string title = doc.Properties().title.empty() ? doc.WindowTitle() : doc.Properties().title;
    xml += " <collection title=\"" + Attribute(title) + "\" type=\"1\">\n  <fields>\n";
    for (const SExportField& field : kFields) {
        xml += "   <field name=\"" + std::string(field.name) + "\" title=\"" +
               Attribute(doc.Headers()[static_cast<std::size_t>(field.field)]) + "\" type=\"" + std::to_string(field.type) +
               "\" flags=\"" + std::to_string(field.flags) + "\" format=\"" + std::to_string(field.format) +
               "\" category=\"" + field.category + "\"";
        xml += field.type == 14 ? ">\n    <prop name=\"maximum\">5</prop>\n    <prop name=\"minimum\">1</prop>\n   </field>\n"
                                : "/>\n";
    }
    // Declared by hand because it is no catalogue field: the entries set it when the item is lent
    // out.
    xml += "   <field name=\"loaned\" title=\"Loaned\" type=\"4\" flags=\"0\" format=\"4\" category=\"Personal\"/>\n";
    xml += "  </fields>\n";

    std::vector<std::pair<std::string, std::string>> images;  // archive member, bytes
    // An empty id records a picture that was not stored, so items sharing it do not try the file
    // again.
    std::map<std::string, std::string> imageIds;              // picture name -> its id
    std::string borrowers;
    // The loan elements of each borrower, already written as XML. Grouping by name gives one
    // borrower element per person, in the map's sorted order.
    std::map<std::string, std::string> loansByBorrower;
    // Entries are numbered from 1 by their position in the document, and a loan's entryRef repeats
    // that number to point at its entry.
    int id = 0;
    for (const auto& itemPointer : doc.Items()) {
        const CInvenarioRecord& item = *itemPointer;
        ++id;
        xml += "  <entry id=\"" + std::to_string(id) + "\">\n";
        for (const SExportField& field : kFields) {
            std::string value = ValueOf(item, field);
            if (value.empty())
                continue;
            if (field.field == kFieldPicture) {
                // The picture goes into the archive when it can be read inside the pictures folder.
                auto known = imageIds.find(value);
                if (known == imageIds.end()) {
                    std::string bytes;
                    const std::string file = PicturePath(picturesFolder, value);
                    std::string imageId;
                    // A plain XML export stores no pictures: the id stays empty and the entry gets
                    // no cover element.
                    if (zip && !file.empty() && ReadWholeFile(file, bytes, nullptr, 1, kMaxPictureBytes)) {
                        imageId = value.substr(value.find_last_of("/\\") + 1);
                        images.emplace_back("images/" + imageId, std::move(bytes));
                        ++result.covers;
                    }
                    known = imageIds.emplace(value, imageId).first;
                }
                if (known->second.empty())
                    continue;
                // The entry names the picture by its id in the images section, not by its path in
                // the catalogue.
                value = known->second;
            }
            // For "author" this gives an <authors> element holding one <author> per value, which
            // is also the shape ReadEntry in TellicoFile.cpp recognises as a list.
            const bool several = (field.flags & 1) != 0 && field.type == 1;
            if (several) {
                xml += "   <" + std::string(field.name) + "s>\n";
                for (const std::string& one : Values(value))
                    xml += "    <" + std::string(field.name) + ">" + Escaped(one) + "</" + field.name + ">\n";
                xml += "   </" + std::string(field.name) + "s>\n";
            } else {
                xml += "   <" + std::string(field.name) + ">" + Escaped(value) + "</" + field.name + ">\n";
            }
        }
        const std::string borrower(item.Text(kFieldLendedTo));
        // A loan needs both a borrower and a valid lending date; the due date is added only when
        // there is one.
        if (!borrower.empty() && item.DateTime(kFieldLendedOn).IsValid()) {
            xml += "   <loaned>true</loaned>\n";
            loansByBorrower[borrower] += "   <loan uid=\"loan" + std::to_string(id) + "\" entryRef=\"" + std::to_string(id) +
                                         "\" loanDate=\"" + IsoDate(item.DateTime(kFieldLendedOn)) + "\"" +
                                         (item.DateTime(kFieldReturnOn).IsValid()
                                              ? " dueDate=\"" + IsoDate(item.DateTime(kFieldReturnOn)) + "\""
                                              : std::string()) +
                                         "/>\n";
            ++result.loans;
        }
        xml += "  </entry>\n";
        ++result.items;
    }
    if (!images.empty()) {
        xml += "  <images>\n";
        // substr(7) takes off "images/", so "images/dune.jpg" gets the id dune.jpg and the format
        // JPG. The bytes themselves are not in the XML.
        for (const auto& [member, bytes] : images)
            xml += "   <image id=\"" + Attribute(member.substr(7)) + "\" format=\"" +
                   Attribute(ToUpperAscii(member.substr(member.rfind('.') + 1))) + "\"/>\n";
        xml += "  </images>\n";
    }
    xml += " </collection>\n";
    // Comes after the collection is closed, so the borrowers are its sibling and not its child.
    if (!loansByBorrower.empty()) {
        xml += " <borrowers>\n";
        int uid = 0;
        for (const auto& [name, loans] : loansByBorrower)
            xml += "  <borrower name=\"" + Attribute(name) + "\" uid=\"borrower" + std::to_string(++uid) + "\">\n" + loans +
                   "  </borrower>\n";
        xml += " </borrowers>\n";
    }
    xml += "</tellico>\n";

    std::string bytes;
    if (zip) {
        // Must wait until the images section is written, since that loop expects each member's
        // name to start with "images/".
        images.insert(images.begin(), {"tellico.xml", std::move(xml)});
        if (!WriteZipArchive(images, bytes)) {
            error = "the archive could not be made";
            return false;
        }
    } else {
        bytes = std::move(xml);
    }
    return WriteFileAtomically(path, bytes, &error);
}
