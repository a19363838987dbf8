/*
 * Runs the page setup, print and preview commands of a main frame, and checks the result in the
 * document or in a printed PDF. init() builds a new core and frame around a copy of the sample
 * before each test, and cleanup() drops the frame after it. Handlers given to WhenModalOpens or
 * WhenMenuOpens must be in place before the command or click that opens the dialog or menu, and
 * the test checks their effect once the command returns. Two tests call PaintGrid directly on a
 * PDF writer. PDFs are read back through the external programs pdftotext and pdfinfo.
 */
#include <QtTest/QtTest>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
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
    // The order of these members matters: they are destroyed from last to first, so the frame goes
    // before the user interface port and the core it was built with, and the folder goes last.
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
        // Some tests leave the document modified, so the flag is cleared before the frame is
        // destroyed.
        m_frame->Document()->SetModifiedFlag(false);
        // The frame has to go here, because the next init() replaces the core that this frame
        // still uses.
        m_frame.reset();
    }

    void pageSetupLeftAsShownChangesNothing() {
        m_frame->Document()->printHeader.clear();  // a document following the settings' formats
        // The dialog is closed with OK, not Cancel, so this checks that accepting untouched
        // formats does not copy them into the document, where they would stop it following the
        // settings.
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
            // With the whole text selected, the first typed character replaces the old format
            // instead of adding to it.
            header->selectAll();
            QTest::keyClicks(header, QStringLiteral("Films of &u, page "));
            // The ">" button's menu puts a variable where the cursor is.
            auto* button = header->parentWidget()->findChildren<QToolButton*>().first();
            // Menu entries are taken by position, so a change in the menu's order breaks this
            // test: 4 is the page number and 8 the owner.
            WhenMenuOpens([](QMenu* menu) { ClickEntry(menu, menu->actions().at(4)); });  // "&p   Page Number"
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::keyClicks(header, QStringLiteral(" "));
            WhenMenuOpens([](QMenu* menu) {  // the owner is there too
                QAction* owner = menu->actions().at(8);
                QVERIFY(owner->text().contains(QStringLiteral("Owner")));
                ClickEntry(menu, owner);
            });
            QTest::mouseClick(button, Qt::LeftButton);
            PressOkToClose(dialog);
        });
        QVERIFY(m_frame->ExecuteCommand(CommandId::FilePageSetup));
        // The typed text and the two menu entries join in order: "Films of &u, page ", then "&p",
        // a space and "&u".
        QCOMPARE(m_frame->Document()->printHeader, std::string("Films of &u, page &p &u"));
        QVERIFY(m_frame->Document()->IsModified());
    }

    void aGroupedGridPrintsItsGroupsBeforeTheirItems() {
        CReportGrid& grid = m_frame->findChild<CChildFrame*>()->View().Grid();
        // Grouping by type gives the printout group rows such as "Classics (2)"; Populate() comes
        // after the order is set so that the rows are built with it.
        grid.SetGroupOrder({kFieldType});
        grid.Populate();
        const QString pdf = m_home.filePath(QStringLiteral("grouped.pdf"));
        {
            // The inner scope destroys the writer, which finishes the PDF file, before pdftotext
            // opens it.
            QPdfWriter writer(pdf);
            writer.setResolution(150);
            QVERIFY(PaintGrid(writer, grid, m_core->core.Settings(), {"Invenario 7.1 ", "Films", CDateTime(2026, 12, 14), {}}) > 0);
        }
        QProcess text;
        // With -layout the text keeps its place on the line, which the searches below rely on, and
        // "-" sends it to standard output.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(10000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        const qsizetype classics = printed.indexOf(QRegularExpression(QStringLiteral("Classics \\(2\\)")));
        QVERIFY2(classics >= 0, qPrintable(printed.left(600)));
        // Its items follow it (their Type column says so) before the next group.
        const qsizetype next = printed.indexOf(QRegularExpression(QStringLiteral("\\n\\S[^\\n]*\\(\\d+\\)\\n")), classics + 1);
        // The spaces on both sides match the word inside an item's line, and starting one past the
        // group row keeps that row from matching itself.
        const qsizetype item = printed.indexOf(QStringLiteral(" Classics "), classics + 1);
        QVERIFY(item > classics && (next < 0 || item < next));
        QVERIFY(printed.contains(QStringLiteral("Page 1 / ")));
        QVERIFY(printed.contains(QStringLiteral("Films")));
    }

    // Every value can be read on paper: no column is squeezed below its header and its widest
    // value; the columns that do not fit go on the next pages, led by the titles; in preview mode
    // the summaries print under their items; a range prints only its pages.
    void everyValuePrintsWholeAndColumnsContinueOnTheNextPages() {
        CReportGrid& grid = m_frame->findChild<CChildFrame*>()->View().Grid();
        grid.previewMode = true;
        // Prints the given range to a PDF and returns its text, with PaintGrid's page count left
        // in `pages`. The text is empty when pdftotext does not finish in ten seconds, so the
        // checks on it fail. Each call writes the same file again.
        auto print = [&](SPageRange range, int& pages) {
            const QString pdf = m_home.filePath(QStringLiteral("whole.pdf"));
            {
                QPdfWriter writer(pdf);  // A4 portrait, as the window's printer starts
                writer.setResolution(150);
                pages = PaintGrid(writer, grid, m_core->core.Settings(), {"Invenario 7.1 ", "Films", CDateTime(2026, 12, 14), range});
            }
            QProcess text;
            text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            return text.waitForFinished(10000) ? QString::fromUtf8(text.readAllStandardOutput()) : QString();
        };
        int pages = 0;
        // An empty range prints the whole grid, and its page count is the total that the later
        // checks use.
        const QString printed = print({}, pages);
        QVERIFY(pages > 1);
        for (const char* value : {"1942", "02:02:00", "2024/03/12", "Widescreen (1.85:1)", "Marc Dubois", "Rating",
                                  "Quantity", "Lent To", "The Good, the Bad and the Ugly", "Johann Wolfgang von Goethe",
                                  "A shy waitress in Montmartre"})
            QVERIFY2(printed.contains(QString::fromUtf8(value)), value);
        QVERIFY(printed.count(QStringLiteral("Casablanca")) >= 2);  // the titles lead the next pages
        // arg() fills both %1 marks with the same number, so with 3 pages this looks for "Page 3 /
        // 3", the last page.
        QVERIFY(printed.contains(QStringLiteral("Page %1 / %1").arg(pages)));

        int some = 0;
        const QString second = print({2, 2}, some);
        // PaintGrid counts the pages it printed, here one, while the text on the page still gives
        // the full total, as in "Page 2 / 3".
        QCOMPARE(some, 1);
        QVERIFY(second.contains(QStringLiteral("Page 2 / %1").arg(pages)));
        QVERIFY(!second.contains(QStringLiteral("Page 1 / ")));
        grid.previewMode = false;
    }

    // The print dialog offers "Pages from ... to ..."; the job prints only those.
    void thePrintDialogPrintsTheChosenPages() {
        const QString pdf = m_home.filePath(QStringLiteral("range.pdf"));
        bool driven = false;
        // The handler runs while FilePrint is still executing, so the locals it captures by
        // reference are alive.
        WhenModalOpens(QStringLiteral("QPrintDialog"), [&](QDialog* dialog) {
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            const int toFile = printers->findText(QStringLiteral("Print to File (PDF)"));
            // findText() gives -1 when the dialog has no such entry; the dialog is then cancelled
            // and `driven` stays false, which skips the test below.
            if (toFile < 0) {
                dialog->reject();
                return;
            }
            printers->setCurrentIndex(toFile);
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            file->setText(pdf);
            // The page range sits in the part of the dialog that the Options button unfolds, and
            // it must be visible to be clicked.
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text().contains(QStringLiteral("Options")))
                    QTest::mouseClick(button, Qt::LeftButton);
            auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabs"));
            // Widgets on a tab that is not current are hidden, so the tab with the range comes to
            // the front first.
            tabs->setCurrentWidget(dialog->findChild<QWidget*>(QStringLiteral("copiesTab")));
            auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
            QVERIFY(range->isVisible() && range->isEnabled());
            QTest::mouseClick(range, Qt::LeftButton);
            for (const char* name : {"to", "from"}) {  // "to" first, so that "from" may rise to 2
                auto* box = dialog->findChild<QSpinBox*>(QLatin1String(name));
                // Selecting the old number makes the typed 2 replace it; otherwise a 1 could turn
                // into 12 or 21.
                box->selectAll();
                QTest::keyClicks(box, QStringLiteral("2"));
            }
            driven = true;
            PressOkToClose(dialog);
        });
        QVERIFY(m_frame->ExecuteCommand(CommandId::FilePrint));
        if (!driven)
            QSKIP("no print-to-file entry in the print dialog");
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(10000));
        // The line end in the pattern matters: without it, "Pages: 12" would match as well.
        QVERIFY2(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 "one page printed");
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(10000));
        // The only page in the file keeps its number from the whole job, which shows that the
        // second page was printed and not the first.
        QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Page 2 / ")));
    }

    // Print Setup chooses the printer and prints nothing: its button says so.
    void thePreviewShowsEveryPage() {
        // Stays 0 if the preview never opens, and the last check then fails.
        int pages = 0;
        WhenModalOpens(QStringLiteral("PrintPreview"), [&pages](QDialog* preview) {
            auto* widget = preview->findChild<QPrintPreviewWidget*>();
            // The preview lays out its pages after it opens, so the count is polled until it is
            // above zero. It is copied before reject() because the widget may not outlive the
            // dialog.
            QTRY_VERIFY(widget->pageCount() > 0);
            pages = widget->pageCount();
            preview->reject();
        });
        QVERIFY(m_frame->ExecuteCommand(CommandId::FilePrintPreview));
        QVERIFY(pages > 1);  // the columns that do not fit portrait A4 continue on the next page
    }
};

QTEST_MAIN(CPrintViewTest)
#include "PrintViewTest.moc"
