/*
 * Drives the editing dialogs and controls with Qt test events and checks what reaches the records,
 * the grid and the window titles. Each test begins with a new core and main frame on a writable
 * copy of the sample catalogue. Where a command or key opens a dialog, the test first hands
 * WhenDialogOpens a callback that fills in and closes it; the call that opened the dialog returns
 * after that, and the checks follow. The icon button, star control and input dialog are also built
 * directly, without a command.
 */
#include <QLabel>
#include <QtTest/QtTest>

#include <QPlainTextEdit>

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QPushButton>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "commands/CommandIds.h"
#include "editing/DocumentPropertiesDialog.h"
#include "editing/IconButton.h"
#include "editing/InputDialog.h"
#include "editing/ItemDialog.h"
#include "editing/StarControl.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "view/GridWidget.h"
#include "view/ReportSampleView.h"

class CEditingViewTest : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole run, because Qt Test calls the slots on a single object. Files a
    // test leaves here are still present for the next one.
    QTemporaryDir m_home;
    // Declared before m_frame so that it is destroyed after it: the frame is built on a reference
    // to this core.
    std::unique_ptr<CTestCore> m_core;
    std::unique_ptr<CMainFrame> m_frame;

    // Finds the first child frame below the main frame, so a document must be open. With the one
    // document that init opens, this is its view.
    CReportSampleView& View() { return m_frame->findChild<CChildFrame*>()->View(); }
    // The index is a position in the document's item list, not a grid row. Tests take it from
    // Rows()[n].index, because sorting moves rows while the index goes on naming the same record.
    CInvenarioRecord& Item(int index) { return *m_frame->Document()->Items()[static_cast<std::size_t>(index)]; }

