// Any bytes as a site description file and as a web page: the description is read (values never
// longer than 499 characters), and the page's first line names two markers ("start|end") whose
// value is taken from the rest; the value is never longer than the page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "webquery/PageText.h"
#include "webquery/QueryDescriptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CQueryDescriptions descriptions;
    descriptions.Parse(text);
    for (const std::string& site : descriptions.Sites())
        if (site.size() > CQueryDescriptions::kMaxValue || descriptions.Read(site, "item_title").size() > CQueryDescriptions::kMaxValue)
            std::abort();
    const std::size_t lineEnd = text.find('\n');
    const std::string markers = text.substr(0, lineEnd);
    const std::string page = lineEnd == std::string::npos ? std::string() : text.substr(lineEnd + 1);
    const std::size_t bar = markers.find('|');
    const std::string value = ExtractTaggedValue(page, markers.substr(0, bar),
                                                 bar == std::string::npos ? std::string() : markers.substr(bar + 1), true);
    if (value.size() > page.size())
        std::abort();
    return 0;
}
