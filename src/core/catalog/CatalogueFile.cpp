#include "catalog/CatalogueFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <cstring>
#include <functional>
#include <limits>

#include "settings/AppSettings.h"
#include "base/UiPort.h"
#include "catalog/CatalogueBlockReader.h"
#include "catalog/CatalogueVersions.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/GridLayout.h"
#include "catalog/LendRules.h"
#include "text/TextHelpers.h"
#include "text/XmlFileCodec.h"
#include "text/XmlNavigator.h"

namespace {

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n";

bool IsFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    struct stat st {};
    return !folder.empty() && stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Reads the next child of that name, searching forward from the last child found.
bool ReadChild(CXmlNavigator& xml, const char* name, std::string& text) {
    if (!xml.FindNextChild(name))
        return false;
    text = xml.GetChildText();
    return true;
}

void ReadChildInteger(CXmlNavigator& xml, const char* name, int& value) {
    std::string text;
    if (ReadChild(xml, name, text))
        value = ParseLeadingInteger(text);
}

void ReadProperties(CXmlNavigator& xml, CInvenarioDoc& doc, long long& itemCount, long long& listCount,
                    std::string& pattern) {
    SDocumentProperties& p = doc.Properties();
    ReadChild(xml, "OWNER", p.owner);
    ReadChild(xml, "TITLE", p.title);
    ReadChild(xml, "CURRENCY", p.currency);
    int number = 0;
    ReadChildInteger(xml, "NBITEMS", number);
    itemCount = std::max(number, 0);
    number = 0;
    ReadChildInteger(xml, "NBLISTS", number);
    listCount = std::max(number, 0);
    // The print formats go to the grid as they are, a missing one as the empty text.
    doc.printHeader.clear();
    doc.printFooter.clear();
    ReadChild(xml, "PRINTHEADER", doc.printHeader);
    ReadChild(xml, "PRINTFOOTER", doc.printFooter);
    ReadChild(xml, "PICTUREPATH", p.picturesFolder);
    ReadChildInteger(xml, "LENDDELAY", p.lendDelay);
    ReadChildInteger(xml, "LENDMAXITEMS", p.lendMaxItems);
    ReadChildInteger(xml, "LENDWEEKEND", p.lendWeekEnd);
    ReadChildInteger(xml, "LENDWEEKDAY", p.lendWeekDay);
    ReadChildInteger(xml, "LENDNORULES", p.lendNoRules);
    ReadChild(xml, "REFFORMAT", pattern);
    ReadChildInteger(xml, "REFINDEX", p.referenceCounter);
}

bool EmitItems(const CInvenarioDoc& doc, CUiPort& ui, const std::function<bool(std::string_view)>& emit);

}  // namespace