private slots:
    void init() {
        // Replacing the core destroys the previous test's core, which works only because cleanup
        // has already destroyed the frame that used it.
        m_core = std::make_unique<CTestCore>(m_home);
        m_frame = std::make_unique<CMainFrame>(m_core->core, &m_silent);
        // CopySample deletes any earlier copy first, so edits saved by one test can't show up in
        // the next.
        QVERIFY(m_frame->OpenDocument(CopySample(m_home, QStringLiteral("Sample.invx"))));
    }
    void cleanup() {
        // Clears every modified flag, also after a failed check, so that closing the frame finds
        // no unsaved changes to ask about.
        for (int i = 0; i < m_frame->DocumentCount(); ++i) m_frame->Document(i)->SetModifiedFlag(false);
        m_frame.reset();
    }

    void editingAnItemChangesItsRow() {
        // Ascending title order gives the edited row a known target: Zardoz is expected in the
        // last row afterwards.
        View().Grid().SortBy(kFieldTitle, true);
        View().Repopulate();
        CGridWidget& grid = View().GridWidget();
        grid.FocusRow(0, CGridWidget::ESelect::Only);
        // Kept from before the edit, since row 0 may show another item once the new title has been
        // sorted in.
        const int item = grid.Rows()[0].index;
        // Set up before the key press below, because that press does not return until the dialog
        // has closed.
        WhenDialogOpens([](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Media / Item Properties"));
            dialog->findChild<QLineEdit*>(QStringLiteral("TitleEdit"))->setText(QStringLiteral("Zardoz"));
            dialog->findChild<QComboBox*>(QStringLiteral("TypeBox"))->setCurrentText(QStringLiteral("Cult"));
            dialog->findChild<QSpinBox*>(QStringLiteral("QuantitySpin"))->setValue(7);
            dialog->findChild<QLineEdit*>(QStringLiteral("ValueEdit"))->setText(QStringLiteral("12.5"));
            PressOkToClose(dialog);
        });
        QTest::keyClick(&grid, Qt::Key_Return);  // Enter edits the focused item
        QCOMPARE(Item(item).Text(kFieldTitle), std::string_view("Zardoz"));
        QCOMPARE(Item(item).Text(kFieldType), std::string_view("Cult"));
        QCOMPARE(Item(item).Number(kFieldQuantity), 7.0);
        QCOMPARE(Item(item).Number(kFieldValue), 12.5);
        QVERIFY(m_frame->Document()->IsModified());
        // Sorted by title, the row moved to its new place.
        QCOMPARE(grid.Rows().back().index, item);
        // The preview pane carries the focused item's title, so it must have been refreshed by the
        // edit too.
        QCOMPARE(m_frame->PreviewPane()->windowTitle(), QStringLiteral("Zardoz"));
    }

    // Typed as a user types it, either decimal mark, whatever the desktop's locale.
    void aValueTypedWithEitherDecimalMarkKeepsItsFraction() {
        CGridWidget& grid = View().GridWidget();
        for (const QString& typed : {QStringLiteral("1,5"), QStringLiteral("2.25")}) {
            grid.FocusRow(0, CGridWidget::ESelect::Only);
            // Read again on each pass rather than once before the loop, so the check looks at the
            // record that this pass really edits.
            const int item = grid.Rows()[0].index;
            WhenDialogOpens([typed](QDialog* dialog) {
                auto* value = dialog->findChild<QLineEdit*>(QStringLiteral("ValueEdit"));
                value->setFocus();
                // Ctrl+A selects the old value so that the typed characters replace it. Sending
                // keys, unlike setText, also puts each character through whatever the field does
                // with typing.
                QTest::keyClick(value, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(value, typed);
                PressOkToClose(dialog);
            });
            QTest::keyClick(&grid, Qt::Key_Return);
            // The first character tells the two inputs apart: "1,5" must be stored as 1.5 and
            // "2.25" as 2.25. A comma that was dropped or ended the number would give 15 or 1.
            QCOMPARE(Item(item).Number(kFieldValue), typed.startsWith(QLatin1Char('1')) ? 1.5 : 2.25);
        }
    }

    // Tab goes through the fields as the page reads, also out of the multi-line ones; Ctrl+Tab
    // types a tab there.
    void tabFollowsThePageAndLeavesTheMultiLineFields() {
        CGridWidget& grid = View().GridWidget();
        grid.FocusRow(0, CGridWidget::ESelect::Only);
        const int item = grid.Rows()[0].index;
        // Copied into a string of its own, so that the comparison at the end does not depend on
        // text the record may replace on OK.
        const std::string coauthor(Item(item).Text(kFieldCoauthor));
        QStringList visited;
        WhenDialogOpens([&visited](QDialog* dialog) {
            // The borrower and the two lend dates are listed although they should be skipped: if
            // Tab did stop there, they would enter the visited list and fail the comparison.
            const QStringList named = {QStringLiteral("TitleEdit"),    QStringLiteral("TypeBox"),
                                       QStringLiteral("YearSpin"),     QStringLiteral("BrandBox"),
                                       QStringLiteral("CountryBox"),   QStringLiteral("AuthorBox"),
                                       QStringLiteral("CoauthorEdit"), QStringLiteral("LengthEdit"),
                                       QStringLiteral("DateEdit"),     QStringLiteral("ChaptersSpin"),
                                       QStringLiteral("ReferenceEdit"), QStringLiteral("Format1Box"),
                                       QStringLiteral("Format2Box"),   QStringLiteral("ValueEdit"),
                                       QStringLiteral("QuantitySpin"), QStringLiteral("LendButton"),
                                       QStringLiteral("BorrowerBox"),  QStringLiteral("LendDateEdit"),
                                       QStringLiteral("DueDateEdit"),  QStringLiteral("Custom1Edit"),
                                       QStringLiteral("SummaryEdit")};
            // An item opens with the cursor in its title, ready for typing.
            QCOMPARE(dialog->focusWidget(), dialog->findChild<QLineEdit*>(QStringLiteral("TitleEdit")));
            // The limit of 40 ends the walk if the focus circles without reaching the summary; the
            // comparison after the dialog then fails instead of the test hanging.
            for (int i = 0; i < 40; ++i) {
                // The focus may sit on an inner widget, such as the line edit of an editable combo
                // box, so the walk climbs the parents until it meets a listed name.
                for (QWidget* w = dialog->focusWidget(); w; w = w->parentWidget())
                    if (named.contains(w->objectName())) {
                        // A field that takes more than one Tab to leave is noted once.
                        if (visited.isEmpty() || visited.back() != w->objectName())
                            visited << w->objectName();
                        break;
                    }
                if (visited.size() > 1 && visited.back() == QStringLiteral("SummaryEdit"))
                    break;
                QVERIFY(dialog->focusWidget());
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            }
            auto* summary = dialog->findChild<QPlainTextEdit*>(QStringLiteral("SummaryEdit"));
            // With the cursor at the end, the typed tab becomes the last character, which both the
            // check here and the one on the saved summary rely on.
            summary->moveCursor(QTextCursor::End);
            QTest::keyClick(summary, Qt::Key_Tab, Qt::ControlModifier);
            QVERIFY2(summary->toPlainText().endsWith(QLatin1Char('\t')), qPrintable(summary->toPlainText().right(20)));
            PressOkToClose(dialog);
        });
        QTest::keyClick(&grid, Qt::Key_Return);
        // Of the 21 names listed, 18 are expected, in this order. Joining them into one string
        // makes a failure print the whole path.
        QCOMPARE(visited.join(QLatin1Char(' ')),
                 QStringLiteral("TitleEdit TypeBox YearSpin BrandBox CountryBox AuthorBox CoauthorEdit LengthEdit "
                                "DateEdit ChaptersSpin ReferenceEdit Format1Box Format2Box ValueEdit QuantitySpin "
                                "LendButton Custom1Edit SummaryEdit"));  // the lend fields wait for Lend
        QCOMPARE(std::string(Item(item).Text(kFieldCoauthor)), coauthor);  // no tab typed on the way
        // The tab typed with Ctrl+Tab must survive OK and arrive in the record.
        QVERIFY(std::string(Item(item).Text(kFieldSummary)).ends_with("\t"));
    }

    void okWithoutEditsKeepsEveryValueTheControlsCannotShow() {
        // Each case writes straight into the record, past the dialog, to plant a value that its
        // controls would cut, round or refuse. OK without an edit must then write nothing back
        // from a control that shows something else.
        struct Case {
            const char* name;
            std::function<void(CInvenarioRecord&)> set;
        } cases[] = {
            {"dates before 1752", [](CInvenarioRecord& r) { r.SetDateTime(kFieldDate, CDateTime(1500, 1, 1)); }},
            {"lent in 1600",
             [](CInvenarioRecord& r) {
                 r.SetText(kFieldLendedTo, "Ann");
                 r.SetDateTime(kFieldLendedOn, CDateTime(1600, 3, 1));
                 r.SetDateTime(kFieldReturnOn, CDateTime(1600, 3, 11));
                 r.SetIconValue(kFieldLendState, 3);  // long late
             }},
            {"big numbers",
             [](CInvenarioRecord& r) {
                 r.SetNumber(kFieldChapters, 2000000);
                 r.SetNumber(kFieldYear, 2000000);
                 r.SetNumber(kFieldQuantity, 150000);
             }},
            {"negative year", [](CInvenarioRecord& r) { r.SetNumber(kFieldYear, -20000); }},
            {"a value finer than cents", [](CInvenarioRecord& r) { r.SetNumber(kFieldValue, 12.345); }},
            {"an invalid date", [](CInvenarioRecord& r) { r.SetDateTime(kFieldDate, CDateTime::Invalid()); }},
        };
        CGridWidget& grid = View().GridWidget();
        for (const Case& c : cases) {
            grid.FocusRow(0, CGridWidget::ESelect::Only);
            CInvenarioRecord& item = Item(grid.Rows()[0].index);
            // The cases pile up while row 0 keeps the same item: the loan from 1600 is still set
            // when the big numbers are tried, for instance.
            c.set(item);
            // Taken after the case's value is set and before the dialog opens. Comparing the whole
            // item as XML also catches a change to a field that the case did not touch.
            const std::string before = GetItemXml(item);
            WhenDialogOpens([](QDialog* dialog) { PressOkToClose(dialog); });
            QTest::keyClick(&grid, Qt::Key_Return);
            QVERIFY2(GetItemXml(item) == before, qPrintable(QString::fromStdString(c.name + std::string(": ") + GetItemXml(item))));
        }
    }

    void switchingTheLendOnSetsTheDueDateByTheRules() {
        CGridWidget& grid = View().GridWidget();
        // Looks for the first row whose item has no borrower, so that the click on the lend button
        // switches a loan on and not off. The sample has to contain such an item.
        int row = 0;
        while (!Item(grid.Rows()[static_cast<std::size_t>(row)].index).Text(kFieldLendedTo).empty()) ++row;
        grid.FocusRow(row, CGridWidget::ESelect::Only);
        CInvenarioRecord& item = Item(grid.Rows()[static_cast<std::size_t>(row)].index);
        // The rules must be in place before the dialog opens, as the click inside it works out the
        // due date. With these three values that is the lend date plus 14 days: a loan on 1 March
        // is due on 15 March.
        m_frame->Document()->Properties().lendNoRules = 0;
        m_frame->Document()->Properties().lendDelay = 14;
        m_frame->Document()->Properties().lendWeekEnd = 0;
        WhenDialogOpens([](QDialog* dialog) {
            // The click comes before the borrower is entered, because the lend fields can't be
            // reached until the loan is switched on.
            QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("LendButton")), Qt::LeftButton);
            dialog->findChild<QComboBox*>(QStringLiteral("BorrowerBox"))->setCurrentText(QStringLiteral("Ann"));
            PressOkToClose(dialog);
        });
        QTest::keyClick(&grid, Qt::Key_Return);
        const CDateTime today = m_core->platform.Today();
        QCOMPARE(item.Text(kFieldLendedTo), std::string_view("Ann"));
        QCOMPARE(item.DateTime(kFieldLendedOn).DateText(), today.DateText());
        QCOMPARE(item.DateTime(kFieldReturnOn).DateText(), today.AddDays(14).DateText());
        // A loan from today that is due in two weeks has state 2; the late loan from 1600 in the
        // test above was given 3.
        QCOMPARE(item.IconCell(kFieldLendState).value, 2);
    }

    void aNewEntryNeedsATitleAndJoinsTheGrid() {
        // Taken before the command, so that the refused OK without a title can be seen to add
        // nothing: exactly one item may be added in all.
        const std::size_t before = m_frame->Document()->Items().size();
        WhenDialogOpens([](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Add a new Media / Item"));
            PressOk(dialog);  // no title: message 243 and the dialog stays
            QVERIFY(dialog->isVisible());
            dialog->findChild<QLineEdit*>(QStringLiteral("TitleEdit"))->setText(QStringLiteral("Metropolis"));
            PressOkToClose(dialog);
        });
        QVERIFY(m_frame->ExecuteCommand(CommandId::AddNewEntry));
        QCOMPARE(m_frame->Document()->Items().size(), before + 1);
        // The new record goes to the end of the item list, whatever order the grid is sorted in.
        QCOMPARE(m_frame->Document()->Items().back()->Text(kFieldTitle), std::string_view("Metropolis"));
    }

    void theIconPopupWorksByKeyboard() {
        CIconButton button(nullptr);
        // Seven entries in three columns fill the rows 0 to 2, 3 to 5 and 6 alone. This leaves no
        // cell below 5, which the third key press needs.
        std::vector<CIconButton::SEntry> entries(7);
        button.SetEntries(entries);
        button.SetColumns(3);
        button.SetSelected(1);
        // Both spies exist before the popup opens, so signals sent while it opens are counted as
        // well.
        QSignalSpy confirmed(&button, &CIconButton::Confirmed);
        QSignalSpy highlighted(&button, &CIconButton::HighlightChanged);
        CIconPopup* popup = button.OpenPopup();
        // Seven entries need three rows, so width and height are both 10 + 3 * 26 = 88.
        QCOMPARE(popup->size(), QSize(10 + 3 * 26, 10 + 3 * 26));
        QTest::keyClick(popup, Qt::Key_Down);   // 4
        QTest::keyClick(popup, Qt::Key_Right);  // 5
        QTest::keyClick(popup, Qt::Key_Down);   // no cell below 5: stays
        QCOMPARE(highlighted.count(), 3);
        QCOMPARE(popup->Highlighted(), 5);
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(button.Selected(), 5);

        // Left moves only the highlight in the second popup. Escape must drop that move, so the
        // button keeps the 5 confirmed in the first.
        CIconPopup* again = button.OpenPopup();
        QSignalSpy cancelled(&button, &CIconButton::Cancelled);
        QTest::keyClick(again, Qt::Key_Left);
        QTest::keyClick(again, Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(button.Selected(), 5);
    }

    void starsFollowTheMouse() {
        CIEStarControl stars(nullptr);
        stars.resize(stars.sizeHint());
        // The move is built by hand with no button pressed, and sendEvent handles it before
        // returning, so the hover value can be read at once.
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 8), stars.mapToGlobal(QPointF(40, 8)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&stars, &move);
        QCOMPARE(stars.HoverValue(), 2);
        // The pixels 40 and 41 lie on either side of the border between two and three stars, so a
        // shift of one pixel in the hit test fails one of the two clicks.
        QTest::mouseClick(&stars, Qt::LeftButton, Qt::NoModifier, QPoint(40, 8));
        QCOMPARE(stars.Value(), 2);
        QTest::mouseClick(&stars, Qt::LeftButton, Qt::NoModifier, QPoint(41, 8));
        QCOMPARE(stars.Value(), 3);
        // A right click sets the value to 0 instead of taking the star under the mouse.
        QTest::mouseClick(&stars, Qt::RightButton, Qt::NoModifier, QPoint(70, 8));
        QCOMPARE(stars.Value(), 0);
    }

    void customizingHeadersReachesTheGridAndUndoTakesItBack() {
        // The title and the caption are copied before the change, so that the undo at the end is
        // measured against the real starting values.
        const QString windowTitle = m_frame->windowTitle();
        const std::string brand = View().Grid().Column(kFieldBrand).caption;
        WhenDialogOpens([](QDialog* dialog) {
            auto* sheet = qobject_cast<CDocumentPropertiesDialog*>(dialog);
            // The cast gives null if some other dialog came up; the check then leaves the callback
            // before the pointer is used.
            QVERIFY(sheet);
            QCOMPARE(sheet->windowTitle(), QStringLiteral("Edit Document Properties"));
            QCOMPARE(sheet->TypeButton()->text(), QStringLiteral("Custom"));
            // A header and the document title are changed in one sheet, so that a single undo has
            // to take back both.
            sheet->HeaderEdit(kFieldBrand)->setText(QStringLiteral("Studio"));
            sheet->TitleEdit()->setText(QStringLiteral("Renamed"));
            PressOkToClose(sheet);
        });
        QVERIFY(m_frame->ExecuteCommand(CommandId::CustomizeHeaders));
        QCOMPARE(View().Grid().Column(kFieldBrand).caption, std::string("Studio"));
        // The [*] is Qt's placeholder for the modified mark, and windowTitle() returns it
        // unreplaced. The title therefore reads the same for a changed and an unchanged document,
        // and the flag is checked separately.
        QCOMPARE(m_frame->windowTitle(), QStringLiteral("Renamed[*] - Invenario"));
        QVERIFY(m_frame->Document()->IsModified());

        // Undo on the command bar puts back the header and the title the window shows.
        QTest::mouseClick(m_frame->findChild<QToolButton*>(QStringLiteral("ribbon57643")), Qt::LeftButton);
        QCOMPARE(View().Grid().Column(kFieldBrand).caption, brand);
        QCOMPARE(m_frame->windowTitle(), windowTitle);
        // Undoing the only change must also bring back the unmodified state, not just the old
        // texts.
        QVERIFY(!m_frame->Document()->IsModified());
    }

    void anEmptyHeaderIsShownOnItsPage() {
        // The dialog can be inspected only while it is open, so the callback stores its finding
        // here. It stays false if the callback never gets that far.
        bool shown = false;
        WhenDialogOpens([&](QDialog* dialog) {
            auto* sheet = qobject_cast<CDocumentPropertiesDialog*>(dialog);
            sheet->HeaderEdit(kFieldCountry)->clear();
            auto* pages = sheet->findChild<QTabWidget*>();
            // Starting from page 0 proves that it is the refused OK that brings page 1 to the
            // front.
            pages->setCurrentIndex(0);  // the Properties page in front
            PressOk(sheet);
            shown = pages->currentIndex() == 1 && sheet->focusWidget() == sheet->HeaderEdit(kFieldCountry);
            // OK is refused while the header is empty, so the sheet has to be closed by rejecting
            // it, or the command below would not return.
            sheet->reject();
        });
        QVERIFY(m_frame->ExecuteCommand(CommandId::DocumentProperties));
        QVERIFY(shown);
    }

    // Each mode of the input dialog shows its own image; a query shows the one its caller chose.
    void theInputDialogShowsEachModesImage() {
        CQtUiPort ui(m_frame.get());
        // Each row holds the mode, the icon index and the expected image name. In a query, index 0
        // gives the users image, while 4 and the much larger 99 both give the find image.
        const std::tuple<int, int, const char*> cases[] = {
            {SInputRequest::EmailAddress, 0, "mail-message-new"}, {SInputRequest::InternetLink, 0, "emblem-symbolic-link"},
            {SInputRequest::ReassessValues, 0, "accessories-calculator"}, {SInputRequest::Find, 0, "edit-find"},
            {SInputRequest::Query, 0, "system-users"},         {SInputRequest::Query, 4, "edit-find"},
            {SInputRequest::Query, 99, "edit-find"}};
        for (const auto& [mode, icon, image] : cases) {
            SInputRequest request;
            request.mode = mode;
            request.iconIndex = icon;
            // The dialog is never shown, so its image must already be set by the constructor.
            CInputDlg dialog(request, ui, m_frame.get());
            auto* picture = dialog.findChild<QLabel*>(QStringLiteral("InputImage"));
            QVERIFY(picture && !picture->pixmap().isNull());
            // A pixmap does not know where it came from, so the name is read from a property on
            // the label.
            QCOMPARE(picture->property("image").toString(), QLatin1String(image));
        }
    }

    void findThroughTheInputDialogAddsToTheSelection() {
        CQtUiPort ui(m_frame.get());  // the real dialog's own messages
        SInputRequest request;
        request.mode = SInputRequest::Find;
        CInputDlg dialog(request, ui, m_frame.get());
        // The dialog is not on screen, so isVisible() would be false for both controls.
        // isVisibleTo() tells whether they would appear if the dialog were shown.
        QVERIFY(dialog.Check(1)->isVisibleTo(&dialog));
        QVERIFY(!dialog.MultiplyButton()->isVisibleTo(&dialog));
        dialog.TryAccept();  // empty: stays
        // 0 is also the result of a dialog that nobody has closed, so this shows that the empty
        // text was not accepted.
        QCOMPARE(dialog.result(), 0);
        dialog.Text()->setText(QStringLiteral("rock"));
        dialog.Check(1)->setChecked(true);
        dialog.TryAccept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Result().text, std::string("rock"));
        QVERIFY(dialog.Result().check1);
    }

private:
    // init passes its address to each frame. As the last member it is destroyed first, so cleanup
    // has to have destroyed the frame by then.
    CSilentUiPort m_silent;
};

// Supplies main() with an application object and runs the private slots as tests, with init and
// cleanup around each. The .moc include after it is needed because the Q_OBJECT class is defined
// in a source file.
QTEST_MAIN(CEditingViewTest)
#include "EditingViewTest.moc"
