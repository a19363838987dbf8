// The main frame's commands: the frame's own map, and the map each document brings.
#include "frame/MainFrame.h"

#include <QClipboard>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QStatusBar>
#include <QToolBar>

#include "associations/AssociationsSheet.h"
#include "base/Platform.h"
#include "base/StringTable.h"
#include "catalog/CatalogueFile.h"
#include "commands/CommandActions.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "commands/CustomizeDialog.h"
#include "commands/PictureImport.h"
#include "commands/RibbonBar.h"
#include "commands/UndoStepName.h"
#include "desktop/MediaWatcher.h"
#include "desktop/QtText.h"
#include "editing/DocumentPropertiesDialog.h"
#include "editing/Maintenance.h"
#include "filters/CddbAcquisitionDialog.h"
#include "filters/CddbImportCommand.h"
#include "filters/CsvUpdateDialog.h"
#include "filters/FilterRegistry.h"
#include "filters/FolderScan.h"
#include "filters/HtmlExportCommand.h"
#include "filters/LegacyImportCommand.h"
#include "filters/MediaImport.h"
#include "filters/TableImportCommand.h"
#include "filters/TableImportDialog.h"
#include "filters/TellicoImportCommand.h"
#include "filters/TextFilterCommands.h"
#include "filters/WebsiteImportCommand.h"
#include "frame/ChildFrame.h"
#include "lending/BorrowerDialogs.h"
#include "lending/LoansDialog.h"
#include "mail/MailCommandsUi.h"
#include "pictures/PicturePath.h"
#include "pictures/PreviewPane.h"
#include "settings/SettingsStore.h"
#include "text/TextHelpers.h"
#include "view/FilterBar.h"
#include "view/GridWidget.h"
#include "view/ReportSampleView.h"
#include "webquery/AddByCodeSheet.h"

namespace {

namespace C = CommandId;

}  // namespace

