// Any bytes as an HTML export template: read as the export reads it, split, and every part
// filled twice. With empty values the parts together are never longer than the template; with
// values full of markup, no "<" of a value reaches the output unescaped, so the output holds
// exactly as many "<" as the parts written with empty values.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "filters/HtmlTemplate.h"

namespace {

std::string FillAll(const CHtmlTemplate& parts, const HtmlTagValues& values) {
    std::string out;
    for (const auto part : {CHtmlTemplate::EPart::Prefix, CHtmlTemplate::EPart::Body, CHtmlTemplate::EPart::Suffix})
        parts.Append(part, values, out);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = TemplateText(std::string_view(reinterpret_cast<const char*>(data), size));
    const CHtmlTemplate parts(text);
    const std::string bare = FillAll(parts, HtmlTagValues{});
    if (bare.size() > text.size())
        std::abort();
    HtmlTagValues markup;
    markup.fill("<!--Title--> & <b>\"");
    const std::string filled = FillAll(parts, markup);
    if (std::count(filled.begin(), filled.end(), '<') != std::count(bare.begin(), bare.end(), '<'))
        std::abort();
    return 0;
}
