/*
 * Holds the program's command descriptions and the layouts built on them: shortcuts, ribbon,
 * system menu and quick access entries. One table is built on first use and stays in place for the
 * whole run; lookups keep pointers into it, and translation changes only its text pointers.
 * Captions and tooltips come from the string table first and from the menu text when that has
 * nothing. The layouts refer to commands by id alone, so a command's text is kept in one place.
 * AssignKeyTips works apart from the table, on whatever captions it is given.
 */
#include "commands/CommandTable.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <unordered_map>

#include "base/StringTable.h"
#include "base/Translatable.h"
#include "commands/CommandIds.h"

namespace {

using O = ECommandOwner;
namespace C = CommandId;

std::vector<SCommandInfo>& MutableCommandTable();

// The menu texts are marked for the window's translation tools (context "Command"); the table
// holds the English text, which TranslateCommandTexts replaces by the chosen language's.
std::vector<SCommandInfo> BuildCommandTable() {
    // In a menu text "&" stands before the access letter and a tab before the shortcut's name;
    // PlainMenuText removes both. The shortcut after the tab is only text: the keys that work are
    // in AcceleratorTable, so a changed key has to be changed in both places. Rows can be added
    // anywhere, since lookups go by id, but each id should have one row because FindCommand keeps
    // the first.
    std::vector<SCommandInfo> table = {
        // Report view.
        {C::CollapseAll, TRANSLATABLE("Command", "Collapse &All Groups"), "go-up", O::View, false},
        {C::ExpandAll, TRANSLATABLE("Command", "E&xpand All Groups"), "go-down", O::View, false},
        {C::TogglePreviewMode, TRANSLATABLE("Command", "Toggle Preview mode"), "view-fullscreen", O::View,
         true},
        {C::DeleteSelected, TRANSLATABLE("Command", "&Delete Selected...\tDelete"), "edit-delete", O::View,
         false},
        {C::EditCopy, TRANSLATABLE("Command", "&Copy\tCtrl+C"), "edit-copy", O::View, false},
        {C::EditCut, TRANSLATABLE("Command", "Cu&t\tCtrl+X"), "edit-cut", O::View, false},
        {C::EditPaste, TRANSLATABLE("Command", "&Paste\tCtrl+V"), "edit-paste", O::View, false},
        {C::EmptyClipboard, TRANSLATABLE("Command", "&Empty Clipboard"), "edit-clear", O::View, false},
        {C::Find, TRANSLATABLE("Command", "&Find...\tCtrl+F"), "edit-find", O::View, false},
        {C::EditSelected, TRANSLATABLE("Command", "Edit Selected..."), "accessories-text-editor", O::View,
         false},
        {C::Properties, TRANSLATABLE("Command", "Pr&operties..."), "document-properties", O::View, false},
        {C::RatingClear, TRANSLATABLE("Command", "&Clear Rating"), "rating", O::View, false},
        {C::RatingClear + 1, TRANSLATABLE("Command", "Rating &1"), "", O::View, false},
        {C::RatingClear + 2, TRANSLATABLE("Command", "Rating &2"), "", O::View, false},
        {C::RatingClear + 3, TRANSLATABLE("Command", "Rating &3"), "", O::View, false},
        {C::RatingClear + 4, TRANSLATABLE("Command", "Rating &4"), "", O::View, false},
        {C::RatingFive, TRANSLATABLE("Command", "Rating &5"), "", O::View, false},
        {C::AddPicture, TRANSLATABLE("Command", "Add Picture"), "image-x-generic", O::View, false},
        {C::OpenLinks, TRANSLATABLE("Command", "Open Links"), "emblem-symbolic-link", O::View, false},
        {C::ReassessValues, TRANSLATABLE("Command", "Reassess Values..."), "accessories-calculator", O::View,
         false},
        {C::ReferenceRecalculation, TRANSLATABLE("Command", "Reference recalculation"), "view-refresh",
         O::View, false},
        {C::LendItem, TRANSLATABLE("Command", "&Lend Item...\tCtrl+L"), "go-next", O::View, false},
        {C::LendReturn, TRANSLATABLE("Command", "Lend &Return\tCtrl+R"), "go-previous", O::View, false},
        {C::QuickLendReport, TRANSLATABLE("Command", "Quick Lend Report"), "x-office-calendar", O::View,
         false},
        {C::FilePrint, TRANSLATABLE("Command", "&Print...\tCtrl+P"), "document-print", O::View, false},
        {C::FilePrintDirect, TRANSLATABLE("Command", "Print &Direct"), "document-print", O::View, false},
        {C::FilePrintPreview, TRANSLATABLE("Command", "Print Pre&view"), "document-print-preview", O::View,
         false},
        {C::FilePageSetup, TRANSLATABLE("Command", "Pa&ge Setup..."), "printer", O::View, false},
        // Child frame.
        {C::ToggleGroupByBox, TRANSLATABLE("Command", "Toggle Group By box"), "preferences-system-windows",
         O::ChildFrame, true},
        {C::ShadeGroupHeadings, TRANSLATABLE("Command", "Shade group headings"), "", O::ChildFrame, true},
        {C::BoldGroupRows, TRANSLATABLE("Command", "Bold group rows"), "format-text-bold", O::ChildFrame,
         true},
        {C::ShowFilterBar, TRANSLATABLE("Command", "Show Filter Bar"), "edit-find-replace", O::ChildFrame,
         true},
        {C::HorizontalScrollbar, TRANSLATABLE("Command", "&Horizontal scrollbar"), "", O::ChildFrame, true},
        // Document.
        {C::FileClose, TRANSLATABLE("Command", "&Close"), "process-stop", O::Document, false},
        {C::FileSave, TRANSLATABLE("Command", "&Save\tCtrl+S"), "document-save", O::Document, false},
        {C::FileSaveAs, TRANSLATABLE("Command", "Save &As...\tF12"), "document-save-as", O::Document, false},
        {C::CustomizeHeaders, TRANSLATABLE("Command", "Customi&ze Headers..."), "preferences-desktop-font",
         O::Document, false},
        {C::DocumentProperties, TRANSLATABLE("Command", "&Document Properties..."), "x-office-document",
         O::Document, false},
        {C::AddNewEntry, TRANSLATABLE("Command", "&Add New Entry...\tInsert"), "list-add", O::Document,
         false},
        {C::ImportLegacy, TRANSLATABLE("Command", "Import &Invenario 6.x..."), "system-installer",
         O::Document, false},
        {C::TypeCleanUp, TRANSLATABLE("Command", "Type Clean-up"), "edit-clear", O::Document, false},
        {C::FileSendMail, TRANSLATABLE("Command", "Sen&d..."), "mail-forward", O::Document, false},
        {C::FileVersions, TRANSLATABLE("Command", "&Versions..."), "document-open-recent", O::Document,
         false},
        {C::SendByMail, TRANSLATABLE("Command", "Send by Mail..."), "mail-message-new", O::Document, false},
        {C::LateMailReminder, TRANSLATABLE("Command", "Late Mail Reminder..."), "mail-reply-sender",
         O::Document, false},
        {C::LateItemsMailReminder, TRANSLATABLE("Command", "Late Items Mail Reminder..."), "mail-reply-all",
         O::Document, false},
        {C::ImportTextCsv, TRANSLATABLE("Command", "Text/CSV"), "x-office-spreadsheet", O::Document, false},
        {C::ImportTable, TRANSLATABLE("Command", "Import &Table..."), "x-office-spreadsheet", O::Document,
         false},
        {C::ImportTellico, TRANSLATABLE("Command", "Import T&ellico..."), "system-installer", O::Document,
         false},
        {C::ImportGcstar, TRANSLATABLE("Command", "Import &GCstar..."), "system-installer", O::Document,
         false},
        {C::AddByCode, TRANSLATABLE("Command", "Add by &Code...\tCtrl+Shift+B"), "input-keyboard",
         O::Document, false},
        {C::UpdateFromTextCsv, TRANSLATABLE("Command", "&Update from Text/CSV..."), "view-refresh",
         O::Document, false},
        {C::ExportTextCsv, TRANSLATABLE("Command", "Text/CSV"), "x-office-spreadsheet-template", O::Document,
         false},
        {C::ExportHtml, TRANSLATABLE("Command", "Save As &Web Page..."), "text-html", O::Document, false},
        {C::ExportTellico, TRANSLATABLE("Command", "Tellico-compatible file..."), "document-save-as",
         O::Document, false},
        {C::ImportCddb, TRANSLATABLE("Command", "Cddb (Audio CD)"), "media-optical", O::Document, false},
        {C::ImportWebsite, TRANSLATABLE("Command", "Website query"), "internet-web-browser", O::Document,
         false},
        {C::ImportDvdWebsite, TRANSLATABLE("Command", "DVD Internet query"), "drive-optical", O::Document,
         false},
        {C::ImportEbay, TRANSLATABLE("Command", "eBay query"), "applications-internet", O::Document, false},
        {C::ImportFolderScan, TRANSLATABLE("Command", "Folder File Scan"), "folder-open", O::Document, false},
        {C::ImportLast, TRANSLATABLE("Command", "Last\tCtrl+I"), "go-last", O::Document, false},
        {C::ExportLast, TRANSLATABLE("Command", "Last\tCtrl+E"), "go-first", O::Document, false},
        {C::StatisticsAndCharts, TRANSLATABLE("Command", "Statistics and Charts...\tCtrl+Q"),
         "utilities-system-monitor", O::Document, false},
        // Main frame.
        {C::Customize, TRANSLATABLE("Command", "&Customize..."), "preferences-desktop", O::MainFrame, false},
        {C::Options, TRANSLATABLE("Command", "Opt&ions"), "preferences-desktop", O::MainFrame, false},
        {C::CustomizeQuickAccess, TRANSLATABLE("Command", "&Customize Quick Access Toolbar..."), "",
         O::MainFrame, false},
        {C::CategoriesAndLists, TRANSLATABLE("Command", "&Categories and Lists...\tCtrl+T"),
         "format-justify-left", O::MainFrame, false},
        {C::LinksManagement, TRANSLATABLE("Command", "Links management..."), "emblem-symbolic-link",
         O::MainFrame, false},
        {C::BorrowersManagement, TRANSLATABLE("Command", "Borrowers management..."), "system-users",
         O::MainFrame, false},
        {C::LoansOverview, TRANSLATABLE("Command", "&Loans..."), "x-office-calendar", O::MainFrame, false},
        {C::ShowPreviewPane, TRANSLATABLE("Command", "Show Preview Pane"), "preferences-desktop-wallpaper",
         O::MainFrame, false},
        {C::CopyPicture, TRANSLATABLE("Command", "Cop&y Picture\tCtrl+Shift+C"), "edit-copy", O::MainFrame,
         false},
        {C::ViewPicture, TRANSLATABLE("Command", "&View Picture"), "image-x-generic", O::MainFrame, false},
        {C::ImportPictures, TRANSLATABLE("Command", "I&mport pictures..."), "folder-drag-accept",
         O::MainFrame, false},
        {C::CheckUpdates, TRANSLATABLE("Command", "&Check software updates"), "system-software-update",
         O::MainFrame, false},
        {C::WindowNew, TRANSLATABLE("Command", "&New Window"), "window-new", O::MainFrame, false},
        {C::WindowArrange, TRANSLATABLE("Command", "&Arrange Icons"), "", O::MainFrame, false},
        {C::WindowCascade, TRANSLATABLE("Command", "&Cascade"), "preferences-system-windows", O::MainFrame,
         false},
        {C::WindowTile, TRANSLATABLE("Command", "&Tile"), "video-display", O::MainFrame, false},
        {C::ViewToolbar, TRANSLATABLE("Command", "&Toolbar"), "", O::MainFrame, true},
        {C::ViewStatusBar, TRANSLATABLE("Command", "&Status Bar"), "", O::MainFrame, true},
        {C::AppExit, TRANSLATABLE("Command", "E&xit"), "system-log-out", O::MainFrame, false},
        {C::NextPane, TRANSLATABLE("Command", "Next Pane\tF6"), "", O::MainFrame, false},
        {C::PrevPane, TRANSLATABLE("Command", "Previous Pane\tShift+F6"), "", O::MainFrame, false},
        {C::EditUndo, TRANSLATABLE("Command", "&Undo\tCtrl+Z"), "edit-undo", O::Document, false},
        {C::EditRedo, TRANSLATABLE("Command", "&Redo\tCtrl+Y"), "edit-redo", O::Document, false},
        // Application.
        {C::FileNew, TRANSLATABLE("Command", "&New\tCtrl+N"), "document-new", O::Application, false},
        {C::FileOpen, TRANSLATABLE("Command", "&Open...\tCtrl+O"), "document-open", O::Application, false},
        {C::FilePrintSetup, TRANSLATABLE("Command", "P&rint Setup..."), "printer", O::Application, false},
        {C::AppAbout, TRANSLATABLE("Command", "&About Invenario..."), "dialog-information", O::Application,
         false},
        {C::WebSite, TRANSLATABLE("Command", "Invenario &Website"), "internet-web-browser", O::Application,
         false},
        {C::OnlineHelp, TRANSLATABLE("Command", "&Online help and FAQs\tF1"), "help-browser", O::Application,
         false},
        {C::RestoreDefaults, TRANSLATABLE("Command", "Restore &default settings..."), "view-refresh",
         O::Application, false},
        {C::OpenLendLog, TRANSLATABLE("Command", "Open Lend log"), "text-x-generic", O::Application, false},
        {C::Preferences, TRANSLATABLE("Command", "Preferences..."), "preferences-desktop", O::Application,
         false},
    };
    // Gives the ids 57616 to 57619 a row each, all with the same placeholder text.
    // CustomizableCommands leaves this block out again.
    for (int i = 0; i < C::FileMruCount; ++i)
        table.push_back(
            {C::FileMruFirst + i, TRANSLATABLE("Command", "Recent File"), "", O::MainFrame, false});
    return table;
}

std::vector<SCommandInfo>& MutableCommandTable() {
    // Built on the first call and never resized afterwards. FindCommand hands out pointers to its
    // elements, so adding or removing rows later would leave those pointers dangling.
    static std::vector<SCommandInfo> table = BuildCommandTable();
    return table;
}

}  // namespace

