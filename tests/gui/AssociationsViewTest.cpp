/*
 * Drives the main window with simulated keys and clicks to check how links and predefined lists
 * travel between the associations sheet, the item dialog, the open document and the link file.
 * Before each test a sample catalogue is opened in a new frame; afterwards the frame and the link
 * file are removed. Dialogs run inside exec() and block the key or click that opens them, so a
 * driver has to be queued with WhenModalOpens first. Drivers work on the open dialog, and the test
 * checks the document or the file once the blocking call returns.
 */
#include <QtTest/QtTest>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "associations/LinksEditPage.h"
#include "associations/ListsEditPage.h"
#include "commands/CommandIds.h"
#include "commands/RibbonBar.h"
#include "editing/InputDialog.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "links/OpenLinksDialog.h"
#include "text/ProfileFile.h"
#include "view/ReportSampleView.h"

namespace {

// The scripted answers, but the input dialog and the links dialog are the program's own, driven
// by the test as a user would.
class CDialogUi : public CScriptUi {
public:
    // exec() blocks here until a driver queued by the test accepts or rejects the dialog; a
    // cancelled dialog yields nullopt, so the caller can tell it from an empty answer.
    std::optional<SInputResult> AskInput(const SInputRequest& request) override {
        CInputDlg dialog(request, *this, nullptr);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Result();
    }
    // The same pattern for choosing links: the rows picked by the driver come back only after OK.
    std::optional<std::vector<std::size_t>> ChooseRows(const SRowChoice& choice) override {
        COpenLinksDlg dialog(choice, nullptr);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Chosen();
    }
};

// The viewport point of a table cell.
QPoint CellPoint(QTableWidget* table, int row, int column) {
    // The rectangle is relative to the viewport, so clicks at this point go to table->viewport(),
    // not to the table. Nothing scrolls here: the cell has to be in view already.
    return table->visualItemRect(table->item(row, column)).center();
}

}  // namespace

class CAssociationsViewTest : public QObject {
    Q_OBJECT

private:
    // One folder serves every test of the run, so files written by one test are still there for
    // the next unless cleanup() removes them.
    QTemporaryDir m_home;
    // The frame is given the core and a pointer to m_ui. Members are destroyed in reverse order,
    // so keep m_frame declared last: it then goes before the things it refers to.
    std::unique_ptr<CTestCore> m_core;
    CDialogUi m_ui;
    std::unique_ptr<CMainFrame> m_frame;

    // Needs an open document: without a child frame findChild returns null and this dereferences
    // it.
    CReportSampleView& View() { return m_frame->findChild<CChildFrame*>()->View(); }
    CInvenarioDoc& Doc() { return *m_frame->Document(); }
    // Each call returns a separate CLinks, so a link added through one and read through another
    // shows that it was stored, not just held in an object.
    CLinks Links() { return m_core->core.Links(); }
    // The main window active again, as after a user's click on it: the offscreen platform does
    // not give the activation back when a dialog closes, and shortcuts need it.
    void Activate() {
        m_frame->activateWindow();
        // QVERIFY returns from this helper only; a failure is recorded, but the calling test runs
        // on.
        QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    }
    // The title doubles as the failure message, so a missing row is reported by name.
    void ClickItem(const char* title) { QVERIFY2(ClickItemTitled(*m_frame, View().GridWidget(), Doc(), title), title); }
    CInvenarioRecord& ItemTitled(std::string_view title) {
        for (const auto& item : Doc().Items())
            if (item->Text(kFieldTitle) == title)
                return *item;
        // QVERIFY leaves with a plain return, which a function returning a reference cannot use;
        // an exception ends the test instead.
        throw std::runtime_error("no such item");
    }

private slots:
    void init() {
        m_core = std::make_unique<CTestCore>(m_home);
        m_frame = std::make_unique<CMainFrame>(m_core->core, &m_ui);
        QVERIFY(m_frame->OpenDocument(CopySample(m_home, QStringLiteral("Sample.invx"))));
        m_frame->resize(1000, 700);
        m_frame->show();
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
        // Tests compare these lists whole, so anything recorded while the frame started and the
        // sample opened has to go first.
        m_ui.asked.clear();
        m_ui.opened.clear();
    }
    void cleanup() {
        // Tests leave edits unsaved; with the flag lowered, the documents count as unchanged when
        // the frame goes.
        for (int i = 0; i < m_frame->DocumentCount(); ++i) m_frame->Document(i)->SetModifiedFlag(false);
        m_frame.reset();
        // Left in place, the link stored for Michael Curtiz by one test would add a source to
        // INDEX in another, which expects a single entry there.
        QFile::remove(QString::fromStdString(Links().Path()));
    }

