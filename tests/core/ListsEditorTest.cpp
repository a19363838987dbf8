#include <gtest/gtest.h>

#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "editing/ListsEditor.h"
#include "ScriptedUi.h"

namespace {

struct ListsEditorFixture : ::testing::Test {
    ListsEditorFixture() {
        doc.AddToList(kListType, "Comedy");
        doc.AddToList(kListType, "Drama");
        doc.AddToList(kListBrand, "Warner");
        doc.AddToList(kListAuthor, "Curtiz");
        doc.AddToList(kListFormat2, "DVD");
    }
    using Lists = std::vector<std::string>;

    CAppSettings settings;
    CInvenarioDoc doc{settings, "€", "Owner"};
    CScriptedUi ui;
};

}  // namespace

TEST_F(ListsEditorFixture, RowsComeInListOrderAndGoBackInRecordOrder) {
    CListsEditor editor(&doc);
    ASSERT_EQ(editor.Rows().size(), 5u);
    EXPECT_EQ(editor.Rows()[2].label, "Warner");
    EXPECT_EQ(editor.Rows()[4].list, 4);
    EXPECT_EQ(CListsEditor::ListName(1), "Brands");

    // A category moved to the brands comes before the brands that were loaded after it.
    editor.SetList(0, 1);
    // The same label twice in one list, and a label emptied in place, stay.
    const std::size_t added = editor.Add();
    EXPECT_EQ(editor.Rows()[added].label, "click to edit");
    editor.SetList(added, 1);
    editor.SetLabel(added, "Comedy");
    editor.SetLabel(3, "");
    // A new row left as it is ends the categories.
    editor.Add();
    editor.Apply(doc);
    EXPECT_EQ(doc.List(kListType), (Lists{"Drama", "click to edit"}));
    EXPECT_EQ(doc.List(kListBrand), (Lists{"Comedy", "Warner", "Comedy"}));
    EXPECT_EQ(doc.List(kListAuthor), Lists{""});
    EXPECT_EQ(doc.List(kListFormat1), Lists{});
    EXPECT_EQ(doc.List(kListFormat2), Lists{"DVD"});
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ListsEditorFixture, RemovingAsksFirstAndUnchangedPagesLeaveTheDocumentAlone) {
    CListsEditor editor(&doc);
    ui.answers = {CUiPort::EAnswer::No, CUiPort::EAnswer::Yes};
    EXPECT_FALSE(editor.Remove({0, 2}, true, ui));
    EXPECT_EQ(editor.Rows().size(), 5u);
    EXPECT_FALSE(editor.Modified());
    EXPECT_TRUE(editor.Remove({2, 0, 99}, true, ui));
    EXPECT_NE(ui.messages.back().text.find("all 3 entrie(s)"), std::string::npos);
    EXPECT_EQ(editor.Rows().size(), 3u);
    EXPECT_EQ(editor.Rows()[0].label, "Drama");

    // Cancel is not applying: the document is as it was. Applying an untouched page keeps the
    // lists and does not mark the document.
    EXPECT_EQ(doc.List(kListType).size(), 2u);
    CListsEditor untouched(&doc);
    untouched.Apply(doc);
    EXPECT_EQ(doc.List(kListType), (Lists{"Comedy", "Drama"}));
    EXPECT_FALSE(doc.IsModified());

    // Without a document the page starts empty and its changes go nowhere.
    CListsEditor none(nullptr);
    EXPECT_FALSE(none.HasDocument());
    EXPECT_TRUE(none.Rows().empty());
    none.Add();
    none.Apply(doc);
    EXPECT_EQ(doc.List(kListType), (Lists{"Comedy", "Drama"}));
}
