/*
 * Drives the mail commands through a real main frame and checks the message file that comes out.
 * For each test, init builds a core, a copy of the sample catalogue and a frame that talks to the
 * scripted m_ui, which records the files it was told to open. A test registers handlers for the
 * modal windows it expects, clicks its way to the command, and then reads the recorded file. The
 * last test leaves the script aside and runs CQtUiPort against shell scripts put first on PATH.
 */
#include <QtTest/QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QToolButton>

#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "base/ShippedFiles.h"
#include "commands/RibbonBar.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "lending/Borrowers.h"
#include "lending/PeopleEditPage.h"
#include "commands/CommandActions.h"
#include "commands/CommandIds.h"
#include "mail/MailMessage.h"
#include "desktop/QtUiPort.h"
#include "view/ReportSampleView.h"

// The mail commands driven as a user drives them: a row clicked, the ribbon's button, the send
// sheet filled in; the message goes for review (the recorded "default program" gets the file).
class CMailViewTest : public QObject {
    Q_OBJECT

private:
    // One folder for the whole run, since Qt Test uses a single object for all tests; files
    // written by one test are still there for the next. Declared first, so it is removed only
    // after the core and the frame are gone.
    QTemporaryDir m_home;
    std::unique_ptr<CTestCore> m_core;
    CScriptUi m_ui;
    // Built on m_core and m_ui, so it has to go before them. The member order sees to that at the
    // end of the run, and cleanup does so between tests, before init replaces the core.
    std::unique_ptr<CMainFrame> m_frame;

    // Takes the first child frame it finds, which is unambiguous while one document is open; there
    // must be one, as the result is not checked for null.
    CReportSampleView& View() { return m_frame->findChild<CChildFrame*>()->View(); }
    CInvenarioDoc& Doc() { return *m_frame->Document(); }
    void ClickItem(const char* title) { QVERIFY2(ClickItemTitled(*m_frame, View().GridWidget(), Doc(), title), title); }
    // Brings the tab forward first, because the button has to be visible before it is clicked. A
    // failed QVERIFY returns from this helper only, and the calling test runs on.
    void ClickRibbonButton(int tab, int command) {
        QTabBar* tabs = m_frame->Ribbon().Tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        // Ribbon buttons are found by object name, which is "ribbon" and the command number: 32856
        // gives "ribbon32856".
        auto* button = m_frame->findChild<QToolButton*>(QStringLiteral("ribbon%1").arg(command));
        QVERIFY(button && button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Gives the message only if exactly one file was opened. None, or a second one, yields an
    // empty array, so a command that opens its message twice fails the caller's contains checks as
    // well.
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
        // QFile::copy makes no folders and replaces no file: Pictures has to exist by now, and a
        // copy left by an earlier test simply stays in use.
        QFile::copy(QStringLiteral(INVENARIO_SAMPLES "/Pictures/amelie.jpg"), m_home.filePath(QStringLiteral("Pictures/amelie.jpg")));
        m_frame = std::make_unique<CMainFrame>(m_core->core, &m_ui);
        QVERIFY(m_frame->OpenDocument(sample));
        m_frame->resize(1000, 700);
        m_frame->show();
        // Emptied after the document is open, so that the records hold only what the test itself
        // sets off.
        m_ui.asked.clear();
        m_ui.opened.clear();
    }
    void cleanup() {
        // Marked as unmodified first, so that unsaved changes play no part when the frame is
        // destroyed.
        for (int i = 0; i < m_frame->DocumentCount(); ++i) m_frame->Document(i)->SetModifiedFlag(false);
        m_frame.reset();
    }

    void sendByMailFromTheRibbonOpensTheMessageWithItsPicture() {
        ClickItem("Amélie");
        // Set just before OK is pressed. A failed check in the handler returns from the lambda
        // alone, so this flag tells the test whether the sheet was filled in to the end.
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
            // Ctrl+End puts the cursor behind the default message, so the typed words are added to
            // it and not put in front.
            QTest::keyClick(body, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(body, QStringLiteral("Regards from &n"));
            filled = true;
            PressOkToClose(sheet);
        });
        ClickRibbonButton(0, 32856);
        QVERIFY(filled);
        const QByteArray message = OpenedMessage();
        // The line break right after the address shows that the typed recipient is the only one;
        // the borrower offered in the list was not added.
        QVERIFY2(message.contains("To: friend@example.org\r\n"), message.left(400).constData());
        // Mail programs that know this header open the file as a draft to be edited and sent, not
        // as a received message.
        QVERIFY(message.contains("X-Unsent: 1\r\n"));
        QVERIFY(message.contains("filename=\"amelie.jpg\""));
    }

