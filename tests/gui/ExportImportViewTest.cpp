// The report view's exports and imports driven as a user drives them: the Text/CSV export
// read back, the filter sheet, the web page export, the CD import and its servers, the options.
#include "ReportViewFixture.h"

// m_ui stands in for the user outside the dialogs: saveAs, openPath and folder are what its
// choosers return, and asked and opened record the messages shown and the targets opened. The
// tests set the answers before the command that needs them.
class CExportImportViewTest : public CReportViewFixture {
    Q_OBJECT

private slots:
    void init() { OpenFrame(); }
    void cleanup() { CloseFrame(); }

    void aTextExportImportsBackIntoANewDocument() {
        m_core->core.Settings().AlwaysShowFilterProps = 1;
        m_core->core.Settings().ExportOpenResult = 0;
        const QString csv = m_home.filePath(QStringLiteral("items.csv"));
        // This path is what the save chooser hands back when the export asks for a file.
        m_ui.saveAs = csv.toStdString();
        QVERIFY(!m_frame->CommandState(CommandId::ExportLast).enabled);  // no filter ran yet
        QVERIFY(m_frame->ExecuteCommand(CommandId::ExportTextCsv));
        QVERIFY(QFile::exists(csv));
        QVERIFY(m_frame->CommandState(CommandId::ExportLast).enabled);

        // Creating a document opens its properties sheet, so the callback must be ready before
        // NewDocument is called.
        WhenDialogOpens([](QDialog* sheet) {  // the new document's properties
            sheet->findChild<QLineEdit*>(QStringLiteral("CurrencyEdit"))->setText(QStringLiteral("EUR"));
            PressOkToClose(sheet);
        });
        QVERIFY(m_frame->NewDocument());
        QCOMPARE(m_frame->CurrentDocument(), 1);
        // Stays set for the rest of the test, so a second import that asks for a file gets the
        // same one.
        m_ui.openPath = csv.toStdString();
        QVERIFY(m_frame->ExecuteCommand(CommandId::ImportTextCsv));
        // The new document starts without items, so equal counts mean that each exported item came
        // back once.
        QCOMPARE(ItemCount(1), ItemCount(0));
        // 753 is the summary shown at the end of an import; the test that cancels the CD import
        // expects it as well.
        QCOMPARE(m_ui.asked.back(), 753);
        QCOMPARE(View(1).GridWidget().Rows().size(), static_cast<std::size_t>(ItemCount(0)));
        // "Last" repeats the text import.
        QVERIFY(m_frame->ExecuteCommand(CommandId::ImportLast));
        // An import adds to the document instead of replacing its items: n from the first run and
        // n from the repeat make 2n.
        QCOMPARE(ItemCount(1), 2 * ItemCount(0));
        QVERIFY(m_frame->Document(1)->IsModified());
    }

    void theFilterSheetEditsTheSettingsOnOkOnly() {
        CAppSettings& settings = m_core->core.Settings();
        settings.ExpTxtSeparator.assign(1, ';');  // (a literal trips a false -Wrestrict)
        settings.ExpTxtUseQuotes = 0;
        // Cancel comes first, so the settings must still be ";" and 0 when the second pass starts.
        // In that pass the typed comma joins the existing text to give ";,", and the click turns
        // the quotes on.
        for (bool ok : {false, true}) {
            // A new sheet is built on each pass and loads the settings again, so what was typed
            // before Cancel is not carried over.
            CFilterPropertiesDialog sheet(8, settings, m_ui, m_frame.get());
            sheet.show();
            QTest::keyClicks(sheet.findChild<QLineEdit*>(QStringLiteral("SeparatorEdit")), QStringLiteral(","));
            ClickCheckBox(sheet.findChild<QCheckBox*>(QStringLiteral("QuotesBox")));
            auto* buttons = sheet.findChild<QDialogButtonBox*>();
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
            QCOMPARE(QString::fromStdString(settings.ExpTxtSeparator), ok ? QStringLiteral(";,") : QStringLiteral(";"));
            QCOMPARE(settings.ExpTxtUseQuotes, ok ? 1 : 0);
        }
        QCOMPARE(CFilterPropertiesDialog(6, settings, m_ui, nullptr).windowTitle(), LoadQString(850));
    }