// The read-only view of the one table; references taken from it see the new texts after a
// translation.
const std::vector<SCommandInfo>& CommandTable() {
    return MutableCommandTable();
}

// Puts every command's text into another language, or back into English when `translate` is empty.
// It always starts from the English texts, so switching from one language to another never
// translates a translation.
void TranslateCommandTexts(const std::function<std::string(const char*)>& translate) {
    // Taken once, on the first call, before the loop below replaces any text. Entry i belongs to
    // row i of the table, so the table's order must not change between calls.
    static const std::vector<const char*> english = [] {
        std::vector<const char*> texts;
        for (const SCommandInfo& command : MutableCommandTable()) texts.push_back(command.text);
        return texts;
    }();
    // The texts live as long as the program: a menu may still hold a pointer to an earlier one.
    static std::deque<std::string> translated;
    std::vector<SCommandInfo>& table = MutableCommandTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        // An empty std::function would throw when called, so it serves as the request for English.
        if (!translate) {
            table[i].text = english[i];
            continue;
        }
        // A deque leaves its existing elements where they are when one is added at the end, so the
        // c_str() pointers handed out earlier stay valid. In a vector the strings would move on
        // growth, and short ones, which keep their characters inside the object, would leave the
        // menus with dangling pointers.
        translated.push_back(translate(english[i]));
        // A text the translator returns empty falls back to English, so no menu entry goes blank.
        table[i].text = translated.back().empty() ? english[i] : translated.back().c_str();
    }
}

