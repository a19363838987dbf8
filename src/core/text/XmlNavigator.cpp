/*
 * Holds one XML document as a text plus an index of element offsets, and reads, walks and edits it
 * through a cursor of element numbers. Loading and parsing both end in TakeText, which builds the
 * index from the text and resets the cursor. The readers cut views out of the text by those
 * offsets, and decode references only when a value is asked for. The editing methods change the
 * text first and then shift the offsets behind the change, so text and index must be updated
 * together. Escaping and decoding at the byte level is done by static helpers that need no
 * document.
 */
#include "text/XmlNavigator.h"

#include <array>

#include <algorithm>
#include <cstring>

#include "text/CodePages.h"
#include "text/HtmlEntities.h"
#include "text/XmlFileCodec.h"

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The code point a reference body (the text between "&" and ";") stands for, 0 when none.
char32_t ReferenceCodePoint(std::string_view body) {
    // A body that starts with "#" is a number: "#x41" gives 4 * 16 + 1 = 65, and "#65" gives the
    // same. One wrong digit, or no digit at all, makes the whole body count as no reference.
    if (body.size() >= 2 && body[0] == '#') {
        const bool hex = body[1] == 'x' || body[1] == 'X';
        std::string_view digits = body.substr(hex ? 2 : 1);
        if (digits.empty())
            return 0;
        char32_t value = 0;
        for (char c : digits) {
            if (hex ? !IsHexDigit(c) : !(c >= '0' && c <= '9'))
                return 0;
            // Setting bit 0x20 turns an upper case letter into its lower case form, so "A" and "a"
            // both give 10. The test on '9' is enough because the digits come before the letters
            // in ASCII.
            int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
            // The caller passes at most 9 characters, so at most 7 hexadecimal or 8 decimal digits
            // arrive here and the value stays below 32 bits. A longer limit there would need an
            // overflow check here.
            value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
        }
        return value;
    }
    return LookupHtmlEntity(body);
}

// The characters XML 1.0 cannot hold at all: the C0 controls but tab, line feed and carriage
// return. Written as a space, so that any standard reader takes the file.
constexpr bool IsForbiddenControl(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, would pass the
    // test below 0x20 and be replaced by spaces.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 && u != '\t' && u != '\n' && u != '\r';
}

// Quotes, tabs and line breaks need a change only inside attribute values; in element text they
// stand as they are.
template <bool Attribute>
constexpr bool NeedsEscape(char c) {
    return c == '<' || c == '&' || c == '>' || (Attribute && (c == '\'' || c == '"' || c == '\t' || c == '\n' || c == '\r')) ||
           IsForbiddenControl(c);
}

// Which bytes NeedsEscape takes, looked up instead of tested: every byte of a saved text passes.
template <bool Attribute>
constexpr std::array<bool, 256> kNeedsEscape = [] {
    // The table is filled at compile time, one for text and one for attributes, from the same
    // NeedsEscape, so the rules are kept in one place.
    std::array<bool, 256> table{};
    for (int b = 0; b < 256; ++b) table[static_cast<std::size_t>(b)] = NeedsEscape<Attribute>(static_cast<char>(b));
    return table;
}();

// Called for characters that NeedsEscape takes. The default case relies on this: any other
// character without a case of its own would come out as a space. The views returned point to
// string literals, so they stay valid.
template <bool Attribute>
std::string_view EscapedForm(char c) {
    switch (c) {
        case '<':
            return "&lt;";
        case '&':
            return "&amp;";
        case '>':
            return "&gt;";
        case '\'':
            return Attribute ? "&apos;" : "'";
        case '"':
            return Attribute ? "&quot;" : "\"";
        case '\t':
            return Attribute ? "&#9;" : "\t";
        case '\n':
            return Attribute ? "&#10;" : "\n";
        case '\r':
            return Attribute ? "&#13;" : "\r";
        default:
            return " ";  // a forbidden control character
    }
}

