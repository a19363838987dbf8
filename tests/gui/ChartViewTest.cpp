#include <QtTest/QtTest>

#include <QComboBox>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>

#include <cmath>

#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "PieChartPainter.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "stats/ChartDialog.h"
#include "view/ReportSampleView.h"

// The statistics dialog opened with Ctrl+Q and driven with the keyboard and the mouse, and the
// chart's picture checked where its slices are.
class CChartViewTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<CTestCore> m_core;
    CScriptUi m_ui;
    std::unique_ptr<CMainFrame> m_frame;

    // Ctrl+Q on the grid, its window active and a row clicked as a user would.
    void OpenStatistics() {
        CReportSampleView& view = m_frame->findChild<CChildFrame*>()->View();
        QVERIFY(ClickItemTitled(*m_frame, view.GridWidget(), *m_frame->Document(), "Amélie"));
        QTest::keyClick(&view.GridWidget(), Qt::Key_Q, Qt::ControlModifier);
    }

private slots:
    void init() {
        m_core = std::make_unique<CTestCore>(m_home);
        m_frame = std::make_unique<CMainFrame>(m_core->core, &m_ui);
        QVERIFY(m_frame->OpenDocument(CopySample(m_home, QStringLiteral("Sample.invx"))));
        m_frame->resize(1000, 700);
        m_frame->show();
    }
    void cleanup() { m_frame.reset(); }

    void theDialogShowsTheTypesFoldsSmallSlicesAndSavesThePicture() {
        const QString png = m_home.filePath(QStringLiteral("chart.png"));
        m_ui.saveAs = png.toStdString();
        bool checked = false;
        WhenModalOpens(QStringLiteral("ChartDialog"), [&](QDialog* dialog) {
            auto* chartDialog = static_cast<CChartDlg*>(dialog);
            CPieChart& chart = chartDialog->Chart();
            QCOMPARE(QString::fromStdString(chart.title), QStringLiteral("Items per Type"));
            QCOMPARE(chart.Slices().size(), std::size_t{27});
            // "# Max of items": 3 reads 5 when the box is left; "Other" first, then the 5 largest.
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            auto* maximum = dialog->findChild<QLineEdit*>(QStringLiteral("MaxItems"));
            maximum->setFocus();
            maximum->selectAll();
            QTest::keyClicks(maximum, QStringLiteral("3"));
            QTest::keyClick(maximum, Qt::Key_Return);
            QCOMPARE(maximum->text(), QStringLiteral("5"));
            QVERIFY(dialog->isVisible());  // Return applied the maximum; the dialog stays
            QCOMPARE(dialog->result(), 0);
            maximum->selectAll();
            QTest::keyClick(maximum, Qt::Key_Backspace);  // an empty box reads 5 too
            QTest::keyClick(maximum, Qt::Key_Return);
            QCOMPARE(maximum->text(), QStringLiteral("5"));
            QCOMPARE(chart.Slices().size(), std::size_t{6});
            QCOMPARE(QString::fromStdString(chart.Slices().front().label), QStringLiteral("Other"));
            QCOMPARE(QString::fromStdString(chart.Slices().back().label), QStringLiteral("Novel"));
            // The transparency slider at its end: every slice clear.
            auto* transparency = dialog->findChild<QSlider*>(QStringLiteral("Transparency"));
            transparency->setFocus();
            QTest::keyClick(transparency, Qt::Key_End);
            QCOMPARE(chart.Slices()[2].alpha, 0);
            // Another statistic by the keyboard.
            auto* choice = dialog->findChild<QComboBox*>(QStringLiteral("StatisticChoice"));
            choice->setFocus();
            QTest::keyClick(choice, Qt::Key_End);
            QCOMPARE(QString::fromStdString(chart.title), QStringLiteral("Lending Statistics"));
            QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("SaveChart")), Qt::LeftButton);
            checked = true;
            dialog->accept();
        });
        OpenStatistics();
        QVERIFY(checked);
        QImage saved(png);
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.format() == QImage::Format_Invalid, false);
        // Only the kinds a picture can be written as are offered: no GIF.
        QCOMPARE(m_ui.saveFilter, std::string("JPEG Files (*.jpeg)|*.jpeg |PNG Files (*.png)|*.png ||"));

        // A folder that does not exist: said, nothing else.
        m_ui.saveAs = m_home.filePath(QStringLiteral("no/such/folder/chart.png")).toStdString();
        WhenModalOpens(QStringLiteral("ChartDialog"), [](QDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("SaveChart")), Qt::LeftButton);
            dialog->reject();
        });
        OpenStatistics();
        QCOMPARE(m_ui.asked.back(), 60045);
    }

    // The chart beside the controls at (240, 10) (further right when the controls need more
    // room), 10 pixels from the right and 50 from the bottom as the dialog is resized; the border
    // stops 700 pixels right of Done and 8 below it; the surround is the system's button face.
    void theChartKeepsItsPlaceAndTheDialogItsLeastSize() {
        QRect chartPlace, button, controls;
        int leastWidth = 0;
        QSize least, shrunk;
        unsigned surround = 0;
        QColor face;
        WhenModalOpens(QStringLiteral("ChartDialog"), [&](QDialog* dialog) {
            auto* chart = static_cast<CChartDlg*>(dialog);
            dialog->resize(1300, 700);
            chartPlace = chart->ChartWindow()->geometry();
            auto* done = dialog->findChild<QPushButton*>(QStringLiteral("Done"));
            button = QRect(done->mapTo(dialog, QPoint(0, 0)), done->size());
            controls = done->parentWidget()->geometry();
            leastWidth = dialog->minimumWidth();
            dialog->resize(100, 100);
            shrunk = dialog->size();
            least = dialog->minimumSize();
            button = QRect(done->mapTo(dialog, QPoint(0, 0)), done->size());
            face = dialog->palette().color(QPalette::Button);
            surround = chart->Chart().surroundColour;
            dialog->reject();
        });
        OpenStatistics();
        QCOMPARE(chartPlace.top(), 10);
        QCOMPARE(chartPlace.right() + 1, 1300 - 10);
        QCOMPARE(chartPlace.height(), 700 - 60);
        QCOMPARE(chartPlace.left(), std::max(240, controls.right() + 1 + 10));
        QCOMPARE(leastWidth, button.right() + 1 + 700);
        QCOMPARE(shrunk, least);
        QCOMPARE(shrunk.height(), button.bottom() + 1 + 8);
        QCOMPARE(surround, static_cast<unsigned>(face.red() | face.green() << 8 | face.blue() << 16));
    }

    void tenThousandValuesAndLongLabelsStillDraw() {
        CPieChart chart;
        chart.SetIncline(15);
        for (int i = 0; i < 10000; ++i) chart.AddSlice("value " + std::to_string(i) + std::string(i == 0 ? 1000 : 0, 'x'), SliceColour(i), 1 + i % 7);
        const CPieChart::SLayout layout = chart.Layout(900, 560);
        QVERIFY(layout.scrollBar);  // the legend scrolls
        chart.firstLegendRow = 9990;
        const QImage image = RenderPieChart(chart, QSize(900, 560));
        QVERIFY(!image.isNull());
    }

    void slicesShowTheirColoursWhereTheyAre() {
        CPieChart chart;
        chart.AddSlice("red", 0x0000FF, 1);   // 0 to 180 degrees: the lower half on screen
        chart.AddSlice("blue", 0xFF0000, 1);  // 180 to 360: the upper half
        const QSize size(800, 500);
        const QImage image = RenderPieChart(chart, size);
        const CPieChart::SLayout layout = chart.Layout(size.width(), size.height());
        const double cx = layout.top.x + layout.top.w / 2, cy = layout.top.y + layout.top.h / 2;
        const QColor lower = image.pixelColor(static_cast<int>(cx), static_cast<int>(cy + layout.top.h * 0.3));
        const QColor upper = image.pixelColor(static_cast<int>(cx), static_cast<int>(cy - layout.top.h * 0.3));
        QVERIFY2(lower.red() > 200 && lower.blue() < 150, qPrintable(lower.name()));
        QVERIFY2(upper.blue() > 200 && upper.red() < 150, qPrintable(upper.name()));
        // GIF has no writer: refused with a reason; a dot in a folder name is no extension.
        std::string error;
        QVERIFY(!SavePieChart(chart, size, m_home.filePath(QStringLiteral("c.gif")).toStdString(), error));
        QVERIFY(!error.empty());
        QDir(m_home.path()).mkpath(QStringLiteral("v1.0"));
        QVERIFY(SavePieChart(chart, size, m_home.filePath(QStringLiteral("v1.0/chart.jpg")).toStdString(), error));
        QCOMPARE(QImageReader(m_home.filePath(QStringLiteral("v1.0/chart.jpg"))).format(), QByteArray("jpeg"));
    }
};

QTEST_MAIN(CChartViewTest)
#include "ChartViewTest.moc"
