/*
 * Splits a template's text once into literal ranges and tags, then fills its parts with escaped
 * values as often as needed. The constructor finds the tags, lets the repeat and eor pair decide
 * the mode and the part borders, and stores pieces as offsets into m_text; Append walks those
 * pieces. Tag numbers tie everything together: each name table must keep the order of EHtmlTag,
 * since a tag is a table position plus the table's first tag.
 */
#include "filters/HtmlTemplate.h"

#include <cstdio>

namespace {

constexpr std::string_view kCommentOpen = "<!--";
constexpr std::string_view kCommentClose = "-->";
constexpr std::string_view kEscapedOpen = "&lt;!--";
constexpr std::string_view kEscapedClose = "--&gt;";

// The names before the fields' and headers', in tag order.
constexpr std::array<std::string_view, kTagFirstField> kLeadingNames = {"repeat", "eor", "index", "Icon", "IconIdx",
                                                                        "Lend_State"};
// Position i is tag kTagFirstField + i and field i + 2: "Title" at 0 is field 2, "Picture" at 21
// is field 23.
constexpr std::array<std::string_view, 22> kFieldNames = {
    "Title",     "Type",    "Brand",   "Author", "coAuthor", "Year",      "Country",   "Rating",
    "Length",    "Date",    "Chapters", "Reference", "Format1", "Format2", "Value",    "Quantity",
    "Lended_To", "Lended_on", "Return_on", "Summary", "Custom1", "Picture"};
constexpr std::array<std::string_view, 3> kDocumentNames = {"DocTitle", "DocOwner", "Today"};

// The tag a name between an opener and a closer stands for, -1 when none.
int TagOfName(std::string_view name) {
    // Exactly two digits are needed: "header07" gives kTagFirstHeader + 6, while "header7",
    // "header00" and "header25" name no tag.
    if (name.size() == 8 && name.substr(0, 6) == "header" && name[6] >= '0' && name[6] <= '9' && name[7] >= '0' &&
        name[7] <= '9') {
        const int number = (name[6] - '0') * 10 + (name[7] - '0');
        return number >= 1 && number <= 24 ? kTagFirstHeader + number - 1 : -1;
    }
    for (std::size_t i = 0; i < kLeadingNames.size(); ++i)
        if (name == kLeadingNames[i])
            return static_cast<int>(i);
    for (std::size_t i = 0; i < kFieldNames.size(); ++i)
        if (name == kFieldNames[i])
            return kTagFirstField + static_cast<int>(i);
    for (std::size_t i = 0; i < kDocumentNames.size(); ++i)
        if (name == kDocumentNames[i])
            return kTagDocTitle + static_cast<int>(i);
    return -1;
}

// Position and length span the whole tag, opener and closer included: "<!--Icon-->" has length 4 +
// 4 + 3 = 11.
struct SFoundTag {
    std::size_t position = 0, length = 0;
    int tag = -1;
    bool escaped = false;
};

// The tag that starts at `at` after `open`, written up to `close`.
bool TagAt(std::string_view text, std::size_t at, std::string_view open, std::string_view close, SFoundTag& found) {
    // Must be at least the length of the longest name in the tables; a longer name would have its
    // closer outside the searched window and never be found.
    constexpr std::size_t kLongestName = 10;  // "Lend_State"
    if (text.compare(at, open.size(), open) != 0)
        return false;
    const std::size_t nameStart = at + open.size();
    // The closer is looked for where a name can end only: a template full of openers stays linear.
    const std::size_t end = text.substr(0, nameStart + kLongestName + close.size()).find(close, nameStart);
    if (end == std::string_view::npos)
        return false;
    // The name must fill the space between opener and closer exactly, in the same case: "<!--
    // Title -->" stays plain text.
    const int tag = TagOfName(text.substr(nameStart, end - nameStart));
    if (tag < 0)
        return false;
    found = {at, end + close.size() - at, tag, open == kEscapedOpen};
    return true;
}

// Every tag of the text in order; a tag's text is never searched again.
std::vector<SFoundTag> FindTags(std::string_view text) {
    std::vector<SFoundTag> tags;
    std::size_t at = text.find_first_of("<&");
    while (at != std::string_view::npos) {
        SFoundTag found;
        if (TagAt(text, at, kCommentOpen, kCommentClose, found) || TagAt(text, at, kEscapedOpen, kEscapedClose, found)) {
            tags.push_back(found);
            at = text.find_first_of("<&", at + found.length);
        } else {
            // Moves on by one character only, so a tag right behind a false opener is still found,
            // as in "<!--<!--Title-->".
            at = text.find_first_of("<&", at + 1);
        }
    }
    return tags;
}

// The first tag `tag` at or after `from`, the comment form before the escaped one.
const SFoundTag* FirstTag(const std::vector<SFoundTag>& tags, int tag, std::size_t from) {
    // The form outranks the position: an escaped tag counts only when no comment form of it
    // follows `from`, even if the escaped one comes earlier.
    for (const bool escaped : {false, true})
        for (const SFoundTag& found : tags)
            if (found.tag == tag && found.escaped == escaped && found.position >= from)
                return &found;
    return nullptr;
}

}  // namespace

