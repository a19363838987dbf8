#include "filters/TellicoImport.h"

#include <array>
#include <map>
#include <set>

#include "catalog/InvenarioDoc.h"
#include "files/FileIo.h"
#include "filters/FilterRegistry.h"
#include "filters/TableValues.h"
#include "lending/Borrowers.h"
#include "lending/LendLog.h"
#include "pictures/PicturePath.h"
#include "text/TextHelpers.h"

namespace {

using SEntry = STellicoCollection::SEntry;

constexpr const char* kImportedPrefix = "Imported: ";

const std::vector<std::string>* FirstOf(const SEntry& entry, std::initializer_list<const char*> names,
                                        std::set<std::string>& placed) {
    for (const char* name : names)
        if (const auto* values = entry.Values(name); values && !values->empty()) {
            placed.insert(name);
            return values;
        }
    return nullptr;
}

std::string Joined(const std::vector<std::string>& values, std::string_view separator) {
    std::string text;
    for (const std::string& value : values) {
        if (!text.empty())
            text += separator;
        text += value;
    }
    return text;
}

// The item icon of a collection type (the icons' places in the program's list of icon names).
const char* IconOfType(int type) {
    switch (type) {
        case 2:
        case 5:
            return "4";  // books
        case 3:
            return "1";  // video
        case 4:
            return "2";  // audio
        case 6:
            return "16";  // comics
        case 7:
            return "32";  // wine
        case 8:
            return "21";  // coins
        case 9:
            return "20";  // stamps
        case 10:
            return "23";  // cards
        case 11:
        case 13:
            return "14";  // games
        case 12:
            return "3";  // files: software
        default:
            return "5";  // a collectible
    }
}

// The fields that are the program's own bookkeeping, not the item's.
bool IsBookkeeping(const std::string& name) {
    return name == "id" || name == "cdate" || name == "mdate" || name == "loaned";
}

}  // namespace