// The escaped form of text appended to out: "<", "&" and ">" always, "'" and the double quote
// in attribute values; forbidden control characters become spaces. Tabs and line breaks in an
// attribute value are character references, as a standard reader turns raw ones into spaces.
template <bool Attribute>
void AppendEscaped(std::string& out, std::string_view text) {
    // Unchanged characters are copied in runs, and from is the start of the run not yet written.
    // With "a<b" the loop writes "a" and "&lt;" and sets from to 2, and the append after the loop
    // writes "b". The text must not be a view into out, since appending can move its buffer.
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!kNeedsEscape<Attribute>[static_cast<unsigned char>(text[i])])
            continue;
        out.append(text.data() + from, i - from);
        out.append(EscapedForm<Attribute>(text[i]));
        from = i + 1;
    }
    out.append(text.data() + from, text.size() - from);
}

template <bool Attribute>
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendEscaped<Attribute>(out, text);
    return out;
}

}  // namespace

// Indexing an empty text makes the cursor methods usable at once, as they read element 0 even when
// nothing has been loaded.
CXmlNavigator::CXmlNavigator() {
    SetDocumentText({});
}

bool CXmlNavigator::SetDocumentText(std::string text) {
    m_result.Clear();
    TakeText(std::move(text), m_result);
    return CheckWellFormed();
}

// True when there is exactly one top-level element and neither it nor the document is marked.
// Looking at these two is enough for problems deeper down, because a mark is passed on to the
// ancestors.
bool CXmlNavigator::CheckWellFormed() const {
    int root = m_index[0].firstChild;
    return root != 0 && m_index[root].next == 0 && !(m_index[root].flags & kXmlIllFormed) &&
           !(m_index[0].flags & kXmlIllFormed);
}

// The return value tells only whether the reading worked. A file with ill-formed XML still gives
// true; CheckWellFormed or the result text tells about that.
bool CXmlNavigator::LoadFile(const std::string& path) {
    m_result.Clear();
    std::string text;
    const bool ok = CXmlFileCodec::Read(path, text, m_result);
    // A file that cannot be read leaves an empty document; its indexing is not reported.
    CXmlResult unreported;
    TakeText(std::move(text), ok ? m_result : unreported);
    return ok;
}

void CXmlNavigator::LoadBytes(std::string bytes) {
    m_result.Clear();
    std::string text;
    CXmlFileCodec::Decode(std::move(bytes), text, m_result);
    TakeText(std::move(text), m_result);
}

// The text has to be in place before the index is built from it, and the cursor is reset last
// because its element numbers belong to the former index.
void CXmlNavigator::TakeText(std::string text, CXmlResult& result) {
    m_text = std::move(text);
    m_index.Build(m_text, result);
    ResetPosition();
}

// Clearing the result first drops the events of the load, so a caller that needs them must read
// them before saving.
bool CXmlNavigator::SaveFile(const std::string& path, EFileAccess access) {
    m_result.Clear();
    return CXmlFileCodec::Write(path, m_text, m_result, access);
}

// Parent 0 is the document itself, so the next search starts at the first top-level element.
void CXmlNavigator::ResetPosition() {
    m_parent = m_main = m_child = 0;
    ClearNode();
}

bool CXmlNavigator::FindNextElement(std::string_view name) {
    // The search goes on behind the main element, or behind the current node, whose following
    // element was noted when it was found. With neither it starts at the first child of the
    // parent. When nothing matches, the cursor stays where it was, so another name can be tried
    // from the same place.
    int start = m_main ? m_index[m_main].next
                       : (m_node != ENode::None ? m_nodeNextElement : m_index[m_parent].firstChild);
    for (int e = start; e; e = m_index[e].next) {
        if (name.empty() || m_index.Name(m_text, e) == name) {
            m_main = e;
            m_child = 0;
            ClearNode();
            return true;
        }
    }
    return false;
}

bool CXmlNavigator::FindNextChild(std::string_view name) {
    // With no main element the next one is taken first. That move stays even if no child is found
    // afterwards and the method returns false.
    if (!m_main && !FindNextElement())
        return false;
    for (int e = m_child ? m_index[m_child].next : m_index[m_main].firstChild; e; e = m_index[e].next) {
        if (name.empty() || m_index.Name(m_text, e) == name) {
            m_child = e;
            return true;
        }
    }
    return false;
}