// Returns the command's row, or null for an id that has none, such as the top borrower range. The
// pointer stays good for the whole run, and its text follows later translations.
const SCommandInfo* FindCommand(int id) {
    // The index is built once. It need not be rebuilt after a translation, because that changes
    // rows in place and leaves ids and addresses as they are. With a repeated id, emplace keeps
    // the first row.
    static const std::unordered_map<int, const SCommandInfo*> byId = [] {
        std::unordered_map<int, const SCommandInfo*> map;
        for (const SCommandInfo& command : CommandTable()) map.emplace(command.id, &command);
        return map;
    }();
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

// Strips a menu text to what a user reads: it stops at the tab and drops the access key marks, so
// "&Copy\tCtrl+C" becomes "Copy" and "A && B" becomes "A & B".
std::string PlainMenuText(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size() && text[i] != '\t'; ++i) {
        if (text[i] == '&') {
            // A doubled "&" is a literal one: it is written once, and the extra step of i skips
            // the second so that it is not taken for a mark of its own. A single "&" is dropped
            // and the letter after it is copied on the next round.
            if (i + 1 < text.size() && text[i + 1] == '&')
                plain += '&';
            else
                continue;
            ++i;
            continue;
        }
        plain += text[i];
    }
    return plain;
}

namespace {

// A command's string may hold two parts, the long prompt and, after a line break, the short
// caption; this picks one. With "Copies the selection\nCopy" the tooltip is "Copies the selection"
// and the caption is "Copy". Where the wanted part has no source, the plain menu text takes its
// place, and an id with neither string nor row gives an empty text.
std::string PromptPart(int id, bool caption) {
    const std::string prompt = LoadString(id);
    const SCommandInfo* command = FindCommand(id);
    const std::string fallback = command ? PlainMenuText(command->text) : std::string();
    if (prompt.empty())
        return fallback;
    const std::size_t lineBreak = prompt.find('\n');
    // Without a line break the position is npos, and substr then returns the whole prompt.
    if (!caption)
        return prompt.substr(0, lineBreak);
    // A prompt of one part has no caption, and a whole sentence would be too long for one, so the
    // menu text is used.
    return lineBreak == std::string::npos ? fallback : prompt.substr(lineBreak + 1);
}

}  // namespace

