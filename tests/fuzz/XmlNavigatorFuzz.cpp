// Feeds any bytes to the XML navigator: decoding as a file would be, indexing, a walk over
// every node, attribute and text, then edits whose result must index the same way afresh;
// the same text is also read as an item element.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/InvenarioRecord.h"
#include "text/TextHelpers.h"
#include "text/XmlFileCodec.h"
#include "text/XmlNavigator.h"

namespace {

void Walk(CXmlNavigator& xml, std::vector<std::string>& seen, int depth) {
    while (xml.FindNextNode()) {
        std::string name = xml.GetNodeName();
        seen.push_back(name + "\x01" + xml.GetElementText() + "\x01" + xml.GetElementMarkup());
        for (int n = 0; n < 64; ++n) {
            std::string attribute = xml.GetAttributeName(n);
            if (attribute.empty())
                break;
            seen.push_back(attribute + "=" + xml.GetAttribute(attribute));
        }
        if (depth < 200 && !name.empty() && name[0] != '#' && xml.EnterElement()) {
            Walk(xml, seen, depth + 1);
            xml.LeaveElement();
        }
    }
}

std::vector<std::string> WalkAll(CXmlNavigator& xml) {
    std::vector<std::string> seen;
    xml.ResetPosition();
    Walk(xml, seen, 0);
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string text;
    if (data[0] & 1) {
        CXmlResult result;
        CXmlFileCodec::Decode(bytes, text, result);
    } else {
        text = bytes;
    }

    CXmlNavigator xml;
    const bool wellFormed = xml.SetDocumentText(text);
    WalkAll(xml);

    // Edits: an attribute on the first element, a child inside it and a sibling after it.
    xml.ResetPosition();
    if (xml.FindNextElement()) {
        xml.SetAttribute("fz", text.substr(0, 16));
        xml.EnterElement();
        xml.InsertElement("child", text.substr(0, 8));
        xml.LeaveElement();
        xml.InsertFragment("<sibling a='1'><x/></sibling>");
        if (wellFormed) {
            CXmlNavigator fresh;
            fresh.SetDocumentText(xml.GetDocumentText());
            if (WalkAll(fresh) != WalkAll(xml))
                std::abort();
        }
    }

    if (std::optional<CInvenarioRecord> record = CreateRecordFromItemXml(text, CDateTime(2026, 12, 13)))
        (void)GetItemXml(*record);

    std::string html = text.substr(0, 4096);
    HtmlToText(html);
    (void)FixCase(text);
    (void)MakeFileName(text);
    return 0;
}
