#include <QtTest/QtTest>

#include "LinuxPlatform.h"
#include "frame/MainFrame.h"

class CMainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        qputenv("XDG_DOCUMENTS_DIR", m_home.filePath("Documents").toUtf8());
        qputenv("HOME", m_home.path().toUtf8());
    }

    void opensWithTheProgramTitleAndClosesCleanly() {
        CLinuxPlatform platform;
        CInvenarioAppCore core(platform, platform.SettingsFolder());
        core.ComputeRuntimeValues();
        core.StartSettings(CMyCommandLineInfo());
        auto* frame = new CMainFrame(core);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<CMainFrame> guard(frame);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QCOMPARE(frame->windowTitle(), QStringLiteral("Invenario"));
        QVERIFY(frame->close());
        QTRY_VERIFY(guard.isNull());
    }

    void opensTheSampleCatalogue() {
        CLinuxPlatform platform;
        CInvenarioAppCore core(platform, platform.SettingsFolder());
        core.ComputeRuntimeValues();
        core.StartSettings(CMyCommandLineInfo());
        CMainFrame frame(core);
        QVERIFY(frame.OpenDocument(QStringLiteral(INVENARIO_SAMPLES "/Sample.invx")));
        QCOMPARE(frame.windowTitle(), QStringLiteral("Sample collection - Invenario"));
        QVERIFY(frame.Document()->Items().size() > 30);
        QVERIFY(frame.OpenDocument(QStringLiteral(INVENARIO_SAMPLES "/Sample.invx")));  // shown, not reopened
        QCOMPARE(frame.DocumentCount(), 1);
    }

    void translatesFileFilters() {
        QCOMPARE(ToQtFileFilter("Invenario Documents (*.invx)|*.invx|All Files (*.*)|*.*||"),
                 QStringLiteral("Invenario Documents (*.invx);;All Files (*)"));
        QCOMPARE(ToQtFileFilter("Text files|*.txt;*.csv||"), QStringLiteral("Text files (*.txt *.csv)"));
        QCOMPARE(ToQtFileFilter("Pictures (JPEG)|*.jpg;*.jpeg"), QStringLiteral("Pictures (*.jpg *.jpeg)"));
        QCOMPARE(ToQtFileFilter(""), QString());
    }

    void sharesTheClipboard() {
        CLinuxPlatform platform;
        CInvenarioAppCore core(platform, platform.SettingsFolder());
        CMainFrame frame(core);
        frame.Ui().SetClipboardText("<item Title=\"x\"/>");
        QCOMPARE(QString::fromStdString(frame.Ui().ClipboardText()), QStringLiteral("<item Title=\"x\"/>"));
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(CMainFrameTest)
#include "MainFrameTest.moc"