std::string CommandTooltip(int id) {
    return PromptPart(id, false);
}

std::string CommandCaption(int id) {
    return PromptPart(id, true);
}

const std::vector<SAccelerator>& AcceleratorTable() {
    // Some keys mean another command without a document (Ctrl+I asks for the properties of the
    // selection then, as it always did), so each entry says when it is in force.
    static const std::vector<SAccelerator> table = {
        {"Ctrl+C", C::EditCopy, true, true},
        {"Ctrl+Ins", C::EditCopy, true, true},
        {"Shift+Del", C::EditCut, true, true},
        {"Ctrl+X", C::EditCut, true, true},
        {"Ctrl+V", C::EditPaste, true, true},
        {"Shift+Ins", C::EditPaste, true, true},
        {"Ctrl+Shift+C", C::CopyPicture, true, false},
        {"Ctrl+F", C::Find, true, false},
        {"Alt+Backspace", C::EditUndo, true, true},
        {"Ctrl+Z", C::EditUndo, true, true},
        {"Ctrl+Y", C::EditRedo, true, false},
        {"Ctrl+Shift+Z", C::EditRedo, true, false},
        {"Ctrl+E", C::ExportLast, true, false},
        {"Ctrl+N", C::FileNew, true, true},
        {"Ctrl+O", C::FileOpen, true, true},
        {"Ctrl+P", C::FilePrint, true, true},
        {"Ctrl+S", C::FileSave, true, true},
        {"F12", C::FileSaveAs, true, false},
        {"Ctrl+I", C::ImportLast, true, false},
        {"Ctrl+I", C::Properties, false, true},
        {"Ctrl+L", C::LendItem, true, false},
        {"Ctrl+R", C::LendReturn, true, true},
        {"Ctrl+K", C::OpenLinks, true, false},
        {"Ctrl+M", C::Properties, true, false},
        {"F6", C::NextPane, true, true},
        {"Shift+F6", C::PrevPane, true, true},
        {"Ctrl+0", C::RatingClear, true, false},
        {"Ctrl+1", C::RatingClear + 1, true, false},
        {"Ctrl+2", C::RatingClear + 2, true, false},
        {"Ctrl+3", C::RatingClear + 3, true, false},
        {"Ctrl+4", C::RatingClear + 4, true, false},
        {"Ctrl+5", C::RatingFive, true, false},
        {"Ctrl+Q", C::StatisticsAndCharts, true, false},
        {"Ctrl+T", C::CategoriesAndLists, true, true},
        {"Ctrl+Shift+B", C::AddByCode, true, false},
        {"F1", C::OnlineHelp, true, true},
    };
    return table;
}