// Fills m_frameCommands, the map for commands that belong to the frame rather than to one
// document. An entry takes the command's id, its handler and, where given, a condition for being
// enabled and one for the state it shows. The lambdas read the members when they are called, not
// here, so hasDocuments follows tabs being opened and closed after this has run.
void CMainFrame::CreateFrameCommands() {
    CCommandMap& map = m_frameCommands;
    auto hasDocuments = [this] { return !m_children.empty(); };
    // PreviewPicturePane() is called for its effect alone: it makes the pane on first use, so the
    // dock has content before it is shown and raised.
    map.Add(C::ShowPreviewPane, [this](int) {
        PreviewPicturePane();
        m_preview->show();
        m_preview->raise();
    });
    // The pane is null until the dock has first been shown, so the condition tests the pointer
    // before asking for a picture. The handler dereferences it unchecked and depends on that
    // condition.
    map.Add(
        C::CopyPicture, [this](int) { QGuiApplication::clipboard()->setImage(m_previewPane->Picture()); },
        [this] { return m_previewPane && m_previewPane->HasPicture(); });
    map.Add(
        C::ViewPicture,
        [this](int) {
            // The condition below found the file, but opening it can still fail, and then the user
            // is told which path it was.
            if (!Ui().OpenWithDefaultProgram(m_previewPath))
                Ui().Message(60012, {m_previewPath}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
        },
        [this] {
            // Both members matter: the picture name must be set and the resolved path must exist
            // on disk, so an item naming a deleted picture leaves the command disabled.
            return !m_previewPicture.empty() && QFileInfo::exists(QString::fromStdString(m_previewPath));
        });
    map.Add(C::ImportPictures, [this](int) { ImportPictures(); });
    // No refresh of the lend states, but the report is shown even when nothing is lent, since the
    // user asked for it.
    map.Add(C::QuickLendReport, [this](int) { ShowLendingReport(false, true); });
    map.Add(
        C::LoansOverview,
        [this](int) {
            // Built from m_children, which holds one window per document, so a document with a
            // second window is listed once. The entries point into the open views, which is why
            // the list is made afresh for each run of the modal dialog.
            std::vector<SLoansDocument> documents;
            for (CChildFrame* child : m_children)
                documents.push_back({&child->View(), child->Document().PathName()});
            CLoansDialog dialog(std::move(documents), m_app, Ui(), m_app.Platform().Today(), this);
            dialog.exec();
        },
        hasDocuments);
    // One handler serves three commands and picks the sheet's page from the id: CategoriesAndLists
    // gives 0, LinksManagement 1, and what remains, BorrowersManagement, 2. The same id names the
    // undo step.
    const auto associations = [this](int id) {
        EditAssociations(id == C::CategoriesAndLists ? 0
                         : id == C::LinksManagement  ? 1
                                                     : 2,
                         UndoStepName(id));
    };
    for (const int id : {C::CategoriesAndLists, C::LinksManagement, C::BorrowersManagement})
        map.Add(id, associations);
    // Shared by three ids: Customize opens the keyboard page, while Options and
    // CustomizeQuickAccess both open the quick access page.
    auto customize = [this](int id) {
        CCustomizeDialog dialog(
            *m_ribbon, *m_actions,
            id == C::Customize ? CCustomizeDialog::KeyboardPage : CCustomizeDialog::QuickAccessPage, this);
        dialog.exec();
    };
    map.Add(C::Customize, customize);
    map.Add(C::Options, customize);
    map.Add(C::CustomizeQuickAccess, customize);
    map.Add(
        C::WindowNew, [this](int) { NewWindow(CurrentChild()); }, [this] { return CurrentChild() != nullptr; });
    map.Add(
        C::WindowArrange, [this](int) { ArrangeIcons(); },
        [this] {
            // Looks at the MDI area's own list, so one minimised window is enough to enable the
            // command and an empty area disables it.
            const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
            return std::any_of(windows.begin(), windows.end(), [](QMdiSubWindow* w) { return w->isMinimized(); });
        });
    map.Add(
        C::WindowCascade,
        [this](int) {
            // Tabbed mode shows one window at a time, so the area must be switched to free
            // subwindows before cascading can be seen. It stays in that mode afterwards.
            m_mdi->setViewMode(QMdiArea::SubWindowView);
            m_mdi->cascadeSubWindows();
        },
        hasDocuments);
    map.Add(
        C::WindowTile,
        [this](int) {
            m_mdi->setViewMode(QMdiArea::SubWindowView);
            m_mdi->tileSubWindows();
        },
        hasDocuments);
    // isHidden() is true only for a bar hidden itself, whereas isVisible() would also be false
    // while the frame is off screen. Passing it to setVisible() toggles the bar: hidden gives true
    // and shows it.
    map.Add(
        C::ViewStatusBar, [this](int) { statusBar()->setVisible(statusBar()->isHidden()); }, nullptr,
        [this] { return !statusBar()->isHidden(); });
    map.Add(
        C::ViewToolbar,
        [this](int) { m_ribbon->QuickAccessBar()->setVisible(m_ribbon->QuickAccessBar()->isHidden()); },
        nullptr, [this] { return !m_ribbon->QuickAccessBar()->isHidden(); });
    map.Add(C::NextPane, [this](int) { FocusNextPane(true); });
    map.Add(C::PrevPane, [this](int) { FocusNextPane(false); });
    map.Add(C::AppExit, [this](int) { close(); });
    // Each slot captures its own i for the condition: with three recent paths, slots 0 to 2 are
    // enabled and slot 3 is not, as 3 < 3 fails. The handler needs only the id, from which
    // OpenRecentFile finds the entry.
    for (int i = 0; i < C::FileMruCount; ++i) {
        map.Add(
            C::FileMruFirst + i, [this](int id) { OpenRecentFile(id); },
            [this, i] { return static_cast<std::size_t>(i) < m_recent.Paths().size(); });
    }
}

// Fills the child's own command map, so each window carries handlers bound to itself. Saving and
// closing work by index in m_children, where a New Window's child has no place; DocumentWindow
// first turns it into the window that stands for the document. Grid commands use the child's own
// view instead, and those that change items call ItemsWereChanged only when the command reports a
// change.
void CMainFrame::AddDocumentCommands(CChildFrame* child) {
    CCommandMap& map = child->DocumentCommands();
    // Save has something to do with unsaved changes, or a document never saved.
    map.Add(
        C::FileSave, [this, child](int) { SaveDocument(IndexOf(DocumentWindow(child)), false); },
        [child] { return child->Document().IsModified() || child->Document().PathName().empty(); });
    map.Add(C::FileSaveAs, [this, child](int) { SaveDocument(IndexOf(DocumentWindow(child)), true); });
    map.Add(C::FileClose, [this, child](int) { CloseDocument(IndexOf(DocumentWindow(child))); });
    // "Send..." mails the catalogue file as it is on screen: unsaved changes are saved first.
    map.Add(C::FileSendMail, [this, child](int) {
        const CInvenarioDoc& doc = child->Document();
        // A document never saved has no file to attach, so it is saved even when unmodified. A
        // cancelled or failed save ends the command before anything is mailed.
        if ((doc.IsModified() || doc.PathName().empty()) && !SaveDocument(IndexOf(DocumentWindow(child)), false))
            return;
        SendCatalogueByMail(this, m_app, Ui(), doc);
    });
    map.Add(C::FileVersions, [this, child](int) { ShowVersions(DocumentWindow(child)); });
    map.Add(C::AddNewEntry, [child](int) { child->View().AddNewEntry(); });
    // Undo and redo of the document's steps, named in their tooltips.
    const auto historyStep = [this, child](bool redo) {
        // Lends and returns taken back or done again are logged as such.
        const SLendContext lending = m_app.LendContext();
        // Captures by reference, which holds because the undo or redo step calls it before
        // historyStep returns. The direction is passed inverted: the log wants to know whether
        // this is an undo.
        const auto log = [&](const CInvenarioRecord& was, const CInvenarioRecord& now) {
            LogLendUndoChange(child->Document(), was, now, !redo, lending);
        };
        CReportSampleView::ForgetCut();  // an item cut and brought back: its copy is no move
        // A step that reports false changed nothing, so the view is not told.
        if (redo ? child->View().Grid().RedoStep(log) : child->View().Grid().UndoStep(log))
            child->View().ItemsWereChanged();  // the frame follows: counts, titles
    };
    map.Add(
        C::EditUndo, [historyStep](int) { historyStep(false); },
        [child] { return child->Document().History().CanUndo(); });
    map.Add(
        C::EditRedo, [historyStep](int) { historyStep(true); },
        [child] { return child->Document().History().CanRedo(); });
    // Asked for when needed, so the tip names whatever step is next in the history; with nothing
    // to undo it is empty.
    map.SetTip(C::EditUndo, [child] {
        const CUndoHistory& history = child->Document().History();
        return history.CanUndo() ? tr("Undo %1").arg(Q(history.UndoName())).toStdString() : std::string();
    });
    map.SetTip(C::EditRedo, [child] {
        const CUndoHistory& history = child->Document().History();
        return history.CanRedo() ? tr("Redo %1").arg(Q(history.RedoName())).toStdString() : std::string();
    });
    map.Add(C::DocumentProperties, [this, child](int) { EditDocumentProperties(child, 0); });
    map.Add(C::CustomizeHeaders, [this, child](int) { EditDocumentProperties(child, 1); });
    // Enabled only while the document's type list has entries, as there is nothing to clean up
    // otherwise.
    map.Add(
        C::TypeCleanUp, [this, child](int) { TypeCleanUp(child->Document(), Ui()); },
        [child] { return !child->Document().List(kListType).empty(); });
    // The filters built so far; "Last" repeats the document's last one while it can run.
    map.Add(C::ImportCddb, [this, child](int) {
        // The import command calls this back with the drives it found. Cancelling gives nullopt,
        // which stays distinct from accepting with an empty list of discs.
        const CddbAcquire acquire =
            [this](const std::vector<SCdDrive>& drives) -> std::optional<std::vector<SCddbDisc>> {
            CCddbAcquisitionDialog dialog(drives, m_app.Settings().ImpCddbAutoEjectCD != 0, Ui(), this);
            if (dialog.exec() != QDialog::Accepted)
                return std::nullopt;
            return dialog.Discs();
        };
        if (ImportCddbCommand(child->View().Grid(), m_app.Settings(), Ui(), acquire,
                              m_app.Platform().UserName(), m_app.Platform().HostName(),
                              m_app.Platform().Today()) > 0)
            child->View().ItemsWereChanged();
    });
    for (const int command : {C::ImportWebsite, C::ImportDvdWebsite, C::ImportEbay}) {
        // The loop's command is captured by value and chooses the filter number: ImportWebsite 5,
        // ImportDvdWebsite 2, anything else 3. An id added to the loop needs its own branch, or it
        // runs as ImportEbay does.
        map.Add(command, [this, child, command](int) {
            const int filter = command == C::ImportWebsite ? 5 : command == C::ImportDvdWebsite ? 2 : 3;
            if (ImportWebsiteCommand(filter, child->View().Grid(), m_app.Settings(), Ui(), m_app.WebQuery(),
                                     m_app.Platform().Now()) > 0)
                child->View().ItemsWereChanged();
        });
    }
    map.Add(C::ImportFolderScan, [this, child](int) {
        if (ImportFolderScanCommand(child->View().Grid(), m_app.Settings(), Ui(), m_app.Platform()) > 0)
            child->View().ItemsWereChanged();
    });
    // Exports end without ItemsWereChanged, unlike the imports around them.
    map.Add(C::ExportHtml, [this, child](int) {
        ExportHtmlCommand(child->View().Grid(), m_app.Settings(), Ui(), m_app.Runtime().iconNames,
                          m_app.Platform().Today());
    });
    map.Add(C::ExportTextCsv, [this, child](int) {
        ExportTextCommand(child->View().Grid(), m_app.Settings(), Ui(), m_app.Runtime().iconNames);
    });
    map.Add(C::ImportLegacy, [this, child](int) {
        if (ImportLegacyCommand(child->View().Grid(), Ui(), m_app.Platform().Today()))
            child->View().ItemsWereChanged();
    });
    map.Add(C::UpdateFromTextCsv, [this, child](int) {
        // Called by the update command with the key it proposes and a function that prepares the
        // preview. The accepted preview is moved out because the dialog dies on return; cancelling
        // gives nullopt.
        const auto review = [this, child](EUpdateKey proposed, const CsvUpdatePrepare& prepare) {
            CCsvUpdateDialog dialog(child->Document(), proposed, prepare, this);
            return dialog.exec() == QDialog::Accepted ? std::optional(std::move(dialog.Preview()))
                                                      : std::nullopt;
        };
        if (UpdateFromTextCommand(child->View().Grid(), m_app.Settings(), Ui(), m_app.Runtime().iconNames,
                                  m_app.Platform().Today(), review))
            child->View().ItemsWereChanged();
    });
    map.Add(C::ImportTable, [this, child](int) {
        // The dialog works on the command's model by reference, so only the yes or no has to come
        // back.
        const auto review = [this](CTableImportModel& model) {
            CTableImportDialog dialog(model, this);
            return dialog.exec() == QDialog::Accepted;
        };
        if (ImportTableCommand(child->View().Grid(), m_app.Settings(), Ui(), m_app.Runtime().iconNames,
                               m_app.Platform().Today(), m_app.Platform().DateOrder(), review))
            child->View().ItemsWereChanged();
    });
    map.Add(C::ExportTellico,
            [this, child](int) { ExportTellicoCommand(child->Document(), m_app.Settings(), Ui()); });
    map.Add(C::AddByCode, [this, child](int) {
        // The sheet receives the refresh as a callback rather than returning a result, so the view
        // can be updated while the sheet is still open.
        CAddByCodeSheet sheet(
            {child->View().Grid(), m_app.Settings(), Ui(), WithSlash(m_app.Settings().PathConfigFiles),
             m_app.Platform().Today(), [child] { child->View().ItemsWereChanged(); }},
            this);
        sheet.exec();
    });
    map.Add(C::ImportGcstar, [this, child](int) {
        // Kept in a local because the import takes its address, which must stay valid for the
        // whole call.
        const SLendContext lending = m_app.LendContext();
        if (ImportGcstarCommand(child->View().Grid(), m_app.Settings(), Ui(), &m_app.Borrowers(), &lending,
                                m_app.Platform().Today()))
            child->View().ItemsWereChanged();
    });
    map.Add(C::ImportTellico, [this, child](int) {
        const SLendContext lending = m_app.LendContext();
        if (ImportTellicoCommand(child->View().Grid(), m_app.Settings(), Ui(), &m_app.Borrowers(), &lending,
                                 m_app.Platform().Today()))
            child->View().ItemsWereChanged();
    });
    map.Add(C::ImportTextCsv, [this, child](int) {
        if (ImportTextCommand(child->View().Grid(), m_app.Settings(), Ui(), m_app.Runtime().iconNames,
                              m_app.Platform().Today()))
            child->View().ItemsWereChanged();
    });
    // Finds the command of the document's last import or export filter. A filter that is not
    // found, as when none has been used, gives 0, which the conditions below read as nothing to
    // repeat.
    auto lastCommand = [child](bool import) {
        const SFilterInfo* filter =
            FindFilter(import ? child->Document().LastImportFilter() : child->Document().LastExportFilter());
        return filter ? filter->commandId : 0;
    };
    // Enabled exactly when the remembered command is itself enabled, which the router is asked
    // for. The handler sends that command through the routing again, so it runs as if chosen
    // directly, and looks it up anew each time.
    map.Add(
        C::ImportLast, [this, lastCommand](int) { ExecuteCommand(lastCommand(true)); },
        [this, lastCommand] { return lastCommand(true) && m_router.State(lastCommand(true)).enabled; });
    map.Add(
        C::ExportLast, [this, lastCommand](int) { ExecuteCommand(lastCommand(false)); },
        [this, lastCommand] { return lastCommand(false) && m_router.State(lastCommand(false)).enabled; });
}
