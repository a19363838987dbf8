#include <QtTest/QtTest>

#include <QLineEdit>
#include <QMenu>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QPrintPreviewWidget>
#include <QToolButton>

#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "commands/CommandIds.h"
#include "GridPainter.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "view/ReportSampleView.h"

// Page setup and the print preview of the view, driven as a user drives them.
class CPrintViewTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<CTestCore> m_core;
    CScriptUi m_ui;
    std::unique_ptr<CMainFrame> m_frame;

private slots:
    void init() {
        m_core = std::make_unique<CTestCore>(m_home);
        m_frame = std::make_unique<CMainFrame>(m_core->core, &m_ui);
        QVERIFY(m_frame->OpenDocument(CopySample(m_home, QStringLiteral("Sample.invx"))));
        m_frame->resize(1000, 700);
        m_frame->show();
    }
    void cleanup() {
        m_frame->Document()->SetModifiedFlag(false);
        m_frame.reset();
    }

    void pageSetupLeftAsShownChangesNothing() {
        m_frame->Document()->printHeader.clear();  // a document following the settings' formats
        WhenModalOpens(QStringLiteral("PageSetupDialog"), [](QDialog* dialog) { PressOkToClose(dialog); });
        QVERIFY(m_frame->ExecuteCommand(CommandId::FilePageSetup));
        QVERIFY(m_frame->Document()->printHeader.empty());
        QVERIFY(!m_frame->Document()->IsModified());
    }

    void pageSetupKeepsTheFormatsWithTheDocument() {
        WhenModalOpens(QStringLiteral("PageSetupDialog"), [](QDialog* dialog) {
            auto* header = dialog->findChild<QLineEdit*>(QStringLiteral("HeaderFormat"));
            QCOMPARE(header->text(), QStringLiteral("&u&b&w&b&d &t"));
            header->setFocus();
            header->selectAll();
            QTest::keyClicks(header, QStringLiteral("Films of &u, page "));
            // The ">" button's menu puts a variable where the cursor is.
            auto* button = header->parentWidget()->findChildren<QToolButton*>().first();
            WhenMenuOpens([](QMenu* menu) { ClickEntry(menu, menu->actions().at(4)); });  // "&p   Page Number"
            QTest::mouseClick(button, Qt::LeftButton);
            PressOkToClose(dialog);
        });
        QVERIFY(m_frame->ExecuteCommand(CommandId::FilePageSetup));
        QCOMPARE(m_frame->Document()->printHeader, std::string("Films of &u, page &p"));
        QVERIFY(m_frame->Document()->IsModified());
    }

    void aGroupedGridPrintsItsGroupsBeforeTheirItems() {
        CReportGrid& grid = m_frame->findChild<CChildFrame*>()->View().Grid();
        grid.SetGroupOrder({kFieldType});
        grid.Populate();
        const QString pdf = m_home.filePath(QStringLiteral("grouped.pdf"));
        {
            QPdfWriter writer(pdf);
            writer.setResolution(150);
            QCOMPARE(PaintGrid(writer, grid, m_core->core.Settings(), {"Invenario 7.1 ", "Films", CDateTime(2026, 12, 14)}), 1);
        }
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(10000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        const qsizetype classics = printed.indexOf(QRegularExpression(QStringLiteral("Classics \\(2\\)")));
        QVERIFY2(classics >= 0, qPrintable(printed.left(600)));
        // Its items follow it (their Type column says so) before the next group.
        const qsizetype next = printed.indexOf(QRegularExpression(QStringLiteral("\\n\\S[^\\n]*\\(\\d+\\)\\n")), classics + 1);
        const qsizetype item = printed.indexOf(QStringLiteral(" Classics "), classics + 1);
        QVERIFY(item > classics && (next < 0 || item < next));
        QVERIFY(printed.contains(QStringLiteral("Page 1 / 1")));
        QVERIFY(printed.contains(QStringLiteral("Films")));
    }

    void thePreviewShowsEveryPage() {
        int pages = 0;
        WhenModalOpens(QStringLiteral("PrintPreview"), [&pages](QDialog* preview) {
            auto* widget = preview->findChild<QPrintPreviewWidget*>();
            QTRY_VERIFY(widget->pageCount() > 0);
            pages = widget->pageCount();
            preview->reject();
        });
        QVERIFY(m_frame->ExecuteCommand(CommandId::FilePrintPreview));
        QCOMPARE(pages, 1);
    }
};

QTEST_MAIN(CPrintViewTest)
#include "PrintViewTest.moc"
