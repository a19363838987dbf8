// The report view's test fixture: a main frame with a copy of the sample open, as a user sees
// it, and the input a user gives it (drops, right-clicks, check boxes, menu entries).
#pragma once

#include <QtTest/QtTest>

#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QCheckBox>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QMdiArea>
#include <deque>
#include <set>

#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "base/StringTable.h"
#include "commands/CommandActions.h"
#include "desktop/QtText.h"
#include "commands/CommandIds.h"
#include "frame/ChildFrame.h"
#include "filters/FilterPropertiesDialog.h"
#include "frame/MainFrame.h"
#include "settings/AppSettings.h"
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>
#include "base/ShippedFiles.h"
#include "../core/LocalServers.h"
#include <QComboBox>
#include <QListWidget>
#include "view/FilterBar.h"
#include "view/GridWidget.h"
#include "view/GroupByBox.h"
#include "grid/ItemClipboard.h"
#include "view/ReportSampleView.h"

// Delivers a drop the way a drag ends: the target accepts the drag first.
inline void Drop(QWidget* target, const QMimeData& mime, Qt::DropAction action) {
    QDragEnterEvent enter(QPoint(20, 20), action, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(20, 20), action, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// A right-click as the window system delivers it to the grid: the press, then the menu event at
// the same point of the viewport, then the release.
inline void RightClick(QWidget* target, QPoint at) {
    QTest::mousePress(target, Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &menu);
    QTest::mouseRelease(target, Qt::RightButton, {}, at);
}

// A click on a check box's square, where a user clicks it (a wide box's middle may be empty).
inline void ClickCheckBox(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

inline bool SameRow(const SGridRow* a, const SGridRow& b) {
    return a && a->group == b.group && a->index == b.index;
}

inline QAction* FindAction(QMenu* menu, int textId) {
    const QString text = QString::fromStdString(LoadString(textId));
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction* inner = FindAction(action->menu(), textId))
                return inner;
    }
    return nullptr;
}

class CReportViewFixture : public QObject {
protected:
    QTemporaryDir m_home;
    std::unique_ptr<CTestCore> m_core;
    CScriptUi m_ui;
    std::unique_ptr<CMainFrame> m_frame;

    CChildFrame& Child(int index = 0) {
        return *m_frame->findChildren<CChildFrame*>().at(index);
    }
    CReportSampleView& View(int index = 0) { return Child(index).View(); }
    CReportGrid& Grid(int index = 0) { return View(index).Grid(); }
    QString SampleCopy(const QString& name) { return CopySample(m_home, name); }
    // The settings' CDDB server made the local test server, reached without a proxy.
    CAppSettings& UseCddbServer(const CTestHttpServer& server) {
        ClearProxyEnvironment();
        CAppSettings& settings = m_core->core.Settings();
        settings.ImpCddbServer = "127.0.0.1";
        settings.ImpCddbPort = server.Port();
        settings.ImpCddbAddress = "/~cddb/cddb.cgi";
        return settings;
    }
    int ItemCount(int index = 0) { return static_cast<int>(m_frame->Document(index)->Items().size()); }

    void OpenFrame() {
        m_core = std::make_unique<CTestCore>(m_home);
        m_ui = CScriptUi();
        m_frame = std::make_unique<CMainFrame>(m_core->core, &m_ui);
        m_frame->resize(1000, 700);
        m_frame->show();  // positions and sizes as a user sees them
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        QVERIFY(m_frame->OpenDocument(SampleCopy(QStringLiteral("a.invx"))));
        QVERIFY(m_ui.asked.empty());
    }
    void CloseFrame() {
        m_frame.reset();
        m_core.reset();
    }
};
