#pragma once

#include <functional>
#include <string>
#include <vector>

// Which object carries out a command. Commands are offered to the active view first, then its
// document, its child frame, the main frame and the application; the first that has the command
// handles it and decides whether it is enabled.
enum class ECommandOwner { View, Document, ChildFrame, MainFrame, Application, None };

struct SCommandInfo {
    int id;
    const char* text;  // the menu text: "&" marks the access key, "\t" starts the shortcut
    const char* icon;  // the image name in the program's icon set, empty for none
    ECommandOwner owner;
    bool checkable;
};

// Every command of the program, in no particular order.
const std::vector<SCommandInfo>& CommandTable();
const SCommandInfo* FindCommand(int id);
// Puts each menu text into the window's language: `translate` gets the English text and gives
// its translation (empty keeps the English); without a function the English texts come back.
// Called once at start, before any menu or button is made.
void TranslateCommandTexts(const std::function<std::string(const char*)>& translate);

// The command's prompt: the first line of its string-table entry is the tooltip, the text after
// the line break the short caption of its button. A command without an entry takes its menu text
// (without the access key and the shortcut) for both.
std::string CommandTooltip(int id);
std::string CommandCaption(int id);
// A menu text without its access-key marks and without the shortcut after the tab.
std::string PlainMenuText(const std::string& text);

// A keyboard accelerator in Qt's portable key text ("Ctrl+Shift+C", "Shift+Ins").
struct SAccelerator {
    const char* keys;
    int id;
    bool withDocument;     // active while a document is open
    bool withoutDocument;  // active while none is
};
const std::vector<SAccelerator>& AcceleratorTable();
// The accelerators in force for the given state, as (keys, id).
std::vector<SAccelerator> ActiveAccelerators(bool documentOpen);

// The command bar: tabs of groups of controls.
struct SRibbonControl {
    enum class EKind { Button, Popup, CheckBox };
    EKind kind;
    int id;
    std::vector<int> items;  // a popup's entries
    char keyTip = 0;         // a fixed key tip; 0 takes one from the caption
};
struct SRibbonGroup {
    int captionId;  // string table entry of the group caption
    std::vector<SRibbonControl> controls;
};
struct SRibbonTab {
    int captionId;
    std::vector<SRibbonGroup> groups;
};
const std::vector<SRibbonTab>& RibbonTabs();

// The File menu of the system button: command ids in order, 0 for a separator and
// CommandId::FileMruFirst where the recent files go.
const std::vector<int>& SystemMenuCommands();
// The commands a user may put on the quick access bar and give keys to: every command but the
// recent-file entries, sorted by caption.
std::vector<int> CustomizableCommands();

// The quick access bar's commands and whether each shows until the user changes it.
struct SQuickAccessEntry {
    int id;
    bool shown;
};
const std::vector<SQuickAccessEntry>& QuickAccessCommands();

// Key tips for the controls of one tab: a fixed tip when given, otherwise the access-key letter
// of the caption, else its first letter or digit, upper-cased; a tip already taken moves on to
// the caption's next letter, then to the digits 1 to 9. Captions without any usable character
// get none (empty).
std::vector<std::string> AssignKeyTips(const std::vector<std::string>& captions,
                                       const std::vector<char>& fixed);
