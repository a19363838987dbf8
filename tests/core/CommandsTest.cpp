/*
 * Checks the rules that lead from a menu entry, button or key to a command. The command table is
 * the common base: ribbon, system menu and accelerators refer to it by ID, CCommandRouter finds
 * the handler for an ID, and CKeyBindings lays the user's changes over the built-in keys. The
 * recent file list and the picture import work on temporary folders, the import with a scripted UI
 * that records progress and messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ScriptedUi.h"
#include "TestSupport.h"
#include "settings/SettingsStore.h"
#include "commands/CommandIds.h"
#include "commands/CommandRouter.h"
#include "commands/CommandTable.h"
#include "commands/KeyBindings.h"
#include "commands/PictureImport.h"
#include "commands/RecentFileList.h"
#include "commands/UndoStepName.h"

namespace C = CommandId;

TEST(CommandTable, EveryCommandOfTheBarsMenusAndKeysIsKnownOnce) {
    std::set<int> ids;
    // The second member of insert's result is false for an ID that is already in the set, which
    // exposes a duplicate.
    for (const SCommandInfo& command : CommandTable()) EXPECT_TRUE(ids.insert(command.id).second) << command.id;
    for (const SRibbonTab& tab : RibbonTabs())
        for (const SRibbonGroup& group : tab.groups)
            for (const SRibbonControl& control : group.controls) {
                EXPECT_TRUE(FindCommand(control.id)) << control.id;
                for (int item : control.items) EXPECT_TRUE(FindCommand(item)) << item;
            }
    // 0 is allowed here as an entry without a command.
    for (int id : SystemMenuCommands()) EXPECT_TRUE(id == 0 || FindCommand(id)) << id;
    for (const SAccelerator& accelerator : AcceleratorTable()) EXPECT_TRUE(FindCommand(accelerator.id)) << accelerator.id;
    EXPECT_EQ(RibbonTabs().size(), 3u);
    EXPECT_EQ(RibbonTabs()[0].groups[0].controls[1].keyTip, 'X');  // Cut
}

TEST(CommandTable, TooltipAndCaptionComeFromThePromptOrTheMenuText) {
    EXPECT_EQ(CommandTooltip(C::ImportTextCsv), "Import items from Text or CSV file");
    EXPECT_EQ(CommandCaption(C::ImportTextCsv), "Text/CSV");
    EXPECT_EQ(CommandCaption(C::EditPaste), "Paste");
    // Without an entry both are the menu text without access key and shortcut.
    EXPECT_EQ(CommandTooltip(C::RatingFive), "Rating 5");
    EXPECT_EQ(CommandCaption(C::RatingFive), "Rating 5");
    // The text ends at the tab, a single & is dropped and && leaves one &; the dots stay.
    EXPECT_EQ(PlainMenuText("Save &As...\tF12"), "Save As...");
    EXPECT_EQ(PlainMenuText("Rock && &Roll"), "Rock & Roll");
}

TEST(CommandTable, UndoStepsNameTheItemOnlyForCommandsOnTheSelection) {
    // The ratings follow RatingClear in order, so RatingClear + 2 is Rating 2. An empty title
    // leaves the name without quotes.
    const struct {
        int command;
        const char* title;
        const char* name;
    } cases[] = {
        {C::RatingClear + 2, "Amélie", "Rating 2 'Amélie'"},
        {C::DeleteSelected, "Alien", "Delete Selected 'Alien'"},
        {C::LendItem, "Dune", "Lend Item 'Dune'"},
        {C::LendTopBorrowerFirst + 1, "Dune", "Lend Item 'Dune'"},
        {C::LendReturn, "", "Lend Return"},  // several items
        {C::ReferenceRecalculation, "Dune", "Reference recalculation 'Dune'"},
        {C::ReassessValues, "Dune", "Reassess Values"},  // may reassess every item
        {C::EditPaste, "Abbey Road", "Paste"},  // pastes other items than the selected one
        {C::DocumentProperties, "Faust", "Document Properties"},
        {C::AddNewEntry, "Faust", "Add New Entry"},
    };
    for (const auto& c : cases) EXPECT_EQ(UndoStepName(c.command, c.title), c.name) << c.command;
}

TEST(CommandTable, AcceleratorsDependOnWhetherADocumentIsOpen) {
    // Gives 0 for a key without a command in that state; the key text is compared exactly, upper
    // and lower case included.
    auto idOf = [](bool document, const std::string& keys) {
        for (const SAccelerator& accelerator : ActiveAccelerators(document))
            if (keys == accelerator.keys)
                return accelerator.id;
        return 0;
    };
    EXPECT_EQ(idOf(true, "Ctrl+I"), C::ImportLast);
    EXPECT_EQ(idOf(false, "Ctrl+I"), C::Properties);
    EXPECT_EQ(idOf(true, "F12"), C::FileSaveAs);
    EXPECT_EQ(idOf(false, "F12"), 0);
    EXPECT_EQ(idOf(false, "Ctrl+L"), 0);
    EXPECT_EQ(idOf(false, "Ctrl+T"), C::CategoriesAndLists);
    EXPECT_EQ(idOf(true, "Ctrl+3"), C::RatingClear + 3);
    for (bool document : {true, false}) {
        std::set<std::string> keys;
        for (const SAccelerator& accelerator : ActiveAccelerators(document))
            EXPECT_TRUE(keys.insert(accelerator.keys).second) << accelerator.keys;
    }
}

TEST(CommandRouter, TheFirstMapThatHandlesACommandRunsItAndDecidesItsState) {
    CCommandMap view, frame, app;
    std::vector<std::string> ran;
    bool viewEnabled = false;
    // viewEnabled is captured by reference, so the change further down reaches the router without
    // adding the command again.
    view.Add(1, [&](int) { ran.push_back("view"); }, [&] { return viewEnabled; });
    frame.Add(1, [&](int) { ran.push_back("frame"); });
    frame.Add(2, [&](int) { ran.push_back("frame2"); }, nullptr, [] { return true; });
    app.AddRange(10, 12, [&](int id) { ran.push_back("app" + std::to_string(id)); });

    CCommandRouter router;
    // A null entry in the chain is skipped, so a view that does not exist needs no special case.
    router.SetChain({&view, nullptr, &frame, &app});
    EXPECT_FALSE(router.State(1).enabled);  // the view's rule holds although the frame would run it
    // Execute refuses a disabled command by itself, and does not go on to the frame's handler.
    EXPECT_FALSE(router.Execute(1));
    viewEnabled = true;
    EXPECT_TRUE(router.Execute(1));
    EXPECT_EQ(router.State(2).checked, true);
    EXPECT_TRUE(router.Execute(11));
    EXPECT_FALSE(router.State(99).enabled);  // nobody handles it
    EXPECT_FALSE(router.Execute(99));
    router.SetChain({nullptr, &frame, &app});  // no view: the frame takes command 1
    EXPECT_TRUE(router.Execute(1));
    EXPECT_EQ(ran, (std::vector<std::string>{"view", "app11", "frame"}));
}

TEST(CommandTable, KeyTipsFollowFixedTipsThenAccessKeysThenLetters) {
    // 0 means no fixed tip. The first Cut has the fixed x, which wins over its access key t and
    // becomes X. Copy Picture finds C taken and gets O, the last Cut gets U for the same reason,
    // and the empty caption gets no tip.
    const auto tips = AssignKeyTips({"&Paste", "Cu&t", "&Copy", "Copy Picture", "", "Cut"}, {0, 'x'});
    EXPECT_EQ(tips, (std::vector<std::string>{"P", "X", "C", "O", "", "U"}));
    // Once its one letter is taken, a caption falls back on digits, starting with 1.
    EXPECT_EQ(AssignKeyTips({"A", "A", "A"}, {}), (std::vector<std::string>{"A", "1", "2"}));
}

TEST(RecentFileList, KeepsFourNewestFirstWithoutRepeats) {
    CTempFolder folder;
    CSettingsStore store(folder.File("Invenario.ini"));
    CRecentFileList list;
    // After /e.invx the list is e, d, c, b and /a.invx has dropped out; adding /c.invx again moves
    // it to the front.
    for (const char* path : {"/a.invx", "/b.invx", "/c.invx", "/d.invx", "/e.invx", "/c.invx"}) list.Add(path);
    EXPECT_EQ(list.Paths(), (std::vector<std::string>{"/c.invx", "/e.invx", "/d.invx", "/b.invx"}));
    list.Remove("/e.invx");
    list.Save(store);
    CRecentFileList loaded;
    loaded.Load(store);
    EXPECT_EQ(loaded.Paths(), (std::vector<std::string>{"/c.invx", "/d.invx", "/b.invx"}));
}

TEST(PictureImport, CopiesReplacesSkipsAndShowsProgressOnlyBeyondEightFiles) {
    CTempFolder folder;
    std::filesystem::create_directories(folder.File("src"));
    std::vector<std::string> files;
    // Nine files are one more than the eight that pass without progress.
    for (int i = 0; i < 9; ++i) {
        files.push_back(folder.File("src/p" + std::to_string(i) + ".jpg"));
        WriteBytes(files.back(), "picture " + std::to_string(i));
    }
    std::filesystem::create_directories(folder.File("Pictures"));
    WriteBytes(folder.File("Pictures/p0.jpg"), "old");  // replaced
    CScriptedUi ui;
    SPictureImport import{files, folder.File("Pictures") + "/", "/docs/Pictures/", true};
    EXPECT_EQ(ImportPictureFiles(import, ui), 9);
    EXPECT_EQ(ReadBytes(folder.File("Pictures/p0.jpg")), "picture 0");
    EXPECT_EQ(ui.progressRange, 9);
    EXPECT_EQ(ui.progressSteps, 9);
    EXPECT_FALSE(ui.progressVisible);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, 772);
    EXPECT_NE(ui.messages[0].text.find("9 files where copied to the destination folder (/docs/Pictures/)."),
              std::string::npos);

    // Eight files (one missing, one already in place) show no progress; the missing one is not counted.
    WriteBytes(folder.File("Pictures/p0.jpg"), "changed");
    CScriptedUi quiet;
    import.files.resize(7);
    import.files.push_back(folder.File("src/missing.jpg"));
    import.files[0] = folder.File("Pictures/p0.jpg");
    import.showSummary = false;
    // Of the eight entries p1 to p6 are copied and p0, already its own target, counts as well,
    // which makes 7. Clearing the target before copying would destroy p0; its "changed" bytes show
    // that this does not happen.
    EXPECT_EQ(ImportPictureFiles(import, quiet), 7);
    EXPECT_EQ(quiet.progressRange, -1);
    EXPECT_TRUE(quiet.messages.empty());
    EXPECT_EQ(ReadBytes(folder.File("Pictures/p0.jpg")), "changed");

    // A link in the pictures folder is replaced by the picture; the file it named is untouched.
    std::filesystem::create_directories(folder.File("outside"));
    WriteBytes(folder.File("outside/important.txt"), "keep me");
    std::filesystem::remove(folder.File("Pictures/p1.jpg"));
    // The link's target is relative to the Pictures folder. Writing through the link would
    // overwrite important.txt, so the link itself has to be replaced.
    std::filesystem::create_symlink("../outside/important.txt", folder.File("Pictures/p1.jpg"));
    import.files = {files[1]};
    EXPECT_EQ(ImportPictureFiles(import, quiet), 1);
    EXPECT_EQ(ReadBytes(folder.File("outside/important.txt")), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(folder.File("Pictures/p1.jpg")));
    EXPECT_EQ(ReadBytes(folder.File("Pictures/p1.jpg")), "picture 1");
}

namespace {

// A set makes the comparison independent of the order of the bindings.
std::set<std::string> KeysOf(const CKeyBindings& bindings, int id, bool documentOpen) {
    std::set<std::string> keys;
    for (const SKeyBinding& key : bindings.Active(documentOpen))
        if (key.id == id)
            keys.insert(key.keys);
    return keys;
}

}  // namespace

// A key the user gives to a command is its only key and is taken from the commands that had
// it, in either state; the changes survive the settings store and a reset brings the table back.
TEST(KeyBindings, AKeyBelongsToOneCommandAndTheChangesAreKept) {
    CKeyBindings bindings;
    EXPECT_EQ(KeysOf(bindings, C::EditCopy, true), (std::set<std::string>{"Ctrl+C", "Ctrl+Ins"}));
    EXPECT_EQ(KeysOf(bindings, C::Properties, false), std::set<std::string>{"Ctrl+I"});

    // The key is matched without regard to case but kept as typed. Assign returns the commands
    // that lost a key; both lists are sorted so that their order does not matter.
    std::vector<int> taken = bindings.Assign(C::Find, "ctrl+i");
    std::sort(taken.begin(), taken.end());
    std::vector<int> expected{C::ImportLast, C::Properties};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(KeysOf(bindings, C::Find, false), std::set<std::string>{"ctrl+i"});  // now in both states
    EXPECT_TRUE(KeysOf(bindings, C::ImportLast, true).empty());
    EXPECT_EQ(KeysOf(bindings, C::Properties, true), std::set<std::string>{"Ctrl+M"});  // its other key stays
    EXPECT_TRUE(KeysOf(bindings, C::Properties, false).empty());
    // An empty key removes both keys of EditCopy; no other command loses one, so nothing is
    // returned.
    EXPECT_TRUE(bindings.Assign(C::EditCopy, "").empty());  // no key at all
    EXPECT_TRUE(KeysOf(bindings, C::EditCopy, true).empty());

    CKeyBindings again;
    // Lines that cannot be used are passed over, and the changes before them still take effect.
    again.Parse(bindings.Serialize() + "junk\n99999\tCtrl+J\t11\n");  // an unknown command is skipped
    EXPECT_EQ(again.Serialize(), bindings.Serialize());
    EXPECT_EQ(KeysOf(again, C::Properties, true), std::set<std::string>{"Ctrl+M"});
    again.ResetAll();
    // Only changes against the built-in table are serialized, so after a reset the text is empty.
    EXPECT_EQ(again.Serialize(), "");
    EXPECT_EQ(KeysOf(again, C::Find, true), std::set<std::string>{"Ctrl+F"});
    EXPECT_EQ(KeysOf(again, C::Properties, false), std::set<std::string>{"Ctrl+I"});
}