// Only elements are in the index, so the other nodes are found by scanning the gap between the
// current position and the next element, or the end of the parent's content. Each call takes one
// node from that gap; once it is used up, the next element becomes the main position.
bool CXmlNavigator::FindNextNode() {
    std::size_t from;
    int nextElement;
    if (m_node != ENode::None) {
        from = m_nodeEnd;
        nextElement = m_nodeNextElement;
    } else if (m_main) {
        from = m_index[m_main].start + m_index[m_main].length;
        nextElement = m_index[m_main].next;
    } else {
        from = ContentStart(m_parent);
        nextElement = m_index[m_parent].firstChild;
    }
    const std::size_t limit = nextElement ? m_index[nextElement].start : ContentEnd(m_parent);
    if (from >= limit) {
        // At the end of the content the cursor is left alone, so a further call returns false
        // again.
        if (!nextElement)
            return false;
        m_main = nextElement;
        m_child = 0;
        ClearNode();
        return true;
    }
    std::string_view rest = std::string_view(m_text).substr(from, limit - from);
    // A node without its closing mark runs to the end of the gap, which keeps it from reaching
    // into the next element.
    auto endOf = [&](std::string_view close) {
        std::size_t at = rest.find(close);
        return from + (at == std::string_view::npos ? rest.size() : at + close.size());
    };
    ENode kind;
    std::size_t end;
    if (rest.substr(0, 4) == "<!--") {
        kind = ENode::Comment;
        end = endOf("-->");
    } else if (rest.substr(0, 9) == "<![CDATA[") {
        kind = ENode::CData;
        end = endOf("]]>");
    } else if (rest.substr(0, 2) == "<?" || rest.substr(0, 2) == "<!") {
        kind = ENode::Instruction;
        end = endOf(">");
    } else {
        kind = ENode::Text;
        // Text ends only at "<!" or "<?"; any other "<" in the gap belongs to the text. In
        // "ab<!--c-->" the text node is 2 bytes long and the next call finds the comment. The
        // search starts at 1 because the first character has already been ruled out as such
        // markup.
        std::size_t markup = rest.size();
        for (std::size_t at = rest.find('<', 1); at != std::string_view::npos; at = rest.find('<', at + 1)) {
            if (at + 1 < rest.size() && (rest[at + 1] == '!' || rest[at + 1] == '?')) {
                markup = at;
                break;
            }
        }
        end = from + markup;
    }
    m_node = kind;
    m_nodeStart = from;
    m_nodeEnd = end;
    // The element behind the node is kept because the main position becomes 0, and FindNextElement
    // and the next call here could not tell where to go on.
    m_nodeNextElement = nextElement;
    m_main = m_child = 0;
    return true;
}

bool CXmlNavigator::EnterElement() {
    if (!m_main)
        return false;
    // The child position becomes the main position one level down, so a FindNextElement after
    // entering goes on behind that child. With no child position it starts at the first child.
    m_parent = m_main;
    m_main = m_child;
    m_child = 0;
    ClearNode();
    return true;
}

bool CXmlNavigator::LeaveElement() {
    if (!m_parent)
        return false;
    // The reverse of EnterElement: the element left behind becomes the child position, so
    // FindNextChild goes on with its next sibling.
    m_child = m_main;
    m_main = m_parent;
    m_parent = m_index[m_parent].parent;
    ClearNode();
    return true;
}

std::size_t CXmlNavigator::ContentStart(int element) const {
    if (element == 0)
        return 0;
    return m_index[element].start + m_index[element].startTagLength;
}

std::size_t CXmlNavigator::ContentEnd(int element) const {
    if (element == 0)
        return m_text.size();
    // An element written as <P/> has no end tag to look for; its content is empty and lies right
    // behind the start tag.
    if (m_index[element].flags & kXmlEmptyTag)
        return ContentStart(element);
    return m_index.EndTagStart(m_text, element);
}

