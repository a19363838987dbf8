// The folder scan from the window: the command's ribbon button, its settings page, the folder
// dialog, and the items in the grid.
#include <QtTest/QtTest>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QFileDialog>
#include <QProcess>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <set>

#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "commands/RibbonBar.h"
#include "frame/MainFrame.h"

namespace {

const QString kUDisks = QStringLiteral("/org/freedesktop/UDisks2");

// The disk service's answers to "GetAll" on its block devices and drives: a USB stick (sdz1 on
// a removable drive) and a disk image (loop0, no drive, a system device).
class CStandInDiskService : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    // Picks the answer from the object path and the interface together. Returning true tells Qt
    // the call was handled; false leaves Qt to answer it as an unknown call.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // The empty check also protects the first() below, since GetAll has to carry the interface
        // name as its first argument.
        if (message.member() != QLatin1String("GetAll") || message.arguments().isEmpty())
            return false;
        const QString interface = message.arguments().first().toString();
        QVariantMap properties;
        // Drive holds the object path that a client follows next: sdz1 leads to the Stick branch
        // below, whose flags mark it removable. loop0 gives "/", which the disk service uses for
        // "no drive". A path and interface that match no branch get an UnknownObject error.
        if (message.path() == kUDisks + QStringLiteral("/block_devices/sdz1") && interface.endsWith(QLatin1String(".Block")))
            properties = {{QStringLiteral("Drive"), QVariant::fromValue(QDBusObjectPath(kUDisks + QStringLiteral("/drives/Stick")))},
                          {QStringLiteral("HintIgnore"), false}, {QStringLiteral("HintSystem"), false}};
        else if (message.path() == kUDisks + QStringLiteral("/block_devices/loop0") && interface.endsWith(QLatin1String(".Block")))
            properties = {{QStringLiteral("Drive"), QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))},
                          {QStringLiteral("HintIgnore"), false}, {QStringLiteral("HintSystem"), true}};
        else if (message.path() == kUDisks + QStringLiteral("/drives/Stick") && interface.endsWith(QLatin1String(".Drive")))
            properties = {{QStringLiteral("Removable"), true}, {QStringLiteral("MediaRemovable"), true},
                          {QStringLiteral("Optical"), false}};
        else
            return connection.send(message.createErrorReply(QDBusError::UnknownObject, message.path()));
        // Wrapping the map in one QVariant makes it the single a{sv} argument that a GetAll reply
        // carries.
        return connection.send(message.createReply(QVariant::fromValue(properties)));
    }
};

// The signal the service sends when the file system of `device` is mounted at `folder`.
QDBusMessage Mounted(const QString& device, const QString& folder) {
    // The signal comes from the block device's own path, so the receiver can tell from the path
    // which device to ask about.
    QDBusMessage mounted = QDBusMessage::createSignal(kUDisks + QStringLiteral("/block_devices/") + device,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("PropertiesChanged"));
    QVariantMap changed;
    // Mount points travel as byte arrays that end in a zero byte, not as strings: "/tmp/x" is sent
    // as 7 bytes.
    changed.insert(QStringLiteral("MountPoints"), QVariant::fromValue(QList<QByteArray>{folder.toUtf8() + '\0'}));
    // PropertiesChanged takes its arguments in this order: the interface, the changed values, then
    // the names of invalidated properties, none here.
    mounted << QStringLiteral("org.freedesktop.UDisks2.Filesystem") << changed << QStringList();
    return mounted;
}

}  // namespace

// Both tests build their own core and window over the shared m_home, and assign the settings they
// depend on after CTestCore has started them. Nothing they check rests on the order in which they
// run.
class CFolderScanViewTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;

