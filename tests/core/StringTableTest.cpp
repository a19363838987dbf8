/*
 * Checks looking up numbered texts, splitting their fields and parsing the table's source format.
 */
#include <gtest/gtest.h>

#include <map>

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