// Appends the readable text of a stretch that holds no child elements. References are decoded
// outside CDATA sections only: "a&lt;<![CDATA[&lt;]]>" gives "a<&lt;". Comments, instructions and
// declarations are left out.
void CXmlNavigator::AppendContentText(std::string& out, std::size_t from, std::size_t to) const {
    std::string_view text = std::string_view(m_text).substr(from, to - from);
    while (!text.empty()) {
        std::size_t lt = text.find('<');
        out += DecodeReferences(text.substr(0, lt));
        if (lt == std::string_view::npos)
            break;
        text.remove_prefix(lt);
        auto skipPast = [&](std::string_view close, std::size_t keepFrom, bool keep) {
            std::size_t end = text.find(close, keepFrom);
            // Without a closing mark the section takes the rest of the stretch, so the loop still
            // comes to its end.
            std::size_t contentEnd = end == std::string_view::npos ? text.size() : end;
            if (keep)
                out.append(text.substr(keepFrom, contentEnd - keepFrom));
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + close.size());
        };
        if (text.substr(0, 9) == "<![CDATA[")
            skipPast("]]>", 9, true);
        else if (text.substr(0, 4) == "<!--")
            skipPast("-->", 4, false);
        else if (text.substr(0, 2) == "<?")
            skipPast("?>", 2, false);
        else if (text.substr(0, 2) == "<!")
            skipPast(">", 2, false);
        else {
            // A "<" that opens none of these is kept as a plain character. Removing it from the
            // view is what moves the loop forward.
            out += '<';
            text.remove_prefix(1);
        }
    }
}

// Joins the pieces between the children and leaves out the children's own text: <a>x<b>y</b>z</a>
// gives "xz". Element numbers of 0 or below give an empty string, which is how a missing main or
// child position is answered.
std::string CXmlNavigator::TextOf(int element) const {
    std::string out;
    if (element <= 0 || (m_index[element].flags & kXmlEmptyTag))
        return out;
    std::size_t pos = ContentStart(element);
    for (int c = m_index[element].firstChild; c; c = m_index[c].next) {
        AppendContentText(out, pos, m_index[c].start);
        pos = m_index[c].start + m_index[c].length;
    }
    std::size_t end = ContentEnd(element);
    // The test also keeps the length computed in AppendContentText, to minus from, from wrapping
    // around.
    if (pos < end)
        AppendContentText(out, pos, end);
    return out;
}

std::string CXmlNavigator::GetElementText() const {
    switch (m_node) {
        case ENode::Text:
            return DecodeReferences(std::string_view(m_text).substr(m_nodeStart, m_nodeEnd - m_nodeStart));
        case ENode::Comment:
        case ENode::CData: {
            std::size_t open = m_node == ENode::Comment ? 4 : 9;
            std::string_view node = std::string_view(m_text).substr(m_nodeStart, m_nodeEnd - m_nodeStart);
            // The marks are cut off only when the node is long enough to hold both and really ends
            // with the closing one. A node that ran to the end of its gap returns everything
            // behind the opening mark.
            if (node.size() >= open + 3 &&
                node.substr(node.size() - 3) == (m_node == ENode::Comment ? "-->" : "]]>"))
                return std::string(node.substr(open, node.size() - open - 3));
            return std::string(node.substr(std::min(open, node.size())));
        }
        case ENode::Instruction:
            return {};
        case ENode::None:
            break;
    }
    return TextOf(m_main);
}

std::string CXmlNavigator::GetChildText() const {
    return TextOf(m_child);
}