    // init lists only Anna Schmidt with an address, so the reminder to Marc Dubois has none to use
    // and must ask. The scripted answer supplies it.
    void lateItemsMailReminderAsksForTheMissingAddress() {
        SInputResult typed{"marc@example.org"};
        typed.check2 = true;  // open each for review
        // Stored before the click, because the question comes up while the command is still
        // running.
        m_ui.typed = typed;
        ClickItem("Amélie");
        ClickRibbonButton(1, 32861);
        // The late loans of the sample are Marc Dubois's: each reminder opened for review.
        QVERIFY(!m_ui.opened.empty());
        // Reads the first file directly; OpenedMessage would return nothing if there were several
        // reminders.
        QFile file(QString::fromStdString(m_ui.opened[0]));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray message = file.readAll();
        QVERIFY(message.contains("To: marc@example.org\r\n"));
        QVERIFY(message.contains("Subject: Invenario: late for return"));
    }

    // A chosen borrower without an address is named and asked for one, which the message takes
    // (and the list keeps, when the user says so).
    void aChosenBorrowerWithoutAnAddressIsAskedForOne() {
        m_core->core.Borrowers().SetPersons({SPerson{{"Anna Schmidt", "anna@example.org", "", "", ""}},
                                             SPerson{{"Kenji Sato", "", "", "", ""}}});
        SInputResult typed{"kenji@example.org"};
        typed.check1 = true;  // keep it
        typed.check2 = true;  // and review
        m_ui.typed = typed;
        ClickItem("Amélie");
        WhenModalOpens(QStringLiteral("MailSendSheet"), [](QDialog* sheet) {
            auto* tabs = sheet->findChild<QTabWidget*>();
            // The people page is on the second tab (index 1), so the test turns to it as a user
            // would before picking a row.
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
            auto* page = sheet->findChild<CPeopleEditPage*>();
            page->SelectRow(1);  // Kenji Sato
            PressOkToClose(sheet);
        });
        ClickRibbonButton(0, 32856);
        QVERIFY2(OpenedMessage().contains("To: kenji@example.org\r\n"), OpenedMessage().left(300).constData());
        // The typed address has reached the borrower list too, not only the message, because
        // check1 was set in the answer.
        QCOMPARE(m_core->core.Borrowers().GetField(2, 1), std::string("kenji@example.org"));
    }

    // File > Send... mails the catalogue itself, saved first.
    void fileSendMailsTheCatalogueSavedFirst() {
        // A real change plus the modified flag, so that the check for a saved document further
        // down has something to prove.
        Doc().Properties().owner = "Changed owner";
        Doc().SetModifiedFlag();
        // Both handlers are registered before the click on the File button: that one click opens
        // the menu, and the entry chosen there opens the sheet.
        WhenMenuOpens([this](QMenu* menu) { ClickEntry(menu, m_frame->Actions().Action(CommandId::FileSendMail)); });
        WhenModalOpens(QStringLiteral("MailSendSheet"), [](QDialog* sheet) {
            auto* recipients = sheet->findChild<QComboBox*>(QStringLiteral("RecipientBox"));
            recipients->lineEdit()->setFocus();
            QTest::keyClicks(recipients->lineEdit(), QStringLiteral("friend@example.org"));
            PressOkToClose(sheet);
        });
        QTest::mouseClick(m_frame->findChild<QToolButton*>(QStringLiteral("FileButton")), Qt::LeftButton);
        QVERIFY(!Doc().IsModified());  // saved before it went
        const QByteArray message = OpenedMessage();
        QVERIFY2(message.contains("To: friend@example.org\r\n"), message.left(300).constData());
        QVERIFY(message.contains("filename=\"Sample.invx\""));
        QVERIFY(message.contains("Subject: Invenario: Sample collection"));
    }

