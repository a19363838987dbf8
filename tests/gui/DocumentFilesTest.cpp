// A catalogue file is one document however it is named, is never saved over a change another
// program made unasked, offers to reload when it changed on disk, and tells when another
// program has it open.
#include <QtTest/QtTest>

#include <QLabel>
#include <QMdiArea>
#include <QToolButton>
#include <QTabBar>

#include <unistd.h>

#include <filesystem>

#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "catalog/InvenarioDoc.h"
#include "frame/ChildFrame.h"
#include "commands/CommandActions.h"
#include "commands/CommandIds.h"
#include "frame/MainFrame.h"
#include "view/GridWidget.h"
#include "view/ReportSampleView.h"

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Another program's save: a whole new file put in place of the old one, as safe writers do.
void SaveElsewhere(const QString& path, const QByteArray& bytes) {
    const QString temporary = path + QStringLiteral(".other");
    QFile file(temporary);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(std::rename(temporary.toLocal8Bit().constData(), path.toLocal8Bit().constData()) == 0);
}

// The catalogue without its first item, as another program would save it after a deletion.
QByteArray WithoutFirstItem(QByteArray bytes) {
    const qsizetype start = bytes.indexOf("<item ");
    const qsizetype end = bytes.indexOf("/>", start);
    return bytes.remove(start, end + 2 - start);
}

std::string Canonical(const QString& path) {
    return std::filesystem::canonical(path.toStdString()).string();
}

}  // namespace

class CDocumentFilesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<CTestCore> m_core;
    CScriptUi m_ui;
    std::unique_ptr<CMainFrame> m_frame;

    CGridWidget& Grid(int index = 0) { return m_frame->findChildren<CChildFrame*>().at(index)->View().GridWidget(); }
    std::size_t ItemCount() { return m_frame->Document(0)->Items().size(); }
    bool Asked(int id) const { return std::find(m_ui.asked.begin(), m_ui.asked.end(), id) != m_ui.asked.end(); }
    // The Delete key on the first row, as a user deletes an item (no question asked).
    void DeleteFirstRow() {
        m_core->core.Settings().ConfirmDeletion = 0;
        Grid().FocusRow(0, CGridWidget::ESelect::Only);
        QTest::keyClick(&Grid(), Qt::Key_Delete);
    }

