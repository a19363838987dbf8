// The import of a 6.x catalogue from the window: the Tools tab's button, the file dialog, the
// items in the open document grouped by their old folders.
#include <QtTest/QtTest>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "app/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "commands/RibbonBar.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "view/ReportSampleView.h"

// Works one real main window with mouse clicks, on a copy of legacy.invx, so the ribbon, the file
// dialog and the import are checked as a single chain.
class CLegacyImportViewTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;

private slots:
    void theOldCatalogueChosenInTheDialogJoinsTheOpenDocument() {
        CTestCore test(m_home);
        CMainFrame frame(test.core);
        frame.resize(1000, 700);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(frame.OpenDocument(CopySample(m_home, QStringLiteral("legacy.invx"))));
        CAppSettings& settings = test.core.Settings();
        settings.ImportShowSummary = 0;
        settings.ImportUpdateTypes = 1;
        // Counted before the import, so the later check asks for seven more items whatever number
        // the sample holds.
        const std::size_t before = frame.Document()->Items().size();
        const QString old = m_home.filePath(QStringLiteral("Collection.Inv"));
        // QFile::copy refuses to overwrite, so a file already at this path has to go first.
        QFile::remove(old);
        QVERIFY(QFile::copy(QStringLiteral(INVENARIO_TEST_DATA "/legacy/Collection.txt"), old));

        QString title;
        // The answer is set up before the click that opens the dialog, because a modal dialog runs
        // its own event loop and the test gets no turn until it closes.
        WhenModalOpens(QStringLiteral("QFileDialog"), [&](QDialog* chooser) {
            title = chooser->windowTitle();
            qobject_cast<QFileDialog*>(chooser)->selectFile(old);
            auto* buttons = chooser->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
            // A dialog left open would keep waiting, so it is rejected before the failure is
            // reported. QFAIL returns from this lambda, not from the test slot.
            if (chooser->isVisible()) {
                chooser->reject();
                QFAIL("the file dialog did not take the file");
            }
        });
        QTabBar* tabs = frame.Ribbon().Tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        auto* button = frame.findChild<QToolButton*>(QStringLiteral("ribbon32832"));
        // findChild also finds hidden buttons; isVisible is what shows that the click on the
        // second tab brought up the right page.
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(frame.Document()->Items().size(), before + 7);
        QCOMPARE(title, QStringLiteral("Import from a Invenario 6.4-6.6 legacy document"));
        const CInvenarioDoc& doc = *frame.Document();
        QCOMPARE(doc.Headers()[kFieldCustom1], std::string("Folder"));
        QCOMPARE(doc.LastImportFilter(), 0);
        QVERIFY(doc.IsModified());
        const auto& types = doc.List(kListType);
        QVERIFY(std::find(types.begin(), types.end(), "Western") != types.end());
        // The view lists the old folders as groups.
        const CReportGrid& grid = frame.findChild<CChildFrame*>()->View().Grid();
        QCOMPARE(grid.GroupOrder(), std::vector<int>{kFieldCustom1});
        // The literal holds one backslash, and find accepts a caption with more text around the
        // folder path.
        QVERIFY(std::any_of(grid.Groups().begin(), grid.Groups().end(), [](const SGridGroup& group) {
            return group.caption.find("Films\\Comedy") != std::string::npos;
        }));
    }
};

QTEST_MAIN(CLegacyImportViewTest)
#include "LegacyImportViewTest.moc"
