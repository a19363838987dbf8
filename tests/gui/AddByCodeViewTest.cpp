// "Add by Code" as a user drives it: codes typed into the box with Enter as a scanner sends them,
// looked up at a local site while more are typed, ticked and added in one undo step; a pasted
// list of a thousand codes; the list kept across a close and offered again.
#include <QtTest/QtTest>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

#include "../core/LocalServers.h"
#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "base/StringTable.h"
#include "catalog/InvenarioDoc.h"
#include "filters/AddByCode.h"
#include "frame/MainFrame.h"
#include "net/WebGrab.h"
#include "settings/AppSettings.h"
#include "text/TextHelpers.h"
#include "webquery/CodeBatch.h"

namespace {

// An Open Library stand-in on the test server, and a site that asks for a contact address.
const char* const kDescription =
    "[INDEX]\n0=BOOKS\n1=POLITE\n2=SLOW\n3=KEYED\n"
    "[BOOKS]\ndesc=Test books\nicon=4\nmode=json\nurlquery={{BASE}}/site/openlibrary.org/search.json?q=%1\n"
    "urlcode={{BASE}}/site/openlibrary.org/search.json?q=isbn%3A%1\nresult_title=docs[0].title\n"
    "result_author=docs[0].author_name[0]\nresult_year=docs[0].first_publish_year\nresult_picture=docs[0].cover_i\n"
    "result_picture2={{BASE}}/site/covers.openlibrary.org/b/id/%1-M.png\n"
    "[POLITE]\ndesc=A polite site\nicon=7\nmode=json\nurlquery=x\nurlcode={{BASE}}/site/%1\nresult_title=title\ncontact=1\n"
    "[SLOW]\ndesc=A slow site\nicon=7\nmode=json\nurlquery=x\nurlcode={{BASE}}/slow/60/site/%1\nresult_title=title\n"
    "[KEYED]\ndesc=A site with keys\nicon=4\nmode=json\nurlquery=x\napikey=Library token\nresult_title=docs[0].title\n"
    "urlcode={{BASE}}/site/openlibrary.org/search.json?q=isbn%3A%1&token=%k\n";

QString StateOf(QTreeWidget* list, int row) {
    return list->topLevelItem(row)->text(1);
}

}  // namespace

class CAddByCodeViewTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<CTestCore> m_core;
    std::unique_ptr<CTestHttpServer> m_server;

    std::string ConfigFolder() const { return WithSlash(m_core->core.Settings().PathConfigFiles); }

    bool Start(CMainFrame& frame) {
        frame.resize(1000, 700);
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame) || !frame.OpenDocument(CopySample(m_home, QStringLiteral("codes.invx"))))
            return false;
        frame.activateWindow();
        return QTest::qWaitForWindowActive(&frame);
    }

    static void Type(QWidget* box, const QString& code) {
        QTest::keyClicks(box, code);
        QTest::keyClick(box, Qt::Key_Return);
    }

