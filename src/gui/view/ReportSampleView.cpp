/*
 * Builds one catalogue's group-by box and item grid and carries out the item commands on the grid
 * model. Commands from menus and keys come through the map that CreateCommands fills; what the
 * grid widget asks for comes as signals, and those that change items run inside RunAsUndoStep.
 * Both routes lead to the same methods, which change the model or the records, repopulate where
 * needed and then let ItemsWereChanged bring the rows, the preview and the listeners up to date.
 * Refresh shows what the model last populated, so Populate has to come before it. The text of the
 * last cut is shared between views and decides whether a paste keeps the loans.
 */
#include "view/ReportSampleView.h"

#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "app/InvenarioAppCore.h"
#include "base/Platform.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "commands/CommandIds.h"
#include "commands/UndoStepName.h"
#include "desktop/QtText.h"
#include "editing/ItemDialog.h"
#include "editing/Maintenance.h"
#include "grid/ItemClipboard.h"
#include "lending/BorrowerDialogs.h"
#include "lending/Lending.h"
#include "links/LinkCommands.h"
#include "mail/MailCommandsUi.h"
#include "pictures/BrowsePicDlg.h"
#include "print/PrintCommands.h"
#include "stats/ChartDialog.h"
#include "view/GridWidget.h"
#include "view/GroupByBox.h"

namespace C = CommandId;

namespace {

// The clipboard text of the last Cut, whichever view made it: its first Paste moves the items.
std::string& LastCutText() {
    // A function-local static gives every view the same string, so a cut in one catalogue can be
    // pasted as a move in another. The reference lets callers assign and clear it in place.
    static std::string text;
    return text;
}

}  // namespace

