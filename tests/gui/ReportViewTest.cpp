#include <QtTest/QtTest>

#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <deque>
#include <set>

#include "GuiTestSupport.h"
#include "app/StringTable.h"
#include "commands/CommandIds.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "view/FilterBar.h"
#include "view/GridWidget.h"
#include "view/GroupByBox.h"
#include "grid/ItemClipboard.h"
#include "view/ReportSampleView.h"

namespace {

// Delivers a drop the way a drag ends: the target accepts the drag first.
void Drop(QWidget* target, const QMimeData& mime, Qt::DropAction action) {
    QDragEnterEvent enter(QPoint(20, 20), action, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(20, 20), action, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

QAction* FindAction(QMenu* menu, int textId) {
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

}  // namespace

class CReportViewTest : public QObject {
    Q_OBJECT

private:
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
    int ItemCount(int index = 0) { return static_cast<int>(m_frame->Document(index)->Items().size()); }

private slots:
    void init() {
        m_core = std::make_unique<CTestCore>(m_home);
        m_ui = CScriptUi();
        m_frame = std::make_unique<CMainFrame>(m_core->core, &m_ui);
        m_frame->resize(1000, 700);
        QVERIFY(m_frame->OpenDocument(SampleCopy(QStringLiteral("a.invx"))));
        QVERIFY(m_ui.asked.empty());
    }
    void cleanup() {
        m_frame.reset();
        m_core.reset();
    }

    void theHeaderMenuSortsGroupsAndHides() {
        CReportSampleView& view = View();
        std::unique_ptr<QMenu> menu(view.BuildHeaderMenu(kFieldType, &view));
        FindAction(menu.get(), 516)->trigger();  // Sort Descending
        QCOMPARE(Grid().SortOrder(), std::vector<int>{kFieldType});
        QVERIFY(!Grid().Column(kFieldType).sortIncreasing);
        QCOMPARE(view.GridWidget().Header()->sortIndicatorSection(), kFieldType);

        menu.reset(view.BuildHeaderMenu(kFieldType, &view));
        FindAction(menu.get(), 517)->trigger();  // Group by this field
        QCOMPARE(Grid().GroupOrder(), std::vector<int>{kFieldType});
        QVERIFY(view.GridWidget().Rows().front().group);
        QVERIFY(!view.GroupByBox().isHidden());
        menu.reset(view.BuildHeaderMenu(kFieldType, &view));
        QVERIFY(!FindAction(menu.get(), 517)->isEnabled());  // already grouped

        menu.reset(view.BuildHeaderMenu(kFieldAuthor, &view));
        FindAction(menu.get(), 519)->trigger();  // Remove column
        QVERIFY(!Grid().Column(kFieldAuthor).visible);
        QVERIFY(view.GridWidget().Header()->isSectionHidden(kFieldAuthor));
        QVERIFY(!m_frame->Document()->IsModified());  // layout changes are not item changes
    }

    void aHeaderDroppedOnTheBoxGroupsAndChipsMoveAndLeave() {
        CGroupByBox& box = View().GroupByBox();
        QMimeData mime;
        mime.setData(QString::fromLatin1(kColumnMimeType), QByteArray::number(kFieldYear));
        Drop(&box, mime, Qt::MoveAction);
        QCOMPARE(Grid().GroupOrder(), std::vector<int>{kFieldYear});
        box.AddField(kFieldType);
        box.MoveField(kFieldType, 0);
        QCOMPARE(Grid().GroupOrder(), (std::vector<int>{kFieldType, kFieldYear}));
        box.RemoveField(kFieldType);
        QCOMPARE(Grid().GroupOrder(), std::vector<int>{kFieldYear});
    }

    void theFilterBarCountsAndHidingClearsIt() {
        CFilterBar& bar = Child().FilterBar();
        bar.Text()->setText(QStringLiteral("rock"));
        const int shown = Grid().ShownItemCount();
        QVERIFY(shown > 0 && shown < ItemCount());
        QCOMPARE(bar.Result()->text(), QStringLiteral("%1 results found").arg(shown));
        QVERIFY(!bar.Result()->styleSheet().contains(QStringLiteral("ff0000")));
        bar.Text()->setText(QStringLiteral("no such words here"));
        QCOMPARE(bar.Result()->text(), QStringLiteral("no results found"));
        QVERIFY(bar.Result()->styleSheet().contains(QStringLiteral("#ff0000")));
        QVERIFY(View().GridWidget().Rows().empty());
        bar.Text()->clear();
        QCOMPARE(bar.Result()->text(), QString());
        bar.Text()->setText(QStringLiteral("rock"));
        bar.CloseButton()->click();  // hiding the bar shows every row again
        QVERIFY(bar.isHidden());
        QCOMPARE(Grid().ShownItemCount(), ItemCount());
        QVERIFY(!m_frame->CommandState(CommandId::ShowFilterBar).checked);
    }

    void theDeleteKeyAsksAsTheSettingSays() {
        CGridWidget& grid = View().GridWidget();
        const int before = ItemCount();
        grid.FocusRow(0, CGridWidget::ESelect::Only);
        m_core->core.Settings().ConfirmDeletion = 1;
        m_ui.answers = {CUiPort::EAnswer::No};
        QTest::keyClick(&grid, Qt::Key_Delete);
        QCOMPARE(m_ui.asked, std::vector<int>{179});
        QCOMPARE(ItemCount(), before);
        m_ui.answers = {CUiPort::EAnswer::Yes};
        QTest::keyClick(&grid, Qt::Key_Delete);
        QCOMPARE(ItemCount(), before - 1);
        QVERIFY(m_frame->Document()->IsModified());

        m_core->core.Settings().ConfirmDeletion = 0;
        m_ui.asked.clear();
        grid.FocusRow(0, CGridWidget::ESelect::Only);
        QTest::keyClick(&grid, Qt::Key_Delete);
        QVERIFY(m_ui.asked.empty());
        QCOMPARE(ItemCount(), before - 2);
    }

    void cutNeverAsksAndPastingTwiceGivesDistinctTitles() {
        m_core->core.Settings().ConfirmDeletion = 1;
        CGridWidget& grid = View().GridWidget();
        grid.FocusRow(0, CGridWidget::ESelect::Only);
        grid.FocusRow(2, CGridWidget::ESelect::Toggle);
        const int before = ItemCount();
        QVERIFY(m_frame->ExecuteCommand(CommandId::EditCut));
        QVERIFY(m_ui.asked.empty());
        QCOMPARE(ItemCount(), before - 2);
        QVERIFY(m_frame->CommandState(CommandId::EditPaste).enabled);
        QVERIFY(m_frame->ExecuteCommand(CommandId::EditPaste));
        QVERIFY(m_frame->ExecuteCommand(CommandId::EditPaste));
        QCOMPARE(ItemCount(), before + 2);
        std::set<std::string> titles;
        for (const auto& item : m_frame->Document()->Items()) titles.insert(std::string(item->Text(kFieldTitle)));
        QCOMPARE(static_cast<int>(titles.size()), ItemCount());
        QVERIFY(m_frame->ExecuteCommand(CommandId::EmptyClipboard));
        QVERIFY(!m_frame->CommandState(CommandId::EditPaste).enabled);
    }

    void itemsDraggedToAnotherDocumentArrive() {
        QVERIFY(m_frame->OpenDocument(SampleCopy(QStringLiteral("b.invx"))));
        CGridWidget& source = View(0).GridWidget();
        source.FocusRow(0, CGridWidget::ESelect::Only);
        source.FocusRow(1, CGridWidget::ESelect::Extend);
        QMimeData mime;
        mime.setData(QString::fromLatin1(kItemsMimeType), QByteArray::fromStdString(CopyItems(Grid(0))));
        CGridWidget& target = View(1).GridWidget();
        const int before = ItemCount(1);
        Drop(target.viewport(), mime, Qt::CopyAction);
        QCOMPARE(ItemCount(1), before + 2);
        QVERIFY(m_frame->Document(1)->IsModified());
        QVERIFY(!m_frame->Document(0)->IsModified());
    }

    void ratingChangesOnlyTheItemRowsOfAMixedSelection() {
        Grid().SetGroupOrder({kFieldType});
        View().Repopulate();
        const std::vector<SGridRow> rows = View().GridWidget().Rows();
        QVERIFY(rows[0].group && !rows[1].group);
        Grid().SetSelection({rows[0], rows[1]});
        QVERIFY(m_frame->ExecuteCommand(CommandId::RatingClear + 3));
        QCOMPARE(m_frame->Document()->Items()[static_cast<std::size_t>(rows[1].index)]->IconCell(kFieldRating).value, 3);
        int threes = 0;
        for (const auto& item : m_frame->Document()->Items()) threes += item->IconCell(kFieldRating).value == 3;
        QVERIFY(threes >= 1);
        QVERIFY(m_frame->Document()->IsModified());
    }

    void findSelectsMatchesThroughThePrompt() {
        m_ui.typed = SInputResult{"abbey"};
        QVERIFY(m_frame->ExecuteCommand(CommandId::Find));
        QCOMPARE(Grid().SelectedItems().size(), std::size_t{1});
        QCOMPARE(m_frame->PreviewPane()->windowTitle(), QStringLiteral("Amélie"));  // the focus stays
    }

    void theLayoutComesBackAfterSaveAndReopen() {
        CReportGrid& grid = Grid();
        grid.Layout().MoveColumn(kFieldYear, 2);
        grid.Column(kFieldTitle).width = 211;
        grid.Column(kFieldCountry).visible = false;
        grid.SetGroupOrder({kFieldType});
        grid.SortBy(kFieldYear, false);
        View().Repopulate();
        const std::string path = m_frame->Document()->PathName();
        QVERIFY(m_frame->SaveDocument(0, false));
        QVERIFY(m_frame->CloseDocument(0));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_frame->OpenDocument(QString::fromStdString(path)));
        CReportGrid& again = Grid();
        QCOMPARE(again.ColumnOrder()[2], static_cast<int>(kFieldYear));
        QCOMPARE(again.Column(kFieldTitle).width, 211);
        QVERIFY(!again.Column(kFieldCountry).visible);
        QCOMPARE(again.GroupOrder(), std::vector<int>{kFieldType});
        QCOMPARE(again.SortOrder(), std::vector<int>{kFieldYear});
        QVERIFY(!again.Column(kFieldYear).sortIncreasing);
        QCOMPARE(View().GridWidget().Header()->visualIndex(kFieldYear), 2);
    }
};

QTEST_MAIN(CReportViewTest)
#include "ReportViewTest.moc"