// Picks the shortcuts for the present state, in table order. The result is a copy that does not
// follow later changes, so it has to be asked for again when the first document opens or the last
// one closes.
std::vector<SAccelerator> ActiveAccelerators(bool documentOpen) {
    std::vector<SAccelerator> active;
    for (const SAccelerator& accelerator : AcceleratorTable())
        if (documentOpen ? accelerator.withDocument : accelerator.withoutDocument)
            active.push_back(accelerator);
    return active;
}

// The ribbon as nested data: tabs hold groups, groups hold controls, and each control names its
// command by id. It is built once and holds no command texts, so a change of language does not
// make it stale. A command may stand in it more than once, as a popup's own id does when it is
// also the first of its items.
const std::vector<SRibbonTab>& RibbonTabs() {
    using K = SRibbonControl::EKind;
    // A key tip of 0 means that none is fixed, the same mark AssignKeyTips uses in its `fixed`
    // list. Cut is the one button here that asks for a letter, X.
    auto button = [](int id, char keyTip = 0) { return SRibbonControl{K::Button, id, {}, keyTip}; };
    auto check = [](int id) { return SRibbonControl{K::CheckBox, id, {}, 0}; };
    // `id` stands for the popup itself and `items` are the commands it opens, in the order shown.
    // The id is not added to the items, so a popup whose own command should also be in the list
    // has to name it there, as Preferences does.
    auto popup = [](int id, std::vector<int> items) {
        return SRibbonControl{K::Popup, id, std::move(items), 0};
    };
    static const std::vector<SRibbonTab> tabs = {
        {190,
         {{186,
           {button(C::EditPaste), button(C::EditCut, 'X'), button(C::EditCopy), button(C::CopyPicture),
            button(C::EditUndo), button(C::EditRedo)}},
          {195,
           {button(C::DocumentProperties), button(C::Find), button(C::EditSelected), button(C::AddPicture),
            button(C::DeleteSelected), button(C::AddNewEntry), button(C::AddByCode)}},
          {196,
           {button(C::Properties), button(C::SendByMail), button(C::ViewPicture), button(C::OpenLinks),
            button(C::LendItem), button(C::LendReturn), button(C::LateMailReminder),
            popup(C::RatingClear, {C::RatingClear, C::RatingClear + 1, C::RatingClear + 2, C::RatingClear + 3,
                                   C::RatingClear + 4, C::RatingFive})}},
          {194, {button(C::StatisticsAndCharts), button(C::LoansOverview)}},
          {199, {button(C::EmptyClipboard), button(C::ImportPictures), button(C::OpenLendLog)}}}},
        {191,
         {{197,
           {button(C::ImportCddb), button(C::ImportFolderScan), button(C::ImportWebsite),
            button(C::ImportDvdWebsite), button(C::ImportEbay), button(C::ImportTextCsv),
            button(C::ImportTable), button(C::ImportTellico), button(C::ImportGcstar),
            button(C::UpdateFromTextCsv), button(C::ImportLegacy), button(C::ImportLast)}},
          {198,
           {button(C::ExportHtml), button(C::ExportTextCsv), button(C::ExportTellico),
            button(C::ExportLast)}},
          {200, {button(C::CategoriesAndLists), button(C::LinksManagement), button(C::BorrowersManagement)}},
          {193,
           {button(C::TypeCleanUp), button(C::ReassessValues), button(C::LateItemsMailReminder),
            button(C::QuickLendReport), button(C::ReferenceRecalculation)}}}},
        {189,
         {{201,
           {button(C::CustomizeHeaders),
            popup(C::ToggleGroupByBox, {C::ToggleGroupByBox, C::ShadeGroupHeadings, C::BoldGroupRows}),
            check(C::HorizontalScrollbar), check(C::TogglePreviewMode)}},
          {205, {button(C::ShowPreviewPane), check(C::ViewStatusBar), check(C::ShowFilterBar)}},
          {202, {button(C::WindowNew), button(C::WindowCascade), button(C::WindowTile), button(C::WindowArrange)}},
          {206, {popup(C::Preferences, {C::Preferences, C::RestoreDefaults})}},
          {203, {button(C::WebSite), button(C::OnlineHelp), button(C::CheckUpdates)}}}},
    };
    return tabs;
}