// Both widgets are given a reference to the grid model, so m_grid must stay declared before them
// in the class: members are built in declaration order, not in the order written here.
CReportSampleView::CReportSampleView(CInvenarioDoc& document, CInvenarioAppCore& app, CUiPort& ui,
                                     QWidget* parent)
    : QWidget(parent),
      m_document(document),
      m_app(app),
      m_ui(ui),
      m_grid(std::make_unique<CReportGrid>(
          document, SRecordContext{app.Platform().Now(), app.Platform().CurrencyDigits()})),
      m_groupBox(new CGroupByBox(*m_grid, this)),
      m_gridWidget(new CGridWidget(*m_grid, document.Settings(), this)) {
    setObjectName(QStringLiteral("ReportSampleView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_groupBox);
    layout->addWidget(m_gridWidget, 1);
    // Focus given to the view goes on to the grid, so keys work without the caller knowing the
    // inner widget.
    setFocusProxy(m_gridWidget);

    // A loaded document brings its headers, layout and items; the first row takes the focus.
    m_grid->AttachLoadedDocument();
    m_groupBox->setVisible(m_grid->Layout().showGroupBox);

    connect(m_groupBox, &CGroupByBox::GroupOrderChanged, this, [this] { Refresh(); });
    connect(m_gridWidget, &CGridWidget::SelectionChanged, this, [this] { UpdatePreview(); });
    connect(m_gridWidget, &CGridWidget::RowMenuRequested, this, &CReportSampleView::RowMenuRequested);
    // A negative field means the click was beyond the last column, where just the column chooser
    // applies. The unique_ptr deletes the menu once exec returns, after the chosen action has run.
    connect(m_gridWidget, &CGridWidget::HeaderMenuRequested, this, [this](const QPoint& pos, int field) {
        std::unique_ptr<QMenu> menu(field >= 0 ? BuildHeaderMenu(field, this) : BuildColumnsMenu(this));
        menu->exec(pos);
    });
    connect(m_groupBox, &CGroupByBox::ColumnsMenuRequested, this, [this](const QPoint& pos) {
        std::unique_ptr<QMenu> menu(BuildColumnsMenu(this));
        menu->exec(pos);
    });
    // What the grid does by keys, double-clicks and drops is an undo step too, as commands are.
    connect(m_gridWidget, &CGridWidget::DeleteRequested, this, [this] {
        // The step's name is worked out before the deletion runs, while the selected item and its
        // title still exist.
        RunAsUndoStep(UndoStepName(C::DeleteSelected, OnlySelectedTitle(*m_grid)),
                      [this] { DeleteSelection(m_document.Settings().ConfirmDeletion != 0); });
    });
    connect(m_gridWidget, &CGridWidget::QuantityStepRequested, this, [this](int amount) {
        // With a title such as Lamp the step is called "Quantity 'Lamp'"; with an empty title it
        // is plain "Quantity".
        const std::string title = OnlySelectedTitle(*m_grid);
        const QString name = title.empty() ? tr("Quantity") : tr("Quantity '%1'").arg(Q(title));
        RunAsUndoStep(name.toStdString(), [this, amount] { StepQuantity(amount); });
    });
    connect(m_gridWidget, &CGridWidget::RowActivated, this, [this](const SGridRow& row) {
        // row.index is a position in the document's item list, not a row on screen, so this must
        // be reached with item rows only.
        CInvenarioRecord* item = m_document.Items()[static_cast<std::size_t>(row.index)].get();
        RunAsUndoStep(tr("Edit '%1'").arg(Q(std::string(item->Text(kFieldTitle)))).toStdString(),
                      [this, item] { EditItem(item, 1); });
    });
    connect(m_gridWidget, &CGridWidget::InsertRequested, this,
            [this] { RunAsUndoStep(UndoStepName(C::AddNewEntry), [this] { AddNewEntry(); }); });
    connect(m_gridWidget, &CGridWidget::ItemsDropped, this, [this](const QByteArray& items) {
        // Capturing items by reference is fine because RunAsUndoStep calls the change before it
        // returns. A drop that adds nothing skips the refresh.
        RunAsUndoStep(tr("Drop").toStdString(), [this, &items] {
            if (PasteItems(*m_grid, items.toStdString(), Today()) > 0)
                ItemsWereChanged();
        });
    });
    CreateCommands();
    if (document.layoutText.empty())
        m_gridWidget->WidenDefaultColumns();  // stored layouts keep their widths
    Refresh();
}

CReportSampleView::~CReportSampleView() = default;

CDateTime CReportSampleView::Today() const {
    return m_app.Platform().Today();
}

void CReportSampleView::CreateCommands() {
    CCommandMap& map = m_commands;
    // The selection can hold group rows as well as item rows, so this can be true with just a
    // group selected, while hasItems needs at least one item.
    auto hasSelection = [this] { return !m_grid->Selection().empty(); };
    auto hasItems = [this] { return !m_grid->SelectedItems().empty(); };
    map.Add(C::CollapseAll, [this](int) {
        m_grid->SetAllExpanded(false);
        Refresh();
    });
    map.Add(C::ExpandAll, [this](int) {
        m_grid->SetAllExpanded(true);
        Refresh();
    });
    map.Add(
        C::TogglePreviewMode,
        [this](int) {
            m_grid->previewMode = !m_grid->previewMode;
            Repopulate();
        },
        nullptr, [this] { return m_grid->previewMode; });
    map.Add(
        C::DeleteSelected, [this](int) { DeleteSelection(m_document.Settings().ConfirmDeletion != 0); },
        hasSelection);
    map.Add(
        C::EditCopy, [this](int) { CopySelection(); }, hasItems);
    map.Add(
        C::EditCut, [this](int) { CutSelection(); }, hasItems);
    map.Add(
        C::EditPaste, [this](int) { Paste(); }, [this] { return m_ui.HasClipboardText(); });
    // Emptying leaves the remembered cut text alone; Paste treats an empty clipboard as no move in
    // any case.
    map.Add(
        C::EmptyClipboard, [this](int) { m_ui.SetClipboardText({}); },
        [this] { return m_ui.HasClipboardText(); });
    map.Add(C::Find, [this](int) { Find(); });
    // The star count is the distance from RatingClear, so the ids must stay consecutive:
    // RatingClear gives 0 and the id after it gives 1.
    map.AddRange(
        C::RatingClear, C::RatingFive, [this](int id) { SetRating(id - C::RatingClear); }, hasSelection);
    map.Add(
        C::EditSelected, [this](int) { EditSelected(); }, hasItems);
    map.Add(
        C::AddPicture, [this](int) { AddPicture(); }, hasSelection);
    map.Add(
        C::Properties, [this](int) { EditProperties(); }, hasSelection);
    map.Add(
        C::OpenLinks, [this](int) { OpenSelectedLinks(); }, hasSelection);
    map.Add(
        C::ReassessValues, [this](int) { Reassess(); }, hasSelection);
    map.Add(
        C::ReferenceRecalculation, [this](int) { RecalculateSelectedReferences(); }, hasSelection);
    map.Add(
        C::LendItem, [this](int) { LendToChosenBorrower(); }, hasSelection);
    // Each id stands for a place in the borrower list, not a fixed name: the name is read when the
    // command runs. The first id is position 0 and needs at least one borrower, the next needs
    // two. The position is captured by value because the loop variable changes.
    for (int id = C::LendTopBorrowerFirst; id <= C::LendTopBorrowerLast; ++id) {
        const int position = id - C::LendTopBorrowerFirst;
        map.Add(
            id, [this, position](int) { LendTo(m_app.Borrowers().GetField(1, position)); },
            [this, position] {
                return !m_grid->Selection().empty() && position < m_app.Borrowers().Count();
            });
    }
    map.Add(
        C::LendReturn, [this](int) { ReturnSelected(); }, [this] { return SelectionHasLentItem(*m_grid); });
    AddMailCommands(map, *m_grid, m_app, m_ui, this);
    AddPrintCommands(map, *m_grid, m_app, m_ui, this);
    // The statistics depend on the document having items, not on the selection. The dialog is
    // modal and lives on the stack, so its references to the grid end with exec.
    map.Add(
        C::StatisticsAndCharts,
        [this](int) {
            CChartDlg dialog(*m_grid, Today(), m_ui, this);
            dialog.exec();
        },
        [this] { return !m_document.Items().empty(); });
}

// Shows the model as it stands without populating it. updateGeometry makes the layout ask for the
// strip's size hint again before the grid takes its rows.
void CReportSampleView::Refresh() {
    m_groupBox->setVisible(m_grid->Layout().showGroupBox);
    m_groupBox->updateGeometry();
    m_groupBox->update();
    m_gridWidget->Refresh();
}

void CReportSampleView::Repopulate() {
    m_grid->Populate();
    Refresh();
}

// The count is read after repopulating, so it belongs to the new filter text and not the previous
// one.
int CReportSampleView::SetFilterText(const QString& text) {
    m_grid->SetFilterText(text.toStdString());
    Repopulate();
    return m_grid->ShownItemCount();
}

void CReportSampleView::ShowGroupByBox(bool show) {
    m_grid->Layout().showGroupBox = show;
    Repopulate();
}

void CReportSampleView::SetAutoColumnSizing(bool on) {
    m_grid->SetAutoColumnSizing(on);
    Refresh();
}

// Refresh comes first because UpdatePreview walks the grid widget's rows when a group is focused.
// Nothing is populated here, so a caller whose change can move, add or hide rows must see to that
// beforehand.
void CReportSampleView::ItemsWereChanged() {
    Refresh();
    UpdatePreview();
    emit ItemsChanged();
}

// When nothing was deleted the document is not marked as modified, but rows and preview are still
// brought up to date and ItemsChanged is still sent.
void CReportSampleView::DeleteSelection(bool confirm) {
    if (m_grid->Selection().empty())
        return;
    if (m_grid->DeleteSelection(m_ui, confirm) > 0)
        m_document.SetModifiedFlag();
    ItemsWereChanged();
}

void CReportSampleView::ForgetCut() {
    LastCutText().clear();
}

// A copy ends a pending move even when there turns out to be nothing to copy; in that case the
// clipboard keeps its content.
void CReportSampleView::CopySelection() {
    ForgetCut();
    const std::string text = CopyItems(*m_grid);
    if (!text.empty())
        m_ui.SetClipboardText(text);
}

void CReportSampleView::CutSelection() {
    // Cut never asks: the items are on the clipboard.
    if (m_grid->SelectedItems().empty())
        return;
    // The order matters: CopySelection clears the remembered cut, so the new one is stored after
    // it, and the deletion comes last because copying needs the items. The text is read back from
    // the clipboard so that Paste compares it with text from the same source.
    CopySelection();
    LastCutText() = m_ui.ClipboardText();
    DeleteSelection(false);
}

void CReportSampleView::Paste() {
    const std::string text = m_ui.ClipboardText();
    // Cut once and paste twice: the first paste matches the remembered text and keeps the loans;
    // the text is then cleared, so the second drops them. The test for empty text stops an empty
    // clipboard from matching a cleared cut.
    const bool moved = !text.empty() && text == LastCutText();
    if (moved)
        LastCutText().clear();
    if (PasteItems(*m_grid, text, Today(), moved ? EPastedLoans::Keep : EPastedLoans::Drop) > 0)
        ItemsWereChanged();
}

void CReportSampleView::Find() {
    SInputRequest request;
    request.mode = SInputRequest::Find;
    const std::optional<SInputResult> answer = m_ui.AskInput(request);
    if (!answer || answer->text.empty())
        return;
    // The widget is refreshed right after the search so that the rows walked below are current. A
    // cancelled dialog or an empty search text has already returned, leaving the selection as it
    // was.
    m_grid->Find(answer->text, answer->check1);
    m_gridWidget->Refresh();
    // The first match in view order is scrolled into sight and focused, and the preview shows it.
    const std::vector<SGridRow>& rows = m_gridWidget->Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A group row's index does not refer to an item, so the group test must come before
        // WasFound. Keep is used so that focusing the first match leaves the other matches
        // selected.
        if (!rows[i].group && m_grid->WasFound(rows[i].index)) {
            m_gridWidget->FocusRow(static_cast<int>(i), CGridWidget::ESelect::Keep);
            break;
        }
    }
    UpdatePreview();
    if (answer->check2)
        EditSelected();
}

void CReportSampleView::SetRating(int stars) {
    m_grid->SetRating(stars);
    ItemsWereChanged();
}

void CReportSampleView::StepQuantity(int step) {
    m_grid->StepQuantity(step);
    m_grid->Populate();
    ItemsWereChanged();
}

// The callers here pass mode 0 with a null item for a new entry, 1 for an existing item and 2 for
// the template of several items. Cancelling returns false before anything is repopulated.
bool CReportSampleView::EditItem(CInvenarioRecord* item, int mode) {
    const auto editMode = static_cast<CItemEditSession::EMode>(mode);
    CItemEditSession session(*m_grid, editMode, item, m_app.LendContext(), m_app.Runtime().decimalSeparator);
    CItemDialog dialog(session, m_document, m_app.Borrowers(), m_app.Links(), m_ui, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The template is not an item of the document, so there is nothing to show yet; EditProperties
    // applies it to the selection and updates the view itself. For a real item the sort is
    // invalidated before populating, since an edited field may change its place.
    if (editMode != CItemEditSession::EMode::Multiple) {
        m_grid->InvalidateSort();
        m_grid->Populate();
        ItemsWereChanged();
        emit LateReturnsMayWait();  // the page may have returned a late item
    }
    return true;
}

void CReportSampleView::AddNewEntry() {
    EditItem(nullptr, 0);
}

void CReportSampleView::EditSelected() {
    // The first cancelled dialog ends the series; items confirmed before it keep their changes.
    for (int index : m_grid->SelectedItems())
        if (!EditItem(m_document.Items()[static_cast<std::size_t>(index)].get(), 1))
            break;
    m_gridWidget->viewport()->update();
}

void CReportSampleView::OpenSelectedLinks() {
    std::vector<std::string> keys;
    for (const int index : m_grid->SelectedItems()) {
        const CInvenarioRecord& item = *m_document.Items()[static_cast<std::size_t>(index)];
        // Every item adds three keys, empty or repeated texts included: two selected items give
        // six.
        for (const int field : {kFieldTitle, kFieldBrand, kFieldAuthor}) keys.emplace_back(item.Text(field));
    }
    OpenLinksOfKeys(m_app.Links(), keys, m_ui);
}

void CReportSampleView::EditProperties() {
    const std::vector<SGridRow>& selection = m_grid->Selection();
    // A single selected row is edited directly, and a single group row has no properties, so
    // nothing opens for it.
    if (selection.size() == 1) {
        if (!selection.front().group)
            EditItem(m_document.Items()[static_cast<std::size_t>(selection.front().index)].get(), 1);
        return;
    }
    // Several rows: a blank template edited in the dialog, compared with an untouched one.
    CInvenarioRecord edited(Today()), untouched(Today());
    if (!EditItem(&edited, 2))
        return;
    // The two records differ just where the user filled something in, which tells the fields to
    // apply from those to leave alone. Lending is applied separately, and the repopulate makes up
    // for the one EditItem leaves out for templates.
    m_grid->ApplyMultipleProperties(edited, untouched);
    ApplyMultipleLend(*m_grid, edited, m_ui, m_app.LendContext());
    Repopulate();
    ItemsWereChanged();
    emit LateReturnsMayWait();  // a lend may have returned a late item first
}

void CReportSampleView::AddPicture() {
    const std::vector<int> items = m_grid->SelectedItems();
    // The browser starts from a current picture only when the selection is exactly one item row. A
    // selected group with a single item inside is two rows, so it starts with none.
    const std::string current =
        items.size() == 1 && m_grid->Selection().size() == 1
            ? std::string(m_document.Items()[static_cast<std::size_t>(items.front())]->Text(kFieldPicture))
            : std::string();
    const std::string chosen =
        CBrowsePicDlg::ChoosePicture(this, m_document.PicturesFolderPath(), current, m_ui);
    if (chosen.empty())
        return;  // ".<no image>" changes nothing
    for (int index : items) {
        CInvenarioRecord& item = *m_document.Items()[static_cast<std::size_t>(index)];
        // WillChange has to be called while the record still holds its old picture; after SetText
        // the earlier state would be gone.
        m_document.WillChange(item);
        item.SetText(kFieldPicture, chosen);
    }
    m_grid->InvalidateSort();  // groups by picture follow at the next repopulate
    m_document.SetModifiedFlag();
    ItemsWereChanged();
}

void CReportSampleView::Reassess() {
    SInputRequest request;
    request.mode = SInputRequest::ReassessValues;
    const std::optional<SInputResult> answer = m_ui.AskInput(request);
    // Unlike in Find, an empty text is passed on; only a cancelled dialog stops here. The view is
    // refreshed only when ReassessValues reports true.
    if (!answer)
        return;
    if (ReassessValues(*m_grid, answer->text, answer->operation == 1, answer->check1, m_ui))
        ItemsWereChanged();
}

void CReportSampleView::RecalculateSelectedReferences() {
    RecalculateReferences(*m_grid);
    ItemsWereChanged();
}

void CReportSampleView::LendToChosenBorrower() {
    if (m_grid->Selection().empty())
        return;
    // The optional tells a cancelled choice from the borrower at position 0, which is a valid
    // answer.
    if (const std::optional<int> position = ChooseBorrower(this, m_app, m_ui))
        LendTo(m_app.Borrowers().GetField(1, *position));
}

void CReportSampleView::LendTo(const std::string& borrower) {
    // An empty name, whichever command supplied it, lends nothing and sends no signals.
    if (borrower.empty())
        return;
    LendSelection(*m_grid, borrower, m_ui, m_app.LendContext());
    ItemsWereChanged();
    emit LateReturnsMayWait();  // relending a late item returns it first: its notice is due now
}

void CReportSampleView::ReturnSelected() {
    ReturnSelection(*m_grid, m_app.LendContext());
    ItemsWereChanged();
    emit LateReturnsMayWait();
}

void CReportSampleView::ReturnItems(const std::vector<const CInvenarioRecord*>& items) {
    // Named after the one item only when the document holds it (others are not returned).
    const auto& held = m_document.Items();
    // The pointer is compared with the held items before it is followed for the title. One held
    // item titled Atlas names the step after it; several items, or one the document does not hold,
    // give an empty title.
    const bool one = items.size() == 1 && std::any_of(held.begin(), held.end(), [&](const auto& item) {
                         return item.get() == items.front();
                     });
    RunAsUndoStep(UndoStepName(C::LendReturn, one ? items.front()->Text(kFieldTitle) : ""), [&] {
        ::ReturnItems(*m_grid, items, m_app.LendContext());
        ItemsWereChanged();
    });
    emit LateReturnsMayWait();
}

// The inner braces end the undo scope before the signal goes out. Emitted inside them, it would
// reach the listeners while the step was still open.
void CReportSampleView::RunAsUndoStep(std::string name, const std::function<void()>& change) {
    {
        CUndoScope step(m_document, std::move(name));
        change();
    }
    emit UndoStepRecorded();  // Undo and Redo show it only now
}

// Besides sending the preview, this can replace the selection: a focused group takes in the rows
// below it. Callers that need the earlier selection must read it first.
void CReportSampleView::UpdatePreview() {
    const SGridRow* focused = m_grid->FocusedRow();
    if (!focused) {
        // Nothing focused (the focused item was deleted or cut): the preview shows nothing.
        emit PreviewChanged({}, {}, {}, false);
        return;
    }
    if (focused->group) {
        // A focused group selects its whole content.
        const std::vector<SGridRow>& rows = m_gridWidget->Rows();
        std::vector<SGridRow> selection;
        bool inside = false;
        for (const SGridRow& row : rows) {
            // The walk starts at the focused group and stops at the next row that is no deeper.
            // With depths 0, 1, 2, 0 and the focus on the first row, it takes three rows and stops
            // at the fourth.
            if (row.group && row.index == focused->index) {
                inside = true;
                selection.push_back(row);
                continue;
            }
            if (inside && row.depth <= focused->depth)
                break;
            if (inside)
                selection.push_back(row);
        }
        // If the focused group is not among the shown rows, nothing was gathered and the selection
        // stays as it is.
        if (!selection.empty())
            m_grid->SetSelection(std::move(selection));
        // The selection changed after the rows were last drawn, so the viewport needs another
        // paint.
        m_gridWidget->viewport()->update();
        emit PreviewChanged({}, {}, {}, false);
        return;
    }
    const CInvenarioRecord& record = *m_document.Items()[static_cast<std::size_t>(focused->index)];
    emit PreviewChanged(QString::fromStdString(std::string(record.Text(kFieldTitle))),
                        QString::fromStdString(std::string(record.Text(kFieldPicture))),
                        QString::fromStdString(m_document.PicturesFolderPath()), true);
}

int CReportSampleView::CountPictureUsers(const QWidget& window, const std::string& folder,
                                         const std::string& name) {
    // Documents may name the same folder differently (relative, with or without the final "/").
    auto same = [](const std::string& a, const std::string& b) {
        // The overload with an error code reports a path it cannot resolve through that code
        // instead of throwing, so a bad folder name does not break off the count.
        std::error_code ignored;
        return std::filesystem::weakly_canonical(a, ignored) == std::filesystem::weakly_canonical(b, ignored);
    };
    int users = 0;
    // findChildren searches all levels below the window, so views nested in tabs or splitters are
    // found too.
    for (const CReportSampleView* view : window.findChildren<CReportSampleView*>()) {
        if (!same(view->m_document.PicturesFolderPath(), folder))
            continue;
        // Items are counted, not documents: two items of one catalogue with the same picture add
        // 2. The file name must match exactly, including upper and lower case.
        for (const auto& item : view->m_document.Items()) users += item->Text(kFieldPicture) == name ? 1 : 0;
    }
    return users;
}
