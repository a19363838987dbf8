#pragma once

#include <QDialog>

class CRibbonBar;
class CCommandActions;
class QListWidget;
class QTabWidget;

// "Customize...": the commands shown on the quick access bar, and the keyboard's accelerators.
class CCustomizeDialog : public QDialog {
    Q_OBJECT

public:
    enum EPage { QuickAccessPage = 0, KeyboardPage = 1 };
    CCustomizeDialog(CRibbonBar& ribbon, CCommandActions& actions, EPage page, QWidget* parent);

    // Shows the chosen commands on the quick access bar.
    void Apply();
    QListWidget* QuickAccessList() const { return m_quickAccess; }

private:
    CRibbonBar& m_ribbon;
    QTabWidget* m_pages;
    QListWidget* m_quickAccess;
};