namespace {

bool IsWellFormed(const std::string& markup) {
    CXmlNavigator check;
    check.SetDocumentText(markup);
    return check.CheckWellFormed();
}

// A layout element the file never closed holds what follows it: the items are then found inside
// it (directly, or inside its open Columns element) rather than lost.
bool FindItemsInOpenLayout(CXmlNavigator& xml) {
    if (!xml.EnterElement())
        return false;
    if (xml.FindNextElement("ITEMS"))
        return true;
    return xml.FindNextElement("Columns") && xml.EnterElement() && xml.FindNextElement("ITEMS");
}

// Items read ahead of the navigator's text, which holds an empty ITEMS element in their place.
struct SItemsReadAhead {
    std::size_t itemsOffset = 0;  // where that ITEMS element starts in the text
    // Moved into the document; none for a trial that only finds the ITEMS element.
    std::vector<std::unique_ptr<CInvenarioRecord>>* items = nullptr;
    bool placeFound = false;  // the document's items were looked for at that element
};

void AddReadItem(CInvenarioDoc& doc, std::unique_ptr<CInvenarioRecord> item, const CDateTime& today) {
    // As the grid adds an item: its lend state follows from its dates.
    CInvenarioRecord& record = doc.AddItem(std::move(item));
    RefreshLendState(record, today);
    doc.UpdateListsFromItem(record);
}

// Fills the document from an indexed catalogue text, then checks its pictures folder.
void ReadCatalogue(CXmlNavigator& xml, CInvenarioDoc& doc, CUiPort& ui, const CDateTime& today,
                   SCatalogueResult& result, SItemsReadAhead* ahead = nullptr) {
    result.ok = true;

    if (xml.FindNextElement("INVENARIO.DOCUMENT")) {
        result.isCatalogue = true;
        xml.EnterElement();
        if (xml.FindNextElement("VERSIONINFO")) {
            // Only the version is read; it does not change how the rest is read.
            ReadChildInteger(xml, "FILEVERSION", doc.Properties().fileVersion);
        }
        long long itemCount = 0, listCount = 0;
        std::string pattern;
        if (xml.FindNextElement("PROPERTIES"))
            ReadProperties(xml, doc, itemCount, listCount, pattern);
        // NBITEMS and NBLISTS only size the progress; a file can claim anything.
        ui.ProgressStart(itemCount + listCount + 25);
        if (xml.FindNextElement("HEADERS")) {
            xml.EnterElement();
            while (xml.FindNextElement("header")) {
                const int index = ParseLeadingInteger(xml.GetAttribute("index"));
                if (index >= 0 && index < kFieldCount)
                    doc.SetHeader(index, xml.GetAttribute("title"));
                ui.ProgressStep();
            }
            xml.LeaveElement();
        }
        bool layoutOpen = false;
        if (xml.FindNextElement("ReportControl")) {
            doc.layoutText = xml.GetElementMarkup();
            layoutOpen = !IsWellFormed(doc.layoutText);
        }
        if (xml.FindNextElement("ITEMS") || (layoutOpen && FindItemsInOpenLayout(xml))) {
            if (ahead) {
                ahead->placeFound = xml.GetElementOffset() == ahead->itemsOffset;
                if (ahead->placeFound && ahead->items) {
                    doc.ReserveItems(ahead->items->size());
                    for (auto& item : *ahead->items) {
                        AddReadItem(doc, std::move(item), today);
                        ui.ProgressStep();
                    }
                    ahead->items->clear();
                }
            } else {
                xml.EnterElement();
                doc.ReserveItems(static_cast<std::size_t>(std::min<long long>(itemCount, 1 << 20)));
                while (xml.FindNextElement("item")) {
                    AddReadItem(doc, std::make_unique<CInvenarioRecord>(CreateRecordFromAttributes(xml, today)),
                                today);
                    ui.ProgressStep();
                }
                xml.LeaveElement();
            }
        }
        if (xml.FindNextElement("LISTS")) {
            xml.EnterElement();
            while (xml.FindNextElement("list")) {
                const std::string type = xml.GetAttribute("Type");
                const std::string label = xml.GetAttribute("Label");
                if (!type.empty() && !label.empty())
                    doc.AddToList(CInvenarioDoc::ListFromName(type), label);
                ui.ProgressStep();
            }
            xml.LeaveElement();
        }
        if (!pattern.empty())
            doc.SetReferencePattern(pattern);
        ui.ProgressEnd();
    }
}

void CheckPicturesFolder(CInvenarioDoc& doc, CUiPort& ui, bool isCatalogue) {
    // A file that is not a catalogue has no pictures folder of its own to ask about.
    if (isCatalogue && !IsFolder(doc.PicturesFolderPath())) {
        if (ui.Message(220, {doc.Properties().picturesFolder}, CUiPort::EButtons::YesNo,
                       CUiPort::EIcon::Warning) == CUiPort::EAnswer::Yes)
            doc.Properties().picturesFolder = doc.Settings().PathPictures;
    }
    doc.SetModifiedFlag(false);
}

}  // namespace

namespace {

// Reads through `load`, which fills the navigator; a load that runs out of memory fails with a
// reason instead of ending the program.
template <typename Load>
SCatalogueResult ReadCatalogueFrom(CInvenarioDoc& doc, const std::string& path, CUiPort& ui, const CDateTime& today,
                                   Load load, SItemsReadAhead* ahead = nullptr) {
    SCatalogueResult result;
    try {
        CXmlNavigator xml;
        if (!load(xml)) {
            result.error = FileErrorText(xml.GetResult());
            return result;
        }
        ReadCatalogue(xml, doc, ui, today, result, ahead);
        result.endedEarly = result.isCatalogue && xml.HasResult("unended_start_tag");
    } catch (const std::bad_alloc&) {
        ui.ProgressEnd();
        result = SCatalogueResult();
        result.error = "not enough memory to read the whole file";
        return result;
    }
    if (!path.empty())
        doc.SetPathName(path);  // a relative pictures folder is the catalogue's
    CheckPicturesFolder(doc, ui, result.isCatalogue);
    return result;
}

}  // namespace