// Scans the start tag for each call, as attributes are not in the index. The visitor gets the name
// and the offsets of the raw value without its quotes, and stops the scan by returning true. It
// must not change the document, since the scan holds a pointer into the text and a reference into
// the index.
template <typename Visit>
void CXmlNavigator::ForEachAttribute(int element, Visit visit) const {
    if (element <= 0)
        return;
    const SXmlElement& e = m_index[element];
    const char* d = m_text.data();
    const std::size_t end = e.start + e.startTagLength;
    std::size_t i = e.start + 1 + e.nameLength;
    while (i < end) {
        while (i < end && (IsXmlSpace(d[i]) || d[i] == '/' || d[i] == '>')) ++i;
        const std::size_t nameStart = i;
        while (i < end && !IsXmlSpace(d[i]) && d[i] != '=' && d[i] != '>' && d[i] != '/') ++i;
        // No name was read, as with a stray "=" or at the end of the tag. Stepping over one
        // character is needed here, or the loop would stay at the same place.
        if (i == nameStart) {
            ++i;
            continue;
        }
        std::string_view attribute(d + nameStart, i - nameStart);
        while (i < end && IsXmlSpace(d[i])) ++i;
        // An attribute without "=" is passed on with an empty value.
        std::size_t vs = i, ve = i;
        if (i < end && d[i] == '=') {
            ++i;
            while (i < end && IsXmlSpace(d[i])) ++i;
            if (i < end && (d[i] == '"' || d[i] == '\'')) {
                const char quote = d[i];
                vs = i + 1;
                // Looking for the matching quote lets the value hold spaces, ">" and the other
                // kind of quote. The search is bounded by the end of the start tag, so a missing
                // quote cannot pull in later text.
                const void* close = std::memchr(d + vs, quote, end - vs);
                ve = close ? static_cast<std::size_t>(static_cast<const char*>(close) - d) : end;
                i = close ? ve + 1 : end;
            } else {
                vs = i;
                while (i < end && !IsXmlSpace(d[i]) && d[i] != '>') ++i;
                ve = i;
            }
        }
        if (visit(attribute, vs, ve))
            return;
    }
}

bool CXmlNavigator::FindAttribute(int element, std::string_view name, std::size_t& valueStart,
                                  std::size_t& valueEnd) const {
    // The first attribute of that name wins, and names are compared exactly, upper and lower case
    // included. The two offsets are set only when the result is true, so callers must test it
    // before using them.
    bool found = false;
    ForEachAttribute(element, [&](std::string_view attribute, std::size_t vs, std::size_t ve) {
        if (attribute != name)
            return false;
        valueStart = vs;
        valueEnd = ve;
        found = true;
        return true;
    });
    return found;
}

void CXmlNavigator::VisitAttributes(
    const std::function<void(std::string_view name, std::string_view rawValue)>& visit) const {
    ForEachAttribute(m_main, [&](std::string_view name, std::size_t vs, std::size_t ve) {
        visit(name, std::string_view(m_text).substr(vs, ve - vs));
        return false;
    });
}

std::string CXmlNavigator::GetAttributeName(int n) const {
    std::string name;
    int index = 0;
    ForEachAttribute(m_main, [&](std::string_view attribute, std::size_t, std::size_t) {
        // Counts the attributes as they pass and stops at the n-th; a negative n matches none and
        // gives an empty name.
        if (index++ != n)
            return false;
        name = attribute;
        return true;
    });
    return name;
}

std::string CXmlNavigator::AttributeOf(int element, std::string_view name) const {
    std::size_t vs, ve;
    if (!FindAttribute(element, name, vs, ve))
        return {};
    return DecodeReferences(std::string_view(m_text).substr(vs, ve - vs));
}

std::string CXmlNavigator::GetAttribute(std::string_view name) const {
    return AttributeOf(m_main, name);
}

std::string CXmlNavigator::GetChildAttribute(std::string_view name) const {
    return AttributeOf(m_child, name);
}

bool CXmlNavigator::SetAttribute(std::string_view name, int value) {
    return SetAttribute(name, std::to_string(value));
}