private slots:
    // Drives the whole path by mouse and keyboard. The handlers for the sheet and the folder
    // dialog are set up first, then the ribbon button is clicked, and the outcome is read from the
    // document and the settings.
    void theScanAddsTheFolderFilesChosenOnItsPage() {
        CTestCore test(m_home);
        CMainFrame frame(test.core);
        frame.resize(1000, 700);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(frame.OpenDocument(CopySample(m_home, QStringLiteral("scan.invx"))));
        CAppSettings& settings = test.core.Settings();
        settings.ImportShowSummary = 0;
        settings.AlwaysShowFilterProps = 1;
        settings.ImpFolderAddLink = 0;
        // Taken after the sample is open, so the checks below count only what the scan adds.
        const std::size_t before = frame.Document()->Items().size();

        QTemporaryDir folder;
        // Two names match the extension typed below and one does not, so a scan that ignored the
        // filter would add 3 items instead of 2.
        for (const char* name : {"first.txt", "second.txt", "skipped.dat"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("text");
        }

        // Stays false if the sheet never opens, so the check after the scan also proves that the
        // handler ran.
        bool pageShown = false;
        // Set up before the click on the ribbon, because the sheet has to be answered while it is
        // open.
        WhenModalOpens(QStringLiteral("FilterPropertiesSheet"), [&](QDialog* sheet) {
            pageShown = sheet->findChild<QWidget*>(QStringLiteral("ImpExpPage2")) != nullptr;
            auto* matching = sheet->findChild<QRadioButton*>(QStringLiteral("MatchingFilesRadio"));
            // Clicks near the left edge, on the round indicator. A radio button reacts only on its
            // indicator and label, so the centre of a wide one can miss.
            QTest::mouseClick(matching, Qt::LeftButton, {}, QPoint(8, matching->height() / 2));
            auto* extensions = sheet->findChild<QLineEdit*>(QStringLiteral("ExtensionsEdit"));
            // Selecting first makes the typed text replace what the field held instead of joining
            // it.
            extensions->selectAll();
            QTest::keyClicks(extensions, QStringLiteral(".txt"));
            // The folder proposed to the scan, which the folder dialog then opens at.
            auto* proposed = sheet->findChild<QLineEdit*>(QStringLiteral("FolderEdit"));
            proposed->selectAll();
            QTest::keyClicks(proposed, folder.path() + QLatin1Char('/'));
            // Set up before OK is pressed, since the folder dialog follows the sheet.
            WhenModalOpens(QStringLiteral("QFileDialog"), [&](QDialog* chooser) {
                auto* buttons = chooser->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
                QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
                // If Open did not close the dialog, it is rejected so that its modal loop ends and
                // the test fails instead of hanging. QFAIL leaves only this lambda.
                if (chooser->isVisible()) {
                    chooser->reject();
                    QFAIL("the folder dialog did not take the folder");
                }
            });
            PressOkToClose(sheet);
        });
        // The Tools tab, then its "Folder File Scan" button.
        QTabBar* tabs = frame.Ribbon().Tabs();
        // The button sits on the second tab and is visible only once that tab is current, which
        // the check below confirms.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        auto* button = frame.findChild<QToolButton*>(QStringLiteral("ribbon32879"));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        // Polls with the event loop running, so items that arrive after the click has returned are
        // still counted.
        QTRY_COMPARE(frame.Document()->Items().size(), before + 2);
        QVERIFY(pageShown);
        // Clicking the matching-files button is what leaves 1 here; the other test sets 0 itself.
        QCOMPARE(settings.ImpFolderFileMode, 1);
        QCOMPARE(settings.ImpFolderExtension, std::string(".txt"));
        QCOMPARE(QString::fromStdString(settings.ImpFolderPath), folder.path() + QLatin1Char('/'));
        // A set ignores the order in which the folder was read, while a file added twice would
        // leave one title missing and fail the comparison.
        std::set<std::string> titles;
        // New items go to the end of the list. With the sample's 34 items, the loop reads indexes
        // 34 and 35.
        for (std::size_t i = before; i < before + 2; ++i)
            titles.insert(frame.Document()->Items()[i]->GetFieldText(kFieldTitle));
        QCOMPARE(titles, (std::set<std::string>{"first.txt", "second.txt"}));
        QVERIFY(frame.Document()->IsModified());
        QCOMPARE(frame.Document()->LastImportFilter(), 4);
    }

    // A USB stick mounted by the desktop, as the disk service tells it on a bus (a private bus
    // and a stand-in for the service here): the scan starts at its folder without the sheet. A
    // disk image mounted before it starts nothing.
    void aMountedRemovableVolumeStartsTheScanAtItsFolder() {
        QProcess bus;
        // Without forking, the daemon stays this process's child, so kill() at the end reaches it.
        // The address it prints is the first line on its output.
        bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                  QStringLiteral("--print-address")});
        if (!bus.waitForStarted(5000))
            QSKIP("dbus-daemon is not installed");
        QVERIFY(bus.waitForReadyRead(5000));
        // The line break has to go, or it would become part of the address that both connections
        // use.
        const QString address = QString::fromUtf8(bus.readLine()).trimmed();
        // The service and the program get separate named connections, so signals, calls and
        // replies really cross the bus although both ends live in this process.
        QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("disk-service"));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.UDisks2")));
        CStandInDiskService disks;
        // SubPath sends calls for every path below the root to this one object, which is why
        // handleMessage() has to tell the paths apart.
        QVERIFY(service.registerVirtualObject(kUDisks, &disks, QDBusConnection::SubPath));
        qDBusRegisterMetaType<QList<QByteArray>>();  // "aay", as the service sends mount points

        CTestCore test(m_home);
        CMainFrame frame(test.core);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(frame.OpenDocument(CopySample(m_home, QStringLiteral("media.invx"))));
        CAppSettings& settings = test.core.Settings();
        settings.ImportShowSummary = 0;
        settings.AlwaysShowFilterProps = 1;
        settings.AutoImportOnMediaInsertion = 1;
        // Set outright, because no sheet is driven here to choose which files are taken.
        settings.ImpFolderFileMode = 0;
        settings.ImpFolderAddLink = 0;
        // The watch has to start before the signals are sent: a bus does not keep signals for
        // later listeners.
        frame.WatchMedia(QDBusConnection::connectToBus(address, QStringLiteral("program")));
        const std::size_t before = frame.Document()->Items().size();

        QTemporaryDir stick;
        QFile file(stick.filePath(QStringLiteral("holiday.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString opened;
        // Only the folder dialog gets a handler. The sheet is not expected, although
        // AlwaysShowFilterProps is 1.
        WhenModalOpens(QStringLiteral("QFileDialog"), [&](QDialog* chooser) {
            opened = qobject_cast<QFileDialog*>(chooser)->directory().absolutePath();
            auto* buttons = chooser->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
        });
        QTemporaryDir image;
        // The bus keeps one sender's messages in order, so the image is announced before the
        // stick. Had it started a scan, the first folder dialog would have shown the image's
        // folder.
        QVERIFY(service.send(Mounted(QStringLiteral("loop0"), image.path())));  // answered first: ignored
        QVERIFY(service.send(Mounted(QStringLiteral("sdz1"), stick.path())));
        QTRY_COMPARE(frame.Document()->Items().size(), before + 1);
        QCOMPARE(opened, stick.path());  // the image's folder was never offered
        QCOMPARE(QString::fromStdString(settings.ImpFolderPath), stick.path() + QLatin1Char('/'));
        QCOMPARE(settings.AlwaysShowFilterProps, 1);  // back after the scan
        // Named connections stay registered in Qt for the whole process, so both names are
        // released before the bus is stopped.
        QDBusConnection::disconnectFromBus(QStringLiteral("disk-service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        bus.kill();
        bus.waitForFinished();
    }
};

// Supplies main() with an application object. The moc output is included after it because a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(CFolderScanViewTest)
#include "FolderScanViewTest.moc"