namespace {

// Whether the document's items are looked for at the ITEMS element the block reader put in their
// place: tried on a document of its own, so nothing is touched when they are not.
bool ItemsPlaceHolds(const SBlockReadCatalogue& read, const CInvenarioDoc& doc, const CDateTime& today) {
    CSilentUiPort silent;
    CInvenarioDoc trialDoc(doc.Settings(), {}, {});
    CXmlNavigator trial;
    trial.LoadBytes(read.frame);
    SItemsReadAhead place{read.itemsOffset, nullptr, false};
    SCatalogueResult trialResult;
    ReadCatalogue(trial, trialDoc, silent, today, trialResult, &place);
    return place.placeFound;
}

}  // namespace

SCatalogueResult LoadCatalogue(CInvenarioDoc& doc, const std::string& path, CUiPort& ui,
                               const CDateTime& today, const SBlockSizes& blocks) {
    // A catalogue of the usual shape is read a block at a time, its items turned into records as
    // they come, so its whole text is never held next to them; any other file is read whole.
    SBlockReadCatalogue read;
    bool inBlocks = false;
    try {
        inBlocks = ReadCatalogueInBlocks(path, today, ui, read, blocks) && ItemsPlaceHolds(read, doc, today);
    } catch (const std::bad_alloc&) {
        inBlocks = false;  // the reader of whole texts says what could not be read
    }
    if (!inBlocks) {
        read = SBlockReadCatalogue();
        return ReadCatalogueFrom(doc, path, ui, today, [&path](CXmlNavigator& xml) { return xml.LoadFile(path); });
    }
    SItemsReadAhead ahead{read.itemsOffset, &read.items, false};
    return ReadCatalogueFrom(
        doc, path, ui, today,
        [&read](CXmlNavigator& xml) {
            xml.LoadBytes(std::move(read.frame));
            return true;
        },
        &ahead);
}

SCatalogueResult LoadCatalogueBytes(CInvenarioDoc& doc, std::string bytes, CUiPort& ui,
                                    const CDateTime& today) {
    return ReadCatalogueFrom(doc, {}, ui, today, [&bytes](CXmlNavigator& xml) {
        xml.LoadBytes(std::move(bytes));
        return true;
    });
}

namespace {

constexpr const char* kItemsPlaceholder = "<INVENARIO.ITEMS.PLACEHOLDER/>";

// The layout element to write: the document's own text when it is well-formed; otherwise (a file
// that ended inside it, say) what the layout reader makes of it (the defaults), written anew, so
// that no reader sees the items swallowed by an unclosed element.
std::string WellFormedLayout(const std::string& layoutText) {
    SGridLayout layout = SGridLayout::Initial();
    if (layoutText.empty())
        return WriteGridLayout(layout);
    if (IsWellFormed(layoutText))
        return layoutText;
    ReadGridLayout(layout, layoutText);
    return WriteGridLayout(layout);
}

}  // namespace

