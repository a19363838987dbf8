/*
 * Runs the text helpers on literal inputs and compares whole results; the tests share no fixture
 * and can run in any order. Most helpers return a new value, while HtmlToText() and ReplaceAll()
 * rewrite the string they are given. One test switches the system code page, held in a scoped
 * object, because decoded entities are written in it.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/UiPort.h"
#include "text/CaseMapping.h"
#include "text/TextHelpers.h"

TEST(GetField, SplitsAtTheSeparatorCountingFromOne) {
    struct {
        const char* text;
        int n;
        const char* expected;
    } cases[] = {
        {"a||c", 2, ""},                         // an empty piece between two separators
        {"a||c", 3, "c"},   {"a|b", 3, "dflt"},  // fewer pieces than asked
        {"", 1, "dflt"},                         // empty text
        {"a|b", 0, "dflt"}, {"single", 1, "single"},
        {"a|b|", 3, ""},  // a trailing separator makes an empty last piece
    };
    for (const auto& c : cases) EXPECT_EQ(GetField(c.text, c.n, "dflt"), c.expected) << c.text << " #" << c.n;
    // Without a fourth argument the separator is '|', as in the table; here ';' replaces it.
    EXPECT_EQ(GetField("x;y", 2, "", ';'), "y");
}

// The decision rests on counting letters: "ABC def" has three capitals and three small ones, and a
// tie still counts as shouted. "iPod", with one against three, is left alone.
TEST(FixCase, CorrectsShoutedTextOnly) {
    EXPECT_EQ(FixCase("THE MATRIX"), "The matrix");
    EXPECT_EQ(FixCase("ABC def"), "Abc def");  // as many capitals as small letters
    EXPECT_EQ(FixCase("iPod"), "iPod");
    EXPECT_EQ(FixCase(""), "");
    EXPECT_EQ(FixCase("2001"), "2001");
    // The T between two É is lowered while both É keep their capital form.
    EXPECT_EQ(FixCase("ÉTÉ EN FRANCE"), "ÉtÉ en france");  // only A-Z change
}

TEST(MakeFileName, RemovesCharactersFileNamesCannotHold) {
    EXPECT_EQ(MakeFileName("a\\b/c:d*e?f>g<h|i\"j"), "abcdefghij");
    EXPECT_EQ(MakeFileName("Star Wars: Episode IV"), "Star Wars Episode IV");
}

TEST(ProposedFileName, FitsTheLongestNameAndNeverSplitsACharacter) {
    EXPECT_EQ(ProposedFileName("Films: 2026", ".invx"), "Films 2026.invx");
    const std::string longAscii(300, 'a');
    // The limit of 255 bytes includes the extension: 250 for the name and 5 for ".invx". The name
    // is cut, the extension is not.
    EXPECT_EQ(ProposedFileName(longAscii, ".invx"), std::string(250, 'a') + ".invx");
    std::string euros;
    for (int i = 0; i < 100; ++i) euros += "\xe2\x82\xac";  // €, three bytes each
    // 250 bytes would end inside the 84th character: 83 whole ones are kept.
    EXPECT_EQ(ProposedFileName(euros, ".invx"), euros.substr(0, 249) + ".invx");
}

TEST(HtmlToText, DropsTagsAndDecodesEntities) {
    struct {
        const char* html;
        const char* text;
    } cases[] = {
        {"<b>Salt</b>&amp;<i>Pepper</i>", "Salt&Pepper"},
        {"<b>Salt</b> &amp; <i>Pepper</i>", "Salt & Pepper"},
        {"ef\">Title</a>", "Title"},  // a tag cut off at the start
        {"a<script>x<y</script>b<script>x<y</script>c", "abc"},
        {"a<script>never closed", "anever closed"},  // no "</script>": only the tag goes
        {"x &lt;y&gt; &quot;z&quot;&nbsp;&#160;!", "x <y> \"z\"  !"},
        {"caf&eacute; &Agrave; &szlig;&#8217;s", "café À ß's"},
        {"&#65;&#66&#67;", "ABC"},
        {"&#233;t&#233;", "été"},          // a Latin-1 value is that character
        {"&#150;", "–"},                   // 128-159 read as windows-1252
        {"&#x41; &#65;", "&#x41; &#65;"},  // stops at the first "&#" without a digit
        {"2 < 3", "2 < 3"},
        {"<img src=\"a.jpg\">", ""},
        {"open <img", "open "},
    };
    for (const auto& c : cases) {
        // The conversion works in place, so the literal is copied first and c.html stays whole for
        // the failure message.
        std::string text = c.html;
        HtmlToText(text);
        EXPECT_EQ(text, c.text) << c.html;
    }
}

// The same entities that give UTF-8 above give the single byte E9 here. The code page has to be
// set before the call.
TEST(HtmlToText, WritesCharactersInTheSystemCodePage) {
    CScopedSystemCodePage latin(kCodePageWindows1252);
    std::string text = "caf&eacute; &#233;";
    HtmlToText(text);
    EXPECT_EQ(text, "caf\xE9 \xE9");
}

TEST(ReplaceAll, ReplacesEveryOccurrence) {
    std::string text = "abcabca";
    EXPECT_EQ(ReplaceAll(text, "a", "xx"), 3u);
    EXPECT_EQ(text, "xxbcxxbcxx");
    // An empty search text matches nothing and returns 0, which also rules out an endless loop.
    EXPECT_EQ(ReplaceAll(text, "", "y"), 0u);
}

TEST(Numbers, ReadAndWrittenTheSameWhateverTheLocale) {
    // An empty optional keeps "not a number" apart from a real 0. Either a comma or a point may
    // mark the fraction, but not both in one text.
    const std::pair<const char*, std::optional<double>> read[] = {
        {"1.5", 1.5},     {"1,5", 1.5},           {" -2,25 ", -2.25}, {"+7", 7.0},        {"12.", 12.0},
        {",5", 0.5},      {"abc", std::nullopt},  {"12,50.3", std::nullopt},          {"", std::nullopt},
        {"-", std::nullopt}, {"1e5", std::nullopt}, {"1 000", std::nullopt},          {"nan", std::nullopt},
        {"12€", std::nullopt}};
    for (const auto& [text, value] : read)
        EXPECT_EQ(ParseDecimal(text), value) << text;
    EXPECT_EQ(FormatFixed(1.5, 2), "1.50");
    // A value that rounds to zero loses its minus sign too.
    EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(FormatFixed(1234567.891, 0), "1234568");
    EXPECT_EQ(FormatGeneral(2.8), "2.8");
    EXPECT_EQ(FormatGeneral(0.000125), "0.000125");
    // The argument is text with a decimal comma; it is read as a number, then written with a
    // point.
    EXPECT_EQ(FormatText("%.2f", {"3,14159"}), "3.14");
}

TEST(FoldCase, ComparesLettersOfEveryScriptWithoutRegardToCase) {
    EXPECT_TRUE(EqualsFoldingCase("Épée", "épée"));
    EXPECT_TRUE(EqualsFoldingCase("ÉLAN", "élan"));
    EXPECT_TRUE(EqualsFoldingCase("Ωμέγα", "ωμέγα"));
    EXPECT_TRUE(EqualsFoldingCase("Casablanca", "CASABLANCA"));
    // Folding removes case but not accents.
    EXPECT_FALSE(EqualsFoldingCase("Épée", "Epee"));
    EXPECT_FALSE(EqualsFoldingCase("élan", "élans"));
    EXPECT_EQ(FoldCase("Ünïcode ÀÉ"), "ünïcode àé");
    // The literals are split because B and b are hex digits and would otherwise be read as part of
    // the \xff escape.
    EXPECT_EQ(FoldCase("bad\xff" "BYTE"), "bad\xff" "byte");  // bytes that are no UTF-8 stay
}