    void aLinkAddedForTheAuthorOpensFromAnotherItemOfThatAuthor() {
        // Gives Rumours the same author as Casablanca, so that a link stored for the author from
        // one item has to show up for the other.
        ItemTitled("Rumours").SetText(kFieldAuthor, "Michael Curtiz");
        QCOMPARE(Links().Add("Warner Bros.", "http://warner.example"), ELinkAdd::Added);  // the brand they share

        // Casablanca's dialog: the internet link button, the author chosen, the address typed.
        ClickItem("Casablanca");
        // Both drivers are queued ahead of the action that opens their dialog: this one before
        // Return on the grid, the inner one before the button click.
        WhenModalOpens(QStringLiteral("ItemDialog"), [](QDialog* item) {
            WhenModalOpens(QStringLiteral("InputDialog"), [item](QDialog* input) {
                auto* text = input->findChild<QLineEdit*>(QStringLiteral("InputText"));
                QCOMPARE(text->text(), QStringLiteral("http://www.casablanca.com"));
                auto* keys = input->findChild<QComboBox*>(QStringLiteral("InputOptions"));
                QVERIFY(keys->isVisible());
                QCOMPARE(keys->itemText(2), QStringLiteral("Author: Michael Curtiz"));
                keys->setFocus();
                QTest::keyClick(keys, Qt::Key_End);  // the last key: the author
                text->selectAll();
                QTest::keyClicks(text, QStringLiteral("https://curtiz.example/films"));
                QTest::keyClick(text, Qt::Key_Return);
                // Queued, not called directly: the item dialog's button click is still on the
                // stack, waiting for the input dialog to return.
                QTimer::singleShot(0, item, [item] { item->reject(); });
            });
            QTest::mouseClick(item->findChild<QToolButton*>(QStringLiteral("AddInternetLinkButton")), Qt::LeftButton);
        });
        QTest::keyClick(&View().GridWidget(), Qt::Key_Return);
        std::vector<std::string> stored;
        // The item dialog was rejected, yet the link is stored: adding it does not wait for that
        // dialog's OK. The upper-case name finds what was stored for "Michael Curtiz".
        Links().Read({"MICHAEL CURTIZ"}, stored);
        QCOMPARE(stored, std::vector<std::string>{"https://curtiz.example/films"});

        // Rumours: "Open Links" (Ctrl+K) lists the brand's and the author's links; the author's
        // one is chosen with a click and opened.
        ClickItem("Rumours");
        // Checked after the dialog has closed, so the test also fails if the dialog never opened.
        bool listed = false;
        WhenModalOpens(QStringLiteral("OpenLinksDialog"), [&listed](QDialog* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("Links"));
            // The count is tested first, because topLevelItem(1) is null in a shorter list. The
            // author's link is expected second, after the brand's.
            listed = list->topLevelItemCount() == 2 &&
                     list->topLevelItem(1)->text(0) == QStringLiteral("https://curtiz.example/films") &&
                     list->topLevelItem(1)->text(1) == QStringLiteral("Internet");
            ClickRow(list, 1);
            PressOkToClose(dialog);
        });
        QTest::keyClick(m_frame.get(), Qt::Key_K, Qt::ControlModifier);
        QVERIFY(listed);
        QCOMPARE(m_ui.opened, std::vector<std::string>{"https://curtiz.example/films"});

        // An item whose keys have no links says so.
        ClickItem("Faust");
        // No driver is queued: the command must end with the message alone, as a dialog opened
        // here would wait for an answer.
        QTest::keyClick(m_frame.get(), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(m_ui.asked, std::vector<int>{404});
    }

