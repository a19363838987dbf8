/*
 * Imports items from a web site served by a local test server, and checks the site sheet on its
 * own. init() starts the server and writes a site description that points to it; the tests then
 * choose that site and, in the first one, search it and turn two results into items. The first
 * test uses the program's real dialogs through nested handlers, while the second shows the sheet
 * directly and records its messages in a scripted port.
 */
#include <QtTest/QtTest>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>

#include "../core/LocalServers.h"
#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "catalog/InvenarioDoc.h"
#include "commands/CommandIds.h"
#include "filters/FilterPropertiesDialog.h"
#include "frame/MainFrame.h"
#include "text/TextHelpers.h"

namespace {

// A template for the site descriptions, with {{BASE}} standing for the server's address until
// Describe() fills it in. TEST is a full site, and its icon=8 is the icon the imported items must
// have. NODESC has no desc line, so the sheet must leave it out.
const char* const kDescription =
    "[INDEX]\n0=TEST\n1=NODESC\n[TEST]\ndesc=Test films\nicon=8\nurlquery={{BASE}}/site/test/search?q=%1\nmode=html\n"
    "querylistfound=Results for\nresultstart=<tr class=\"hit\">\nitem_title=<b>|</b>\nitem_link=/title/\n"
    "item_link2={{BASE}}/site/test/detail%1\nroot={{BASE}}\nresult_title=<h1 id=\"title\">|</h1>\n"
    "result_author=<span class=\"director\">|</span>\nresult_picture=<img class=\"poster\" src=\"|\"\n"
    "[NODESC]\nurlquery=x\n";

}  // namespace

class CWebQueryViewTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<CTestCore> m_core;
    std::unique_ptr<CTestHttpServer> m_server;

    // Writes the description file into the settings' configuration folder, under the name held in
    // string 849. It needs both the core, for the folder, and the running server, for its address,
    // so init() calls it last. The file is closed when `file` goes out of scope.
    void Describe() {
        std::string text = kDescription;
        ReplaceAll(text, "{{BASE}}", m_server->Url(""));
        QFile file(QString::fromStdString(WithSlash(m_core->core.Settings().PathConfigFiles) + LoadString(849)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

private slots:
    void init() {
        // Requests must reach the local server directly, not through a proxy set in the
        // environment.
        ClearProxyEnvironment();
        m_core = std::make_unique<CTestCore>(m_home);
        m_server = std::make_unique<CTestHttpServer>(std::vector<std::string>{"--root", INVENARIO_TEST_DATA "/webquery"});
        Describe();
    }
    void cleanup() {
        m_server.reset();
        m_core.reset();
    }

    // The whole run as a user makes it, with the program's own dialogs: the site chosen in the
    // sheet, keywords typed, two results picked with Ctrl, and two items with the picture.
    void aSearchBecomesItemsThroughTheDialogs() {
        // Being a local, the frame is destroyed before cleanup() drops the core it uses.
        CMainFrame frame(m_core->core);  // the real user interface port
        frame.resize(1000, 700);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(frame.OpenDocument(CopySample(m_home, QStringLiteral("films.invx"))));
        // No handler below answers a summary, so it is switched off.
        m_core->core.Settings().ImportShowSummary = 0;
        // Imported items are appended, so this is also the index of the first new one.
        const std::size_t before = frame.Document()->Items().size();

        // Starting at -1 makes the comparisons fail if a handler never runs.
        int sites = -1;
        int rows = -1;
        // Each handler sets up the next one before the action that opens its dialog: OK in the
        // sheet opens the keyword input, and Return there opens the list of results.
        WhenModalOpens(QStringLiteral("FilterPropertiesSheet"), [&](QDialog* sheet) {
            auto* list = sheet->findChild<QTreeWidget*>(QStringLiteral("SiteList"));
            sites = list->topLevelItemCount();
            ClickRow(list, 0);
            WhenModalOpens(QStringLiteral("InputDialog"), [&](QDialog* input) {
                QTest::keyClicks(input->findChild<QLineEdit*>(QStringLiteral("InputText")), QStringLiteral("casa blanca"));
                WhenModalOpens(QStringLiteral("OpenLinksDialog"), [&](QDialog* choice) {
                    auto* results = choice->findChild<QTreeWidget*>(QStringLiteral("Links"));
                    rows = results->topLevelItemCount();
                    ClickRow(results, 0);
                    // Ctrl adds the second row to the selection; a plain click would replace the
                    // first and import one item.
                    ClickRow(results, 1, Qt::ControlModifier);
                    PressOkToClose(choice);
                });
                QTest::keyClick(input->findChild<QLineEdit*>(QStringLiteral("InputText")), Qt::Key_Return);
            });
            PressOkToClose(sheet);
        });
        QVERIFY(frame.ExecuteCommand(CommandId::ImportWebsite));
        QCOMPARE(sites, 1);  // a site without a description is not offered
        QCOMPARE(rows, 3);
        const auto& items = frame.Document()->Items();
        QCOMPARE(items.size(), before + 2);
        // The first new item comes from the first row picked, with its fields filled from the
        // site's pages.
        QCOMPARE(QString::fromStdString(std::string(items[before]->Text(kFieldTitle))), QStringLiteral("Casablanca"));
        QCOMPARE(QString::fromStdString(std::string(items[before]->Text(kFieldAuthor))), QStringLiteral("Michael Curtiz"));
        QCOMPARE(QString::fromStdString(std::string(items[before]->Text(kFieldPicture))), QStringLiteral("Casablanca.jpg"));
        QCOMPARE(QString::fromStdString(items[before]->GetFieldText(kFieldIcon)), QStringLiteral("8"));
        QVERIFY(frame.Document()->IsModified());
        // The chosen section stays in the core's query state, and the document remembers the
        // import filter, 5, the same number the next test gives to the sheet.
        QCOMPARE(m_core->core.WebQuery().currentSection, std::string("TEST"));
        QCOMPARE(frame.Document()->LastImportFilter(), 5);
    }

    // The sheet needs a site before OK when the command asks for one; a double click chooses.
    void theSheetWantsASiteAndTakesADoubleClick() {
        // This port records the message numbers it is asked to show, so no message box blocks the
        // test.
        CScriptUi ui;
        CAppSettings& settings = m_core->core.Settings();
        SWebQueryState state;
        state.selectionRequired = true;
        // The sheet gets a pointer to `state` and writes the chosen section there, so `state` is
        // declared first and outlives it.
        CFilterPropertiesDialog sheet(5, settings, ui, nullptr, {}, {}, &state);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // OK without a site must leave the sheet open and ask exactly one message.
        QVERIFY(sheet.isVisible());
        QCOMPARE(ui.asked, std::vector<int>{60029});

        auto* list = sheet.findChild<QTreeWidget*>(QStringLiteral("SiteList"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)  // each site with its items' image
            QVERIFY2(!list->topLevelItem(i)->icon(0).isNull(), qPrintable(list->topLevelItem(i)->text(0)));
        // The item's rectangle is in viewport coordinates, so the clicks go to the viewport and
        // not to the list itself.
        const QPoint at = list->visualItemRect(list->topLevelItem(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);  // a double click's first press
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(!sheet.isVisible());
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        // The double click alone both chose the site and accepted the sheet, with no second press
        // of OK.
        QCOMPARE(state.currentSection, std::string("TEST"));
    }
};

QTEST_MAIN(CWebQueryViewTest)
#include "WebQueryViewTest.moc"
