#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The tags of the HTML export's templates, in the order the filter's tag list shows them. Each is
// written "<!--name-->" or, as an HTML editor saves a comment typed as text, "&lt;!--name--&gt;".
enum EHtmlTag : int {
    kTagRepeat = 0,  // loop begin: marks where the loop body starts, stays in the text
    kTagEor,         // loop end: marks where the suffix starts, stays in the text
    kTagIndex,
    kTagIcon,
    kTagIconIdx,
    kTagLendState,
    kTagFirstField,                          // Title, field 2 ...
    kTagLastField = kTagFirstField + 21,     // ... Picture, field 23
    kTagDocTitle,
    kTagDocOwner,
    kTagToday,
    kTagFirstHeader,                         // header01, the header of field 0 ...
    kTagLastHeader = kTagFirstHeader + 23,   // ... header24
    kHtmlTagCount
};

// The field index a field tag stands for (kTagFirstField is field 2).
constexpr int TagField(int tag) { return tag - kTagFirstField + 2; }

// A tag's name ("Title", "header07").
std::string HtmlTagName(int tag);

// The values put in place of the tags, as plain text; they are escaped on the way out.
using HtmlTagValues = std::array<std::string_view, kHtmlTagCount>;

// A template split into its parts and read once: each part is a list of literal text and tags.
// LOOP mode (a repeat tag and, after it, an eor tag) writes the prefix, the body once per item
// and the suffix; FILE mode makes a file of the whole template (the body) per item. Values are
// never read again for tags, so an item's text that looks like a tag stays text. The prefix and
// suffix take the document's tags only; an item's tag there has no item and stays as written.
class CHtmlTemplate {
public:
    CHtmlTemplate() = default;
    // `text` is the template as the export reads it (see TemplateText).
    explicit CHtmlTemplate(std::string_view text);

    bool IsLoop() const { return m_loop; }
    // Whether a part uses a tag (the export skips work no part asks for).
    bool Uses(int tag) const { return m_used[static_cast<std::size_t>(tag)]; }

    enum class EPart { Prefix, Body, Suffix };
    // Appends a part with the tags it holds replaced by their values, each escaped for HTML and
    // XML (see AppendHtmlEscaped); the template's own text stays as written.
    void Append(EPart part, const HtmlTagValues& values, std::string& out) const;

private:
    struct SPiece {
        std::size_t begin = 0, end = 0;  // literal text before the tag, in m_text
        int tag = -1;                    // -1: the part ends with the literal
    };
    const std::vector<SPiece>& Part(EPart part) const;

    std::string m_text;
    std::array<std::vector<SPiece>, 3> m_parts;
    std::array<bool, kHtmlTagCount> m_used{};
    bool m_loop = false;
};

// The text of a template file as the export reads it: line by line, each line (its carriage
// return dropped) followed by a line feed.
std::string TemplateText(std::string_view bytes);

// Appends `value` with "&", "<", ">", '"' and "'" written as entities, so that it stays text in
// an element and inside an attribute of either kind of quotes.
void AppendHtmlEscaped(std::string_view value, std::string& out);