bool CXmlNavigator::SetAttribute(std::string_view name, std::string_view value) {
    if (!m_main || name.empty())
        return false;
    SXmlElement& e = m_index[m_main];
    // The new value is escaped and put in double quotes before the text is touched, so name and
    // value may be views into this document.
    std::string quoted(1, '"');
    quoted += EscapeAttribute(value);
    quoted += '"';
    std::size_t vs, ve, from, removed;
    std::string piece;
    if (FindAttribute(m_main, name, vs, ve)) {
        // FindAttribute gives the offsets inside the quotes. The old quotes are replaced along
        // with the value, because a value in single quotes would otherwise end up between unlike
        // marks.
        const bool isQuoted = vs > 0 && (m_text[vs - 1] == '"' || m_text[vs - 1] == '\'');
        from = isQuoted ? vs - 1 : vs;
        const std::size_t tagEnd = e.start + e.startTagLength;
        removed = (isQuoted && ve < tagEnd ? ve + 1 : ve) - from;
        piece = quoted;
    } else {
        const std::size_t tagEnd = e.start + e.startTagLength;
        // A new attribute goes in front of the ">" or "/>". In <A/> the tag ends at 4, from
        // becomes 3 and then 2, and the result is <A x="1"/>: 6 bytes more, and a start tag of 10.
        from = tagEnd;
        if (m_text[tagEnd - 1] == '>') {
            from = tagEnd - 1;
            if ((e.flags & kXmlEmptyTag) && from > e.start + e.nameLength && m_text[from - 1] == '/')
                --from;
        }
        removed = 0;
        piece.assign(1, ' ').append(name).append(1, '=').append(quoted);
    }
    m_text.replace(from, removed, piece);
    // The difference is signed, as a shorter value moves everything back: putting "1" in place of
    // "100" gives 3 - 5 = -2.
    const std::ptrdiff_t delta =
        static_cast<std::ptrdiff_t>(piece.size()) - static_cast<std::ptrdiff_t>(removed);
    e.startTagLength = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(e.startTagLength) + delta);
    // ShiftForInsertion moves only what follows the main element and grows its ancestors. The
    // children and the element's own lengths lie inside it and must be adjusted here.
    for (int c = e.firstChild; c; c = m_index[c].next) m_index.ShiftSubtree(c, delta);
    e.length = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(e.length) + delta);
    m_index.ShiftForInsertion(e.parent, m_main, delta);
    return true;
}

bool CXmlNavigator::InsertElement(std::string_view name, std::string_view data) {
    if (name.empty())
        return false;
    std::string markup(1, '<');
    markup.append(name);
    // Empty data gives the short form <name/>. Only the data is escaped; the name goes into the
    // markup as given.
    if (data.empty()) {
        markup += "/>";
    } else {
        markup.append(1, '>').append(EscapeText(data)).append("</").append(name).append(1, '>');
    }
    return InsertMarkup(markup);
}

bool CXmlNavigator::InsertFragment(std::string_view markup) {
    return InsertMarkup(markup);
}

bool CXmlNavigator::InsertMarkup(std::string_view markup) {
    const int parent = m_parent;
    int after;
    std::size_t pos;
    std::string prefix, suffix;
    if (m_main) {
        after = m_main;
        // Behind a main element the new markup goes on a line of its own. If a line break follows,
        // the markup is placed after it and brings its own break along; otherwise a break is put
        // in front.
        pos = m_index[m_main].start + m_index[m_main].length;
        if (m_text.compare(pos, 2, "\r\n") == 0) {
            pos += 2;
            suffix = "\r\n";
        } else if (m_text.compare(pos, 1, "\n") == 0) {
            pos += 1;
            suffix = "\r\n";
        } else {
            prefix = "\r\n";
        }
    } else if (parent != 0 && (m_index[parent].flags & kXmlEmptyTag)) {
        // <P/> becomes <P> with the new element as its content.
        SXmlElement& p = m_index[parent];
        // The slash is the second last byte of the start tag. For <P/> at offset 0 with a length
        // of 4 it is at 2.
        const std::size_t slash = p.start + p.startTagLength - 2;
        if (p.startTagLength < 3 || m_text.compare(slash, 2, "/>") != 0)
            return false;
        const std::string piece =
            ">\r\n" + std::string(markup) + "\r\n</" + std::string(m_index.Name(m_text, parent)) + ">";
        m_text.replace(slash, 2, piece);
        const std::ptrdiff_t delta = static_cast<std::ptrdiff_t>(piece.size()) - 2;
        // Only the following siblings and the ancestors are handled by this call, so the element's
        // own lengths are set below. With <Q/> put into <P/>, the piece has 13 bytes, delta is 11
        // and the length grows from 4 to 15, while the start tag shrinks from 4 to 3.
        m_index.ShiftForInsertion(p.parent, parent, delta);
        p.startTagLength -= 1;
        p.length = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(p.length) + delta);
        p.flags &= ~kXmlEmptyTag;
        // Skips the ">" and the line break written in front of the markup. From the next call on,
        // p must not be used, as adding elements to the index can move its storage.
        const std::size_t begin = slash + 3;
        const int first = m_index.IndexRange(m_text, begin, begin + markup.size(), parent, 0, m_result);
        if (first)
            m_main = first;
        m_child = 0;
        ClearNode();
        return first != 0;
    } else {
        after = m_index[parent].lastChild;
        // With no main position the markup goes to the end: behind the last byte of the document,
        // or right before the end tag of the parent.
        pos = parent == 0 ? m_text.size() : ContentEnd(parent);
        if (pos > 0 && m_text[pos - 1] != '\n')
            prefix = "\r\n";
        suffix = "\r\n";
    }
    const std::string piece = prefix + std::string(markup) + suffix;
    m_text.insert(pos, piece);
    // The shift has to come before the new markup is indexed. The new elements get their final
    // offsets and are linked behind the same sibling, so a later shift would move them a second
    // time.
    m_index.ShiftForInsertion(parent, after, static_cast<std::ptrdiff_t>(piece.size()));
    const std::size_t begin = pos + prefix.size();
    const int first = m_index.IndexRange(m_text, begin, begin + markup.size(), parent, after, m_result);
    // When the markup holds no element, the main position stays and the result is false, but the
    // text remains inserted.
    if (first)
        m_main = first;
    m_child = 0;
    ClearNode();
    return first != 0;
}