// The commands in menu order. A 0 is no command but a break between two groups, so a reader must
// test for it before looking an id up: FindCommand(0) returns null. The recent files are
// represented by their first id alone, and the other three are not listed.
const std::vector<int>& SystemMenuCommands() {
    static const std::vector<int> commands = {C::FileNew,      C::FileOpen,
                                              C::FileSave,     C::FileSaveAs,
                                              C::ExportHtml,   C::FilePrint,
                                              C::FileSendMail, C::FileVersions,
                                              C::FileClose,    0,
                                              C::FileMruFirst, 0,
                                              C::Options,      C::AppExit};
    return commands;
}

const std::vector<SQuickAccessEntry>& QuickAccessCommands() {
    static const std::vector<SQuickAccessEntry> entries = {{C::FileNew, false}, {C::FileOpen, false},
                                                           {C::FileSave, true}, {C::EditUndo, true},
                                                           {C::EditRedo, true}, {C::FilePrint, true}};
    return entries;
}

// The ids of the commands a user may place, sorted by caption. It is worked out anew on each call,
// because the captions can change with the language. The recent file entries are left out: they
// share one placeholder text and would be indistinguishable in a list.
std::vector<int> CustomizableCommands() {
    std::vector<std::pair<std::string, int>> named;
    for (const SCommandInfo& command : CommandTable())
        if (command.id < C::FileMruFirst || command.id >= C::FileMruFirst + C::FileMruCount)
            named.emplace_back(CommandCaption(command.id), command.id);
    // Pairs compare by caption first and by id second, so equal captions still get a fixed order:
    // where both are "Last", the import (32897) comes before the export (32898). The comparison is
    // by bytes, which puts capitals before small letters.
    std::sort(named.begin(), named.end());
    std::vector<int> ids;
    for (const auto& [caption, id] : named) ids.push_back(id);
    return ids;
}

