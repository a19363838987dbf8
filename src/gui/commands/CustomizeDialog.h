#pragma once

#include <QDialog>

#include "commands/KeyBindings.h"

class CRibbonBar;
class CCommandActions;
class CShortcutField;
class QLabel;
class QListWidget;
class QTabWidget;
class QTableWidget;

// "Customize...": the commands of the quick access bar (any command, in the user's order) and
// the keys of the commands. Both take effect at OK; the main frame keeps them with the bars.
class CCustomizeDialog : public QDialog {
    Q_OBJECT

public:
    enum EPage { QuickAccessPage = 0, KeyboardPage = 1 };
    CCustomizeDialog(CRibbonBar& ribbon, CCommandActions& actions, EPage page, QWidget* parent);

    // Puts the chosen bar and keys in force.
    void Apply();
    QListWidget* CommandList() const { return m_commands; }
    QListWidget* QuickAccessList() const { return m_quickAccess; }
    QTableWidget* KeysTable() const { return m_keys; }
    CShortcutField* NewKeys() const { return m_newKeys; }

private:
    QWidget* BuildQuickAccessPage();
    QWidget* BuildKeyboardPage();
    void AddToQuickAccess();
    void MoveInQuickAccess(int by);
    void ShowKeys();
    void AssignKeys(const QString& portableKeys);
    int SelectedKeysCommand() const;

    CRibbonBar& m_ribbon;
    CCommandActions& m_actions;
    CKeyBindings m_bindings;  // changed here, put in force at OK
    QTabWidget* m_pages;
    QListWidget* m_commands;
    QListWidget* m_quickAccess;
    QTableWidget* m_keys;
    CShortcutField* m_newKeys;
    QLabel* m_keysNote;
};
