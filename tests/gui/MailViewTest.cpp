#include <QtTest/QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QToolButton>

#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "app/ShippedFiles.h"
#include "commands/RibbonBar.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "lending/Borrowers.h"
#include "view/ReportSampleView.h"

// The mail commands driven as a user drives them: a row clicked, the ribbon's button, the send
// sheet filled in; the message goes for review (the recorded "default program" gets the file).
class CMailViewTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<CTestCore> m_core;
    CScriptUi m_ui;
    std::unique_ptr<CMainFrame> m_frame;

    CReportSampleView& View() { return m_frame->findChild<CChildFrame*>()->View(); }
    CInvenarioDoc& Doc() { return *m_frame->Document(); }
    void ClickItem(const char* title) { QVERIFY2(ClickItemTitled(*m_frame, View().GridWidget(), Doc(), title), title); }
    void ClickRibbonButton(int tab, int command) {
        QTabBar* tabs = m_frame->Ribbon().Tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        auto* button = m_frame->findChild<QToolButton*>(QStringLiteral("ribbon%1").arg(command));
        QVERIFY(button && button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QByteArray OpenedMessage() {
        if (m_ui.opened.size() != 1)
            return {};
        QFile file(QString::fromStdString(m_ui.opened[0]));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init() {
        qputenv("TMPDIR", m_home.path().toUtf8());  // the review files stay in the test's folder
        m_core = std::make_unique<CTestCore>(m_home);
        InstallShippedFiles(m_core->core.Runtime().configFolderDefault);  // the mail templates, as at start
        m_core->core.Settings().SenderMail = "me@example.org";
        m_core->core.Borrowers().SetPersons({SPerson{{"Anna Schmidt", "anna@example.org", "", "", ""}}});
        const QString sample = CopySample(m_home, QStringLiteral("Sample.invx"));
        QFile::copy(QStringLiteral(INVENARIO_SAMPLES "/Pictures/amelie.jpg"), m_home.filePath(QStringLiteral("Pictures/amelie.jpg")));
        m_frame = std::make_unique<CMainFrame>(m_core->core, &m_ui);
        QVERIFY(m_frame->OpenDocument(sample));
        m_frame->resize(1000, 700);
        m_frame->show();
        m_ui.asked.clear();
        m_ui.opened.clear();
    }
    void cleanup() {
        for (int i = 0; i < m_frame->DocumentCount(); ++i) m_frame->Document(i)->SetModifiedFlag(false);
        m_frame.reset();
    }

    void sendByMailFromTheRibbonOpensTheMessageWithItsPicture() {
        ClickItem("Amélie");
        bool filled = false;
        WhenModalOpens(QStringLiteral("MailSendSheet"), [&filled](QDialog* sheet) {
            auto* recipients = sheet->findChild<QComboBox*>(QStringLiteral("RecipientBox"));
            QCOMPARE(recipients->itemText(0), QStringLiteral("anna@example.org"));  // the borrowers' addresses
            QVERIFY(sheet->findChild<QCheckBox*>(QStringLiteral("ReviewBox"))->isChecked());
            recipients->lineEdit()->setFocus();
            QTest::keyClicks(recipients->lineEdit(), QStringLiteral("friend@example.org"));
            auto* body = sheet->findChild<QPlainTextEdit*>(QStringLiteral("MailBody"));
            QVERIFY(body->toPlainText().contains(QStringLiteral("Best regards")));  // the default message
            body->setFocus();
            QTest::keyClick(body, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(body, QStringLiteral("Regards from &n"));
            filled = true;
            PressOkToClose(sheet);
        });
        ClickRibbonButton(0, 32856);
        QVERIFY(filled);
        const QByteArray message = OpenedMessage();
        QVERIFY2(message.contains("To: friend@example.org\r\n"), message.left(400).constData());
        QVERIFY(message.contains("X-Unsent: 1\r\n"));
        QVERIFY(message.contains("filename=\"amelie.jpg\""));
    }

    void lateItemsMailReminderAsksForTheMissingAddress() {
        SInputResult typed{"marc@example.org"};
        typed.check2 = true;  // open each for review
        m_ui.typed = typed;
        ClickItem("Amélie");
        ClickRibbonButton(1, 32861);
        // The late loans of the sample are Marc Dubois's: each reminder opened for review.
        QVERIFY(!m_ui.opened.empty());
        QFile file(QString::fromStdString(m_ui.opened[0]));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray message = file.readAll();
        QVERIFY(message.contains("To: marc@example.org\r\n"));
        QVERIFY(message.contains("Subject: Invenario: late for return"));
    }
};

QTEST_MAIN(CMailViewTest)
#include "MailViewTest.moc"