std::string CXmlNavigator::GetElementMarkup() const {
    // A node found by FindNextNode comes first; its markup is returned as written, with its marks
    // and undecoded references.
    if (m_node != ENode::None)
        return m_text.substr(m_nodeStart, m_nodeEnd - m_nodeStart);
    if (!m_main)
        return {};
    return m_text.substr(m_index[m_main].start, m_index[m_main].length);
}

std::size_t CXmlNavigator::GetElementOffset() const {
    return m_main && m_node == ENode::None ? m_index[m_main].start : std::string::npos;
}

std::string CXmlNavigator::GetNodeName() const {
    switch (m_node) {
        case ENode::Text:
            return "#text";
        case ENode::Comment:
            return "#comment";
        case ENode::CData:
            return "#cdata-section";
        case ENode::Instruction:
            return "#processing-instruction";
        case ENode::None:
            break;
    }
    return std::string(m_index.Name(m_text, m_main));
}

std::string CXmlNavigator::EscapeText(std::string_view text) {
    return Escape<false>(text);
}

std::string CXmlNavigator::EscapeAttribute(std::string_view text) {
    return Escape<true>(text);
}

void CXmlNavigator::AppendEscapedAttribute(std::string& out, std::string_view text) {
    AppendEscaped<true>(out, text);
}

std::string CXmlNavigator::DecodeReferences(std::string_view text) {
    // Text without "&" is copied in one go and skips the search for references.
    if (text.find('&') == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    AppendDecodedReferences(out, text);
    return out;
}

// Replaces each reference that can be decoded and leaves the others as written, so a lone "&" does
// no harm to the text around it. As with escaping, text must not be a view into out.
void CXmlNavigator::AppendDecodedReferences(std::string& out, std::string_view text) {
    std::size_t amp = text.find('&');
    std::size_t from = 0;
    for (; amp != std::string_view::npos; amp = text.find('&', from)) {
        out.append(text.substr(from, amp - from));
        from = amp + 1;
        // At most 9 characters between "&" and ";".
        std::size_t semicolon = text.substr(0, std::min(text.size(), amp + 11)).find(';', amp + 1);
        bool decoded = false;
        // An empty body, as in "&;", is no reference.
        if (semicolon != std::string_view::npos && semicolon > amp + 1) {
            char32_t codePoint = ReferenceCodePoint(text.substr(amp + 1, semicolon - amp - 1));
            // A code point of 0 means that the body is unknown or malformed, so "&#0;" also stays
            // as written. The same goes for a character that the system code page call does not
            // accept.
            if (codePoint != 0 && CCodePages::AppendInSystemCodePage(out, codePoint)) {
                from = semicolon + 1;
                decoded = true;
            }
        }
        // Only the "&" is written here, and the search goes on right behind it. A real reference
        // that follows closely, such as the second one in "&&lt;", still gets its own try.
        if (!decoded)
            out += '&';
    }
    out.append(text.substr(from));
}
