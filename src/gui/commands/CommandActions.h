#pragma once

#include <QObject>
#include <QString>
#include <unordered_map>
#include <vector>

#include "commands/CommandRouter.h"
#include "commands/KeyBindings.h"

class QAction;
class QShortcut;
class QWidget;

// One QAction for every command of the program, carried out through the command router. The
// command bar, the menus and the keyboard all use these actions, and `UpdateStates` asks the
// router which of them are enabled and checked.
class CCommandActions : public QObject {
    Q_OBJECT

public:
    // The accelerators are installed on `window`.
    CCommandActions(CCommandRouter& router, QWidget* window);

    QAction* Action(int id) const;
    // Enabled and checked states from the router, for every action.
    void UpdateStates();
    // Switches the keyboard accelerators between the sets with and without an open document.
    void SetDocumentOpen(bool documentOpen);
    // The keys of the commands, the table's with the user's changes; setting them puts them in force.
    const CKeyBindings& KeyBindings() const { return m_bindings; }
    void SetKeyBindings(const CKeyBindings& bindings);
    // Carries out a command if its handler enables it; the states are refreshed afterwards.
    bool Execute(int id);

signals:
    // Emitted after each command that ran, once its work is done.
    void CommandExecuted(int id);

private:
    void InstallAccelerators(bool documentOpen);
    void ShowKeysInMenuTexts();

    CCommandRouter& m_router;
    QWidget* m_window;
    std::unordered_map<int, QAction*> m_actions;
    std::vector<QShortcut*> m_shortcuts;
    CKeyBindings m_bindings;
    bool m_documentOpen = false;
    bool m_acceleratorsInstalled = false;
};

// The icon of a command or an item from the program's own images (16 and 32 pixels).
class QIcon;
QIcon CommandIcon(const char* name);
// The program's own icon: the desktop theme's (as the package installs it), else the built-in one.
QIcon ApplicationIcon();
QIcon ItemIcon(int number);

// A key as stored ("Ctrl+Shift+Z", portable) in the desktop's own words for menus and lists.
QString NativeKeyText(const QString& portableKeys);