SCatalogueFrame BuildCatalogueFrame(const CInvenarioDoc& doc, CUiPort& ui, const SWriterInfo& writer) {
    const SDocumentProperties& p = doc.Properties();
    const std::size_t listEntries = doc.ListEntryCount();
    ui.ProgressStart(static_cast<long long>(doc.Items().size() + listEntries) + 25);

    CXmlNavigator xml;
    xml.SetDocumentText(kDeclaration);
    xml.InsertElement("INVENARIO.DOCUMENT");
    xml.EnterElement();
    xml.InsertElement("VERSIONINFO");
    xml.EnterElement();
    xml.InsertElement("FILEVERSION", "700");
    xml.InsertElement("OSINFO", writer.systemVersionText);
    xml.InsertElement("FOLDER", writer.programFolder);
    xml.LeaveElement();

    xml.InsertElement("PROPERTIES");
    xml.EnterElement();
    xml.InsertElement("OWNER", p.owner);
    xml.InsertElement("TITLE", p.title);
    xml.InsertElement("CURRENCY", p.currency);
    xml.InsertElement("NBITEMS", std::to_string(doc.Items().size()));
    xml.InsertElement("NBLISTS", std::to_string(listEntries));
    xml.InsertElement("PRINTHEADER", doc.printHeader);
    xml.InsertElement("PRINTFOOTER", doc.printFooter);
    if (!EqualsNoCase(p.picturesFolder, doc.Settings().PathPictures))
        xml.InsertElement("PICTUREPATH", p.picturesFolder);
    xml.InsertElement("LENDDELAY", std::to_string(p.lendDelay));
    xml.InsertElement("LENDMAXITEMS", std::to_string(p.lendMaxItems));
    xml.InsertElement("LENDWEEKEND", std::to_string(p.lendWeekEnd));
    xml.InsertElement("LENDWEEKDAY", std::to_string(p.lendWeekDay));
    xml.InsertElement("LENDNORULES", std::to_string(p.lendNoRules));
    xml.InsertElement("REFFORMAT", doc.ReferencePattern());
    xml.InsertElement("REFINDEX", std::to_string(p.referenceCounter));
    xml.LeaveElement();

    xml.InsertElement("HEADERS");
    xml.EnterElement();
    for (int i = 0; i < kFieldCount; ++i) {
        xml.InsertElement("header");
        xml.SetAttribute("index", i);
        xml.SetAttribute("title", doc.Headers()[static_cast<std::size_t>(i)]);
        ui.ProgressStep();
    }
    xml.LeaveElement();

    // The layout as loaded, or the layout of a grid nobody has changed.
    xml.InsertFragment(WellFormedLayout(doc.layoutText));

    // One element stands for the items; they take its place, one element a line, which is the
    // text the navigator would make by inserting them one by one.
    xml.InsertElement("ITEMS");
    if (!doc.Items().empty()) {
        xml.EnterElement();
        xml.InsertFragment(kItemsPlaceholder);
        xml.LeaveElement();
    }

    xml.InsertElement("LISTS");
    xml.EnterElement();
    for (int list = 0; list < kListCount; ++list) {
        for (const std::string& label : doc.List(list)) {
            xml.InsertElement("list");
            xml.SetAttribute("Type", CInvenarioDoc::ListName(list));
            xml.SetAttribute("Label", label);
            ui.ProgressStep();
        }
    }
    xml.LeaveElement();

    const std::string& text = xml.GetDocumentText();
    const std::size_t at = doc.Items().empty() ? text.size() : text.rfind(kItemsPlaceholder);
    SCatalogueFrame frame;
    frame.head = text.substr(0, at);
    if (at < text.size())
        frame.tail = text.substr(at + std::strlen(kItemsPlaceholder));
    return frame;
}

namespace {

bool EmitItems(const CInvenarioDoc& doc, CUiPort& ui, const std::function<bool(std::string_view)>& emit) {
    constexpr std::size_t kBatch = 1 << 20;
    std::string batch;
    batch.reserve(kBatch + 4096);
    bool first = true;
    for (const auto& item : doc.Items()) {
        if (!first)
            batch += "\r\n";
        first = false;
        AppendItemXml(batch, *item);
        ui.ProgressStep();
        if (batch.size() >= kBatch) {
            if (!emit(batch))
                return false;
            batch.clear();
        }
    }
    return batch.empty() || emit(batch);
}

}  // namespace

std::string BuildCatalogueText(const CInvenarioDoc& doc, CUiPort& ui, const SWriterInfo& writer) {
    const SCatalogueFrame frame = BuildCatalogueFrame(doc, ui, writer);
    std::string text = frame.head;
    EmitItems(doc, ui, [&](std::string_view piece) {
        text += piece;
        return true;
    });
    text += frame.tail;
    ui.ProgressEnd();
    return text;
}

bool WriteCatalogueCopy(const CInvenarioDoc& doc, const std::string& path, CUiPort& ui, const SWriterInfo& writer,
                        EFileAccess access, std::string* error) {
    const SCatalogueFrame frame = BuildCatalogueFrame(doc, ui, writer);
    CXmlResult written;
    const bool ok = CXmlFileCodec::Write(
        path, frame.head,
        [&](const CXmlFileCodec::PieceSink& sink) { return EmitItems(doc, ui, sink) && sink(frame.tail); }, written,
        access);
    ui.ProgressEnd();
    if (!ok && error)
        *error = FileErrorText(written.Text());
    return ok;
}

SCatalogueResult SaveCatalogue(CInvenarioDoc& doc, const std::string& path, CUiPort& ui,
                               const SWriterInfo& writer, const SVersionRules* versions) {
    SCatalogueResult result;
    if (versions) {
        const SKeptVersion kept = KeepVersion(path, *versions, std::time(nullptr));
        result.versionInFallback = kept.inFallback;
        result.versionError = kept.error;
    }
    if (!WriteCatalogueCopy(doc, path, ui, writer, EFileAccess::KeepMode, &result.error))
        return result;
    result.ok = true;
    doc.SetModifiedFlag(false);
    doc.SetPathName(path);
    return result;
}