STellicoImportResult ImportTellicoCollection(const STellicoCollection& collection, CImportRun& run,
                                             const STellicoImportTarget& target) {
    STellicoImportResult result;
    std::map<std::string, const STellicoCollection::SLoan*> loans;
    for (const auto& loan : collection.loans) loans.emplace(loan.entryId, &loan);
    const CInvenarioDoc& doc = run.Document();
    std::map<std::string, std::string> savedPictures;  // image id -> the name it was saved under
    std::array<std::string, kFieldCount> texts;
    std::array<std::string_view, kFieldCount> views;

    for (const SEntry& entry : collection.entries) {
        for (std::string& text : texts) text.clear();
        std::set<std::string> placed;
        const auto put = [&](int field, std::string value) { texts[static_cast<std::size_t>(field)] = std::move(value); };
        if (const auto* title = FirstOf(entry, {"title"}, placed))
            put(kFieldTitle, (*title)[0]);
        if (texts[kFieldTitle].empty())
            continue;  // an entry without a title is no item
        texts[kFieldIcon] = IconOfType(collection.type);
        texts[kFieldQuantity] = "1";
        texts[kFieldDate] = target.today.IsValid() ? target.today.DateText() : std::string();  // the day it came in
        if (const auto* people = FirstOf(entry, {"author", "director", "artist", "writer", "designer", "developer"}, placed)) {
            put(kFieldAuthor, (*people)[0]);
            std::vector<std::string> others(people->begin() + 1, people->end());
            if (const auto* coauthors = FirstOf(entry, {"coauthor"}, placed))  // as this program exports them
                others.insert(others.end(), coauthors->begin(), coauthors->end());
            if (const auto* cast = FirstOf(entry, {"cast"}, placed))
                for (const std::string& row : *cast) others.push_back(row.substr(0, row.find(" - ")));
            put(kFieldCoauthor, Joined(others, "; "));
        }
        if (const auto* brand = FirstOf(entry, {"publisher", "studio", "label", "manufacturer"}, placed))
            put(kFieldBrand, Joined(*brand, "; "));
        if (const auto* year = FirstOf(entry, {"pub_year", "year", "cr_year"}, placed))
            if (const auto value = ReadTableYear((*year)[0], EDateOrder::YearMonthDay))
                put(kFieldYear, std::to_string(*value));
        if (const auto* genre = FirstOf(entry, {"genre", "type"}, placed))
            put(kFieldType, Joined(*genre, "; "));
        if (const auto* format = FirstOf(entry, {"medium", "binding", "format", "platform"}, placed))
            put(kFieldFormat1, Joined(*format, "; "));
        // The fields of this program's own export.
        if (const auto* format2 = FirstOf(entry, {"format2"}, placed))
            put(kFieldFormat2, Joined(*format2, "; "));
        if (const auto* custom = FirstOf(entry, {"custom1"}, placed))
            put(kFieldCustom1, Joined(*custom, "; "));
        if (const auto* quantity = FirstOf(entry, {"quantity"}, placed))
            if (const auto count = ReadTableNumber((*quantity)[0]); count && *count >= 0 && *count < 1e9)
                put(kFieldQuantity, std::to_string(static_cast<long long>(*count)));
        if (const auto* reference = FirstOf(entry, {"isbn", "upc", "barcode", "ean"}, placed))
            put(kFieldReference, (*reference)[0]);
        if (const auto* pages = FirstOf(entry, {"pages"}, placed)) {
            if (const auto count = ReadTableNumber((*pages)[0]); count && *count >= 0 && *count < 1e9)
                put(kFieldChapters, std::to_string(static_cast<long long>(*count)));
        } else if (const auto* tracks = entry.Values("track"); tracks && !tracks->empty()) {
            put(kFieldChapters, std::to_string(tracks->size()));
        }
        if (const auto* length = FirstOf(entry, {"running-time"}, placed))
            if (const auto time = ReadTableLength((*length)[0]))
                put(kFieldLength, time->TimeText());
        if (const auto* rating = FirstOf(entry, {"rating"}, placed))
            if (const auto stars = ReadTableNumber((*rating)[0]); stars && *stars >= 0 && *stars <= 5)
                put(kFieldRating, std::to_string(static_cast<int>(*stars + 0.5)));
        if (const auto* price = FirstOf(entry, {"pur_price"}, placed))
            if (const auto amount = ReadTableNumber((*price)[0]); amount && IsStorableAmount(*amount))
                put(kFieldValue, FormatFixed(*amount, 2));
        if (const auto* bought = FirstOf(entry, {"pur_date"}, placed))
            if (const auto date = ReadTableDate((*bought)[0], EDateOrder::YearMonthDay))
                put(kFieldDate, date->DateText());
        if (const auto* country = FirstOf(entry, {"nationality", "country"}, placed))
            put(kFieldCountry, Joined(*country, "; "));

        // The summary: the entry's own texts, then the fields without a place of their own.
        std::vector<std::string> summary;
        // Its texts are rich text: the markup goes, the line breaks stay.
        for (const char* text : {"plot", "description", "comments"})
            if (const auto* values = entry.Values(text)) {
                placed.insert(text);
                std::string plain = Joined(*values, "\r\n");
                HtmlToText(plain);
                summary.push_back(std::move(plain));
            }
        for (const auto& [name, values] : entry.fields) {
            if (placed.count(name) || IsBookkeeping(name) || name == "cover" || values.empty())
                continue;
            const auto titled = collection.fieldTitles.find(name);
            const std::string label = titled != collection.fieldTitles.end() && !titled->second.empty() ? titled->second : name;
            summary.push_back(label + ": " + Joined(values, "; "));
        }
        put(kFieldSummary, Joined(summary, "\r\n"));

        // The cover, saved once however many entries show it.
        if (const auto* cover = entry.Values("cover"); cover && !cover->empty() && !target.picturesFolder.empty()) {
            const std::string& id = (*cover)[0];
            auto saved = savedPictures.find(id);
            if (saved == savedPictures.end()) {
                std::string name;
                const auto image = collection.images.find(id);
                if (image != collection.images.end() && !image->second.empty()) {
                    name = FreePictureName(target.picturesFolder, id);
                    if (!name.empty() && !WriteFileAtomically(target.picturesFolder + name, image->second, nullptr,
                                                              EFileAccess::KeepMode, ELinkAtTarget::Replace))
                        name.clear();
                    result.pictures += !name.empty();
                }
                saved = savedPictures.emplace(id, name).first;
            }
            put(kFieldPicture, saved->second);
        }

        const STellicoCollection::SLoan* loan = nullptr;
        if (const auto found = loans.find(entry.id); found != loans.end() && !found->second->borrower.empty()) {
            loan = found->second;
            const auto lent = ReadTableDate(loan->loanDate, EDateOrder::YearMonthDay);
            auto due = ReadTableDate(loan->dueDate, EDateOrder::YearMonthDay);
            if (lent) {
                if (!due)
                    due = lent->AddDays(doc.Properties().lendDelay);
                put(kFieldLendedTo, loan->borrower);
                put(kFieldLendedOn, lent->DateText());
                put(kFieldReturnOn, due->DateText());
            } else {
                loan = nullptr;
            }
        }
        for (std::size_t field = 0; field < texts.size(); ++field) views[field] = texts[field];
        run.AddFields(views);
        ++result.items;
        if (!loan)
            continue;
        ++result.loans;
        if (target.borrowers && target.borrowers->Find(loan->borrower) < 0) {
            target.borrowers->SetField(loan->borrower, 1, loan->borrower);
            ++result.borrowersAdded;
        }
        if (target.lending) {
            const CInvenarioRecord& added = *doc.Items().back();
            AppendLendLogLine(kImportedPrefix + BuildLendEventLine(ELendEvent::NewLend, target.owner, added,
                                                                   added.DateTime(kFieldLendedOn),
                                                                   added.DateTime(kFieldReturnOn), loan->borrower,
                                                                   target.lending->settings, target.lending->today),
                              *target.lending);
        }
    }
    return result;
}