// The reverse of TagOfName; a number outside the tag ranges gives an empty string.
std::string HtmlTagName(int tag) {
    if (tag >= kTagFirstHeader && tag <= kTagLastHeader) {
        char name[16];
        std::snprintf(name, sizeof name, "header%02d", tag - kTagFirstHeader + 1);
        return name;
    }
    if (tag >= 0 && tag < kTagFirstField)
        return std::string(kLeadingNames[static_cast<std::size_t>(tag)]);
    if (tag >= kTagFirstField && tag <= kTagLastField)
        return std::string(kFieldNames[static_cast<std::size_t>(tag - kTagFirstField)]);
    if (tag >= kTagDocTitle && tag <= kTagToday)
        return std::string(kDocumentNames[static_cast<std::size_t>(tag - kTagDocTitle)]);
    return {};
}

CHtmlTemplate::CHtmlTemplate(std::string_view text) : m_text(text) {
    const std::vector<SFoundTag> tags = FindTags(m_text);
    // Without a repeat and eor pair these values stand: prefix and suffix are empty and the whole
    // text is the body.
    std::size_t bodyBegin = 0, bodyEnd = m_text.size();
    if (const SFoundTag* repeat = FirstTag(tags, kTagRepeat, 0)) {
        // The eor that counts comes after the repeat tag: one before it ends nothing.
        if (const SFoundTag* eor = FirstTag(tags, kTagEor, repeat->position + repeat->length)) {
            m_loop = true;
            bodyBegin = repeat->position;
            bodyEnd = eor->position;
        }
    }
    // With repeat at 100 and eor at 500, the prefix is 0 to 100, the body 100 to 500 and the
    // suffix the rest, so the repeat marker is written again with each item.
    const std::array<std::pair<std::size_t, std::size_t>, 3> ranges = {
        {{0, bodyBegin}, {bodyBegin, bodyEnd}, {bodyEnd, m_text.size()}}};
    // Runs on across the parts: the tags are in text order and the borders lie at tag starts, so
    // no tag is split or visited twice.
    std::size_t next = 0;
    for (std::size_t part = 0; part < 3; ++part) {
        const auto [begin, end] = ranges[part];
        std::size_t literal = begin;
        for (; next < tags.size() && tags[next].position < end; ++next) {
            const SFoundTag& found = tags[next];
            if (found.tag == kTagRepeat || found.tag == kTagEor)
                continue;  // markers stay in the text
            if (part != 1 && found.tag < kTagDocTitle)
                continue;  // outside the loop body an item's tag has no item: it stays as written
            // Reached only by tags that will be replaced, so Uses stays false for one left as
            // text. Skipped tags leave `literal` alone, which keeps them inside the next literal
            // range.
            m_parts[part].push_back({literal, found.position, found.tag});
            m_used[static_cast<std::size_t>(found.tag)] = true;
            literal = found.position + found.length;
        }
        // Closes each part, even an empty one, with the text behind its last tag.
        m_parts[part].push_back({literal, end, -1});
    }
}

const std::vector<CHtmlTemplate::SPiece>& CHtmlTemplate::Part(EPart part) const {
    return m_parts[static_cast<std::size_t>(part)];
}

void CHtmlTemplate::Append(EPart part, const HtmlTagValues& values, std::string& out) const {
    for (const SPiece& piece : Part(part)) {
        out.append(m_text, piece.begin, piece.end - piece.begin);
        // The tag number indexes `values` directly; an entry left empty makes its tag vanish from
        // the output.
        if (piece.tag >= 0)
            AppendHtmlEscaped(values[static_cast<std::size_t>(piece.tag)], out);
    }
}

std::string TemplateText(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);  // an editor's byte order mark: the output has none
    std::string text;
    // One byte more than the input, for the line feed a last line without one gains: "a\r\nb"
    // becomes "a\nb\n".
    text.reserve(bytes.size() + 1);
    while (!bytes.empty()) {
        const std::size_t lineEnd = bytes.find('\n');
        std::string_view line = bytes.substr(0, lineEnd);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        text.append(line);
        text += '\n';
        // The last line is handled apart because npos + 1 wraps to 0, which would remove nothing
        // and loop forever.
        bytes.remove_prefix(lineEnd == std::string_view::npos ? bytes.size() : lineEnd + 1);
    }
    return text;
}

void AppendHtmlEscaped(std::string_view value, std::string& out) {
    // The first byte not yet copied. For "A&B" the loop appends "A" and "&amp;" and sets it to 2,
    // and the final append adds "B".
    std::size_t from = 0;
    for (std::size_t at = 0; at < value.size(); ++at) {
        const char* entity;
        switch (value[at]) {
            case '&': entity = "&amp;"; break;
            case '<': entity = "&lt;"; break;
            case '>': entity = "&gt;"; break;
            case '"': entity = "&quot;"; break;
            case '\'': entity = "&#39;"; break;
            // Continues the for loop, not just the switch, so the lines below run for the five
            // special characters only.
            default: continue;
        }
        out.append(value, from, at - from);
        out += entity;
        from = at + 1;
    }
    out.append(value, from);
}
