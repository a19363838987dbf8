// Imports from the window: a 6.x catalogue (the Tools tab's button, the file dialog, the items
// in the open document grouped by their old folders) and the update from an edited CSV export.
#include <QtTest/QtTest>

#include <QDialogButtonBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "app/InvenarioAppCore.h"
#include "lending/Borrowers.h"
#include "filters/TextFilter.h"
#include "commands/RibbonBar.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "text/TextHelpers.h"
#include "view/ReportSampleView.h"

// Each test drives the window the way a user would: it registers a handler with WhenModalOpens,
// then clicks the Tools tab and the import button that opens the dialog. The handler has to be
// registered first, because the click starts a modal dialog that waits for an answer. What a
// handler reads is mostly kept in locals and compared after the click, since a failing check
// inside a lambda leaves only that lambda.
class CImportViewTest : public QObject {
    Q_OBJECT

private:
    // One folder serves all the tests of the class, so each test gives its copy of the sample a
    // name of its own. The folder and its files go with the test object.
    QTemporaryDir m_home;

    // The main window shown with a copy of the sample open.
    static bool ShowWithSample(CMainFrame& frame, const QTemporaryDir& home, const QString& name) {
        frame.resize(1000, 700);
        frame.show();
        // The window must be exposed before mouse clicks can reach its widgets. When that fails,
        // the && leaves the document unopened and the caller's QVERIFY reports it.
        return QTest::qWaitForWindowExposed(&frame) && frame.OpenDocument(CopySample(home, name));
    }

private slots:
    void theOldCatalogueChosenInTheDialogJoinsTheOpenDocument() {
        CTestCore test(m_home);
        CMainFrame frame(test.core);
        QVERIFY(ShowWithSample(frame, m_home, QStringLiteral("legacy.invx")));
        CAppSettings& settings = test.core.Settings();
        settings.ImportShowSummary = 0;
        settings.ImportUpdateTypes = 1;
        const std::size_t before = frame.Document()->Items().size();
        const QString old = m_home.filePath(QStringLiteral("Collection.Inv"));
        // QFile::copy refuses to replace an existing file, so a copy left from before has to go
        // first. The data file also gets its .Inv ending by this copy.
        QFile::remove(old);
        QVERIFY(QFile::copy(QStringLiteral(INVENARIO_TEST_DATA "/legacy/Collection.txt"), old));

        QString title;
        WhenModalOpens(QStringLiteral("QFileDialog"), [&](QDialog* chooser) {
            title = chooser->windowTitle();
            qobject_cast<QFileDialog*>(chooser)->selectFile(old);
            // The object name buttonBox belongs to the dialog Qt draws from its own widgets. A
            // native file dialog would have no such child to click.
            auto* buttons = chooser->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
            // If the click did not close the dialog, it is rejected here so that its modal loop
            // ends and the click on the ribbon can return. The reject must come before QFAIL,
            // which leaves the lambda at once.
            if (chooser->isVisible()) {
                chooser->reject();
                QFAIL("the file dialog did not take the file");
            }
        });
        QTabBar* tabs = frame.Ribbon().Tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        // Ribbon buttons are found by object name, whichever tab they are on. isVisible is true
        // only when the parents are shown too, so the check below also shows that the tab click
        // worked.
        auto* button = frame.findChild<QToolButton*>(QStringLiteral("ribbon32832"));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        // The count is polled while events are handled, so the import may finish after the click
        // returns. Comparing with the count taken before keeps the test independent of the
        // sample's size.
        QTRY_COMPARE(frame.Document()->Items().size(), before + 7);
        QCOMPARE(title, QStringLiteral("Import from a Invenario 6.4-6.6 legacy document"));
        const CInvenarioDoc& doc = *frame.Document();
        QCOMPARE(doc.Headers()[kFieldCustom1], std::string("Folder"));
        QCOMPARE(doc.LastImportFilter(), 0);
        QVERIFY(doc.IsModified());
        const auto& types = doc.List(kListType);
        // The imported items' types are expected in the document's list because ImportUpdateTypes
        // was switched on above.
        QVERIFY(std::find(types.begin(), types.end(), "Western") != types.end());
        // The view lists the old folders as groups.
        const CReportGrid& grid = frame.findChild<CChildFrame*>()->View().Grid();
        QCOMPARE(grid.GroupOrder(), std::vector<int>{kFieldCustom1});
        // The old folder path arrives as one text, with a backslash between the levels, and only a
        // part of the caption is compared, so a caption may hold more than the path.
        QVERIFY(std::any_of(grid.Groups().begin(), grid.Groups().end(), [](const SGridGroup& group) {
            return group.caption.find("Films\\Comedy") != std::string::npos;
        }));
    }

