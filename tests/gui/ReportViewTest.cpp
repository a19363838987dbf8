// The report view driven as a user drives it: headers, the group-by box, the filter bar, the
// keys and the mouse on the grid, the clipboard and drops, the layout kept with the document.
#include "ReportViewFixture.h"

// Qt Test runs each private slot as a test of its own, with init before it and cleanup after it,
// so a slot can take an open frame with a loaded document for granted. The slots work through the
// fixture: Grid is the report's state, View its widgets, and m_ui gives the scripted answers and
// keeps the numbers of the messages that were asked.
class CReportViewTest : public CReportViewFixture {
    Q_OBJECT

private slots:
    void init() { OpenFrame(); }
    void cleanup() { CloseFrame(); }

    void theHeaderMenuSortsGroupsAndHides() {
        CReportSampleView& view = View();
        // The menu is built but not opened, so its entries can be triggered directly with no popup
        // loop to get through.
        std::unique_ptr<QMenu> menu(view.BuildHeaderMenu(kFieldType, &view));
        FindAction(menu.get(), 516)->trigger();  // Sort Descending
        QCOMPARE(Grid().SortOrder(), std::vector<int>{kFieldType});
        QVERIFY(!Grid().Column(kFieldType).sortIncreasing);

        // A new menu is built before each step, because the enabled states read from it must
        // reflect the grid as the last step left it.
        menu.reset(view.BuildHeaderMenu(kFieldType, &view));
        FindAction(menu.get(), 517)->trigger();  // Group by this field
        QCOMPARE(Grid().GroupOrder(), std::vector<int>{kFieldType});
        // Once grouped, the first row on display is a group heading and not an item.
        QVERIFY(view.GridWidget().Rows().front().group);
        QVERIFY(!view.GroupByBox().isHidden());
        menu.reset(view.BuildHeaderMenu(kFieldType, &view));
        QVERIFY(!FindAction(menu.get(), 517)->isEnabled());  // already grouped

        menu.reset(view.BuildHeaderMenu(kFieldAuthor, &view));
        FindAction(menu.get(), 519)->trigger();  // Remove column
        QVERIFY(!Grid().Column(kFieldAuthor).visible);
        QVERIFY(view.GridWidget().Header()->isSectionHidden(kFieldAuthor));
        QVERIFY(!m_frame->Document()->IsModified());  // layout changes are not item changes
    }

    void aHeaderDroppedOnTheBoxGroupsAndChipsMoveAndLeave() {
        CGroupByBox& box = View().GroupByBox();
        QMimeData mime;
        // The payload of a dragged header is its field number written as decimal text, under the
        // program's own column type.
        mime.setData(QString::fromLatin1(kColumnMimeType), QByteArray::number(kFieldYear));
        Drop(&box, mime, Qt::MoveAction);
        QCOMPARE(Grid().GroupOrder(), std::vector<int>{kFieldYear});
        // A field added to the box goes to the end, giving year, type. Moving type to position 0
        // turns this into type, year, and removing it leaves the year alone.
        box.AddField(kFieldType);
        box.MoveField(kFieldType, 0);
        QCOMPARE(Grid().GroupOrder(), (std::vector<int>{kFieldType, kFieldYear}));
        box.RemoveField(kFieldType);
        QCOMPARE(Grid().GroupOrder(), std::vector<int>{kFieldYear});
    }

    void theFilterBarCountsAndHidingClearsIt() {
        CFilterBar& bar = Child().FilterBar();
        bar.Text()->setText(QStringLiteral("rock"));
        // The count has to lie strictly between nothing and everything, otherwise a filter that
        // ignores its text could pass the checks below.
        const int shown = Grid().ShownItemCount();
        QVERIFY(shown > 0 && shown < ItemCount());
        QCOMPARE(bar.Result()->text(), QStringLiteral("%1 results found").arg(shown));
        QVERIFY(!bar.Result()->styleSheet().contains(QStringLiteral("ff0000")));
        // Text without a match has its own wording and turns the label red; the check above makes
        // sure the red is absent while there are matches.
        bar.Text()->setText(QStringLiteral("no such words here"));
        QCOMPARE(bar.Result()->text(), QStringLiteral("no results found"));
        QVERIFY(bar.Result()->styleSheet().contains(QStringLiteral("#ff0000")));
        QVERIFY(View().GridWidget().Rows().empty());
        // An empty filter is not a search with a result, so the label goes blank and does not
        // report a count.
        bar.Text()->clear();
        QCOMPARE(bar.Result()->text(), QString());
        // The filter is filled again so that closing the bar has something to clear; with an empty
        // text the full row count below would prove nothing.
        bar.Text()->setText(QStringLiteral("rock"));
        bar.CloseButton()->click();  // hiding the bar shows every row again
        QVERIFY(bar.isHidden());
        QCOMPARE(Grid().ShownItemCount(), ItemCount());
        QVERIFY(!m_frame->CommandState(CommandId::ShowFilterBar).checked);
    }

