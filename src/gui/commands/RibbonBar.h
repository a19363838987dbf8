#pragma once

#include <QWidget>
#include <vector>

class CCommandActions;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QToolButton;
class QLabel;

// The command bar: the File button with its menu, the quick access bar, the tabs of command
// groups and the About button. Every control shows one of the shared command actions, so it
// follows their enabled and checked states. Pressing and releasing Alt shows the key tips of
// the tabs and of the current tab's controls; typing a tip carries it out.
class CRibbonBar : public QWidget {
    Q_OBJECT

public:
    CRibbonBar(CCommandActions& actions, QWidget* parent);
    ~CRibbonBar() override;

    QMenu* SystemMenu() const { return m_systemMenu; }
    QTabBar* Tabs() const { return m_tabs; }
    QToolBar* QuickAccessBar() const { return m_quickAccess; }
    // The controls of the current tab, in order (for the key tips and tests).
    QList<QWidget*> CurrentControls() const;
    // The width the widest tab's groups need, for a first window that shows them whole.
    int WidestPageWidth() const;

    // The commands shown on the quick access bar, in their order there (any command may be).
    const std::vector<int>& QuickAccessShown() const { return m_quickShown; }
    void SetQuickAccessShown(const std::vector<int>& ids);
    // The recent files of the File menu, newest first.
    void SetRecentFiles(const QStringList& paths);

    bool KeyTipsShown() const { return !m_keyTipLabels.isEmpty(); }
    // The tips of the File button, the quick access bar's buttons (1 to 9) and the tabs (Alt),
    // then of the chosen tab's controls.
    void ShowKeyTips();
    void ShowControlKeyTips();
    // The texts of the tips on screen.
    QStringList KeyTipTexts() const;
    void HideKeyTips();
    // A key typed while the tips show; true when it was a tip.
    bool TypeKeyTip(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildPage(int tabIndex);
    QWidget* BuildControl(const struct SRibbonControl& control, QWidget* parent);
    void BuildSystemMenu();
    void BuildQuickAccess();
    void PlaceKeyTips(const std::vector<std::string>& captions, const std::vector<char>& fixed,
                      const std::vector<QWidget*>& targets, const std::vector<int>& tabs);

    CCommandActions& m_actions;
    QToolButton* m_fileButton;
    QMenu* m_systemMenu;
    QToolBar* m_quickAccess;
    QMenu* m_quickAccessMenu = nullptr;
    QAction* m_quickAccessMore = nullptr;  // the bar's menu button, always last
    QTabBar* m_tabs;
    QStackedWidget* m_pages;
    std::vector<QList<QWidget*>> m_pageControls;
    std::vector<int> m_quickShown;
    QList<QLabel*> m_keyTipLabels;
    struct SKeyTip {
        QString tip;
        QWidget* control;  // null for a tab
        int tab;           // the tab's index, -1 for a control
    };
    QList<SKeyTip> m_keyTips;
    bool m_altAlone = false;
};
