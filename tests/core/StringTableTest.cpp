#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>

#include "base/StringTable.h"
#include "text/TextHelpers.h"

TEST(StringTable, LooksUpEntriesByNumberAndSplitsLists) {
    const std::string& names = LoadString(501);
    EXPECT_EQ(GetField(names, 1), "Icon");
    EXPECT_EQ(GetField(names, 19), "Lended_To");
    EXPECT_EQ(GetField(names, 24), "Picture");
    // Fields count from 1, and one past the last gives the fallback.
    EXPECT_EQ(GetField(names, 25, "*error*"), "*error*");
}

TEST(StringTable, MissingEntryIsEmpty) {
    EXPECT_FALSE(CStringTable::Has(999999));
    EXPECT_EQ(LoadString(999999), "");
}

TEST(StringTable, ParsesEscapesAndSkipsCommentsAndBadLines) {
    std::map<int, std::string> entries;
    // The lambda captures nothing, so the map reaches it through the context pointer. Entry 7 has
    // no text but still counts, giving two entries.
    CStringTable::Parse(
        "# comment\n12\tline one\\nline two\\t\\\\\r\nbad line\nx1\tnot a number\n\n7\t\n",
        [](int id, std::string text, void* context) {
            (*static_cast<std::map<int, std::string>*>(context))[id] = std::move(text);
        },
        &entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[12], "line one\nline two\t\\");
    EXPECT_EQ(entries[7], "");
}

TEST(StringTable, TheLanguageFollowsTheDesktopUnlessOneIsChosen) {
    const std::vector<std::string> carried = {"en", "de", "fr", "es"};
    const struct {
        SLanguageEnvironment environment;
        const char* language;
    } cases[] = {
        {{"", "", "", "", "de_DE.UTF-8"}, "de"},
        {{"", "", "", "fr_CA.UTF-8", "de_DE.UTF-8"}, "fr"},         // LC_MESSAGES before LANG
        {{"", "", "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, "es"},  // LC_ALL before both
        {{"", "pt_BR:es:de", "", "", "en_GB.UTF-8"}, "es"},         // LANGUAGE's first carried one
        {{"", "de", "C.UTF-8", "", ""}, "en"},                      // no LANGUAGE in the C locale
        {{"", "", "", "C.UTF-8", "de_DE.UTF-8"}, "en"},             // the test command's messages
        {{"", "", "", "", "it_IT.UTF-8"}, "en"},                    // not carried
        {{"", "", "", "", ""}, "en"},
        {{"fr", "de", "", "", "es_ES.UTF-8"}, "fr"},                // the setting, --lang or INVENARIO_LANG
        {{"DE_at", "", "", "", ""}, "de"},
        {{"xx", "de", "", "", ""}, "en"},                           // a choice not carried is English
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseLanguage(c.environment, carried), c.language)
            << c.environment.chosen << "|" << c.environment.language << "|" << c.environment.lcAll << "|"
            << c.environment.lcMessages << "|" << c.environment.lang;
    }
    // The program carries English; a language it lacks leaves it.
    EXPECT_EQ(CStringTable::Languages().front(), "en");
    EXPECT_FALSE(CStringTable::SetLanguage("xx"));
    EXPECT_EQ(CStringTable::Language(), "en");
    EXPECT_TRUE(CStringTable::SetLanguage("en"));
    // The window walks every language in one run: each switch leaves the texts of that language
    // alone, in the places handed out before.
    const std::string& text = LoadString(60116);
    const std::string english = text;
    ASSERT_TRUE(CStringTable::SetLanguage("de"));
    EXPECT_EQ(text, "%1 konnte nicht gelesen werden: %2");
    ASSERT_TRUE(CStringTable::SetLanguage("fr"));
    EXPECT_EQ(text, "%1 n'a pas pu être lu : %2");
    ASSERT_TRUE(CStringTable::SetLanguage("en"));
    EXPECT_EQ(text, english);
    EXPECT_EQ(&LoadString(60116), &text);
}

// Every translation the program carries keeps the English table's numbers, placeholders and
// list lengths: a text shown in German holds the same "%1" or "&u" its English one does.
TEST(StringTable, EveryTranslationMatchesTheEnglishTable) {
    const auto parse = [](std::string_view source) {
        std::map<int, std::string> entries;
        CStringTable::Parse(
            source, [](int id, std::string text, void* context) { (*static_cast<std::map<int, std::string>*>(context))[id] = std::move(text); },
            &entries);
        return entries;
    };
    // The placeholders of a text: printf's (%s, %d, %02d, %.2f) in their order, which the
    // arguments follow; numbered ones (%1), the formats' variables (&u, &d1) and tabs in any
    // order, as a sentence of another language may place them.
    const auto placeholders = [](const std::string& text) {
        std::vector<std::string> ordered, any;
        // (An "&" before a word's letter is its accelerator, which a translation moves.)
        static const std::regex kinds(R"re(%[0-9.]*[sdxlf]|%%|%[1-9]|&(?:d1|d2|ds|dy|[ubwdDtTpPnr])(?![a-zA-Z])|&&|\t)re");
        for (std::sregex_iterator match(text.begin(), text.end(), kinds), end; match != end; ++match) {
            const std::string found = match->str();
            const bool printfStyle = found.size() > 1 && found[0] == '%' && !std::isdigit(static_cast<unsigned char>(found[1]));
            (printfStyle ? ordered : any).push_back(found);
        }
        std::sort(any.begin(), any.end());
        ordered.insert(ordered.end(), any.begin(), any.end());
        return ordered;
    };
    const std::map<int, std::string> english = parse(CStringTable::Source("en"));
    ASSERT_GT(english.size(), 300u);
    for (const std::string& language : CStringTable::Languages()) {
        if (language == "en")
            continue;
        const std::map<int, std::string> translated = parse(CStringTable::Source(language));
        for (const auto& [id, text] : english) {
            const auto found = translated.find(id);
            ASSERT_NE(found, translated.end()) << language << " lacks " << id;
            EXPECT_EQ(placeholders(found->second), placeholders(text)) << language << " " << id;
            EXPECT_EQ(std::count(found->second.begin(), found->second.end(), '|'), std::count(text.begin(), text.end(), '|'))
                << language << " " << id << ": the list's length";
            if (CStringTable::IsData(id)) {
                EXPECT_EQ(found->second, text) << language << " " << id << " is data";
            }
            // A file chooser's patterns ("*.gcs") and a list's numbers (column widths) stay.
            for (int field = 1; !GetField(text, field, "\x01").starts_with('\x01'); ++field) {
                const std::string english = GetField(text, field);
                const bool number = !english.empty() && english.find_first_not_of("0123456789") == std::string::npos;
                if (TrimBlanks(english).rfind("*.", 0) == 0 || number) {
                    EXPECT_EQ(GetField(found->second, field), GetField(text, field)) << language << " " << id;
                }
            }
        }
        for (const auto& [id, text] : translated) EXPECT_TRUE(english.count(id)) << language << " has " << id << ", English has not";
    }
}
