// The main frame's recent files, pane order and the layout kept between runs.
#include "frame/MainFrame.h"

#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include "commands/CommandActions.h"
#include "commands/CommandIds.h"
#include "commands/RibbonBar.h"
#include "frame/ChildFrame.h"
#include "settings/SettingsStore.h"
#include "view/ReportSampleView.h"

namespace {

namespace C = CommandId;

// SaveLayout writes and RestoreLayout reads under these two names, so renaming either would leave
// layouts that are already stored unread.
constexpr const char* kWorkspaceSection = "Workspace";
constexpr const char* kBarsSection = "Bars";

// A missing entry comes back as an empty string, which RestoreLayout takes to mean that nothing
// was stored.
QString StoredBytes(const CSettingsStore& store, const char* section, const char* name) {
    return QString::fromStdString(store.GetString(section, name, ""));
}

}  // namespace

// Besides adding the path, this rebuilds the ribbon's list from m_recent. OpenRecentFile and
// RestoreLayout pass an empty path after changing m_recent themselves, to bring the ribbon up to
// date.
void CMainFrame::RememberRecentFile(const std::string& path) {
    m_recent.Add(path);
    QStringList paths;
    for (const std::string& recent : m_recent.Paths()) paths << QString::fromStdString(recent);
    m_ribbon->SetRecentFiles(paths);
}

void CMainFrame::OpenRecentFile(int id) {
    // An id below FileMruFirst gives a negative difference, which the cast turns into a huge
    // index, so the single check below rejects ids on both sides of the list.
    const std::size_t index = static_cast<std::size_t>(id - C::FileMruFirst);
    if (index >= m_recent.Paths().size())
        return;
    // Held as a copy, so the name stays valid while OpenFile and Remove change the list.
    const std::string path = m_recent.Paths()[index];
    if (OpenFile(QString::fromStdString(path)) == EOpened::Failed) {
        // A file that cannot be opened leaves the list (one left to another program stays).
        m_recent.Remove(path);
        RememberRecentFile({});
    }
}

void CMainFrame::FocusNextPane(bool forward) {
    // The panes in order: the current document's view, then the preview dock when it shows.
    QList<QWidget*> panes;
    if (CChildFrame* child = CurrentChild())
        panes << &child->View();
    if (m_preview->isVisible())
        panes << m_preview->widget();
    if (panes.isEmpty())
        return;
    // Stays -1 when the focus is in none of the panes.
    int current = -1;
    // isAncestorOf does not count a widget as its own ancestor, hence the second test for a pane
    // that has the focus itself.
    for (int i = 0; i < panes.size(); ++i)
        if (panes[i]->isAncestorOf(focusWidget()) || panes[i] == focusWidget())
            current = i;
    // Going back adds size - 1 instead of subtracting 1, which keeps the sum from going negative
    // before the remainder. With two panes and current 0, back gives (0 + 1) % 2 = 1. With current
    // -1, both directions land on pane 0.
    const int next = (current + (forward ? 1 : panes.size() - 1)) % panes.size();
    panes[next < 0 ? 0 : next]->setFocus(Qt::OtherFocusReason);
}

// Whatever was not stored keeps the state the frame was built with, or the default given here.
// restoreState finds toolbars and docks by object name, so they must exist before this runs and
// keep their names between runs.
void CMainFrame::RestoreLayout(const CSettingsStore& store) {
    const QString geometry = StoredBytes(store, kWorkspaceSection, "MainFrameGeometry");
    if (!geometry.isEmpty())
        restoreGeometry(QByteArray::fromBase64(geometry.toLatin1()));
    const QString layout = StoredBytes(store, kWorkspaceSection, "NormalLayout");
    if (!layout.isEmpty())
        restoreState(QByteArray::fromBase64(layout.toLatin1()));
    // Read tells a missing entry from an empty one: a bar stored with no buttons is restored as
    // empty, while a missing entry leaves the ribbon's own choice.
    if (store.Read(kBarsSection, "QuickAccess")) {
        std::vector<int> shown;  // in the bar's order
        for (const QString& id : StoredBytes(store, kBarsSection, "QuickAccess").split(QLatin1Char(','), Qt::SkipEmptyParts))
            shown.push_back(id.toInt());
        m_ribbon->SetQuickAccessShown(shown);
    }
    if (const std::optional<std::string> keys = store.Read(kBarsSection, "Keys")) {
        CKeyBindings bindings;
        bindings.Parse(*keys);
        m_actions->SetKeyBindings(bindings);
    }
    m_ribbon->QuickAccessBar()->setVisible(store.GetInt(kBarsSection, "QuickAccessVisible", 1) != 0);
    statusBar()->setVisible(store.GetInt(kBarsSection, "StatusBar", 1) != 0);
    m_ribbon->Tabs()->setCurrentIndex(store.GetInt(kBarsSection, "Tab", 0));

    // Files opened before the store was read stay newest.
    const std::vector<std::string> openedNow = m_recent.Paths();
    m_recent.Load(store);
    // Added from oldest to newest: if A was opened after B, B goes in first and A last, so A is
    // the newest again.
    for (auto path = openedNow.rbegin(); path != openedNow.rend(); ++path) m_recent.Add(*path);
    RememberRecentFile({});
    m_actions->UpdateStates();
}

void CMainFrame::SaveLayout(CSettingsStore& store) const {
    store.WriteString(kWorkspaceSection, "MainFrameGeometry", saveGeometry().toBase64().toStdString());
    store.WriteString(kWorkspaceSection, "NormalLayout", saveState().toBase64().toStdString());
    QStringList shown;
    for (int id : m_ribbon->QuickAccessShown()) shown << QString::number(id);
    store.WriteString(kBarsSection, "QuickAccess", shown.join(QLatin1Char(',')).toStdString());
    store.WriteString(kBarsSection, "Keys", m_actions->KeyBindings().Serialize());
    // isHidden is asked rather than !isVisible, because a bar also counts as not visible while the
    // main window itself is not shown, and would then be stored as switched off.
    store.WriteInt(kBarsSection, "QuickAccessVisible", m_ribbon->QuickAccessBar()->isHidden() ? 0 : 1);
    store.WriteInt(kBarsSection, "StatusBar", statusBar()->isHidden() ? 0 : 1);
    store.WriteInt(kBarsSection, "Tab", m_ribbon->Tabs()->currentIndex());
    m_recent.Save(store);
}

void CMainFrame::ArrangeIcons() {
    // Left to right along the bottom of the area, a new row above when one is full.
    const QRect area = m_mdi->viewport()->rect();
    // y is the lower edge of the current row, one past the last pixel, since QRect::bottom() is
    // still inside the area. In an area 300 high, y starts at 300 and an icon 30 high is moved to
    // 270.
    int x = 0, y = area.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow* window : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        // The x > 0 test keeps an icon wider than the whole area at the start of its row instead
        // of leaving an empty row. With 200-wide icons in an area 500 wide, the third would reach
        // 600 and starts a new row.
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= rowHeight;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, size.height());
        window->move(x, y - size.height());
        x += size.width();
    }
}