    // Handing a message to the desktop's mail program, with stand-ins for the desktop's tools
    // on PATH: each records what it was given and answers as a desktop would.
    void theReviewReachesTheMailProgramWithItsFilesOrSaysItDidNot() {
        QTemporaryDir tools;
        // Writes an executable shell script under the name of a desktop tool. The file is closed
        // before it is run, since the text must be on disk and Linux refuses to execute a file
        // that is still open for writing.
        auto tool = [&](const char* name, const QByteArray& script) {
            QFile file(tools.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n" + script);
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        // Puts each argument on a line of its own, so that the test can tell where one ends. The
        // exit code is 0 unless EMAIL_EXIT says otherwise.
        tool("xdg-email", "printf '%s\\n' \"$@\" >\"$TOOLS/email.args\"; exit ${EMAIL_EXIT:-0}\n");
        tool("xdg-open", "printf '%s\\n' \"$@\" >\"$TOOLS/open.args\"; exit 0\n");
        // In "xdg-mime query default TYPE" the type is the third argument: message/rfc822 asks for
        // the program that opens message files, and any other type gets the mailto: program.
        tool("xdg-mime", "case \"$3\" in message/rfc822) echo \"$FILES_PROGRAM\";; *) echo \"$MAILTO_PROGRAM\";; esac\n");
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", tools.path().toUtf8() + ':' + path);
        qputenv("TOOLS", tools.path().toUtf8());
        const QString picture = m_home.filePath(QStringLiteral("Pictures/amelie.jpg"));
        SMailMessage message;
        message.subject = "Films";
        message.body = "Look:";
        message.recipients = {"anna@example.org"};
        message.attachments = {picture.toStdString()};
        const std::string eml = m_home.filePath(QStringLiteral("message.eml")).toStdString();
        // Returns what a tool recorded and deletes the record, so the next call sees only later
        // runs. An empty text means that the tool was not run since.
        auto given = [&](const char* name) {
            QFile file(tools.filePath(QLatin1String(name)));
            const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
            file.remove();
            return text;
        };
        CQtUiPort ui(m_frame.get());

        // A program that opens message files gets the whole message, with its files.
        qputenv("FILES_PROGRAM", "thunderbird.desktop");
        QVERIFY(ui.ComposeMail(eml, message));
        QCOMPARE(given("open.args"), QString::fromStdString(eml) + QLatin1Char('\n'));
        QVERIFY(given("email.args").isEmpty());
        // Only a mailto: program that takes no files: xdg-email, and the user is told to attach by hand.
        qputenv("FILES_PROGRAM", "");
        qputenv("MAILTO_PROGRAM", "org.gnome.Geary.desktop");
        QString told;
        // The box is modal and would hold up ComposeMail, so the handler keeps its text and then
        // accepts it.
        WhenModalOpens(QStringLiteral("QMessageBox"), [&told](QDialog* box) {
            told = qobject_cast<QMessageBox*>(box)->text();
            box->accept();
        });
        QVERIFY(ui.ComposeMail(eml, message));
        // The option and the path are two arguments, hence the line break between them in the
        // record.
        QVERIFY(given("email.args").contains(QStringLiteral("--attach\n") + picture));
        QVERIFY2(told.contains(picture), qPrintable(told));
        // A desktop without a mail program: xdg-email ends with "no method available".
        qputenv("EMAIL_EXIT", "3");
        // Without attachments there is nothing to add by hand, so no handler for a message box is
        // registered for this call.
        message.attachments.clear();
        QVERIFY(!ui.ComposeMail(eml, message));
        // The record shows that xdg-email was run with the recipient, so the false result comes
        // from its exit code and not from a call that was never made.
        QVERIFY(given("email.args").contains(QStringLiteral("anna@example.org")));
        // The environment belongs to the whole process, so the real PATH is put back and the
        // scripts' variables are removed.
        qputenv("PATH", path);
        for (const char* name : {"TOOLS", "FILES_PROGRAM", "MAILTO_PROGRAM", "EMAIL_EXIT"}) qunsetenv(name);
    }
};

QTEST_MAIN(CMailViewTest)
#include "MailViewTest.moc"
