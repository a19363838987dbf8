#include <QtTest/QtTest>

#include "frame/MainFrame.h"

class CMainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheProgramTitleAndClosesCleanly() {
        auto* frame = new CMainFrame;
        frame->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<CMainFrame> guard(frame);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QCOMPARE(frame->windowTitle(), QStringLiteral("Invenario"));
        QVERIFY(frame->close());
        QTRY_VERIFY(guard.isNull());
    }
};

QTEST_MAIN(CMainFrameTest)
#include "MainFrameTest.moc"
