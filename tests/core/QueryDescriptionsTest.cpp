/*
 * Checks the two steps of a web query: reading a site's settings from INI-style text, then cutting
 * values out of a page with start and end markers. Parse must come before Sites and Read, which
 * answer from the parsed text. A missing section, key or start marker gives an empty string, not
 * an error.
 */
#include <gtest/gtest.h>

#include "webquery/PageText.h"
#include "webquery/QueryDescriptions.h"

TEST(QueryDescriptions, ReadLikeTheOldProfileFunctions) {
    CQueryDescriptions file;
    file.Parse("; comment\r\n[INDEX]\r\n0=DVDSITE\r\n1=books\r\n3=skipped\r\n"
               "[DvdSite]\r\nDESC=DVD database\r\nurlquery = http://dvd.example/?q=%1 \r\n"
               "item_title=<b>|</b>\r\nitem_title=second one is ignored\r\nroot=C:\\pics\\\r\n"
               "long=" + std::string(600, 'x') + "\r\nno equals sign\r\n[books]\r\nmode=xml\r\n");
    EXPECT_EQ(file.Sites(), (std::vector<std::string>{"DVDSITE", "books"}));  // stops at the first gap
    EXPECT_EQ(file.Read("dvdsite", "desc"), "DVD database");
    // The spaces around the key and value are dropped, and the line splits at its first equals
    // sign, so the one in ?q=%1 stays in the value.
    EXPECT_EQ(file.Read("DVDSITE", "URLQUERY"), "http://dvd.example/?q=%1");
    EXPECT_EQ(file.Read("dvdsite", "item_title"), "<b>|</b>");
    EXPECT_EQ(file.Read("dvdsite", "root"), "C:\\pics\\");  // backslashes as written
    // Values are cut at 499 characters; the text here has 600.
    EXPECT_EQ(file.Read("dvdsite", "long").size(), 499u);
    EXPECT_EQ(file.Read("Books", "Mode"), "xml");
    EXPECT_EQ(file.Read("books", "missing"), "");
    EXPECT_EQ(file.Read("nosuch", "mode"), "");

    std::string many = "[INDEX]\n";
    for (int i = 0; i < 10000; ++i) many += std::to_string(i) + "=S" + std::to_string(i) + "\n";
    file.Parse(many);
    EXPECT_EQ(file.Sites().size(), 10000u);
}

TEST(QueryDescriptions, ExtractTaggedValueTakesTheTextBetweenMarkers) {
    struct SCase {
        const char* text;
        const char* start;
        const char* end;
        const char* value;
    };
    const SCase cases[] = {
        {"<td>Title:</td><td> <b>Alien</b> </td>", "Title:</td><td>", "</td>", "Alien"},
        {"a[x]b[x]c", "[x]", "", "bc"},                 // no end marker: the rest, start markers removed
        {"Year: 1979", "Year:", "|never|", "1979"},      // an end marker not there: the rest
        {"abc", "", "c", ""},                            // no start marker
        {"abc", "zz", "c", ""},                          // start marker absent
        {"x<b>Tom &amp; Jerry</b>", "x", "", "Tom & Jerry"},
        {"ends with the marker", "marker", "<", ""},     // at the very end
        {"<i>unterminated", "<i>", "</i>", "unterminated"},
    };
    // With true as the last argument the start marker is left out of the result. Tags are removed,
    // entities decoded and outer spaces trimmed, so " <b>Alien</b> " becomes "Alien".
    for (const SCase& c : cases) EXPECT_EQ(ExtractTaggedValue(c.text, c.start, c.end, true), c.value) << c.text;
    // With false the start marker stays in the value; the end marker is still left out.
    EXPECT_EQ(ExtractTaggedValue("k=v;", "k=", ";", false), "k=v");
}