    void theListsEditorMovesAValueAndTheItemDialogOffersIt() {
        // A copy, because the old value at index 1 is still needed after the sheet has changed the
        // list.
        const std::vector<std::string> categories = Doc().List(kListType);
        QVERIFY(categories.size() > 2);
        const QString moved = QString::fromStdString(categories[1]);
        WhenModalOpens(QStringLiteral("AssociationsSheet"), [&](QDialog* sheet) {
            auto* tabs = sheet->findChild<QTabWidget*>();
            QCOMPARE(tabs->currentIndex(), 0);
            QCOMPARE(tabs->tabText(0), QStringLiteral("Predefined Lists"));
            auto* page = sheet->findChild<CListsEditPage*>();
            QTableWidget* table = page->Table();
            // Column 1 shows the list and column 2 the label. The rows start with the categories
            // in document order, so row 1 is categories[1].
            QCOMPARE(table->item(1, 2)->text(), moved);
            // A double-click on the row's "List" cell opens the drop-down; Down picks "Brands".
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellPoint(table, 1, 1));
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, CellPoint(table, 1, 1));
            // QPointer turns null when the drop-down is deleted, which lets the test wait for that
            // below; a plain pointer would dangle.
            QPointer<QComboBox> choice = table->viewport()->findChild<QComboBox*>(QStringLiteral("ListChoice"));
            QVERIFY(choice);
            QCOMPARE(choice->currentText(), QStringLiteral("Categories"));
            QTest::keyClick(choice, Qt::Key_Down);
            QTest::keyClick(choice, Qt::Key_Return);
            QTRY_VERIFY(choice.isNull());  // Return closed the drop-down
            QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Brands"));
            // A new entry, relabelled in place.
            QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("AddEntry")), Qt::LeftButton);
            const int last = table->rowCount() - 1;
            QCOMPARE(table->item(last, 2)->text(), QStringLiteral("click to edit"));
            QCOMPARE(table->currentRow(), last);  // focused for editing
            QTest::keyClick(table, Qt::Key_F2);
            auto* editor = table->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("Silent film"));
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(table->item(last, 2)->text(), QStringLiteral("Silent film"));
            QVERIFY(sheet->isVisible());  // Return ended the edit, not the sheet
            PressOkToClose(sheet);
        });
        QTest::keyClick(m_frame.get(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(Doc().IsModified());
        const auto& brands = Doc().List(kListBrand);
        QCOMPARE(QString::fromStdString(brands.front()), moved);  // before the brands loaded after it
        QVERIFY(std::find(Doc().List(kListType).begin(), Doc().List(kListType).end(), categories[1]) ==
                Doc().List(kListType).end());
        // The new entry was given no list by hand, yet it ends up last among the categories.
        QCOMPARE(Doc().List(kListType).back(), std::string("Silent film"));

        // The item dialog's drop-downs offer the lists as they are now.
        ClickItem("Faust");
        // The texts are only collected while the dialog is open and compared after it is rejected,
        // so a failed check cannot leave it open.
        QStringList brandChoices, typeChoices;
        WhenModalOpens(QStringLiteral("ItemDialog"), [&](QDialog* item) {
            auto* brand = item->findChild<QComboBox*>(QStringLiteral("BrandBox"));
            auto* type = item->findChild<QComboBox*>(QStringLiteral("TypeBox"));
            for (int i = 0; i < brand->count(); ++i) brandChoices << brand->itemText(i);
            for (int i = 0; i < type->count(); ++i) typeChoices << type->itemText(i);
            item->reject();
        });
        QTest::keyClick(&View().GridWidget(), Qt::Key_Return);
        QVERIFY(brandChoices.contains(moved));
        QVERIFY(typeChoices.contains(QStringLiteral("Silent film")));
        QVERIFY(!typeChoices.contains(moved));

        // Sorted by label, an edit still open when "+" is clicked goes to its own entry; then
        // Cancel leaves the document's lists as they were.
        Doc().SetModifiedFlag(false);
        const std::vector<std::string> before = Doc().List(kListType);
        bool cancelled = false;
        WhenModalOpens(QStringLiteral("AssociationsSheet"), [&cancelled](QDialog* sheet) {
            auto* page = sheet->findChild<CListsEditPage*>();
            QTableWidget* table = page->Table();
            QHeaderView* header = table->horizontalHeader();
            // Twenty pixels in from the section's left edge keeps the click off the border, where
            // a header would take it for a resize.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(2) + 20, header->height() / 2));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellPoint(table, 0, 2));
            // After sorting, a table row no longer tells the entry's place in Rows(); the cell's
            // user data holds that index, so it is read before the edit can move the row.
            const std::size_t record = table->item(0, 2)->data(Qt::UserRole).toULongLong();
            QTest::keyClick(table, Qt::Key_F2);
            auto* editor = table->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("Zz edited"));
            QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("AddEntry")), Qt::LeftButton);
            // "Zz edited" sorts towards the end, so its row may move as the edit is committed. The
            // lookup goes by record index, which sorting leaves alone.
            QCOMPARE(page->Editor().Rows()[record].label, std::string("Zz edited"));
            QCOMPARE(page->Editor().Rows().back().label, std::string("click to edit"));
            sheet->reject();
            cancelled = true;
        });
        Activate();
        QTest::keyClick(m_frame.get(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(cancelled);
        QCOMPARE(Doc().List(kListType), before);
        // The flag was lowered before the sheet opened, so a change made despite Cancel would show
        // here.
        QVERIFY(!Doc().IsModified());
    }

    void theLinksPageAddsEditsErasesAndRebuildsTheIndex() {
        // Makes erasing ask first; the Yes supplied further down answers that question.
        m_core->core.Settings().ConfirmDeletion = 1;
        QCOMPARE(Links().Add("Zulu", "http://zulu.example"), ELinkAdd::Added);
        WhenModalOpens(QStringLiteral("AssociationsSheet"), [&](QDialog* sheet) {
            auto* tabs = sheet->findChild<QTabWidget*>();
            // The ribbon button opens the sheet at its second tab, whereas Ctrl+T opens it at the
            // lists, tab 0.
            QCOMPARE(tabs->currentIndex(), 1);
            auto* page = sheet->findChild<CLinksEditPage*>();
            // The document's brands and authors are sources, in normal form.
            QVERIFY(page->Sources()->findText(QStringLiteral("MICHAEL_CURTIZ")) >= 0);
            // Return in the box takes a typed source into the list; the sheet stays open.
            page->Sources()->lineEdit()->clear();
            QTest::keyClicks(page->Sources()->lineEdit(), QStringLiteral("orson welles"));
            QTest::keyClick(page->Sources()->lineEdit(), Qt::Key_Return);
            QVERIFY(sheet->isVisible());
            QVERIFY(page->Sources()->findText(QStringLiteral("ORSON_WELLES")) >= 0);
            // Return brings the typed text to normal form: "orson welles" becomes ORSON_WELLES, in
            // upper case with an underscore for the space.
            QCOMPARE(page->Sources()->currentText(), QStringLiteral("ORSON_WELLES"));
            // A typed source is upper case; the internet link is added at once and opens for editing.
            page->Sources()->lineEdit()->clear();
            QTest::keyClicks(page->Sources()->lineEdit(), QStringLiteral("stanley kubrick"));
            QCOMPARE(page->Sources()->currentText(), QStringLiteral("STANLEY KUBRICK"));
            QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("AddInternetLink")), Qt::LeftButton);
            auto* editor = page->Tree()->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor && editor->isVisible());
            // The suggestion is built from the source in lower case with a hyphen for the space:
            // STANLEY KUBRICK gives stanley-kubrick.
            QCOMPARE(editor->text(), QStringLiteral("http://www.stanley-kubrick.com"));
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("https://kubrick.example"));
            QTest::keyClick(editor, Qt::Key_Return);
            // Links sit below their source's group, with the address in column 1, hence the
            // recursive match; the wait allows for the edit being committed later.
            QTRY_VERIFY(page->Tree()->findItems(QStringLiteral("https://kubrick.example"), Qt::MatchRecursive, 1).size() == 1);
            QVERIFY(sheet->isVisible());
            // Erase Zulu's group after the question.
            QTreeWidgetItem* zulu = page->Tree()->findItems(QStringLiteral("ZULU"), Qt::MatchExactly, 0).value(0);
            QVERIFY(zulu);
            page->Tree()->scrollToItem(zulu);
            QTest::mouseClick(page->Tree()->viewport(), Qt::LeftButton, {}, page->Tree()->visualItemRect(zulu).center());
            // Set before the click, because the question is asked and answered while the click is
            // being handled.
            m_ui.answers = {CUiPort::EAnswer::Yes};
            QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("EraseLink")), Qt::LeftButton);
            QCOMPARE(m_ui.asked, std::vector<int>{704});
            QVERIFY(page->Tree()->findItems(QStringLiteral("ZULU"), Qt::MatchExactly, 0).isEmpty());
            PressOkToClose(sheet);
        });
        // The Tools tab, then its "Links management..." button.
        QTabBar* ribbonTabs = m_frame->Ribbon().Tabs();
        QTest::mouseClick(ribbonTabs, Qt::LeftButton, {}, ribbonTabs->tabRect(1).center());
        auto* button = m_frame->findChild<QToolButton*>(QStringLiteral("ribbon32862"));
        // findChild also finds buttons on hidden tabs, so visibility shows that the tab click took
        // effect.
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);

        std::vector<std::string> stored;
        // Asking for both sources at once returns one address: zulu's link went with its group,
        // and "Stanley Kubrick" matches the stored STANLEY_KUBRICK.
        Links().Read({"Stanley Kubrick", "zulu"}, stored);
        QCOMPARE(stored, std::vector<std::string>{"https://kubrick.example"});
        // OK rebuilt INDEX from the sources that have links, without gaps.
        CProfileFile file;
        file.Load(Links().Path());
        QCOMPARE(file.Read("INDEX", "0"), std::string("STANLEY_KUBRICK"));
        // ORSON_WELLES was listed but never given a link, and ZULU was erased, so neither takes a
        // number: entry 0 is the only one.
        QVERIFY(!file.Has("INDEX", "1"));
    }
};

// Supplies main() with a QApplication; the moc output is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(CAssociationsViewTest)
#include "AssociationsViewTest.moc"
