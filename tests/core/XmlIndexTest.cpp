/*
 * Feeds malformed text straight into SetDocumentText and checks that the navigator reports the
 * problem, still builds a usable element tree and keeps the text at its full length. One table
 * pairs each kind of damage with its keyword, two tests follow navigation through unclosed and
 * stray tags, and the last one walks garbage and very large inputs with WalkEverything. No files
 * are involved, so the decoding and NUL removal done on loading play no part here.
 */
#include <gtest/gtest.h>

#include <functional>

#include "text/XmlNavigator.h"

namespace {

// Visits every element, attribute and text the way a reader of the document would.
void WalkEverything(CXmlNavigator& xml, int depth = 0) {
    // The values read are thrown away, since the walk only has to get through them and come to an
    // end.
    while (xml.FindNextNode()) {
        (void)xml.GetElementText();
        (void)xml.GetElementMarkup();
        (void)xml.GetAttribute("a");
        // The depth limit bounds the recursion of this helper, which would otherwise need a stack
        // frame per level for input with 50000 nested tags. Nodes whose name starts with "#" are
        // not entered. Each successful EnterElement is paired with LeaveElement so that the loop
        // goes on with the next sibling.
        if (depth < 64 && xml.GetNodeName()[0] != '#' && xml.EnterElement()) {
            WalkEverything(xml, depth + 1);
            xml.LeaveElement();
        }
    }
}

}  // namespace

TEST(XmlIndex, ReportsProblemsOfBadInputWithKeywords) {
    struct {
        const char* text;
        const char* keyword;
        const char* detail;  // a piece of the result that must be there
    } cases[] = {
        {"<a><b></a>", "unended_start_tag", "tagname=\"b\""},
        {"<a></b></a>", "lone_end_tag", "tagname=\"b\""},
        {"<a/><b/>", "root_has_sibling", "tagname=\"b\""},
        {"just text", "no_root_element", ""},
        {"", "no_root_element", ""},
        {"<a attr=\"1\"", "unterminated_tag_syntax", "type=\"start_tag\""},
        {"<a></a", "unterminated_tag_syntax", "type=\"end_tag\""},
        {"<a><?pi never ends", "unterminated_tag_syntax", "type=\"processing_instruction\""},
        {"<a><!-- never ends", "comment_tag_syntax", "type=\"comment\""},
        {"<a><![CDATA[ never ends", "cdata_section_syntax", "type=\"cdata_section\""},
        {"<!DOCTYPE a [ <!ENTITY", "doctype_tag_syntax", "type=\"document_type\""},
        {"<a><!weird></a>", "exclamation_tag_syntax", ""},
        {"<a>< b</a>", "first_tag_syntax", "type=\"start_tag\""},
        {"<a>x<", "unterminated_tag_syntax", ""},
        {"<a x='1><b/></a>", "unterminated_tag_syntax", "type=\"start_tag\""},  // quote never closed
    };
    for (const auto& c : cases) {
        CXmlNavigator xml;
        // False means that problems were found, not that the text was refused: the tests below
        // navigate documents with the same kinds of damage.
        EXPECT_FALSE(xml.SetDocumentText(c.text)) << c.text;
        EXPECT_TRUE(xml.HasResult(c.keyword)) << c.text << " -> " << xml.GetResult();
        // An empty detail is found at position 0 of whatever string is searched, so those rows
        // check the keyword alone.
        EXPECT_NE(xml.GetResult().find(c.detail), std::string::npos) << c.text << " -> " << xml.GetResult();
    }
}

TEST(XmlIndex, UnendedElementHoldsTheRestOfItsParent) {
    CXmlNavigator xml;
    xml.SetDocumentText("<ul><li>one<li>two</ul><next/>");
    ASSERT_TRUE(xml.FindNextElement("ul"));
    ASSERT_TRUE(xml.FindNextChild("li"));
    EXPECT_EQ(xml.GetChildText(), "one");
    xml.EnterElement();
    // Without an end tag, the first li runs up to the end tag of ul, and so it contains the second
    // li.
    EXPECT_EQ(xml.GetElementMarkup(), "<li>one<li>two");
    // The second li is therefore a child of the first, not its sibling, and is only found after
    // entering it.
    ASSERT_TRUE(xml.FindNextChild("li"));
    EXPECT_EQ(xml.GetChildText(), "two");
    xml.LeaveElement();
    // The end tag of ul closes ul despite the open li elements inside, so next is found beside it
    // after leaving once.
    EXPECT_TRUE(xml.FindNextElement("next"));
}

TEST(XmlIndex, LoneEndTagIsSkipped) {
    CXmlNavigator xml;
    xml.SetDocumentText("<a><b/></c><d/></a>");
    xml.FindNextElement("a");
    ASSERT_TRUE(xml.FindNextChild("b"));
    // The stray end tag matches no open element, so it must not close a, or d would no longer be
    // found as its child.
    ASSERT_TRUE(xml.FindNextChild("d"));
}

TEST(XmlIndex, SurvivesGarbageAndHugeInputs) {
    std::vector<std::string> inputs = {
        std::string("\0\0<\0a\0>\0", 9),
        "<<<<>>>>",
        "</></><//>",
        "<a b=\"unclosed quote>text</a>",
        "<a b='x' b='y' =\"\" ====>text</a>",
        std::string(200000, '<'),
        "<r>" + std::string(1 << 20, 'x') + "</r>",  // a huge single line
    };
    std::string deep;
    // Nested tags that are never closed test the depth the parser can take, while the 50000 end
    // tags further down test input in which nothing was ever opened.
    for (int i = 0; i < 50000; ++i) deep += "<d>";
    inputs.push_back(deep);
    std::string lone;
    for (int i = 0; i < 50000; ++i) lone += "</x>";
    inputs.push_back(lone);
    std::string binary;
    // 7919 is odd, so each run of 256 steps yields every byte value once, NUL included, in a
    // scattered but repeatable order. The largest product, about 792 million, still fits a 32-bit
    // int.
    for (int i = 0; i < 100000; ++i) binary += static_cast<char>((i * 7919) % 256);
    inputs.push_back(binary);
    for (const std::string& input : inputs) {
        CXmlNavigator xml;
        xml.SetDocumentText(input);
        WalkEverything(xml);
        // Parsing must not repair or shorten the text. Even NUL characters stay, whereas LoadFile
        // removes them.
        EXPECT_EQ(xml.GetDocumentText().size(), input.size());
    }
}