    void anEditedExportUpdatesItsItemsAfterThePreview() {
        CTestCore test(m_home);
        CMainFrame frame(test.core);
        QVERIFY(ShowWithSample(frame, m_home, QStringLiteral("update.invx")));
        const CReportGrid& grid = frame.findChild<CChildFrame*>()->View().Grid();
        // The export is built in memory from the open view with the program's own options, so
        // apart from the edit below the file matches the document.
        std::string text = BuildTextExport(grid, grid.ViewRows(), STextFilterOptions::FromSettings(test.core.Settings()),
                                           test.core.Runtime().iconNames);
        const std::size_t brand = text.find(";UGC");
        QVERIFY(brand != std::string::npos);
        // The leading semicolon ties the match to the start of a field, and only the first
        // occurrence is replaced. One item therefore differs from the document, which gives the 1
        // in the summary checked below.
        text.replace(brand, 4, ";UGC Films");
        const QString edited = m_home.filePath(QStringLiteral("edited.csv"));
        QFile file(edited);
        // Without the Text flag the bytes go out as they were built, with no change to the line
        // ends.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();

        QString summary, byTitle, chooserFolder;
        // The starting values differ from the expected ones, so a preview that never opened fails
        // the comparisons instead of passing them.
        int rows = 0, titleChoice = -1;
        WhenModalOpens(QStringLiteral("QFileDialog"), [&](QDialog* chooser) {
            // The preview opens once the file is accepted, so its handler is registered inside the
            // chooser's handler, before Open is clicked.
            WhenModalOpens(QStringLiteral("CsvUpdateDialog"), [&](QDialog* preview) {
                auto* label = preview->findChild<QLabel*>(QStringLiteral("UpdateSummary"));
                auto* list = preview->findChild<QTreeWidget*>(QStringLiteral("UpdateList"));
                auto* matchBy = preview->findChild<QComboBox*>(QStringLiteral("MatchBy"));
                // By title first (chosen with the keyboard), then back to the reference.
                matchBy->setFocus();
                QTest::keyClick(matchBy, Qt::Key_Down);
                titleChoice = matchBy->currentIndex();
                byTitle = label->text();
                QTest::keyClick(matchBy, Qt::Key_Up);
                // Read only after the way back to the reference, so the label must have followed
                // both changes of the match field.
                summary = label->text();
                rows = list->topLevelItemCount();
                QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("ApplyUpdate")), Qt::LeftButton);
            });
            // Taken before selectFile, which can move the dialog to the folder of the file it is
            // given.
            chooserFolder = qobject_cast<QFileDialog*>(chooser)->directory().absolutePath();
            qobject_cast<QFileDialog*>(chooser)->selectFile(edited);
            auto* buttons = chooser->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
        });
        QTabBar* tabs = frame.Ribbon().Tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        auto* button = frame.findChild<QToolButton*>(QStringLiteral("ribbon32917"));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        // The chooser starts beside the catalogue, where its export is proposed.
        QTRY_COMPARE(chooserFolder, QFileInfo(QString::fromStdString(frame.Document()->PathName())).absolutePath());
        const auto& items = frame.Document()->Items();
        // The macro evaluates its expression anew at each try, so begin and end are fetched again
        // and stay valid if the import changes the list meanwhile.
        QTRY_VERIFY(std::any_of(items.begin(), items.end(), [](const auto& item) { return item->Text(kFieldBrand) == "UGC Films"; }));
        QCOMPARE(summary, QStringLiteral("To change: 1, new: 0, unmatched: 0, unchanged: 33."));
        QCOMPARE(titleChoice, 1);
        QCOMPARE(byTitle, summary);  // the sample's titles are as distinct as its references
        QCOMPARE(rows, 1);
        // No item was added or lost: the 1 changed and 33 unchanged of the summary make up the 34.
        // The preview's list holds a row for the changed one only.
        QCOMPARE(items.size(), std::size_t{34});
        QVERIFY(frame.Document()->IsModified());
    }

    // Any spreadsheet: the separator changed by hand, an odd column mapped by hand, the mapping
    // saved under a name, and the items in the open document.
    void aTableWithOddColumnsIsMappedByHandAndTheMappingSaved() {
        CTestCore test(m_home);
        CMainFrame frame(test.core);
        QVERIFY(ShowWithSample(frame, m_home, QStringLiteral("table.invx")));
        test.core.Settings().ImportShowSummary = 0;
        const std::size_t before = frame.Document()->Items().size();
        const QString table = m_home.filePath(QStringLiteral("records.txt"));
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The third heading matches no field and is the one mapped by hand. The first line holds
        // headings, so the preview is expected to show 2 rows, not 3.
        file.write("Album|Artist|Shelf code|Year\nKind of Blue|Miles Davis|J-12|1959\nA Love Supreme|John Coltrane|J-14|1965\n");
        file.close();

        QString counts, firstTitle;
        WhenModalOpens(QStringLiteral("QFileDialog"), [&](QDialog* chooser) {
            WhenModalOpens(QStringLiteral("TableImportDialog"), [&](QDialog* sheet) {
                auto* separator = sheet->findChild<QComboBox*>(QStringLiteral("TableSeparator"));
                QCOMPARE(separator->currentText(), QStringLiteral("Vertical bar ( | )"));  // found from the file
                // The odd column goes to Custom1, chosen with the keyboard in its field box.
                auto* field = sheet->findChild<QComboBox*>(QStringLiteral("FieldOfColumn3"));
                QCOMPARE(field->currentText(), QStringLiteral("(ignore)"));
                field->setFocus();
                // Starts at the last entry and steps up until the entry's data is the wanted
                // field, so the test depends on neither the order nor the wording of the list.
                // Custom1 must be in the list, since the loop ends only there.
                QTest::keyClick(field, Qt::Key_End);
                while (field->currentData().toInt() != kFieldCustom1) QTest::keyClick(field, Qt::Key_Up);
                auto* preview = sheet->findChild<QTreeWidget*>(QStringLiteral("TablePreview"));
                QCOMPARE(preview->topLevelItemCount(), 2);
                firstTitle = preview->topLevelItem(0)->text(0);
                counts = sheet->findChild<QLabel*>(QStringLiteral("TableCounts"))->text();
                WhenModalOpens(QStringLiteral("QInputDialog"), [](QDialog* ask) {
                    auto* name = ask->findChild<QLineEdit*>();
                    // Selecting all makes the typed name replace any name already proposed.
                    name->selectAll();
                    QTest::keyClicks(name, QStringLiteral("My records"));
                    QTest::keyClick(name, Qt::Key_Return);
                });
                // The list of saved mappings is compared right after this click, without a retry,
                // so the name must have been taken by the time the click returns.
                QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("SaveMapping")), Qt::LeftButton);
                QCOMPARE(sheet->findChild<QComboBox*>(QStringLiteral("SavedMappings"))->currentText(),
                         QStringLiteral("My records"));
                QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("ImportTable")), Qt::LeftButton);
            });
            qobject_cast<QFileDialog*>(chooser)->selectFile(table);
            auto* buttons = chooser->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
        });
        QTabBar* tabs = frame.Ribbon().Tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        auto* button = frame.findChild<QToolButton*>(QStringLiteral("ribbon32919"));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(frame.Document()->Items().size(), before + 2);
        QCOMPARE(firstTitle, QStringLiteral("Kind of Blue"));
        QCOMPARE(counts, QStringLiteral("Rows: 2, items: 2, rows without a title (skipped): 0."));
        // New items are added at the end, so the old count is the index of the first one: with the
        // sample's 34 items, index 34 is the first row of the table.
        const CInvenarioRecord& added = *frame.Document()->Items()[before];
        // Only the third column was mapped by hand. That the artist and the year reach their
        // fields shows that the sheet proposed those two itself.
        QCOMPARE(std::string(added.Text(kFieldAuthor)), std::string("Miles Davis"));
        QCOMPARE(std::string(added.Text(kFieldCustom1)), std::string("J-12"));
        QCOMPARE(added.GetFieldText(kFieldYear), std::string("1959"));
        // Each way in leaves its own number here: the 6.x import above leaves 0, the Tellico
        // import below 10.
        QCOMPARE(frame.Document()->LastImportFilter(), 9);
        QVERIFY(frame.Document()->History().CanUndo());  // one step of its own
        QFile saved(QString::fromStdString(WithSlash(test.core.Settings().PathConfigFiles)) +
                    QStringLiteral("TableMappings.ini"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray mapping = saved.readAll();
        // The mapping's name becomes a section of the file, and a column is stored by its heading
        // together with the name of its field.
        QVERIFY(mapping.contains("[My records]"));
        QVERIFY(mapping.contains("Column3=Shelf code"));
        QVERIFY(mapping.contains("Field3=Custom1"));
    }

    // A collection of the Tellico program, chosen in the file dialog from the Tools tab's button:
    // its books in the open document, the cover in the pictures folder, the borrower on the list.
    void aTellicoCollectionJoinsTheOpenDocument() {
        CTestCore test(m_home);
        CMainFrame frame(test.core);
        QVERIFY(ShowWithSample(frame, m_home, QStringLiteral("tellico.invx")));
        test.core.Settings().ImportShowSummary = 0;
        const std::size_t before = frame.Document()->Items().size();
        WhenModalOpens(QStringLiteral("QFileDialog"), [&](QDialog* chooser) {
            qobject_cast<QFileDialog*>(chooser)->selectFile(QStringLiteral(INVENARIO_TEST_DATA "/tellico/books.tc"));
            auto* buttons = chooser->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
        });
        QTabBar* tabs = frame.Ribbon().Tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        auto* button = frame.findChild<QToolButton*>(QStringLiteral("ribbon32920"));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(frame.Document()->Items().size(), before + 2);
        const CInvenarioRecord& hobbit = *frame.Document()->Items()[before];
        QCOMPARE(std::string(hobbit.Text(kFieldTitle)), std::string("The Hobbit"));
        QCOMPARE(std::string(hobbit.Text(kFieldLendedTo)), std::string("Kenji Sato"));
        // The item holds the picture's name relative to the pictures folder, so the two are joined
        // before the file is looked for.
        const QString picture = QString::fromStdString(WithSlash(frame.Document()->PicturesFolderPath())) +
                                QString::fromStdString(std::string(hobbit.Text(kFieldPicture)));
        QVERIFY2(QFileInfo::exists(picture), qPrintable(picture));
        // Find gives a position in the list, and 0 is a hit as well.
        QVERIFY(test.core.Borrowers().Find("Kenji Sato") >= 0);
        QCOMPARE(frame.Document()->LastImportFilter(), 10);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(CImportViewTest)
#include "ImportViewTest.moc"