    void theDeleteKeyAsksAsTheSettingSays() {
        CGridWidget& grid = View().GridWidget();
        const int before = ItemCount();
        grid.FocusRow(0, CGridWidget::ESelect::Only);
        m_core->core.Settings().ConfirmDeletion = 1;
        // The answer is laid down before the key is pressed, because the question comes up and is
        // answered during the key press. No leaves the item in place, but message 179 must still
        // have been asked.
        m_ui.answers = {CUiPort::EAnswer::No};
        QTest::keyClick(&grid, Qt::Key_Delete);
        QCOMPARE(m_ui.asked, std::vector<int>{179});
        QCOMPARE(ItemCount(), before);
        m_ui.answers = {CUiPort::EAnswer::Yes};
        // A row's index is the position of its item in the document's list. The title is copied
        // now because the item is gone after the deletion, and the Undo tip has to name it.
        const std::string title(m_frame->Document()->Items()[static_cast<std::size_t>(grid.Rows()[0].index)]->Text(kFieldTitle));
        QTest::keyClick(&grid, Qt::Key_Delete);
        QCOMPARE(ItemCount(), before - 1);
        QVERIFY(m_frame->Document()->IsModified());
        // The key's step shows on Undo at once and Ctrl+Z takes it back.
        auto* undo = m_frame->findChild<QToolButton*>(QStringLiteral("ribbon57643"));
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo Delete Selected '%1'").arg(QString::fromStdString(title)));
        // Qt matches shortcuts in the active window, so the test waits for the frame to become
        // active before it sends Ctrl+Z.
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
        QTest::keyClick(grid.viewport(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ItemCount(), before);
        // Undo must take back the modified state as well as the item, since the document is again
        // what it was when opened.
        QVERIFY(!m_frame->Document()->IsModified());
        // The item is deleted once more, so the part below starts at one item less and ends at two
        // less than at the beginning.
        grid.FocusRow(0, CGridWidget::ESelect::Only);
        m_ui.answers = {CUiPort::EAnswer::Yes};
        QTest::keyClick(&grid, Qt::Key_Delete);
        QCOMPARE(ItemCount(), before - 1);

        m_core->core.Settings().ConfirmDeletion = 0;
        // The list of asked messages keeps growing through a test, so it is emptied before
        // checking that no question comes up.
        m_ui.asked.clear();
        grid.FocusRow(0, CGridWidget::ESelect::Only);
        QTest::keyClick(&grid, Qt::Key_Delete);
        QVERIFY(m_ui.asked.empty());
        QCOMPARE(ItemCount(), before - 2);
    }

    void cutNeverAsksAndPastingTwiceGivesDistinctTitles() {
        // Confirmation is switched on so that a silent cut shows a property of the command and not
        // of the setting.
        m_core->core.Settings().ConfirmDeletion = 1;
        CGridWidget& grid = View().GridWidget();
        grid.FocusRow(0, CGridWidget::ESelect::Only);
        // Toggle adds to the selection where Only replaces it, so rows 0 and 2 are now selected
        // with row 1 left out between them.
        grid.FocusRow(2, CGridWidget::ESelect::Toggle);
        const int before = ItemCount();
        QVERIFY(m_frame->ExecuteCommand(CommandId::EditCut));
        QVERIFY(m_ui.asked.empty());
        QCOMPARE(ItemCount(), before - 2);
        QVERIFY(m_frame->CommandState(CommandId::EditPaste).enabled);
        QVERIFY(m_frame->ExecuteCommand(CommandId::EditPaste));
        QVERIFY(m_frame->ExecuteCommand(CommandId::EditPaste));
        // The cut took two items away and each paste adds two: with 20 items at the start the
        // count goes 18, 20, 22.
        QCOMPARE(ItemCount(), before + 2);
        // A set keeps one of several equal titles, so its size matches the item count just when
        // every title in the document is different.
        std::set<std::string> titles;
        for (const auto& item : m_frame->Document()->Items()) titles.insert(std::string(item->Text(kFieldTitle)));
        QCOMPARE(static_cast<int>(titles.size()), ItemCount());
        // The Paste command's state has to follow the clipboard in both directions: enabled after
        // the cut, disabled once the clipboard is emptied.
        QVERIFY(m_frame->ExecuteCommand(CommandId::EmptyClipboard));
        QVERIFY(!m_frame->CommandState(CommandId::EditPaste).enabled);
    }

    // Ctrl+Up and Ctrl+Down move the focus alone; Ctrl+Space adds the focused row: a selection
    // of rows that are not next to each other, by keyboard.
    void ctrlArrowsMoveTheFocusAndCtrlSpacePicksRows() {
        CGridWidget& grid = View().GridWidget();
        grid.setFocus();
        // Home puts the focus and the selection on row 0, a known starting point for counting the
        // arrow presses that follow.
        QTest::keyClick(&grid, Qt::Key_Home);
        QTest::keyClick(&grid, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(&grid, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(Grid().Selection().size(), std::size_t{1});  // still the first row alone
        // The focus has reached row 2 by now, so this adds row 2. Two more steps down and another
        // Ctrl+Space add row 4, which makes rows 0, 2 and 4.
        QTest::keyClick(&grid, Qt::Key_Space, Qt::ControlModifier);
        QTest::keyClick(&grid, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(&grid, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(&grid, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(Grid().Selection().size(), std::size_t{3});
        for (int row : {0, 2, 4})
            QVERIFY(Grid().IsSelected(grid.Rows()[static_cast<std::size_t>(row)]));
        QVERIFY(!Grid().IsSelected(grid.Rows()[1]));
        // Two steps up from row 4 lead back to row 2, which is already selected; rows 0 and 4
        // remain after the toggle.
        QTest::keyClick(&grid, Qt::Key_Up, Qt::ControlModifier);
        QTest::keyClick(&grid, Qt::Key_Up, Qt::ControlModifier);
        QTest::keyClick(&grid, Qt::Key_Space, Qt::ControlModifier);  // toggles the third off again
        QCOMPARE(Grid().Selection().size(), std::size_t{2});
    }

    // Ctrl+C, Ctrl+V of a lent item gives an unlent copy; Ctrl+X, Ctrl+V moves it with its loan.
    void copiedLentItemsPasteUnlentAndCutOnesMoveWithTheirLoan() {
        CGridWidget& grid = View().GridWidget();
        const CInvenarioDoc& doc = *m_frame->Document();
        QVERIFY(ClickItemTitled(*m_frame, grid, doc, "Casablanca"));
        const CInvenarioRecord* original = doc.Items().at(static_cast<std::size_t>(Grid().SelectedItems().at(0))).get();
        const std::string borrower(original->Text(kFieldLendedTo));
        // The sample item must really be lent, otherwise finding an empty borrower on the copy
        // would say nothing.
        QVERIFY(!borrower.empty());
        const int before = ItemCount();
        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ItemCount(), before + 1);
        // Pasted items go to the end of the list, so the last one is the copy. Its borrower text
        // and its lend state are separate fields, and both have to be reset.
        QCOMPARE(std::string(doc.Items().back()->Text(kFieldLendedTo)), std::string());
        QCOMPARE(doc.Items().back()->IconCell(kFieldLendState).value, 0);

        // The original is clicked again so that the cut takes the lent item and not the copy that
        // was just pasted.
        QVERIFY(ClickItemTitled(*m_frame, grid, doc, "Casablanca"));
        QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
        // The copy had raised the count by one and the cut lowers it again, which brings it back
        // to the starting number.
        QCOMPARE(ItemCount(), before);
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
        // The first paste after a cut completes a move, so the borrower arrives with the item.
        QCOMPARE(std::string(doc.Items().back()->Text(kFieldLendedTo)), borrower);
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);  // a second paste of it is a copy
        QCOMPARE(std::string(doc.Items().back()->Text(kFieldLendedTo)), std::string());
    }

    void rowsDroppedOnTheirOwnGridChangeNothingAndCopiesElsewhereAreNotLent() {
        // The fixture's document has index 0 and this second one index 1; the helpers below take
        // that index to tell source from target.
        QVERIFY(m_frame->OpenDocument(SampleCopy(QStringLiteral("b.invx"))));
        CGridWidget& source = View(0).GridWidget();
        // Looks for the first row whose item has a borrower. The value -1 means none found yet,
        // and the loop stops as soon as it changes.
        int lent = -1;
        for (std::size_t i = 0; i < source.Rows().size() && lent < 0; ++i)
            if (!Grid(0).Document().Items()[static_cast<std::size_t>(source.Rows()[i].index)]->Text(kFieldLendedTo).empty())
                lent = static_cast<int>(i);
        QVERIFY(lent >= 0);
        source.FocusRow(lent, CGridWidget::ESelect::Only);
        // The same drag data serves both drops, so it is owned here and has to outlive them.
        std::unique_ptr<QMimeData> mime(source.CreateDragData());
        QVERIFY(mime);

        const int sourceCount = ItemCount(0);
        // Dropping rows on the grid they came from must not duplicate them, although the action
        // offered is a copy; the document even stays unmodified.
        Drop(source.viewport(), *mime, Qt::CopyAction);
        QCOMPARE(ItemCount(0), sourceCount);
        QVERIFY(!m_frame->Document(0)->IsModified());

        CGridWidget& target = View(1).GridWidget();
        const int before = ItemCount(1);
        Drop(target.viewport(), *mime, Qt::CopyAction);
        QCOMPARE(ItemCount(1), before + 1);
        const CInvenarioRecord& copy = *m_frame->Document(1)->Items().back();
        // Dragging to another document follows the rule for copies: the loan stays with the
        // original item.
        QCOMPARE(std::string(copy.Text(kFieldLendedTo)), std::string());
        QCOMPARE(copy.IconCell(kFieldLendState).value, 0);
        QVERIFY(m_frame->Document(1)->IsModified());
        QVERIFY(!m_frame->Document(0)->IsModified());

        // The drop is one step of the target, shown on Undo at once: Ctrl+Z there takes the copy
        // back, Ctrl+Y brings it again.
        auto* undo = m_frame->findChild<QToolButton*>(QStringLiteral("ribbon57643"));
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo Drop"));
        // The record behind the reference leaves the document on undo, so the title is copied out
        // first and the reference is not used after that.
        const std::string title(copy.Text(kFieldTitle));
        // Clicking the dropped item first brings the user into the target grid, so the keys that
        // follow are meant for that document and not for the source.
        QVERIFY(ClickItemTitled(*m_frame, target, *m_frame->Document(1), title));
        QTest::keyClick(target.viewport(), Qt::Key_Z, Qt::ControlModifier);
        // The comparison is retried while events are processed, because the effect of the key need
        // not be there at once.
        QTRY_COMPARE(ItemCount(1), before);
        QVERIFY(!m_frame->Document(1)->IsModified());
        QTest::keyClick(target.viewport(), Qt::Key_Y, Qt::ControlModifier);
        QTRY_COMPARE(ItemCount(1), before + 1);
        QCOMPARE(std::string(m_frame->Document(1)->Items().back()->Text(kFieldTitle)), title);
        // Undoing and redoing in the target must leave the source with the items it had.
        QCOMPARE(ItemCount(0), sourceCount);
    }

    void ratingChangesOnlyTheItemRowsOfAMixedSelection() {
        Grid().SetGroupOrder({kFieldType});
        // The new group order shows in the widget's rows after Repopulate, and the rows read next
        // need their headings.
        View().Repopulate();
        // The rows are copied, so the indexes noted here stay valid for the checks even if the
        // command rebuilds the grid's own list.
        const std::vector<SGridRow> rows = View().GridWidget().Rows();
        QVERIFY(rows[0].group && !rows[1].group);
        // Row 0 is a heading and row 1 an item of that group, so the command meets a selection in
        // which just one row can carry a rating.
        Grid().SetSelection({rows[0], rows[1]});
        // The rating commands have consecutive numbers: RatingClear itself stands for no rating,
        // and three further on sets a rating of 3.
        QVERIFY(m_frame->ExecuteCommand(CommandId::RatingClear + 3));
        QCOMPARE(m_frame->Document()->Items()[static_cast<std::size_t>(rows[1].index)]->IconCell(kFieldRating).value, 3);
        int threes = 0;
        for (const auto& item : m_frame->Document()->Items()) threes += item->IconCell(kFieldRating).value == 3;
        QVERIFY(threes >= 1);
        QVERIFY(m_frame->Document()->IsModified());
    }

    void findScrollsToTheFirstMatchAndFocusesIt() {
        m_frame->resize(800, 400);  // the last rows are out of sight
        // The resize has to reach the layout before scroll positions are read, and no event loop
        // runs between these lines to see to it.
        QCoreApplication::processEvents();
        CGridWidget& grid = View().GridWidget();
        const SGridRow last = grid.Rows().back();
        const std::string title(m_frame->Document()->Items()[static_cast<std::size_t>(last.index)]->Text(kFieldTitle));
        // The view must start at the top, so that a scroll position above zero later on can come
        // from the search alone.
        QCOMPARE(grid.verticalScrollBar()->value(), 0);
        // This is what the scripted user types when Find asks for its text. It is the last row's
        // title, so the match lies outside the visible part.
        m_ui.typed = SInputResult{title};
        QVERIFY(m_frame->ExecuteCommand(CommandId::Find));
        QCOMPARE(Grid().SelectedItems(), std::vector<int>{last.index});
        QVERIFY(SameRow(Grid().FocusedRow(), last));
        QVERIFY(grid.verticalScrollBar()->value() > 0);
        // A moved scroll bar alone is not enough: the point in the matching row must lie within
        // the visible area.
        QVERIFY(grid.viewport()->rect().contains(RowPoint(grid, static_cast<int>(grid.Rows().size()) - 1)));
        QCOMPARE(m_frame->PreviewPane()->windowTitle(), QString::fromStdString(title));
    }

    void theLayoutComesBackAfterSaveAndReopen() {
        CReportGrid& grid = Grid();
        // Each of these changes touches a different part of the layout: column order, width,
        // visibility, grouping and sorting. All are checked one by one after the file is opened
        // again.
        grid.Layout().MoveColumn(kFieldYear, 2);
        grid.Column(kFieldTitle).width = 211;
        grid.Column(kFieldCountry).visible = false;
        grid.SetGroupOrder({kFieldType});
        grid.SortBy(kFieldYear, false);
        View().Repopulate();
        // The path is copied before closing, because the document that holds it goes away.
        const std::string path = m_frame->Document()->PathName();
        QVERIFY(m_frame->SaveDocument(0, false));
        QVERIFY(m_frame->CloseDocument(0));
        // Objects passed to deleteLater wait for an event loop that does not run here. Sending the
        // pending deletions by hand gets rid of the old window before the new one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_frame->OpenDocument(QString::fromStdString(path)));
        // The earlier reference belonged to the grid of the closed document, so the new grid is
        // fetched under another name.
        CReportGrid& again = Grid();
        QCOMPARE(again.ColumnOrder()[2], static_cast<int>(kFieldYear));
        QCOMPARE(again.Column(kFieldTitle).width, 211);
        QVERIFY(!again.Column(kFieldCountry).visible);
        QCOMPARE(again.GroupOrder(), std::vector<int>{kFieldType});
        QCOMPARE(again.SortOrder(), std::vector<int>{kFieldYear});
        QVERIFY(!again.Column(kFieldYear).sortIncreasing);
        // The header widget has to show the restored order too, not just the layout data behind
        // it.
        QCOMPARE(View().GridWidget().Header()->visualIndex(kFieldYear), 2);
    }

    void theRightClickOpensTheMenuOfTheRowUnderThePointer() {
        Grid().SetGroupOrder({kFieldType});
        View().Repopulate();
        CGridWidget& grid = View().GridWidget();
        // With a viewport 300 high and rows of 20 this gives 300 / 20 - 1 = 14, the last row that
        // fits completely when counting from 0.
        const int lastInSight = grid.viewport()->height() / grid.RowHeight() - 1;
        QVERIFY(lastInSight > 2 && lastInSight < static_cast<int>(grid.Rows().size()));
        for (int row : {0, 1, 2, lastInSight}) {
            // The row is copied because the click may rebuild the grid's list, and it is compared
            // again afterwards.
            const SGridRow clicked = grid.Rows()[static_cast<std::size_t>(row)];
            QString menuName, firstEntry;
            // The handler is set up before the click, since the click opens the menu and the
            // handler has to look at it while it is open.
            WhenMenuOpens([&](QMenu* menu) {
                menuName = menu->objectName();
                // A heading's menu has two entries in front of Add Entry..., an item's menu starts
                // with it.
                firstEntry = menu->actions().value(clicked.group ? 2 : 0)->text();
            });
            RightClick(grid.viewport(), RowPoint(grid, row));
            QCOMPARE(menuName, clicked.group ? QStringLiteral("RowMenu130") : QStringLiteral("RowMenu146"));
            QCOMPARE(firstEntry, QStringLiteral("Add Entry..."));
            QVERIFY(SameRow(Grid().FocusedRow(), clicked));
            QVERIFY(Grid().IsSelected(clicked));
        }

        // The menu's command acts on the row that was clicked.
        m_core->core.Settings().ConfirmDeletion = 0;
        // Row 0 is the heading of the first group, so row 1 is the first item that can be deleted.
        const SGridRow item = grid.Rows()[1];
        QVERIFY(!item.group);
        const std::string title(m_frame->Document()->Items()[static_cast<std::size_t>(item.index)]->Text(kFieldTitle));
        const int before = ItemCount();
        WhenMenuOpens([&](QMenu* menu) { ClickEntry(menu, m_frame->Actions().Action(CommandId::DeleteSelected)); });
        RightClick(grid.viewport(), RowPoint(grid, 1));
        QCOMPARE(ItemCount(), before - 1);
        // The count alone would not show which item went, so the clicked title must be missing
        // from the document as well.
        for (const auto& left : m_frame->Document()->Items()) QVERIFY(std::string(left->Text(kFieldTitle)) != title);
    }

    void theMenuKeyAndShiftF10OpenTheFocusedRowsMenuAndKeepTheSelection() {
        CGridWidget& grid = View().GridWidget();
        grid.setFocus();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, RowPoint(grid, 1));
        // Rows 1 and 4 are now selected and the focus is on row 4, so a menu that collapses the
        // selection to the focused row would be noticed.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, RowPoint(grid, 4));
        const SGridRow focused = grid.Rows()[4];
        // Three ways of asking for the menu by keyboard, put through the same checks one after the
        // other.
        const std::function<void()> openers[] = {
            [&] { QTest::keyClick(&grid, Qt::Key_Menu); },
            [&] { QTest::keyClick(&grid, Qt::Key_F10, Qt::ShiftModifier); },
            [&] {  // what the window system sends for the Menu key: the middle of the widget
                QContextMenuEvent event(QContextMenuEvent::Keyboard, grid.rect().center(), grid.mapToGlobal(grid.rect().center()));
                QApplication::sendEvent(&grid, &event);
            }};
        for (const auto& open : openers) {
            // Reset for every opener, so that a menu opened by the previous one cannot count for
            // this one.
            bool opened = false;
            int menuTop = -1;
            WhenMenuOpens([&](QMenu* menu) {
                opened = true;
                menuTop = menu->pos().y();
            });
            open();
            QVERIFY(opened);
            QCOMPARE(Grid().SelectedItems().size(), std::size_t{2});
            QVERIFY(SameRow(Grid().FocusedRow(), focused));
            // Half a row below the row's middle is its lower edge. With rows of 20 and a middle at
            // 490 the edge is at 500, and a menu top from 480 to 520 is accepted.
            const int rowBottom = grid.viewport()->mapToGlobal(RowPoint(grid, 4)).y() + grid.RowHeight() / 2;
            QVERIFY2(std::abs(menuTop - rowBottom) <= grid.RowHeight(), qPrintable(QString::number(menuTop - rowBottom)));
        }
    }

    void automaticSizingOnAndOffGivesTheWidthsBackAfterASave() {
        // The widths are kept by field number, as the reference for the state before automatic
        // sizing changed them.
        std::vector<int> before;
        for (int field = 0; field < kFieldCount; ++field) before.push_back(Grid().Column(field).width);
        QVERIFY(m_frame->ExecuteCommand(CommandId::HorizontalScrollbar));  // sizing on
        QVERIFY(Grid().Layout().autoColumnSizing);
        // Fitting the columns into the window has to make the title narrower; otherwise getting
        // the old widths back later would be no test.
        QVERIFY(Grid().Column(kFieldTitle).width < before[kFieldTitle]);
        QCOMPARE(View().GridWidget().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Saving while sizing is on means that the file has to carry the fitted state together
        // with the widths from before it.
        const std::string path = m_frame->Document()->PathName();
        QVERIFY(m_frame->SaveDocument(0, false));
        QVERIFY(m_frame->CloseDocument(0));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_frame->OpenDocument(QString::fromStdString(path)));
        QVERIFY(Grid().Layout().autoColumnSizing);
        // The command is a toggle, so running it again turns sizing off in the reopened document,
        // which must then find the old widths in what was loaded.
        QVERIFY(m_frame->ExecuteCommand(CommandId::HorizontalScrollbar));  // sizing off
        for (int field = 0; field < kFieldCount; ++field) QCOMPARE(Grid().Column(field).width, before[static_cast<std::size_t>(field)]);
        QCOMPARE(View().GridWidget().Header()->sectionSize(kFieldTitle), before[kFieldTitle]);
        QCOMPARE(View().GridWidget().horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // A maximum above zero means that the restored columns are together wider than the
        // viewport, so there is something to scroll.
        QVERIFY(View().GridWidget().horizontalScrollBar()->maximum() > 0);
    }

    void theLastVisibleColumnStaysAndTheGroupByBoxBringsColumnsBack() {
        // Leaves the title as the single visible column, the case in which hiding one more would
        // leave an empty grid.
        for (int field = 0; field < kFieldCount; ++field) Grid().Column(field).visible = field == kFieldTitle;
        View().Repopulate();
        QHeaderView* header = View().GridWidget().Header();
        // A point ten pixels inside the title's section, at half the height of the header.
        const QPoint onTitle(header->sectionViewportPosition(kFieldTitle) + 10, header->height() / 2);
        // Both start as true, so the checks below also fail if the menu does not open and the
        // handler does not run.
        bool removeEnabled = true, titleToggleEnabled = true;
        WhenMenuOpens([&](QMenu* menu) {
            removeEnabled = FindAction(menu, 519)->isEnabled();
            QMenu* columns = menu->findChild<QMenu*>(QStringLiteral("ColumnsMenu"));
            titleToggleEnabled = EntryNamed(columns, QStringLiteral("Title"))->isEnabled();
        });
        // The event is sent to the viewport, which receives the mouse events of a header, and
        // carries the same point in local and in screen coordinates.
        QContextMenuEvent event(QContextMenuEvent::Mouse, onTitle, header->viewport()->mapToGlobal(onTitle));
        QApplication::sendEvent(header->viewport(), &event);
        QVERIFY(!removeEnabled);
        QVERIFY(!titleToggleEnabled);

        // The group-by box offers the column chooser.
        CGroupByBox& box = View().GroupByBox();
        WhenMenuOpens([&](QMenu* menu) {
            QCOMPARE(menu->objectName(), QStringLiteral("ColumnsChooser"));
            ClickEntry(menu, EntryNamed(menu, QStringLiteral("Author")));
        });
        RightClick(&box, QPoint(box.width() / 2, box.height() / 2));
        QVERIFY(Grid().Column(kFieldAuthor).visible);
        QVERIFY(!header->isSectionHidden(kFieldAuthor));
    }

    void shiftClickOnAHeaderAddsItToTheSortOrder() {
        QHeaderView* header = View().GridWidget().Header();
        auto click = [&](int field, Qt::KeyboardModifiers modifiers) {
            // The position is worked out anew for each click. The middle of a section also keeps
            // clear of its edges, where a header takes the mouse for resizing.
            const QPoint at(header->sectionViewportPosition(field) + header->sectionSize(field) / 2, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, at);
        };
        // A plain click starts a new order with the year, and Shift then appends the title as
        // second key. A further Shift click on the title turns its direction round and keeps its
        // place.
        click(kFieldYear, {});
        click(kFieldTitle, Qt::ShiftModifier);
        QCOMPARE(Grid().SortOrder(), (std::vector<int>{kFieldYear, kFieldTitle}));
        click(kFieldTitle, Qt::ShiftModifier);
        QVERIFY(!Grid().Column(kFieldTitle).sortIncreasing);
        // A plain click replaces the whole order, however many fields it held.
        click(kFieldType, {});
        QCOMPARE(Grid().SortOrder(), std::vector<int>{kFieldType});
    }

    void aFileThatIsNotACatalogueIsNotOpened() {
        // The name has the extension of a catalogue, so it must be the content that gets the file
        // turned down.
        const QString path = m_home.filePath(QStringLiteral("notes.invx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Shopping list\nmilk\n");
        file.close();
        QVERIFY(!m_frame->OpenDocument(path));
        QCOMPARE(m_ui.asked, std::vector<int>{60005});
        QCOMPARE(m_frame->DocumentCount(), 1);
        // The file is read back to make sure that the failed attempt to open it did not write to
        // it.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Shopping list\nmilk\n"));

        // A catalogue cut short opens with what it holds, and says so.
        QFile sample(QStringLiteral(INVENARIO_SAMPLES "/Sample.invx"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        const QByteArray bytes = sample.readAll();
        QFile cut(m_home.filePath(QStringLiteral("cut.invx")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // Half of the bytes leaves the beginning intact while the rest of the items is missing.
        cut.write(bytes.left(bytes.size() / 2));
        cut.close();
        m_ui.asked.clear();
        QVERIFY(m_frame->OpenDocument(cut.fileName()));
        QCOMPARE(m_ui.asked, std::vector<int>{60015});
        // Some items must have survived, but fewer than in the complete document at index 0.
        QVERIFY(ItemCount(1) > 0 && ItemCount(1) < ItemCount(0));
    }

    void theFilterBoxCountAndPreviewFollowWhatHappened() {
        CChildFrame& child = Child();
        CFilterBar& bar = child.FilterBar();
        // Ribbon controls are found by the word ribbon followed by their command number.
        auto* box = m_frame->findChild<QCheckBox*>(QStringLiteral("ribbon%1").arg(CommandId::ShowFilterBar));
        QVERIFY(box && box->isChecked());
        bar.Text()->setText(QStringLiteral("rock"));
        const int shown = Grid().ShownItemCount();
        CGridWidget& grid = View().GridWidget();
        m_core->core.Settings().ConfirmDeletion = 0;
        // Row 0 is taken from the filtered rows, so deleting it lowers the number of matches by
        // one: after 5 results the label must say 4.
        grid.FocusRow(0, CGridWidget::ESelect::Only);
        QTest::keyClick(&grid, Qt::Key_Delete);
        QCOMPARE(bar.Result()->text(), QStringLiteral("%1 results found").arg(shown - 1));
        QTest::mouseClick(bar.CloseButton(), Qt::LeftButton);
        QVERIFY(!box->isChecked());

        // Cutting the focused last row leaves nothing focused: the preview empties.
        grid.FocusRow(static_cast<int>(grid.Rows().size()) - 1, CGridWidget::ESelect::Only);
        // The preview must show an item at first, or the caption compared after the cut could have
        // been there all along.
        QVERIFY(m_frame->PreviewPane()->windowTitle() != QStringLiteral("Preview"));
        QVERIFY(m_frame->ExecuteCommand(CommandId::EditCut));
        QCOMPARE(m_frame->PreviewPane()->windowTitle(), QStringLiteral("Preview"));
        QVERIFY(m_frame->PreviewPicturePath().empty());
    }

    void defaultWidthsAndLabelsFitTheirText() {
        // The sample has no stored layout: dates, lengths, values and captions fit.
        const QFontMetrics metrics = View().GridWidget().fontMetrics();
        QVERIFY(Grid().Column(kFieldDate).width > metrics.horizontalAdvance(QStringLiteral("0000/00/00")));
        QVERIFY(Grid().Column(kFieldLength).width > metrics.horizontalAdvance(QStringLiteral("00:00:00")));
        QVERIFY(Grid().Column(kFieldLendedTo).width > metrics.horizontalAdvance(QStringLiteral("Lent To")));

        CFilterBar& bar = Child().FilterBar();
        QFont big = bar.Result()->font();
        // Twice the point size makes the label need more room than before, so a width fixed for
        // the normal font would cut the text off.
        big.setPointSize(big.pointSize() * 2);
        bar.Result()->setFont(big);
        bar.Text()->setText(QStringLiteral("o"));
        QVERIFY(bar.Result()->width() >= bar.Result()->sizeHint().width());
        // Growing is not enough: the label must end before the close button begins, or the two
        // would overlap.
        QVERIFY(bar.Result()->geometry().right() < bar.CloseButton()->x());

        m_frame->ShowLendingReport(false, true);
        QWidget* report = m_frame->Notification();
        QVERIFY(report);
        for (QLabel* label : report->findChildren<QLabel*>()) {
            // The report is searched for the labels that show string 341, and the others are
            // passed over.
            if (label->text() != LoadQString(341))
                continue;
            QVERIFY(label->width() >= label->sizeHint().width());
            QVERIFY(label->geometry().right() < report->width());
        }
        report->close();
    }

    void tabsTellDocumentsApartAndCutLongTitles() {
        QVERIFY(m_frame->OpenDocument(SampleCopy(QStringLiteral("b.invx"))));
        auto* tabs = m_frame->DocumentArea().findChild<QTabBar*>();
        QVERIFY(tabs);
        // Both files are copies of one sample, so the tab texts are equal and the file name at the
        // end of the tip tells them apart.
        QCOMPARE(tabs->tabText(0), tabs->tabText(1));  // the same title
        QVERIFY(tabs->tabToolTip(0).endsWith(QStringLiteral("a.invx")));
        QVERIFY(tabs->tabToolTip(1).endsWith(QStringLiteral("b.invx")));

        m_frame->Document(1)->Properties().title = std::string(300, 'T');
        m_frame->Document(1)->ShowTitleProperty();
        QVERIFY(m_frame->ExecuteCommand(CommandId::ExpandAll));
        // The 300 letters are far too many for a tab, so its text is shortened while the tip keeps
        // the title in full.
        QVERIFY(tabs->tabText(1).size() < 100);
        QVERIFY(tabs->tabToolTip(1).startsWith(QString(300, QLatin1Char('T'))));

        // Cascaded windows carry the program's icon.
        QVERIFY(m_frame->ExecuteCommand(CommandId::WindowCascade));
        QVERIFY(!Child(0).windowIcon().isNull());
        // Qt has no comparison for icons or pixmaps, so both are rendered at 16 pixels and
        // compared as images.
        QCOMPARE(Child(0).windowIcon().pixmap(16).toImage(), m_frame->windowIcon().pixmap(16).toImage());
    }

    void statusTipsLeaveTheLogoAndCountInSight() {
        // This is the event Qt sends when the pointer rests on a command. A plain QStatusBar
        // message would hide the ordinary panes, so the text has to go into a pane of its own.
        QStatusTipEvent tip(QStringLiteral("Insert the items of the Clipboard"));
        QApplication::sendEvent(m_frame.get(), &tip);
        QVERIFY(m_frame->findChild<QLabel*>(QStringLiteral("ApplicationLogoPane"))->isVisible());
        QVERIFY(m_frame->findChild<QLabel*>(QStringLiteral("ItemCountPane"))->isVisible());
        QCOMPARE(m_frame->findChild<QLabel*>(QStringLiteral("MessagePane"))->text(), tip.tip());
    }
};

// Widgets need a QApplication, which this macro creates before it runs the slots. The generated
// moc code is included below because the class is declared in a source file and not in a header.
QTEST_MAIN(CReportViewTest)
#include "ReportViewTest.moc"
