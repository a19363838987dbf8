#include "metadata/HtmlHead.h"

#include "metadata/ByteSource.h"
#include "text/CodePages.h"
#include "text/TextHelpers.h"
#include "webquery/PageText.h"

namespace {
constexpr int kLinesRead = 31;
constexpr std::size_t kMaxHeadBytes = 1024 * 1024;
}  // namespace

SHtmlHead ReadHtmlHead(CByteSource& file) {
    const std::string start = file.ReadBlock(0, kMaxHeadBytes);
    std::string head;
    int lines = 0;
    for (std::size_t at = 0; at < start.size() && lines < kLinesRead; ++lines) {
        std::size_t end = start.find('\n', at);
        if (end == std::string::npos)
            end = start.size();
        std::string_view line(start.data() + at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        head += line;
        at = end + 1;
    }
    head = ToLowerAscii(head);
    SHtmlHead result;
    // Pages of the 8-bit era are windows-1252; a page without its end marker gives no more than
    // the readers of web pages take.
    const auto clean = [](std::string value) {
        return CutText(CCodePages::FromUtf8OrWindows1252(value), kMaxTaggedValue);
    };
    result.title = clean(ExtractTaggedValue(head, "<title>", "</title>", true));
    result.description = clean(ExtractTaggedValue(head, "description\" content=\"", "\"", true));
    return result;
}