    void theWebPageExportWritesTheShownItemsWithPicturesAndIcons() {
        InstallShippedFiles(m_core->core.Runtime().configFolderDefault);
        // QFile::copy neither creates folders nor overwrites, so this needs the Pictures folder in
        // place and no amelie.jpg in it yet.
        QVERIFY(QFile::copy(QStringLiteral(INVENARIO_SAMPLES "/Pictures/amelie.jpg"),
                            m_home.filePath(QStringLiteral("Pictures/amelie.jpg"))));
        // With this at 1 the finished page is handed to the default program, which the port only
        // records; the check on opened below depends on it.
        m_core->core.Settings().ExportOpenResult = 1;
        // The page gets an empty folder of its own, so a picture or icon found there later was put
        // there by the export.
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("web")));
        const QString page = m_home.filePath(QStringLiteral("web/page.htm"));
        m_ui.saveAs = page.toStdString();
        QVERIFY(m_frame->ExecuteCommand(CommandId::ExportHtml));
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray html = file.readAll();
        // The marker appears once for each item written, so its count must match the number of
        // items in the document.
        QCOMPARE(html.count("class=\"item\""), ItemCount());
        QVERIFY(html.contains("<title>Sample collection</title>"));
        QVERIFY(QFile::exists(m_home.filePath(QStringLiteral("web/amelie.jpg"))));
        QVERIFY(QFile::exists(m_home.filePath(QStringLiteral("web/icon98.png"))));
        // Comparing the whole list also proves that nothing besides the page was opened.
        QCOMPARE(m_ui.opened, std::vector<std::string>{page.toStdString()});
        // 7 is the same filter number that opens the HTML sheet in the next test.
        QCOMPARE(m_frame->Document()->LastExportFilter(), 7);
        // An export records its filter in the document, yet must not mark the document as changed.
        QVERIFY(!m_frame->Document()->IsModified());
    }

    void theHtmlGroupChoosesTheTemplateAndTheIconsFolder() {
        CAppSettings& settings = m_core->core.Settings();
        // Starts at 1 so that the single click on the box below has to bring it to 0.
        settings.ExpHtmlCopyIcons = 1;
        CFilterPropertiesDialog sheet(7, settings, m_ui, m_frame.get());
        sheet.show();
        // The mouse clicks need a window that is on screen and laid out, so the test waits for
        // that.
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        auto* templateEdit = sheet.findChild<QLineEdit*>(QStringLiteral("TemplateEdit"));
        QCOMPARE(templateEdit->text(), QString::fromStdString(settings.ExpHtmlTemplate));
        m_ui.openPath = "/srv/templates/mine.html";
        QTest::mouseClick(sheet.findChild<QPushButton*>(QStringLiteral("TemplateBrowse")), Qt::LeftButton);
        QCOMPARE(templateEdit->text(), QStringLiteral("/srv/templates/mine.html"));
        // Given without a slash at the end. The sheet adds one, so "/srv/icons" becomes
        // "/srv/icons/" in the field and in the saved setting.
        m_ui.folder = "/srv/icons";
        QTest::mouseClick(sheet.findChild<QPushButton*>(QStringLiteral("IconsBrowse")), Qt::LeftButton);
        QCOMPARE(sheet.findChild<QLineEdit*>(QStringLiteral("IconsEdit"))->text(), QStringLiteral("/srv/icons/"));
        ClickCheckBox(sheet.findChild<QCheckBox*>(QStringLiteral("CopyIconsBox")));
        QTest::mouseClick(sheet.findChild<QPushButton*>(QStringLiteral("TagHelpButton")), Qt::LeftButton);
        QCOMPARE(m_ui.asked.back(), 882);
        auto* tags = sheet.findChild<QTreeWidget*>(QStringLiteral("TagList"));
        QCOMPARE(tags->topLevelItemCount(), 32);
        // Rows count from 0, so this is the eleventh tag. Column 0 holds the tag as a template
        // writes it, and column 1 its description.
        QCOMPARE(tags->topLevelItem(10)->text(0), QStringLiteral("<!--coAuthor-->"));
        QCOMPARE(tags->topLevelItem(10)->text(1), QStringLiteral("coauthor"));
        QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // The settings are read only after OK, because the sheet keeps its edits to itself until
        // then.
        QCOMPARE(settings.ExpHtmlTemplate, std::string("/srv/templates/mine.html"));
        QCOMPARE(settings.PathIcons, std::string("/srv/icons/"));
        QCOMPARE(settings.ExpHtmlCopyIcons, 0);
    }

    void audioCdsTypedAsTocsBecomeItemsThroughTheCddbServer() {
        // A local server answers from the test data folder, so no outside service is needed. It
        // must live until the import has finished.
        CTestHttpServer server({"--cddb", INVENARIO_TEST_DATA "/cddb"});
        CAppSettings& settings = UseCddbServer(server);
        settings.ImpCddbCreateAlways = 1;
        const int before = ItemCount();
        // Stays at -1 if Return closes the dialog and the callback leaves early, so the count
        // check fails in that case.
        int listed = -1;
        // Starts as true, the wrong answer, so that the check also fails if the callback never
        // runs.
        bool okWhileEmpty = true;
        WhenDialogOpens([&](QDialog* dialog) {
            auto* toc = dialog->findChild<QLineEdit*>(QStringLiteral("TocEdit"));
            auto* add = dialog->findChild<QPushButton*>(QStringLiteral("AddTocButton"));
            okWhileEmpty = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
            // Each line gives the number of tracks, the start of each track and the total length,
            // so three tracks make five numbers. The field must empty itself after each click, or
            // the next line would be typed onto the last.
            for (const char* text : {"3 150 14672 27367 600", "3 150 14672 27367 600", "4 150 10000 20000 30000 500"}) {
                QTest::keyClicks(toc, QString::fromLatin1(text));
                QTest::mouseClick(add, Qt::LeftButton);
            }
            // Return adds a typed TOC and leaves the dialog open.
            QTest::keyClicks(toc, QStringLiteral("4 150 10000 20000 30000 500"));
            // Return in a dialog usually presses the default button, which would end the dialog
            // here. With this fourth entry the input is A, A, B, B, and the list should hold A and
            // B.
            QTest::keyClick(toc, Qt::Key_Return);
            if (!dialog->isVisible())
                return;
            listed = dialog->findChild<QListWidget*>(QStringLiteral("DiscList"))->count();
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QVERIFY(m_frame->ExecuteCommand(CommandId::ImportCddb));
        QVERIFY(!okWhileEmpty);
        QCOMPARE(listed, 2);  // the same disc twice in a row is memorized once
        QCOMPARE(ItemCount(), before + 2);
        QCOMPARE(std::string(m_frame->Document()->Items()[static_cast<std::size_t>(before)]->Text(kFieldAuthor)),
                 std::string("The Testers"));
        QCOMPARE(std::string(m_frame->Document()->Items()[static_cast<std::size_t>(before) + 1]->Text(kFieldTitle)),
                 std::string("CD 002"));
        QCOMPARE(m_ui.asked.back(), 753);
        // 1 is also the filter number with which the server page test opens its sheet.
        QCOMPARE(m_frame->Document()->LastImportFilter(), 1);
    }

    // Cancel in the acquisition dialog reads nothing, and the summary says so.
    void cancellingTheCdAcquisitionSaysNoItemsWereRead() {
        const int before = ItemCount();
        // Drops messages from before the import, because the check below expects the summary to be
        // the only one.
        m_ui.asked.clear();
        WhenDialogOpens([](QDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        QVERIFY(m_frame->ExecuteCommand(CommandId::ImportCddb));
        QCOMPARE(ItemCount(), before);
        QCOMPARE(m_ui.asked, std::vector<int>{753});
        QVERIFY(!m_frame->Document()->IsModified());
    }

    void theCddbPageListsTheServersSitesAndTakesTheChosenOne() {
        CTestHttpServer server({"--cddb", INVENARIO_TEST_DATA "/cddb"});
        CAppSettings& settings = UseCddbServer(server);
        CFilterPropertiesDialog sheet(1, settings, m_ui, m_frame.get());
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        auto* combo = sheet.findChild<QComboBox*>(QStringLiteral("CddbServerCombo"));
        QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));  // its arrow
        // The list may come up only after more events have run, so its visibility is polled
        // instead of checked once.
        QTRY_VERIFY(combo->view()->isVisible());
        QCOMPARE(combo->count(), 1);
        // The server lists a single site, which Return takes without moving the selection first.
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QCOMPARE(sheet.findChild<QLineEdit*>(QStringLiteral("CddbDescriptionEdit"))->text(),
                 QStringLiteral("The test server"));
        QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // Server and address come from the chosen site and reach the settings only through OK.
        QCOMPARE(settings.ImpCddbAddress, std::string("/~cddb/cddb.cgi"));
        QCOMPARE(settings.ImpCddbServer, std::string("127.0.0.1"));
        QVERIFY(std::find(m_ui.asked.begin(), m_ui.asked.end(), 846) == m_ui.asked.end());
    }

    void optionsOpenOnTheFirstPage() {
        // -1 is no page number, so the test fails if the dialog never opens.
        int page = -1;
        WhenDialogOpens([&](QDialog* dialog) {
            page = dialog->findChild<QTabWidget*>()->currentIndex();
            // Closes the dialog without applying anything, which lets the command below return.
            dialog->reject();
        });
        QVERIFY(m_frame->ExecuteCommand(CommandId::Options));
        QCOMPARE(page, 0);
    }
};

QTEST_MAIN(CExportImportViewTest)
#include "ExportImportViewTest.moc"
