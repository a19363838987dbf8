/*
 * Scans a range of XML text once and records its elements as a tree of offsets into that text. The
 * elements lie in one vector and refer to each other by index; index 0 is the document itself and,
 * in links to children and siblings, means "none". Build starts afresh over a whole text, while
 * IndexRange can also hang the elements of a part under an existing parent. Malformed markup is
 * reported and marked up to the document, and scanning goes on where a next tag can be found.
 * Since no text is stored, callers must pass the text that the offsets currently describe.
 */
#include "text/XmlIndex.h"

#include <cstring>
#include <unordered_map>

namespace {

// Bytes from 0x80 up are accepted without decoding, so names may begin with any non-ASCII UTF-8
// character.
bool IsNameStart(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

// Requires pos <= to, as the unsigned difference would wrap otherwise. A prefix reaching past the
// end of the range does not match.
bool StartsWith(std::string_view text, std::size_t pos, std::size_t to, std::string_view prefix) {
    return to - pos >= prefix.size() && text.compare(pos, prefix.size(), prefix) == 0;
}

// The view is cut only at its end, so the result is an offset into the whole text and a match must
// finish before to.
std::size_t FindIn(std::string_view text, std::string_view what, std::size_t from, std::size_t to) {
    std::size_t pos = text.substr(0, to).find(what, from);
    return pos;
}

std::string Offset(std::size_t value) {
    return std::to_string(value);
}

// Finds the ">" that closes a document type declaration, skipping an internal subset in
// brackets and quoted literals.
std::size_t FindDoctypeEnd(std::string_view text, std::size_t from, std::size_t to) {
    // In <!DOCTYPE a [<!ENTITY b ">">]> the first ">" is skipped as quoted, the second is passed
    // over at depth 1 and the last is returned at depth 0. A stray "]" does not push the depth
    // below 0.
    int depth = 0;
    for (std::size_t i = from; i < to; ++i) {
        char c = text[i];
        if (c == '"' || c == '\'') {
            std::size_t close = FindIn(text, std::string_view(&c, 1), i + 1, to);
            if (close == std::string_view::npos)
                return std::string_view::npos;
            i = close;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            if (depth > 0)
                --depth;
        } else if (c == '>' && depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

// Drops the earlier index. Element 0 must exist before the scan, because top-level elements are
// linked to it.
void CXmlIndex::Build(std::string_view text, CXmlResult& result) {
    m_elements.assign(1, SXmlElement{});
    m_elements[0].length = text.size();
    IndexRange(text, 0, text.size(), 0, 0, result);
    int top = 0;
    for (int e = m_elements[0].firstChild; e; e = m_elements[static_cast<std::size_t>(e)].next) {
        // Reports only the second top-level element, so three of them still give one entry.
        if (++top == 2)
            result.Add("root_has_sibling",
                       {{"tagname", std::string(Name(text, e))}, {"offset", Offset((*this)[e].start)}});
    }
    if (top == 0)
        result.Add("no_root_element");
}

// Appending may move the vector's storage, so references to elements taken before this call must
// not be used after it. The caller still has to set the links and lengths.
int CXmlIndex::Create(std::size_t start, std::size_t nameLength) {
    SXmlElement e;
    e.start = start;
    e.nameLength = static_cast<std::uint32_t>(nameLength);
    m_elements.push_back(e);
    return static_cast<int>(m_elements.size() - 1);
}

// Puts element behind after, which must be a child of parent, or first when after is 0. With
// children 1 and 2, linking 3 after 1 gives 1, 3, 2. The old next sibling is read before after's
// link is overwritten.
void CXmlIndex::Link(int element, int parent, int after) {
    SXmlElement& e = (*this)[element];
    SXmlElement& p = (*this)[parent];
    e.parent = parent;
    e.prev = after;
    e.next = after ? (*this)[after].next : p.firstChild;
    if (after)
        (*this)[after].next = element;
    else
        p.firstChild = element;
    if (e.next)
        (*this)[e.next].prev = element;
    else
        p.lastChild = element;
}

// Climbs by parent links, so an element must be linked before it is marked.
void CXmlIndex::MarkIllFormed(int element) {
    // The mark always goes up to the document, so a marked element has marked ancestors.
    for (int e = element;; e = (*this)[e].parent) {
        if ((*this)[e].flags & kXmlIllFormed)
            break;
        (*this)[e].flags |= kXmlIllFormed;
        if (e == 0)
            break;
    }
}

// Skips the "<" at the element's start. The view points into text and lasts only as long as that
// does; the document and indexes out of range give an empty name.
std::string_view CXmlIndex::Name(std::string_view text, int element) const {
    if (element <= 0 || element >= Size())
        return {};
    const SXmlElement& e = (*this)[element];
    return text.substr(e.start + 1, e.nameLength);
}

std::size_t CXmlIndex::EndTagStart(std::string_view text, int element) const {
    const SXmlElement& e = (*this)[element];
    std::size_t end = e.start + e.length;
    // An unended element has no end tag of its own; the last "<" inside it would belong to
    // something else.
    if (element == 0 || (e.flags & kXmlUnended))
        return end;
    std::size_t contentStart = e.start + e.startTagLength;
    // The last "<" before the element's end opens its end tag. For <a>x</a> it is at 4, behind the
    // content start 3. For <a/> it is at 0, before the content start 4, so the element's end is
    // returned.
    std::size_t lt = text.substr(0, end).rfind('<');
    return lt != std::string_view::npos && lt >= contentStart ? lt : end;
}

// Visits the subtree in document order without recursion, so deep nesting costs no stack. The
// climb stops at element itself, leaving its siblings alone.
void CXmlIndex::ShiftSubtree(int element, std::ptrdiff_t delta) {
    int n = element;
    while (true) {
        (*this)[n].start = static_cast<std::size_t>(static_cast<std::ptrdiff_t>((*this)[n].start) + delta);
        if ((*this)[n].firstChild) {
            n = (*this)[n].firstChild;
            continue;
        }
        while (n != element && !(*this)[n].next) n = (*this)[n].parent;
        if (n == element)
            break;
        n = (*this)[n].next;
    }
}

// Makes room for delta characters behind after: later siblings move, parent and its ancestors
// grow, and whatever follows those ancestors moves too. A negative delta closes a gap. An element
// already linked behind after is moved as well.
void CXmlIndex::ShiftForInsertion(int parent, int after, std::ptrdiff_t delta) {
    for (int s = after ? (*this)[after].next : (*this)[parent].firstChild; s; s = (*this)[s].next)
        ShiftSubtree(s, delta);
    for (int n = parent;; n = (*this)[n].parent) {
        (*this)[n].length = static_cast<std::size_t>(static_cast<std::ptrdiff_t>((*this)[n].length) + delta);
        if (n == 0)
            break;
        for (int s = (*this)[n].next; s; s = (*this)[s].next) ShiftSubtree(s, delta);
    }
}

// Offsets stay relative to the whole text, not to from. New top-level elements follow after in
// order, and the first of them is returned, or 0 if there was none.
int CXmlIndex::IndexRange(std::string_view text, std::size_t from, std::size_t to, int parent, int after,
                          CXmlResult& result) {
    const char* d = text.data();
    std::vector<int> open;                                // elements whose end tag is still to come
    std::unordered_map<std::string_view, int> openNames;  // how many of `open` carry each name
    int firstNew = 0;
    int lastTop = after;

    auto current = [&] { return open.empty() ? parent : open.back(); };
    auto problem = [&](const char* keyword, const char* type, std::size_t offset) {
        result.Add(keyword, {{"type", type}, {"offset", Offset(offset)}});
        MarkIllFormed(current());
    };
    // A name must vanish from openNames when its count reaches 0, because the end tag branch takes
    // mere presence as proof that such an element is open.
    auto closeOpen = [&](std::size_t end) {  // the innermost open element ends at `end`
        int e = open.back();
        open.pop_back();
        auto it = openNames.find(Name(text, e));
        if (it != openNames.end() && --it->second == 0)
            openNames.erase(it);
        (*this)[e].length = end - (*this)[e].start;
    };

    std::size_t pos = from;
    while (pos < to) {
        // Jumps straight to the next "<"; character data in between is not examined.
        const void* found = std::memchr(d + pos, '<', to - pos);
        if (!found)
            break;
        pos = static_cast<std::size_t>(static_cast<const char*>(found) - d);
        if (pos + 1 >= to) {
            problem("unterminated_tag_syntax", "start_tag", pos);
            break;
        }
        const char c = d[pos + 1];
        if (c == '!') {
            if (StartsWith(text, pos, to, "<!--")) {
                std::size_t end = FindIn(text, "-->", pos + 4, to);
                // Without its end the comment swallows the rest of the range, so scanning stops
                // and the elements still open are closed after the loop.
                if (end == std::string_view::npos) {
                    problem("comment_tag_syntax", "comment", pos);
                    break;
                }
                pos = end + 3;
            } else if (StartsWith(text, pos, to, "<![CDATA[")) {
                std::size_t end = FindIn(text, "]]>", pos + 9, to);
                if (end == std::string_view::npos) {
                    problem("cdata_section_syntax", "cdata_section", pos);
                    break;
                }
                pos = end + 3;
            } else if (StartsWith(text, pos, to, "<!DOCTYPE")) {
                std::size_t end = FindDoctypeEnd(text, pos + 9, to);
                if (end == std::string_view::npos) {
                    problem("doctype_tag_syntax", "document_type", pos);
                    break;
                }
                pos = end + 1;
            } else {
                // An unknown declaration is skipped up to the next ">", which lets the scan go on.
                problem("exclamation_tag_syntax", "document_type", pos);
                std::size_t end = FindIn(text, ">", pos + 2, to);
                if (end == std::string_view::npos)
                    break;
                pos = end + 1;
            }
            continue;
        }
        if (c == '?') {
            std::size_t end = FindIn(text, "?>", pos + 2, to);
            if (end == std::string_view::npos) {
                problem("unterminated_tag_syntax", "processing_instruction", pos);
                break;
            }
            pos = end + 2;
            continue;
        }
        if (c == '/') {
            std::size_t nameStart = pos + 2, nameEnd = nameStart;
            while (nameEnd < to && !IsXmlSpace(d[nameEnd]) && d[nameEnd] != '>' && d[nameEnd] != '<') ++nameEnd;
            std::size_t close = nameEnd;
            while (close < to && d[close] != '>' && d[close] != '<') ++close;
            // In </a<b> the tag is taken to end at the second "<": it still closes a, and <b> is
            // read next. If the range ends first, the tag closes nothing and its element is
            // reported as unended below.
            if (close >= to || d[close] == '<') {
                problem("unterminated_tag_syntax", "end_tag", pos);
                if (close >= to)
                    break;
            }
            const std::size_t tagEnd = close < to && d[close] == '>' ? close + 1 : close;
            std::string_view name = text.substr(nameStart, nameEnd - nameStart);
            if (openNames.find(name) == openNames.end()) {
                result.Add("lone_end_tag", {{"tagname", std::string(name)}, {"offset", Offset(pos)}});
                MarkIllFormed(current());
            } else {
                // The name is known to be open, so this loop meets it before the stack runs empty.
                // For <a><b></a>, b is marked unended and ends at 6, where </a> starts; a then
                // ends at 10.
                while (Name(text, open.back()) != name) {
                    int e = open.back();
                    result.Add("unended_start_tag", {{"tagname", std::string(Name(text, e))},
                                                     {"offset", Offset((*this)[e].start)}});
                    (*this)[e].flags |= kXmlUnended;
                    MarkIllFormed(e);
                    closeOpen(pos);
                }
                closeOpen(tagEnd);
            }
            pos = tagEnd;
            continue;
        }
        // A bare "<", as in "a < b", is reported and stepped over as a single character.
        if (!IsNameStart(static_cast<unsigned char>(c))) {
            problem("first_tag_syntax", "start_tag", pos);
            ++pos;
            continue;
        }

        // A start tag: the name, then attributes up to the ">" that is not inside quotes.
        std::size_t nameEnd = pos + 1;
        while (nameEnd < to && !IsXmlSpace(d[nameEnd]) && d[nameEnd] != '/' && d[nameEnd] != '>' &&
               d[nameEnd] != '<')
            ++nameEnd;
        std::size_t i = nameEnd;
        bool terminated = false;
        while (i < to) {
            const char ch = d[i];
            if (ch == '>') {
                terminated = true;
                break;
            }
            if (ch == '<')
                break;
            if (ch == '"' || ch == '\'') {
                // A value runs to its closing quote; a "<" cannot be inside it, so a quote not
                // closed before the next "<" leaves the tag unterminated there.
                const void* quote = std::memchr(d + i + 1, ch, to - i - 1);
                // Without a closing quote the search for "<" covers the rest of the range. In <a
                // b="x<c> the tag a ends before the second "<", and <c> is read as a tag of its
                // own.
                const std::size_t close =
                    quote ? static_cast<std::size_t>(static_cast<const char*>(quote) - d) : to;
                const void* lt = std::memchr(d + i + 1, '<', close - i - 1);
                if (!quote || lt) {
                    i = lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - d) : to;
                    break;
                }
                i = close + 1;
                continue;
            }
            ++i;
        }
        const std::size_t tagEnd = terminated ? i + 1 : i;
        const int e = Create(pos, nameEnd - pos - 1);
        SXmlElement& element = (*this)[e];
        element.startTagLength = tagEnd - pos;
        // With nothing open the element belongs to the given parent, behind the previous top-level
        // one; lastTop moves along to keep document order.
        if (open.empty()) {
            Link(e, parent, lastTop);
            lastTop = e;
            if (!firstNew)
                firstNew = e;
        } else {
            Link(e, open.back(), (*this)[open.back()].lastChild);
        }
        // An unterminated tag is treated as empty and not pushed, so it waits for no end tag. A
        // terminated one is empty when "/" stands right before ">": in <a/> that is offset 2,
        // where the name ended.
        if (!terminated) {
            (*this)[e].flags |= kXmlEmptyTag;
            (*this)[e].length = tagEnd - pos;
            result.Add("unterminated_tag_syntax", {{"type", "start_tag"}, {"offset", Offset(pos)}});
            MarkIllFormed(e);
        } else if (d[i - 1] == '/' && i - 1 >= nameEnd) {
            (*this)[e].flags |= kXmlEmptyTag;
            (*this)[e].length = tagEnd - pos;
        } else {
            // The length stays open until closeOpen sets it.
            open.push_back(e);
            ++openNames[Name(text, e)];
        }
        pos = tagEnd;
    }

    // What is still open is closed innermost first and made to reach the end of the range.
    while (!open.empty()) {
        int e = open.back();
        result.Add("unended_start_tag",
                   {{"tagname", std::string(Name(text, e))}, {"offset", Offset((*this)[e].start)}});
        (*this)[e].flags |= kXmlUnended;
        MarkIllFormed(e);
        closeOpen(to);
    }
    return firstNew;
}