private slots:
    void init() {
        m_core = std::make_unique<CTestCore>(m_home);
        m_ui = CScriptUi();
        m_frame = std::make_unique<CMainFrame>(m_core->core, &m_ui);
        m_frame->resize(1000, 700);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    }
    void cleanup() {
        for (int i = 0; i < m_frame->DocumentCount(); ++i) m_frame->Document(i)->SetModifiedFlag(false);
        m_frame.reset();
        m_core.reset();
    }

    void oneFileIsOneDocumentWhateverPathNamesIt() {
        const QString path = CopySample(m_home, QStringLiteral("A.invx"));
        QVERIFY(QFile::link(path, m_home.filePath(QStringLiteral("link.invx"))));
        const QString working = QDir::currentPath();
        QDir::setCurrent(m_home.path());
        for (const QString& name : {QStringLiteral("A.invx"), path, m_home.filePath(QStringLiteral("link.invx")),
                                    m_home.filePath(QStringLiteral("no-folder/../A.invx"))})
            QVERIFY2(m_frame->OpenDocument(name), qPrintable(name));
        QDir::setCurrent(working);
        QCOMPARE(m_frame->DocumentCount(), 1);
        QCOMPARE(m_frame->Document(0)->PathName(), Canonical(path));
        QCOMPARE(m_frame->RecentFiles().Paths(), std::vector<std::string>{Canonical(path)});
    }

    // Unsaved changes show as "*" in the title and the tab; Save has work only then, and Undo
    // back to the saved step takes the mark away.
    void unsavedChangesAreMarkedAndFollowUndo() {
        const QString path = CopySample(m_home, QStringLiteral("A.invx"));
        QVERIFY(m_frame->OpenDocument(path));
        auto* tabs = m_frame->DocumentArea().findChild<QTabBar*>();
        QVERIFY(!m_frame->isWindowModified());
        QVERIFY(!tabs->tabText(0).endsWith(QLatin1Char('*')));
        QVERIFY(!m_frame->CommandState(CommandId::FileSave).enabled);
        DeleteFirstRow();
        QVERIFY(m_frame->isWindowModified());
        QVERIFY(tabs->tabText(0).endsWith(QLatin1Char('*')));
        QVERIFY(m_frame->CommandState(CommandId::FileSave).enabled);
        QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!m_frame->isWindowModified());
        QVERIFY(!tabs->tabText(0).endsWith(QLatin1Char('*')));
        QTest::keyClick(&Grid(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(m_frame->isWindowModified());
        QTest::keyClick(&Grid(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!m_frame->isWindowModified());
        QVERIFY(!tabs->tabText(0).endsWith(QLatin1Char('*')));
    }

    // Unsaved work is copied to the recovery folder while the window goes on; the save takes the
    // copy away and closing the document its entry.
    void unsavedWorkIsCopiedForRecoveryUntilItIsSaved() {
        const QString path = CopySample(m_home, QStringLiteral("A.invx"));
        QVERIFY(m_frame->OpenDocument(path));
        const QDir recovery(QString::fromStdString(m_core->platform.StateFolder() + "recovery/"));
        const auto copies = [&] { return recovery.entryList({QStringLiteral("*.invx")}, QDir::Files); };
        QTest::qWait(1200);
        QVERIFY(copies().isEmpty());  // nothing unsaved, nothing copied
        DeleteFirstRow();
        QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, 5000);
        const QString copy = recovery.filePath(copies().front());
        QCOMPARE(QFileInfo(copy).permissions() & 0x0077, QFile::Permissions());  // the user's alone
        QTRY_VERIFY(!recovery.entryList({QStringLiteral("*.note")}, QDir::Files).isEmpty());
        QTest::keyClick(&Grid(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(copies().isEmpty());
        QVERIFY(m_frame->CloseDocument(0));
        QVERIFY(recovery.entryList(QDir::Files).isEmpty());
    }

    // File > Versions...: yesterday's catalogue compared with today's, restored, and the restore
    // itself undone through the version it kept.
    void anEarlierVersionIsComparedRestoredAndTheRestoreUndone() {
        const QString path = CopySample(m_home, QStringLiteral("Versioned.invx"));
        QVERIFY(m_frame->OpenDocument(path));
        const std::size_t original = ItemCount();
        for (int save = 0; save < 2; ++save) {
            DeleteFirstRow();
            QTest::keyClick(&Grid(), Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(ItemCount(), original - 2);
        const auto openVersions = [this](std::function<void(QDialog*)> drive) {
            WhenMenuOpens([this](QMenu* menu) { ClickEntry(menu, m_frame->Actions().Action(CommandId::FileVersions)); });
            WhenModalOpens(QStringLiteral("VersionsSheet"), std::move(drive));
            QTest::mouseClick(m_frame->findChild<QToolButton*>(QStringLiteral("FileButton")), Qt::LeftButton);
        };
        bool compared = false;
        openVersions([&](QDialog* sheet) {
            auto* list = sheet->findChild<QTreeWidget*>(QStringLiteral("VersionsList"));
            QCOMPARE(list->topLevelItemCount(), 2);
            QCOMPARE(list->topLevelItem(1)->text(2), QString::number(original));  // the oldest, as opened
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
            WhenModalOpens(QStringLiteral("ComparisonDialog"), [&](QDialog* dialog) {
                const QString summary = dialog->findChild<QLabel*>(QStringLiteral("ComparisonSummary"))->text();
                QCOMPARE(summary, QStringLiteral("Changed: 0, added since: 0, removed since: 2, unchanged: %1.")
                                      .arg(original - 2));
                compared = true;
                dialog->reject();
            });
            QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("CompareVersion")), Qt::LeftButton);
            m_ui.answers = {CUiPort::EAnswer::Yes};  // restore it
            QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("RestoreVersion")), Qt::LeftButton);
            if (sheet->isVisible())
                sheet->reject();
        });
        QVERIFY(compared);
        QVERIFY(!Asked(220));  // a version's relative pictures folder is the catalogue's, not missing
        QVERIFY(Asked(60076));
        QCOMPARE(m_frame->DocumentCount(), 1);
        QCOMPARE(ItemCount(), original);
        QVERIFY(!m_frame->Document(0)->IsModified());
        QVERIFY(!Asked(60055));  // our own restore is no change made by another program

        // The catalogue as it was before the restore is the newest version: restored, it is back.
        openVersions([&](QDialog* sheet) {
            auto* list = sheet->findChild<QTreeWidget*>(QStringLiteral("VersionsList"));
            QCOMPARE(list->topLevelItemCount(), 3);
            QCOMPARE(list->topLevelItem(0)->text(2), QString::number(original - 2));
            m_ui.answers = {CUiPort::EAnswer::Yes};
            QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("RestoreVersion")), Qt::LeftButton);
            if (sheet->isVisible())
                sheet->reject();
        });
        QCOMPARE(ItemCount(), original - 2);

        // A version opened as a copy is a new document that a save never puts over the catalogue.
        openVersions([&](QDialog* sheet) {
            QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("OpenVersionCopy")), Qt::LeftButton);
            if (sheet->isVisible())
                sheet->reject();
        });
        QCOMPARE(m_frame->DocumentCount(), 2);
        QVERIFY(m_frame->Document(1)->PathName().empty());
        QCOMPARE(m_frame->Document(1)->PicturesFolderPath(), m_frame->Document(0)->PicturesFolderPath());
        QVERIFY(m_frame->Document(1)->IsModified());
    }

    void aFileChangedOnDiskIsNotOverwrittenUnasked() {
        const QString path = CopySample(m_home, QStringLiteral("A.invx"));
        QVERIFY(m_frame->OpenDocument(path));
        const std::size_t before = ItemCount();
        DeleteFirstRow();
        QCOMPARE(ItemCount(), before - 1);
        const QByteArray theirs = Bytes(path).replace("Sample collection", "Their collection");
        SaveElsewhere(path, theirs);

        m_ui.answers = {CUiPort::EAnswer::Cancel};
        QTest::keyClick(&Grid(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(Asked(60054));
        QCOMPARE(Bytes(path), theirs);  // kept: the user cancelled
        QVERIFY(m_frame->Document(0)->IsModified());

        m_ui.asked.clear();
        m_ui.answers = {CUiPort::EAnswer::Yes};
        QTest::keyClick(&Grid(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_ui.asked, std::vector<int>{60054});
        QVERIFY(!Bytes(path).contains("Their collection"));
        QVERIFY(!m_frame->Document(0)->IsModified());
        // Our own save is no change by someone else: the next save asks nothing.
        DeleteFirstRow();
        m_ui.asked.clear();
        QTest::keyClick(&Grid(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(m_ui.asked.empty());
    }

    // Versions that cannot go beside the catalogue go to the state folder; that is said once,
    // after the save is complete: the message's event loop does not take the save for another
    // program's change of the file.
    void versionsKeptElsewhereAreToldOnceAfterTheSave() {
        const QString path = CopySample(m_home, QStringLiteral("A.invx"));
        QFile notAFolder(m_home.filePath(QStringLiteral("file")));
        QVERIFY(notAFolder.open(QIODevice::WriteOnly));
        notAFolder.close();
        m_core->core.Settings().VersionsFolder = m_home.filePath(QStringLiteral("file/versions/")).toStdString();
        qputenv("XDG_STATE_HOME", m_home.filePath(QStringLiteral("state")).toUtf8());
        m_ui.whileShown = [] { QTest::qWait(300); };
        QVERIFY(m_frame->OpenDocument(path));
        DeleteFirstRow();
        QTest::keyClick(&Grid(), Qt::Key_S, Qt::ControlModifier);
        QTest::qWait(300);
        QCOMPARE(m_ui.asked, std::vector<int>{60069});
        QVERIFY(!m_frame->Document(0)->IsModified());
        DeleteFirstRow();
        QTest::keyClick(&Grid(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_ui.asked, std::vector<int>{60069});  // once
        const QDir versions(m_home.filePath(QStringLiteral("state/Invenario/versions")));
        QCOMPARE(versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        m_ui.whileShown = nullptr;
        qunsetenv("XDG_STATE_HOME");
    }

    void anUnchangedDocumentOffersToReloadItsChangedFile() {
        const QString path = CopySample(m_home, QStringLiteral("A.invx"));
        QVERIFY(m_frame->OpenDocument(path));
        const std::size_t before = ItemCount();
        m_ui.answers = {CUiPort::EAnswer::Yes};
        SaveElsewhere(path, WithoutFirstItem(Bytes(path)));
        QTRY_VERIFY(Asked(60055));
        QTRY_COMPARE(m_frame->DocumentCount(), 1);
        QTRY_COMPARE(ItemCount(), before - 1);
        // Once reloaded, the file is watched still.
        m_ui.asked.clear();
        m_ui.answers = {CUiPort::EAnswer::No};
        SaveElsewhere(path, WithoutFirstItem(Bytes(path)));
        QTRY_VERIFY(Asked(60055));
        QCOMPARE(ItemCount(), before - 1);
        // New contents that cannot be read leave the document as it is.
        m_ui.asked.clear();
        m_ui.answers = {CUiPort::EAnswer::Yes};
        SaveElsewhere(path, "a shopping list, no catalogue");
        QTRY_VERIFY(Asked(60005));
        QCOMPARE(m_frame->DocumentCount(), 1);
        QCOMPARE(ItemCount(), before - 1);
    }

    void saveAsNeverWritesOverAFileAnotherProgramHasOpen() {
        const QString path = CopySample(m_home, QStringLiteral("A.invx"));
        const QString theirs = CopySample(m_home, QStringLiteral("Theirs.invx"));
        QFile lock(m_home.filePath(QStringLiteral(".Theirs.invx.lock")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write("ann\nother-host\n4242\n2026/12/14 09:00\n");
        lock.close();
        QVERIFY(m_frame->OpenDocument(path));
        DeleteFirstRow();
        const QByteArray before = Bytes(theirs);
        m_ui.saveAs = theirs.toStdString();
        QVERIFY(!m_frame->SaveDocument(0, true));
        QCOMPARE(m_ui.asked, std::vector<int>{60058});
        QCOMPARE(Bytes(theirs), before);
    }

    void aCatalogueOpenElsewhereIsToldAndOpensReadOnly() {
        const QString path = CopySample(m_home, QStringLiteral("B.invx"));
        const QString lock = m_home.filePath(QStringLiteral(".B.invx.lock"));
        const QByteArray theirs = "ann\nother-host\n4242\n2026/12/14 09:00\n";
        {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(theirs);
        }
        const QByteArray original = Bytes(path);
        m_ui.answers = {CUiPort::EAnswer::Yes};  // read-only
        QVERIFY(m_frame->OpenDocument(path));
        QCOMPARE(m_ui.asked, std::vector<int>{60056});
        QVERIFY(m_frame->findChild<CChildFrame*>()->windowTitle().endsWith(QStringLiteral("[read-only]")));
        DeleteFirstRow();
        QTest::keyClick(&Grid(), Qt::Key_S, Qt::ControlModifier);  // asks for a name; cancelled
        QCOMPARE(Bytes(path), original);
        QVERIFY(m_frame->CloseDocument(0));  // "Save changes?" answered No
        QCOMPARE(Bytes(lock), theirs);       // the other program's lock stays

        // A lock left by a process of this host that no longer runs is taken over silently, and
        // ours goes when the document closes.
        {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray("me\n") + QSysInfo::machineHostName().toUtf8() + "\n999999999\nyesterday\n");
        }
        m_ui.asked.clear();
        QVERIFY(m_frame->OpenDocument(path));
        QVERIFY(m_ui.asked.empty());
        QVERIFY(Bytes(lock).contains(QByteArray::number(static_cast<qint64>(getpid()))));
        QVERIFY(m_frame->CloseDocument(0));
        QVERIFY(!QFile::exists(lock));
    }
};

QTEST_MAIN(CDocumentFilesTest)
#include "DocumentFilesTest.moc"
