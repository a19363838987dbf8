/*
 * Exercises CXmlNavigator as a forward-only cursor over XML text that is also edited in place.
 * Searches move a main position among the siblings of one level and a child position below it,
 * while entering and leaving an element change the level. Insertions and attribute changes act at
 * the main position, so the tests that build documents depend on the order of their calls. Several
 * tests parse the edited text again in a second navigator, so the result is also checked without
 * the first one's state.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "text/XmlNavigator.h"

namespace {

// The root's children stand in the order PROPERTIES, ITEMS, LISTS, and the searches below rely on
// it: moving one would change which of them count as already passed.
const char* kCatalogue =
    "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
    "<INVENARIO.DOCUMENT>\r\n"
    "<PROPERTIES>\r\n<OWNER>Me</OWNER>\r\n<LENDDELAY>21</LENDDELAY>\r\n<REFINDEX>7</REFINDEX>\r\n</"
    "PROPERTIES>\r\n"
    "<ITEMS>\r\n<item Title=\"One\"/>\r\n<item Title=\"Two\"/>\r\n</ITEMS>\r\n"
    "<LISTS>\r\n<list Type=\"type\" Label=\"DVD\"/>\r\n</LISTS>\r\n"
    "</INVENARIO.DOCUMENT>\r\n";

}  // namespace

TEST(XmlNavigator, SearchesOnlyForward) {
    CXmlNavigator xml;
    ASSERT_TRUE(xml.SetDocumentText(kCatalogue));
    ASSERT_TRUE(xml.FindNextElement("INVENARIO.DOCUMENT"));
    xml.EnterElement();
    ASSERT_TRUE(xml.FindNextElement("ITEMS"));
    ASSERT_TRUE(xml.FindNextElement("LISTS"));
    EXPECT_FALSE(xml.FindNextElement("ITEMS"));  // already passed
    EXPECT_EQ(xml.GetNodeName(), "LISTS");       // a failed search leaves the cursor
    EXPECT_FALSE(xml.FindNextElement("PROPERTIES"));
}

// The main position stays on PROPERTIES throughout while only the child position moves, from OWNER
// to LENDDELAY to REFINDEX. If the failed search for PICTUREPATH moved it to the end, LENDDELAY
// could no longer be found.
TEST(XmlNavigator, FailedChildSearchKeepsTheChildPosition) {
    CXmlNavigator xml;
    xml.SetDocumentText(kCatalogue);
    xml.FindNextElement("INVENARIO.DOCUMENT");
    xml.EnterElement();
    ASSERT_TRUE(xml.FindNextElement("PROPERTIES"));
    ASSERT_TRUE(xml.FindNextChild("OWNER"));
    EXPECT_EQ(xml.GetChildText(), "Me");
    EXPECT_FALSE(xml.FindNextChild("PICTUREPATH"));
    ASSERT_TRUE(xml.FindNextChild("LENDDELAY"));
    EXPECT_EQ(xml.GetChildText(), "21");
    EXPECT_FALSE(xml.FindNextChild("OWNER"));  // before the child position
    // Without a name the search takes whatever child follows LENDDELAY, here REFINDEX with the
    // text 7.
    ASSERT_TRUE(xml.FindNextChild());
    EXPECT_EQ(xml.GetChildText(), "7");
}

TEST(XmlNavigator, EntersAndLeavesElements) {
    CXmlNavigator xml;
    xml.SetDocumentText(kCatalogue);
    EXPECT_FALSE(xml.EnterElement());         // no main position
    EXPECT_FALSE(xml.LeaveElement());         // already at the top
    ASSERT_TRUE(xml.FindNextChild("ITEMS"));  // finds the root first
    EXPECT_EQ(xml.GetNodeName(), "INVENARIO.DOCUMENT");
    // Entering turns the child position into the main one, so ITEMS is current without another
    // search.
    xml.EnterElement();
    EXPECT_EQ(xml.GetNodeName(), "ITEMS");
    // No child of ITEMS has been searched for yet, so the loop below starts before the first item
    // and collects both titles.
    xml.EnterElement();
    std::vector<std::string> titles;
    while (xml.FindNextElement("item")) titles.push_back(xml.GetAttribute("Title"));
    EXPECT_EQ(titles, (std::vector<std::string>{"One", "Two"}));
    // The loop has run past the last item, yet leaving still returns to ITEMS, and the next search
    // goes on from there to LISTS.
    ASSERT_TRUE(xml.LeaveElement());
    EXPECT_EQ(xml.GetNodeName(), "ITEMS");
    ASSERT_TRUE(xml.FindNextElement());
    EXPECT_EQ(xml.GetNodeName(), "LISTS");
}

TEST(XmlNavigator, AttributeValuesReadBackExactly) {
    CXmlNavigator xml;
    // The inserted element becomes the main position, so the attributes can be set without a
    // search.
    xml.InsertElement("item");
    // The value already holds "&amp;" as plain characters. Its ampersand must be escaped again,
    // giving "&amp;amp;", or reading it back would yield a bare "&".
    const std::string nasty = "a<b>&c'd\"e &amp; é";
    ASSERT_TRUE(xml.SetAttribute("Title", nasty));
    ASSERT_TRUE(xml.SetAttribute("Year", 1999));
    EXPECT_EQ(xml.GetElementMarkup(),
              "<item Title=\"a&lt;b&gt;&amp;c&apos;d&quot;e &amp;amp; é\" Year=\"1999\"/>");
    ASSERT_TRUE(xml.SetAttribute("Title", "short"));  // replacing shrinks the tag
    CXmlNavigator copy;
    copy.SetDocumentText(xml.GetDocumentText());
    ASSERT_TRUE(copy.FindNextElement("item"));
    EXPECT_EQ(copy.GetAttribute("Title"), "short");
    EXPECT_EQ(copy.GetAttribute("Year"), "1999");
    EXPECT_EQ(copy.GetAttribute("Missing"), "");
    // The tag now grows again with Year behind the changed value. The copy is given the new text,
    // which also resets its position, so the unnamed search finds the item once more.
    xml.SetAttribute("Title", nasty);
    copy.SetDocumentText(xml.GetDocumentText());
    copy.FindNextElement();
    EXPECT_EQ(copy.GetAttribute("Title"), nasty);
}

TEST(XmlNavigator, ReadsAttributesInEveryQuotingStyle) {
    CXmlNavigator xml;
    // The ">" inside the quoted value of five must not end the tag.
    xml.SetDocumentText("<a one='1' two = \"2\" three=3 four five=\"x>y\"/>");
    ASSERT_TRUE(xml.FindNextElement("a"));
    EXPECT_EQ(xml.GetAttribute("one"), "1");
    EXPECT_EQ(xml.GetAttribute("two"), "2");
    EXPECT_EQ(xml.GetAttribute("three"), "3");
    EXPECT_EQ(xml.GetAttribute("four"), "");
    EXPECT_EQ(xml.GetAttribute("five"), "x>y");
    // A name has to match whole: "on" is only the beginning of "one".
    EXPECT_EQ(xml.GetAttribute("on"), "");
    std::vector<std::string> names;
    // An empty name marks the end of the attributes. This list also shows that four is present,
    // which its empty value alone cannot tell from a missing attribute.
    for (int n = 0; !xml.GetAttributeName(n).empty(); ++n) names.push_back(xml.GetAttributeName(n));
    EXPECT_EQ(names, (std::vector<std::string>{"one", "two", "three", "four", "five"}));
}

// A reference that cannot be decoded stays in the text exactly as written, as does an ampersand
// that starts none.
TEST(XmlNavigator, DecodesReferences) {
    struct {
        const char* encoded;
        const char* decoded;
    } cases[] = {
        {"&#233;", "é"},
        {"&eacute;", "é"},
        {"&Eacute;", "É"},
        {"&#xE9;", "é"},
        {"&#0;", "&#0;"},
        {"&bogus;", "&bogus;"},
        {"&lt;&gt;&amp;&quot;&apos;", "<>&\"'"},
        {"&euro;", "€"},
        {"&thetasym;", "ϑ"},
        {"a & b", "a & b"},
        {"&amp", "&amp"},
        {"&#1234567890;", "&#1234567890;"},  // more than 9 characters before the ";"
        {"&#x110000;", "&#x110000;"},        // past the last code point
        {"&#12a;", "&#12a;"},
    };
    for (const auto& c : cases) EXPECT_EQ(CXmlNavigator::DecodeReferences(c.encoded), c.decoded) << c.encoded;
}

TEST(XmlNavigator, ReferencesWithoutEquivalentInTheCodePageStay) {
    CScopedSystemCodePage latin(kCodePageWindows1252);
    // 233 is byte E9 in Windows-1252 and the euro sign is byte 80, but character 26085 has no byte
    // there, so its reference is kept rather than lost.
    EXPECT_EQ(CXmlNavigator::DecodeReferences("&#233; &#26085; &euro;"), "\xE9 &#26085; \x80");
}

TEST(XmlNavigator, ElementTextDecodesAndSkipsMarkup) {
    CXmlNavigator xml;
    xml.SetDocumentText("<a>x &amp; <!-- note --><b>child</b>y<![CDATA[<raw> &amp;]]><?pi?></a>");
    ASSERT_TRUE(xml.FindNextElement("a"));
    // Only the element's own text counts: "x & " before the comment, "y" after the child, then the
    // CDATA content, whose "&amp;" stays undecoded. The child's text is left out.
    EXPECT_EQ(xml.GetElementText(), "x & y<raw> &amp;");
    xml.SetDocumentText("<a/>");
    xml.FindNextElement();
    EXPECT_EQ(xml.GetElementText(), "");
}

TEST(XmlNavigator, BuildsADocumentWithOneElementALine) {
    CXmlNavigator xml;
    xml.SetDocumentText("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n");
    xml.InsertElement("INVENARIO.DOCUMENT");
    xml.EnterElement();
    xml.InsertElement("VERSIONINFO");
    xml.EnterElement();
    xml.InsertElement("FILEVERSION", "700");
    xml.InsertElement("OSINFO", "Linux <x86_64> & co");
    // Going back to VERSIONINFO makes the next insertion its sibling; without this call ITEMS
    // would end up inside it, after OSINFO.
    xml.LeaveElement();
    xml.InsertElement("ITEMS");
    xml.EnterElement();
    xml.InsertFragment("<item Title=\"A\"/>");
    xml.InsertFragment("<item Title=\"B\"/>");
    xml.LeaveElement();
    xml.InsertElement("LISTS");
    EXPECT_EQ(xml.GetDocumentText(),
              "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
              "<INVENARIO.DOCUMENT>\r\n"
              "<VERSIONINFO>\r\n"
              "<FILEVERSION>700</FILEVERSION>\r\n"
              "<OSINFO>Linux &lt;x86_64&gt; &amp; co</OSINFO>\r\n"
              "</VERSIONINFO>\r\n"
              "<ITEMS>\r\n"
              "<item Title=\"A\"/>\r\n"
              "<item Title=\"B\"/>\r\n"
              "</ITEMS>\r\n"
              "<LISTS/>\r\n"
              "</INVENARIO.DOCUMENT>\r\n");
    EXPECT_TRUE(xml.CheckWellFormed());
}

TEST(XmlNavigator, InsertionsKeepTheIndexTrue) {
    CXmlNavigator xml;
    xml.SetDocumentText("<r><a><x/></a><c/></r>");
    xml.FindNextElement("r");
    xml.EnterElement();
    xml.FindNextElement("a");
    // The new element lengthens the text before c, as do the attribute and inner below, so the
    // recorded place of c must move each time for the later search to return "<c/>".
    xml.InsertElement("b", "text");  // between a and c
    xml.SetAttribute("k", "v");
    xml.EnterElement();
    xml.InsertElement("inner");  // after the element's own text
    xml.LeaveElement();
    ASSERT_TRUE(xml.FindNextElement("c"));
    EXPECT_EQ(xml.GetElementMarkup(), "<c/>");
    EXPECT_EQ(xml.GetDocumentText(), "<r><a><x/></a>\r\n<b k=\"v\">text\r\n<inner/>\r\n</b><c/></r>");
    // A fresh index of the edited text walks the same way.
    CXmlNavigator reread;
    EXPECT_TRUE(reread.SetDocumentText(xml.GetDocumentText()));
    reread.FindNextElement("r");
    reread.EnterElement();
    reread.FindNextElement("b");
    EXPECT_EQ(reread.GetAttribute("k"), "v");
    ASSERT_TRUE(reread.FindNextChild("inner"));
}

TEST(XmlNavigator, AddsChildrenToAnElementOnOneLine) {
    CXmlNavigator xml;
    xml.SetDocumentText("<r></r>");
    xml.FindNextElement();
    xml.EnterElement();
    xml.InsertElement("a");
    // The second child follows a, which already ends its line, so no blank line appears between
    // them.
    xml.InsertElement("b");
    EXPECT_EQ(xml.GetDocumentText(), "<r>\r\n<a/>\r\n<b/>\r\n</r>");
    xml.LeaveElement();
    // The markup of r reaches to its moved end tag and takes in both new children.
    EXPECT_EQ(xml.GetElementMarkup(), "<r>\r\n<a/>\r\n<b/>\r\n</r>");
}

TEST(XmlNavigator, InsertedFragmentBecomesTheMainPositionWithItsChildren) {
    CXmlNavigator xml;
    xml.InsertElement("root");
    xml.EnterElement();
    ASSERT_TRUE(xml.InsertFragment(
        "<ReportControl Version=\"1\"><Columns><Column Id=\"3\"/></Columns></ReportControl>"));
    EXPECT_EQ(xml.GetAttribute("Version"), "1");
    ASSERT_TRUE(xml.FindNextChild("Columns"));
    xml.EnterElement();
    ASSERT_TRUE(xml.FindNextChild("Column"));
    EXPECT_EQ(xml.GetChildAttribute("Id"), "3");
    // A fragment that contains no element is refused.
    EXPECT_FALSE(xml.InsertFragment("just text"));
}

// Unlike the element search, the node search also stops at text, comments and CDATA sections. Each
// entry pairs the node's name with its text, and for e that is the text inside the element.
TEST(XmlNavigator, WalksTextCommentAndCDataNodes) {
    CXmlNavigator xml;
    xml.SetDocumentText("<r>one<!--two--><e>x</e><![CDATA[three]]>four &amp; five</r>");
    xml.FindNextElement("r");
    xml.EnterElement();
    std::vector<std::string> seen;
    while (xml.FindNextNode()) seen.push_back(xml.GetNodeName() + "=" + xml.GetElementText());
    EXPECT_EQ(seen, (std::vector<std::string>{"#text=one", "#comment=two", "e=x", "#cdata-section=three",
                                              "#text=four & five"}));
}

// Well formed here means exactly one root with matching tags and closed comments. Line breaks, a
// comment and a DOCTYPE may surround the root, and the quoted ">" in the entity must not end the
// DOCTYPE.
TEST(XmlNavigator, ChecksWellFormedness) {
    struct {
        const char* text;
        bool wellFormed;
    } cases[] = {
        {"<a/>", true},
        {"<?xml version=\"1.0\"?>\r\n<!DOCTYPE a [<!ENTITY x \">\">]>\r\n<!-- c -->\r\n<a>t</a>\r\n", true},
        {"", false},
        {"<a/><b/>", false},
        {"<a><b></a>", false},
        {"<a></b></a>", false},
        {"<a/></b>", false},
        {"<a><!-- open </a>", false},
    };
    for (const auto& c : cases) {
        CXmlNavigator xml;
        // Setting the text and checking it afterwards must give the same verdict; the text is
        // printed on failure to identify the case.
        EXPECT_EQ(xml.SetDocumentText(c.text), c.wellFormed) << c.text;
        EXPECT_EQ(xml.CheckWellFormed(), c.wellFormed) << c.text;
    }
}
