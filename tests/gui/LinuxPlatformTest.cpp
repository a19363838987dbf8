/*
 * Checks what CLinuxPlatform reports about the running system: its folders, and the locale, user
 * and version facts. Each test builds its own platform object and compares the answers with the
 * environment the test itself runs in.
 */
#include <QtTest/QtTest>

#include "LinuxPlatform.h"
#include "text/CodePages.h"

class CLinuxPlatformTest : public QObject {
    Q_OBJECT

private slots:
    void foldersEndWithASlashAndFollowXdg() {
        QTemporaryDir config;
        // Set before the platform object exists, so the test holds whether the variable is read at
        // construction or at the call.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        CLinuxPlatform platform;
        QCOMPARE(QString::fromStdString(platform.SettingsFolder()), config.path() + "/Tallowby/");
        const std::string program = platform.ProgramFolder();
        QVERIFY(!program.empty() && program.back() == '/');
        // Looking for the test's own binary shows that this is the folder the program runs from,
        // not just a well-formed path.
        QVERIFY(QFileInfo::exists(QString::fromStdString(program) + "invenario_gui_tests"));
    }

    void localeFactsHaveSaneValues() {
        CLinuxPlatform platform;
        QVERIFY(platform.CurrencyDigits() >= 0 && platform.CurrencyDigits() < 10);
        QVERIFY(!platform.MonetaryDecimalSeparator().empty());
        QCOMPARE(platform.SystemCodePage(), kCodePageUtf8);  // the test runs under C.UTF-8
        QVERIFY(platform.Now().IsValid());
        QVERIFY(!platform.UserName().empty());
        QVERIFY(QString::fromStdString(platform.SystemVersionText()).contains(" SP0.0"));
        QVERIFY(!platform.FileTypeName(".mp3").empty());
    }
};

QTEST_GUILESS_MAIN(CLinuxPlatformTest)
#include "LinuxPlatformTest.moc"