private slots:
    void init() {
        ClearProxyEnvironment();
        m_core = std::make_unique<CTestCore>(m_home);
        m_core->core.Settings().ImportShowSummary = 0;
        // The test's own sites; the shipped ones (listed after them) are never asked here.
        m_core->core.Settings().ImpWebCodeSite = "BOOKS";
        m_server = std::make_unique<CTestHttpServer>(std::vector<std::string>{"--root", INVENARIO_TEST_DATA "/webquery"});
        std::string text = kDescription;
        ReplaceAll(text, "{{BASE}}", m_server->Url(""));
        QFile file(QString::fromStdString(ConfigFolder() + LoadString(849)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        QFile::remove(QString::fromStdString(KeptCodesPath(ConfigFolder())));
    }
    void cleanup() {
        m_server.reset();
        m_core.reset();
    }

    // Ctrl+Shift+B, four codes typed as a scanner types them (one found, one not, one with a wrong
    // check digit, one twice), the not-found one ticked with the keyboard, Add clicked: two items
    // in one undo step, the book with its cover; the codes left stay listed for the next time.
    void codesTypedOneAfterAnotherBecomeItems() {
        CMainFrame frame(m_core->core);
        QVERIFY(Start(frame));
        CInvenarioDoc& doc = *frame.Document();
        const std::size_t before = doc.Items().size();

        bool flashed = false, drove = false;
        QStringList states;
        WhenModalOpens(QStringLiteral("AddByCodeSheet"), [&](QDialog* sheet) {
            auto* box = sheet->findChild<QLineEdit*>(QStringLiteral("CodeBox"));
            auto* list = sheet->findChild<QTreeWidget*>(QStringLiteral("CodeList"));
            QTRY_VERIFY(box->hasFocus());  // once the sheet is the active window
            Type(box, QStringLiteral("978-0-618-64015-7"));
            Type(box, QStringLiteral("9780000000002"));
            QCOMPARE(list->topLevelItemCount(), 2);  // listed at once, before any reply
            Type(box, QStringLiteral("9780618640158"));
            flashed = box->property("flashing").toBool();  // a wrong check digit flashes the box
            Type(box, QStringLiteral("0618640150"));
            QVERIFY(box->text().isEmpty());
            QTRY_COMPARE(StateOf(list, 0), QStringLiteral("found"));
            QTRY_COMPARE(StateOf(list, 1), QStringLiteral("not found"));
            for (int row = 0; row < list->topLevelItemCount(); ++row) states << StateOf(list, row);
            QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("The Lord of the Rings"));
            QVERIFY(!list->topLevelItem(0)->icon(2).isNull());  // the cover
            QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Checked);
            QCOMPARE(list->topLevelItem(1)->checkState(0), Qt::Unchecked);
            // The code's cell, then Space, as a keyboard user ticks it.
            const QRect row = list->visualItemRect(list->topLevelItem(1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(list->columnWidth(0) - 20, row.center().y()));
            QTest::keyClick(list->viewport(), Qt::Key_Space);
            QCOMPARE(list->topLevelItem(1)->checkState(0), Qt::Checked);
            QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("AddCodes")), Qt::LeftButton);
            QCOMPARE(list->topLevelItemCount(), 2);  // the two held back stay
            QVERIFY(box->hasFocus());  // the next code scanned lands in the box
            // The ISBN-10 of the book added is now a code of the catalogue.
            QCOMPARE(StateOf(list, 1), QStringLiteral("already in the catalogue"));
            drove = true;
            QTest::keyClick(list->viewport(), Qt::Key_Escape);  // nothing looked up any more: closes at once
        });
        QTest::keyClick(&frame, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(drove);
        QVERIFY(flashed);
        QCOMPARE(states, (QStringList{QStringLiteral("found"), QStringLiteral("not found"),
                                      QStringLiteral("invalid (check digit)"), QStringLiteral("already in the list")}));
        QCOMPARE(doc.Items().size(), before + 2);
        const CInvenarioRecord& book = *doc.Items()[before];
        QCOMPARE(std::string(book.Text(kFieldTitle)), std::string("The Lord of the Rings"));
        QCOMPARE(std::string(book.Text(kFieldReference)), std::string("9780618640157"));
        QVERIFY(QFileInfo::exists(QString::fromStdString(doc.PicturesFolderPath() + std::string(book.Text(kFieldPicture)))));
        QCOMPARE(std::string(doc.Items()[before + 1]->Text(kFieldTitle)), std::string("9780000000002"));
        QCOMPARE(CCodeBatch::ReadKeptText(ReadKeptCodes(ConfigFolder())).size(), 2u);

        // One Undo takes both items back.
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(&frame, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(doc.Items().size(), before);
    }

    // A thousand codes pasted at once are listed at once; a site that asks for a contact
    // address gets no request and says why; closing while codes are being looked up asks first
    // (and ends the lookups), and the list comes back at the next start.
    void aPastedThousandCodesAreKeptUntilAdded() {
        CMainFrame frame(m_core->core);
        QVERIFY(Start(frame));
        QString codes;
        for (int n = 0; n < 1000; ++n) {
            // EAN-13 codes of the 200 range (in-store numbers) with their check digits.
            std::string digits = "200" + std::to_string(1000000000 + n).substr(1);
            int sum = 0;
            for (int i = 0; i < 12; ++i) sum += (digits[static_cast<std::size_t>(i)] - '0') * (i % 2 ? 3 : 1);
            digits += static_cast<char>('0' + (10 - sum % 10) % 10);
            codes += QString::fromStdString(digits) + (n % 2 ? QStringLiteral("\n") : QStringLiteral(", "));
        }
        QGuiApplication::clipboard()->setText(codes);
        int rows = 0, asked = 0;
        QString counts;
        WhenModalOpens(QStringLiteral("AddByCodeSheet"), [&](QDialog* sheet) {
            auto* source = sheet->findChild<QComboBox*>(QStringLiteral("CodeSource"));
            source->setFocus();
            QTest::keyClick(source, Qt::Key_Down);  // the polite site
            QCOMPARE(source->currentText(), QStringLiteral("A polite site"));
            auto* box = sheet->findChild<QLineEdit*>(QStringLiteral("CodeBox"));
            box->setFocus();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            auto* list = sheet->findChild<QTreeWidget*>(QStringLiteral("CodeList"));
            rows = list->topLevelItemCount();
            counts = sheet->findChild<QLabel*>(QStringLiteral("CodeCounts"))->text();
            source->setFocus();
            QTest::keyClick(source, Qt::Key_Down);  // a site that answers late: three lookups at once
            QCOMPARE(StateOf(list, 0), QStringLiteral("looking up…"));
            QCOMPARE(StateOf(list, 3), QStringLiteral("waiting"));
            QTRY_COMPARE(Arrivals().count(QStringLiteral("/slow/")), 3);
            WhenModalOpens(QStringLiteral("QMessageBox"), [&](QDialog* box) {
                ++asked;
                QTest::mouseClick(static_cast<QMessageBox*>(box)->button(QMessageBox::Yes), Qt::LeftButton);
            });
            QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("CloseCodes")), Qt::LeftButton);
        });
        QTest::keyClick(&frame, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(rows, 1000);
        QVERIFY2(counts.contains(QString::fromStdString(FormatText(LoadString(60100), {"A polite site"}))), qPrintable(counts));
        QCOMPARE(asked, 1);
        QCOMPARE(Arrivals().count(QStringLiteral("/site/")), 3);  // none to the polite site
        QCOMPARE(CCodeBatch::ReadKeptText(ReadKeptCodes(ConfigFolder())).size(), 1000u);

        // The next start offers them; Yes shows them in the sheet.
        int offered = 0;
        WhenModalOpens(QStringLiteral("QMessageBox"), [&](QDialog* box) {
            offered = static_cast<QMessageBox*>(box)->text().startsWith(QStringLiteral("1000 codes")) ? 1 : -1;
            WhenModalOpens(QStringLiteral("AddByCodeSheet"), [&](QDialog* sheet) {
                rows = sheet->findChild<QTreeWidget*>(QStringLiteral("CodeList"))->topLevelItemCount();
                auto* list = sheet->findChild<QTreeWidget*>(QStringLiteral("CodeList"));
                ClickRow(list, 0);
                QTest::keyClick(list->viewport(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(list->viewport(), Qt::Key_Delete);
                QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("CloseCodes")), Qt::LeftButton);
            });
            QTest::mouseClick(static_cast<QMessageBox*>(box)->button(QMessageBox::Yes), Qt::LeftButton);
        });
        frame.OfferKeptCodes();
        QCOMPARE(offered, 1);
        QCOMPARE(rows, 1000);
        QVERIFY(!QFileInfo::exists(QString::fromStdString(KeptCodesPath(ConfigFolder()))));  // all removed
    }

    // A site that needs the user's key: its rows wait and say why, "Site Key..." takes the key
    // (typed hidden), and the lookups go out with it; the key is kept in the settings.
    void aSiteKeyEnteredInTheSheetLetsTheLookupsGo() {
        CMainFrame frame(m_core->core);
        QVERIFY(Start(frame));
        QString waiting, found, echo;
        WhenModalOpens(QStringLiteral("AddByCodeSheet"), [&](QDialog* sheet) {
            auto* source = sheet->findChild<QComboBox*>(QStringLiteral("CodeSource"));
            source->setFocus();
            for (int down = 0; down < 3; ++down) QTest::keyClick(source, Qt::Key_Down);
            QCOMPARE(source->currentText(), QStringLiteral("A site with keys"));
            auto* box = sheet->findChild<QLineEdit*>(QStringLiteral("CodeBox"));
            box->setFocus();
            Type(box, QStringLiteral("9780618640157"));
            auto* list = sheet->findChild<QTreeWidget*>(QStringLiteral("CodeList"));
            waiting = StateOf(list, 0);
            WhenModalOpens(QStringLiteral("QInputDialog"), [&](QDialog* ask) {
                auto* key = ask->findChild<QLineEdit*>();
                echo = key->echoMode() == QLineEdit::Password ? QStringLiteral("hidden") : QStringLiteral("shown");
                QTest::keyClicks(key, QStringLiteral("s3cret key"));
                QTest::keyClick(key, Qt::Key_Return);
            });
            QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("SiteKey")), Qt::LeftButton);
            QTRY_COMPARE(StateOf(list, 0), QStringLiteral("found"));
            found = list->topLevelItem(0)->text(2);
            QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("AddCodes")), Qt::LeftButton);
        });
        QTest::keyClick(&frame, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(waiting, QStringLiteral("waiting: no key entered"));
        QCOMPARE(echo, QStringLiteral("hidden"));
        QCOMPARE(found, QStringLiteral("The Lord of the Rings"));
        QVERIFY(Arrivals().contains(QStringLiteral("&token=s3cret%20key")));
        QCOMPARE(m_core->core.Settings().ImpWebSiteKeys, std::string("KEYED=s3cret key\n"));
    }

private:
    QString Arrivals() const {
        CWebGrab grab;
        std::string text;
        grab.GetPage(text, m_server->Url("/arrivals"), {}, false, "test");
        return QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QStringLiteral("/site/")).join(QLatin1Char('\n'));
    }
};

QTEST_MAIN(CAddByCodeViewTest)
#include "AddByCodeViewTest.moc"