// Gives each caption a one-character key tip no earlier caption has taken, or an empty one when
// nothing is left. With "&Paste", "Cu&t", "&Copy" and "Copy Picture" and X fixed for the second,
// the tips are P, X, C and O: the last finds C taken and moves on to its next letter. Results
// stand at the same index as their captions, and reordering captions can change their tips.
std::vector<std::string> AssignKeyTips(const std::vector<std::string>& captions,
                                       const std::vector<char>& fixed) {
    // The cast matters because char may be signed: bytes of UTF-8 text beyond ASCII would be
    // negative, which the <cctype> functions do not accept.
    auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    auto usable = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    std::vector<std::string> tips(captions.size());
    std::string taken;
    // Fixed tips are claimed first so that no caption takes them away.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // `fixed` may be shorter than `captions`; the captions beyond its end count as having
        // none. Fixed tips are not compared with each other, so the caller has to pass different
        // ones.
        if (i < fixed.size() && fixed[i] != 0) {
            tips[i] = std::string(1, upper(fixed[i]));
            taken += tips[i];
        }
    }
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (!tips[i].empty())
            continue;
        const std::string& caption = captions[i];
        std::string candidates;
        // The marked access letter is tried first, so the tip matches the menu where it can. Only
        // the first "&" is looked at; when another "&" or a space follows it, the caption's
        // letters are simply tried in order.
        const std::size_t amp = caption.find('&');
        if (amp != std::string::npos && amp + 1 < caption.size() && usable(caption[amp + 1]))
            candidates += upper(caption[amp + 1]);
        for (char c : caption)
            if (usable(c))
                candidates += upper(c);
        // This comes before the digits are added, so a caption without any usable character, such
        // as an empty one, gets no tip and uses up no digit.
        if (candidates.empty())
            continue;
        // Digits are the last resort, for a caption whose own characters are all taken. 0 is not
        // among them.
        candidates += "123456789";
        // The first free candidate wins. The marked letter occurs twice in the list, which does no
        // harm, since a taken character is just passed over. When all are taken the tip stays
        // empty.
        for (char c : candidates) {
            if (taken.find(c) == std::string::npos) {
                tips[i] = std::string(1, c);
                taken += c;
                break;
            }
        }
    }
    return tips;
}
