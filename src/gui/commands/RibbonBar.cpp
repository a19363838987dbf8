/*
 * Builds the command bar from the ribbon, menu and quick access tables on top of the shared
 * actions of `CCommandActions`, and runs its key tips. The constructor makes the quick access bar,
 * the File menu and one page per tab; the pages lie in a stacked widget inside a scroller that
 * follows the tab bar. Controls trigger the shared actions, and the actions' change signals bring
 * the controls up to date. An event filter on the application watches Alt and the typed keys and
 * leads from the tips of the tabs to those of the chosen tab's controls, with `m_keyTips` and
 * `m_keyTipLabels` holding the set on screen.
 */
#include "commands/RibbonBar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/StringTable.h"
#include "desktop/QtText.h"
#include "commands/CommandActions.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"

namespace {

// The tab pages in a strip that scrolls sideways when the window is narrower than the shown
// page, and is as high as the page (and its scroll bar while it shows).
class CRibbonScroller : public QScrollArea {
public:
    CRibbonScroller(QStackedWidget* pages, QWidget* parent) : QScrollArea(parent), m_pages(pages) {
        setObjectName(QStringLiteral("RibbonScroller"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setFocusPolicy(Qt::NoFocus);
        setWidget(pages);
        // The ignored width lets the window become narrower than the page, which is when the strip
        // scrolls; the height is fixed because `FitHeight` sets it.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    // Only the shown page counts for the strip's size, so a short page never scrolls for a
    // long one.
    void ShowPage(int index) {
        // A stacked widget asks for the size of its largest page. The Ignored policy takes the
        // other pages out of that reckoning, and it has to be set before `adjustSize` reads the
        // size hint.
        for (int i = 0; i < m_pages->count(); ++i)
            m_pages->widget(i)->setSizePolicy(i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                              i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        m_pages->setCurrentIndex(index);
        m_pages->adjustSize();
        // The scroll position belongs to the strip, not to the page, so a new page would otherwise
        // open as far to the right as the last one was left.
        horizontalScrollBar()->setValue(0);
        FitHeight();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        FitHeight();
    }

private:
    void FitHeight() {
        QWidget* page = m_pages->currentWidget();
        if (!page)
            return;
        // The page's minimum width decides, since the page can be squeezed down to it before
        // scrolling starts. With a page 90 pixels high and a scroll bar of 14, the strip is 90
        // high while the page fits and 104 once it does not.
        const bool scrolls = page->minimumSizeHint().width() > viewport()->width();
        const int height = page->sizeHint().height() + (scrolls ? horizontalScrollBar()->sizeHint().height() : 0);
        // Setting the height brings another resize event, which calls this method again; the test
        // ends that round.
        if (height != this->height())
            setFixedHeight(height);
    }

    QStackedWidget* m_pages;
};

constexpr int kRowsPerColumn = 3;
constexpr int kRecentFileChars = 60;  // the width of a recent-file entry in the File menu

// Where a command of the bar's menu goes back when it is ticked: before the first shown command
// that comes after it in the menu, else at the end.
std::size_t QuickAccessPlace(const std::vector<int>& shown, int id) {
    const auto& entries = QuickAccessCommands();
    // The rank is a command's position in the menu's table; a command that is not in the table
    // gets the table's size.
    auto rank = [&](int command) {
        return std::find_if(entries.begin(), entries.end(), [&](const SQuickAccessEntry& e) { return e.id == command; }) -
               entries.begin();
    };
    // Shown commands from outside the menu have the end rank and are passed over, as they say
    // nothing about the order. With 10, 20, 30 in the menu and 10, 30 shown, command 20 has rank
    // 1; the first shown one above it is 30 at index 1, so 20 goes there.
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (rank(shown[i]) > rank(id) && rank(shown[i]) < static_cast<std::ptrdiff_t>(entries.size()))
            return i;
    return shown.size();
}

// A control's caption as the key tips read it: the access key marked with "&".
std::string KeyTipCaption(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text().toStdString();
    return {};
}

}  // namespace

CRibbonBar::CRibbonBar(CCommandActions& actions, QWidget* parent)
    : QWidget(parent),
      m_actions(actions),
      m_fileButton(new QToolButton(this)),
      m_systemMenu(new QMenu(this)),
      m_quickAccess(new QToolBar(this)),
      m_tabs(new QTabBar(this)),
      m_pages(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("TheRibbon"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);

    BuildQuickAccess();
    layout->addWidget(m_quickAccess);

    auto* tabRow = new QHBoxLayout;
    BuildSystemMenu();
    m_fileButton->setObjectName(QStringLiteral("FileButton"));
    m_fileButton->setText(tr("&File"));
    m_fileButton->setIcon(CommandIcon("package-x-generic"));
    m_fileButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_fileButton->setPopupMode(QToolButton::InstantPopup);
    m_fileButton->setMenu(m_systemMenu);
    tabRow->addWidget(m_fileButton);
    m_tabs->setObjectName(QStringLiteral("RibbonTabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    tabRow->addWidget(m_tabs);
    tabRow->addStretch(1);
    auto* about = new QToolButton(this);
    about->setObjectName(QStringLiteral("AboutButton"));
    about->setDefaultAction(m_actions.Action(CommandId::AppAbout));
    about->setToolButtonStyle(Qt::ToolButtonIconOnly);
    about->setAutoRaise(true);
    tabRow->addWidget(about);
    layout->addLayout(tabRow);

    const auto& tabs = RibbonTabs();
    // Tab, page and entry of `m_pageControls` are added in the same step, so one index serves for
    // all three. `ShowPage` and `CurrentControls` depend on this.
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        m_tabs->addTab(LoadQString(tabs[static_cast<std::size_t>(i)].captionId));
        m_pages->addWidget(BuildPage(i));
    }
    // A window narrower than the tab's groups (a small screen, long captions in some languages)
    // scrolls them sideways instead of squeezing the captions into one another.
    auto* scroller = new CRibbonScroller(m_pages, this);
    layout->addWidget(scroller);
    connect(m_tabs, &QTabBar::currentChanged, scroller, &CRibbonScroller::ShowPage);
    // The tabs were added before the connection was made, so the signal for the first one went
    // unheard and its page has to be shown by hand.
    scroller->ShowPage(0);
    // Key events go to the widget with the focus, which is seldom part of the bar, so the filter
    // sits on the application and `eventFilter` narrows it to this window. The destructor takes it
    // off again.
    qApp->installEventFilter(this);
}

// Measures by the minimum size hint, as `FitHeight` does, so a bar of this width shows every tab
// without scrolling. The left margin stands for both sides, which the constructor sets alike: a
// widest page of 900 pixels with margins of 2 gives 904.
int CRibbonBar::WidestPageWidth() const {
    int widest = 0;
    for (int i = 0; i < m_pages->count(); ++i) widest = std::max(widest, m_pages->widget(i)->minimumSizeHint().width());
    return widest + 2 * layout()->contentsMargins().left();
}

CRibbonBar::~CRibbonBar() {
    qApp->removeEventFilter(this);
}

QWidget* CRibbonBar::BuildPage(int tabIndex) {
    auto* page = new QWidget(m_pages);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(6);
    QList<QWidget*> controls;
    for (const SRibbonGroup& group : RibbonTabs()[static_cast<std::size_t>(tabIndex)].groups) {
        auto* box = new QFrame(page);
        box->setFrameShape(QFrame::StyledPanel);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(3, 3, 3, 1);
        boxLayout->setSpacing(1);
        auto* grid = new QGridLayout;
        grid->setSpacing(1);
        int index = 0;
        for (const SRibbonControl& control : group.controls) {
            QWidget* widget = BuildControl(control, box);
            // Controls run down a column before the next one starts: index 4 lands in row 1 of
            // column 1, and index 6 opens column 2.
            grid->addWidget(widget, index % kRowsPerColumn, index / kRowsPerColumn, Qt::AlignLeft);
            controls.push_back(widget);
            ++index;
        }
        boxLayout->addLayout(grid);
        boxLayout->addStretch(1);
        // A label without a buddy shows "&" as it stands, so the access mark is taken out.
        auto* caption = new QLabel(LoadQString(group.captionId).remove(QLatin1Char('&')), box);
        caption->setAlignment(Qt::AlignCenter);
        caption->setEnabled(false);  // the muted look of a group caption
        boxLayout->addWidget(caption);
        row->addWidget(box);
    }
    row->addStretch(1);
    m_pageControls.push_back(controls);
    return page;
}

QWidget* CRibbonBar::BuildControl(const SRibbonControl& control, QWidget* parent) {
    // `Action` gives null for an unknown id, so each id in the ribbon table needs an entry in the
    // command table.
    QAction* action = m_actions.Action(control.id);
    const QString caption = QString::fromStdString(CommandCaption(control.id));
    QWidget* widget = nullptr;
    switch (control.kind) {
        case SRibbonControl::EKind::CheckBox: {
            auto* box = new QCheckBox(caption, parent);
            box->setToolTip(action->toolTip());
            // `clicked` comes from a click and not from the `setChecked` in `sync`, so following
            // the action cannot trigger the command a second time.
            connect(box, &QCheckBox::clicked, action, [action] { action->trigger(); });
            auto sync = [box, action] {
                box->setEnabled(action->isEnabled());
                box->setChecked(action->isChecked());
            };
            // The box is the context object: the connection ends with it, while the shared action
            // lives on.
            connect(action, &QAction::changed, box, sync);
            sync();
            widget = box;
            break;
        }
        case SRibbonControl::EKind::Popup: {
            auto* button = new QToolButton(parent);
            button->setText(caption);
            button->setIcon(action->icon());
            button->setToolTip(action->toolTip());
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setAutoRaise(true);
            button->setPopupMode(QToolButton::InstantPopup);
            auto* menu = new QMenu(button);
            QList<QAction*> items;
            for (int id : control.items) items.push_back(m_actions.Action(id));
            menu->addActions(items);
            button->setMenu(menu);
            // The popup is usable while any of its entries is.
            auto sync = [button, items] {
                button->setEnabled(std::any_of(items.begin(), items.end(), [](QAction* a) { return a->isEnabled(); }));
            };
            for (QAction* item : items) connect(item, &QAction::changed, button, sync);
            sync();
            widget = button;
            break;
        }
        case SRibbonControl::EKind::Button: {
            auto* button = new QToolButton(parent);
            button->setDefaultAction(action);
            // Has to follow `setDefaultAction`, which puts the action's own text on the button.
            button->setText(caption);
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setAutoRaise(true);
            // The action's own text comes back whenever it changes; the caption stays. A hidden
            // action (a command without its setting) hides its button.
            const auto follow = [button, caption, action] {
                button->setText(caption);
                // `isHidden` speaks of the button itself. `isVisible` would also be false for a
                // button whose page is not in front, and would not tell whether the action had
                // hidden it.
                if (button->isHidden() != !action->isVisible())
                    button->setHidden(!action->isVisible());
            };
            connect(action, &QAction::changed, button, follow);
            if (!action->isVisible())
                button->setHidden(true);
            widget = button;
            break;
        }
    }
    // A caption is never cut short: the bar keeps the room the control asks for.
    widget->setMinimumWidth(widget->sizeHint().width());
    widget->setObjectName(QStringLiteral("ribbon%1").arg(control.id));
    // The fixed letter travels with the widget as a property; `ShowControlKeyTips` reads it back
    // and takes an empty string as no fixed letter.
    widget->setProperty("keyTip", control.keyTip ? QString(QLatin1Char(control.keyTip)) : QString());
    return widget;
}

void CRibbonBar::BuildSystemMenu() {
    m_systemMenu->setObjectName(QStringLiteral("SystemMenu"));
    for (int id : SystemMenuCommands()) {
        // In the table 0 stands for a separator, and the first recent-file id stands for the whole
        // run of recent-file entries.
        if (id == 0) {
            m_systemMenu->addSeparator();
        } else if (id == CommandId::FileMruFirst) {
            for (int i = 0; i < CommandId::FileMruCount; ++i) m_systemMenu->addAction(m_actions.Action(id + i));
        } else if (id == CommandId::FilePrint) {
            // Print opens the printing commands, with their prompt as the menu's tooltip.
            QMenu* print = m_systemMenu->addMenu(m_actions.Action(id)->icon(), m_actions.Action(id)->text());
            print->setToolTipsVisible(true);
            print->setToolTip(LoadQString(2779).trimmed());
            for (int item : {CommandId::FilePrint, CommandId::FilePrintSetup, CommandId::FilePageSetup,
                             CommandId::FilePrintPreview})
                print->addAction(m_actions.Action(item));
        } else {
            m_systemMenu->addAction(m_actions.Action(id));
        }
    }
    // An empty list hides all the recent-file entries until there are paths to show.
    SetRecentFiles({});
}

void CRibbonBar::SetRecentFiles(const QStringList& paths) {
    for (int i = 0; i < CommandId::FileMruCount; ++i) {
        QAction* action = m_actions.Action(CommandId::FileMruFirst + i);
        const bool used = i < paths.size();
        // The menu holds all its recent-file entries from the start, so surplus ones are hidden
        // rather than removed. Paths beyond the number of entries are not shown.
        action->setVisible(used);
        if (used) {
            // A long path keeps its start and its file name; the whole path is the status tip.
            const QFontMetrics metrics(QApplication::font("QMenu"));
            QString shown = metrics.elidedText(paths[i], Qt::ElideMiddle, metrics.averageCharWidth() * kRecentFileChars);
            // A single "&" would be read as an access key mark, so "a&b" is written as "a&&b".
            // This comes after the shortening, which could otherwise cut a pair in two.
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            action->setStatusTip(paths[i]);
            action->setToolTip(paths[i]);
            // The number is the entry's access key. The path is filled in last, so a "%1" in a
            // file name is not taken for a placeholder.
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
            // The action carries the whole path, since its text may be shortened and has its "&"
            // doubled.
            action->setData(paths[i]);
        }
    }
}

void CRibbonBar::BuildQuickAccess() {
    m_quickAccess->setObjectName(QStringLiteral("QuickAccessBar"));
    m_quickAccess->setIconSize(QSize(16, 16));
    m_quickAccess->setMovable(false);
    m_quickAccessMenu = new QMenu(tr("Customize Quick Access Toolbar"), this);
    for (const SQuickAccessEntry& entry : QuickAccessCommands()) {
        if (entry.shown)
            m_quickShown.push_back(entry.id);
        QAction* toggle = m_quickAccessMenu->addAction(QString::fromStdString(CommandCaption(entry.id)));
        toggle->setCheckable(true);
        toggle->setObjectName(QStringLiteral("quickAccessToggle%1").arg(entry.id));
        const int id = entry.id;
        connect(toggle, &QAction::toggled, this, [this, id](bool on) {
            std::vector<int> shown = m_quickShown;
            // Taken out before the place is worked out, so the command can neither appear twice
            // nor shift the index of its own new place.
            std::erase(shown, id);
            if (on)
                shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(QuickAccessPlace(shown, id)), id);
            SetQuickAccessShown(shown);
        });
    }
    m_quickAccessMenu->addSeparator();
    m_quickAccessMenu->addAction(m_actions.Action(CommandId::CustomizeQuickAccess));
    auto* more = new QToolButton(m_quickAccess);
    more->setObjectName(QStringLiteral("QuickAccessMenuButton"));
    more->setArrowType(Qt::DownArrow);
    more->setAutoRaise(true);
    more->setToolTip(m_quickAccessMenu->title());
    more->setPopupMode(QToolButton::InstantPopup);
    more->setMenu(m_quickAccessMenu);
    // `addWidget` returns the action that stands for the button on the bar. It is the mark before
    // which `SetQuickAccessShown` inserts, which keeps the button last.
    m_quickAccessMore = m_quickAccess->addWidget(more);
    // Comes last because it needs both the menu button, to insert before it, and the toggles, to
    // tick them. The defaults gathered above are not on the bar yet, so taking them off first does
    // nothing.
    SetQuickAccessShown(m_quickShown);
}

void CRibbonBar::SetQuickAccessShown(const std::vector<int>& wanted) {
    const std::vector<int> ids = wanted;  // `wanted` may be the list itself
    // The bar holds the shown commands alone, in their order, before its menu button (the
    // actions are shared with the menus, so they are taken off the bar rather than hidden).
    for (int id : m_quickShown)
        if (QAction* action = m_actions.Action(id))
            m_quickAccess->removeAction(action);
    m_quickShown.clear();
    for (int id : ids) {
        QAction* action = m_actions.Action(id);
        // Only ids that pass here are recorded, so the list matches the bar: 5, 7, 5 leaves 5, 7.
        if (!action || std::find(m_quickShown.begin(), m_quickShown.end(), id) != m_quickShown.end())
            continue;  // unknown, or twice
        m_quickAccess->insertAction(m_quickAccessMore, action);
        m_quickShown.push_back(id);
    }
    for (const SQuickAccessEntry& entry : QuickAccessCommands()) {
        const bool shown = std::find(m_quickShown.begin(), m_quickShown.end(), entry.id) != m_quickShown.end();
        if (auto* toggle = m_quickAccessMenu->findChild<QAction*>(QStringLiteral("quickAccessToggle%1").arg(entry.id))) {
            // `setChecked` would emit `toggled`, whose handler calls this method again in the
            // middle of the loop.
            const QSignalBlocker block(toggle);
            toggle->setChecked(shown);
        }
    }
}

QList<QWidget*> CRibbonBar::CurrentControls() const {
    const int index = m_tabs->currentIndex();
    // The tab bar reports -1 when it has no tab, and the result is then empty.
    return index >= 0 ? m_pageControls[static_cast<std::size_t>(index)] : QList<QWidget*>();
}

void CRibbonBar::ShowKeyTips() {
    // First the File button and the tabs; the controls of a tab show theirs once it is chosen.
    std::vector<std::string> captions = {m_fileButton->text().toStdString()};
    // The four lists run in parallel, with one entry per target in each: the caption, the fixed
    // key or 0 for none, the widget, and the tab's index or -1. An entry added to one must be
    // added to all, as `PlaceKeyTips` reads them by the same index.
    std::vector<char> fixed = {'F'};
    std::vector<QWidget*> targets = {m_fileButton};
    std::vector<int> tabs = {-1};
    // The quick access bar's buttons take the digits, in their order on the bar.
    char digit = '1';
    for (int id : m_quickShown) {
        QWidget* button = m_quickAccess->widgetForAction(m_actions.Action(id));
        // A command without a button on the bar uses up no digit. After nine buttons `digit` has
        // passed '9', and the rest go without a tip.
        if (!button || digit > '9' || m_quickAccess->isHidden())
            continue;
        captions.push_back(m_actions.Action(id)->iconText().toStdString());
        fixed.push_back(digit++);
        targets.push_back(button);
        tabs.push_back(-1);
    }
    for (int i = 0; i < m_tabs->count(); ++i) {
        captions.push_back(m_tabs->tabText(i).toStdString());
        fixed.push_back(0);
        // Single tabs are not widgets, so the target is the whole tab bar and the index in `tabs`
        // finds the tab's rectangle.
        targets.push_back(m_tabs);
        tabs.push_back(i);
    }
    PlaceKeyTips(captions, fixed, targets, tabs);
}

void CRibbonBar::ShowControlKeyTips() {
    std::vector<std::string> captions;
    std::vector<char> fixed;
    std::vector<QWidget*> targets;
    for (QWidget* control : CurrentControls()) {
        if (!control->isEnabled())
            continue;  // a disabled control takes no letter from the others
        captions.push_back(KeyTipCaption(control));
        const QString tip = control->property("keyTip").toString();
        fixed.push_back(tip.isEmpty() ? 0 : tip.at(0).toLatin1());
        targets.push_back(control);
    }
    PlaceKeyTips(captions, fixed, targets, std::vector<int>(targets.size(), -1));
}

void CRibbonBar::PlaceKeyTips(const std::vector<std::string>& captions, const std::vector<char>& fixed,
                              const std::vector<QWidget*>& targets, const std::vector<int>& tabs) {
    HideKeyTips();
    const std::vector<std::string> tips = AssignKeyTips(captions, fixed);
    // The labels are children of the window rather than of the bar, so a tip can reach over the
    // bar's lower edge without being clipped.
    QWidget* top = window();
    for (std::size_t i = 0; i < tips.size(); ++i) {
        QWidget* target = targets[i];
        // A target that is out of sight or disabled gets no label and no entry in `m_keyTips`, so
        // its key does nothing when typed.
        if (tips[i].empty() || !target->isVisible() || !target->isEnabled())
            continue;
        const QString tip = QString::fromStdString(tips[i]);
        const QRect area = tabs[i] >= 0 ? m_tabs->tabRect(tabs[i]) : target->rect();
        auto* label = new QLabel(tip, top);
        label->setObjectName(QStringLiteral("keyTip"));
        label->setStyleSheet(QStringLiteral("background:#ffffe1; border:1px solid #767676; padding:0 2px;"));
        label->adjustSize();
        // Centres the label on the lower edge of the target. For an area 60 wide and a label of 12
        // by 16, it starts 30 - 6 = 24 pixels from the left and 8 above the bottom line.
        label->move(target->mapTo(top, area.bottomLeft() + QPoint(area.width() / 2 - label->width() / 2, -label->height() / 2)));
        label->show();
        label->raise();
        m_keyTipLabels.push_back(label);
        m_keyTips.push_back({tip, tabs[i] >= 0 ? nullptr : target, tabs[i]});
    }
}

// Labels and entries are dropped together: `KeyTipsShown` goes by the labels and `TypeKeyTip` by
// the entries, so the two lists must describe the same set.
void CRibbonBar::HideKeyTips() {
    qDeleteAll(m_keyTipLabels);
    m_keyTipLabels.clear();
    m_keyTips.clear();
}

bool CRibbonBar::TypeKeyTip(const QString& key) {
    for (const SKeyTip& entry : m_keyTips) {
        if (entry.tip.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        // A copy, because `HideKeyTips` empties the list that `entry` refers to. For the same
        // reason the loop is left by the return below and never goes on from here.
        const SKeyTip chosen = entry;
        // The tips go before the action is carried out, since `showMenu` does not return until the
        // menu is closed and a click may run a whole command.
        HideKeyTips();
        if (chosen.tab >= 0) {
            // The change of tab brings its page to the front through the scroller, which has to
            // happen before the tips are placed, as `PlaceKeyTips` skips controls that are not
            // visible. If the tab is already current, only the tips change.
            m_tabs->setCurrentIndex(chosen.tab);
            ShowControlKeyTips();
        } else if (auto* button = qobject_cast<QToolButton*>(chosen.control); button && button->menu()) {
            button->showMenu();
        } else if (auto* clickable = qobject_cast<QAbstractButton*>(chosen.control)) {
            clickable->click();
        }
        return true;
    }
    return false;
}

bool CRibbonBar::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees the events of all objects in the application. A dialog or an open menu is a
    // window of its own, so its keys pass by untouched.
    if (!widget || widget->window() != window())
        return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt) {
                // Alt counts as pressed alone until another key, a mouse press or the loss of the
                // window clears the flag. A repeated press clears it too, so holding Alt down and
                // letting go shows no tips.
                m_altAlone = !key->isAutoRepeat();
                return false;
            }
            m_altAlone = false;
            if (!KeyTipsShown())
                return false;
            if (key->key() == Qt::Key_Escape) {
                HideKeyTips();
                return true;
            }
            // A key that matches no tip goes on to the focused widget, and the tips stay on
            // screen.
            if (!key->text().isEmpty() && TypeKeyTip(key->text()))
                return true;
            return false;
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            // The tips wait for the release, because only then is it known that Alt was not the
            // start of a combination such as Alt+F. A second lone Alt takes them away again.
            if (key->key() == Qt::Key_Alt && m_altAlone) {
                m_altAlone = false;
                if (KeyTipsShown())
                    HideKeyTips();
                else
                    ShowKeyTips();
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::WindowDeactivate:
            // Alt+click uses the key as a modifier, and Alt+Tab can take the window away before
            // Alt is released; neither may bring up the tips afterwards.
            m_altAlone = false;
            HideKeyTips();
            return false;
        default:
            return false;
    }
}

QStringList CRibbonBar::KeyTipTexts() const {
    QStringList texts;
    for (const SKeyTip& entry : m_keyTips) texts << entry.tip;
    return texts;
}
