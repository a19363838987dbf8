#include "frame/MainFrame.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMdiArea>
#include <QMimeData>
#include <QStatusBar>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTimer>
#include <QUrl>

#include "base/Platform.h"
#include "settings/SettingsStore.h"
#include "base/StringTable.h"
#include "desktop/QtText.h"
#include "text/TextHelpers.h"
#include "catalog/CatalogueFile.h"
#include "commands/CommandActions.h"
#include "commands/CommandIds.h"
#include "commands/CustomizeDialog.h"
#include "commands/PictureImport.h"
#include "commands/RibbonBar.h"
#include "editing/DocumentPropertiesDialog.h"
#include "editing/Maintenance.h"
#include "filters/FilterRegistry.h"
#include "filters/FolderScan.h"
#include "filters/MediaImport.h"
#include "desktop/MediaWatcher.h"
#include <QDBusConnection>
#include "filters/CddbAcquisitionDialog.h"
#include "filters/CddbImportCommand.h"
#include "filters/WebsiteImportCommand.h"
#include "filters/HtmlExportCommand.h"
#include "commands/CommandTable.h"
#include "commands/UndoStepName.h"
#include "filters/CsvUpdateDialog.h"
#include "filters/LegacyImportCommand.h"
#include "mail/MailCommandsUi.h"
#include "lending/LoansDialog.h"
#include "filters/TextFilterCommands.h"
#include "frame/ChildFrame.h"
#include "pictures/PicturePath.h"
#include "pictures/PreviewPane.h"
#include "associations/AssociationsSheet.h"
#include "lending/BorrowerDialogs.h"
#include "view/FilterBar.h"
#include "view/GridWidget.h"
#include "view/ReportSampleView.h"

namespace {

namespace C = CommandId;

constexpr int kTabTextWidth = 260;  // pixels of a tab's title before it is cut short

// The size of a window that has no stored geometry yet: roomy, wide enough for the command
// bar's widest tab in the window's language, but never larger than the screen's free area (a
// small screen, or a large scale factor such as QT_SCALE_FACTOR=2).
QSize FirstWindowSize(int ribbonWidth) {
    const QSize wanted(std::max(1024, ribbonWidth), 700);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? wanted.boundedTo(screen->availableGeometry().size() * 0.95) : wanted;
}

}  // namespace

CMainFrame::CMainFrame(CInvenarioAppCore& app, CUiPort* ui, QWidget* parent)
    : QMainWindow(parent),
      m_app(app),
      m_ui(this),
      m_activeUi(ui ? ui : &m_ui),
      m_actions(new CCommandActions(m_router, this)),
      m_ribbon(new CRibbonBar(*m_actions, this)),
      m_mdi(new QMdiArea(this)),
      m_preview(new QDockWidget(LoadQString(4001), this)) {
    setWindowTitle(QStringLiteral("Invenario"));
    setObjectName(QStringLiteral("MainFrame"));
    setWindowIcon(ApplicationIcon());
    setAcceptDrops(true);
    resize(FirstWindowSize(m_ribbon->WidestPageWidth()));
    setMenuWidget(m_ribbon);

    m_mdi->setObjectName(QStringLiteral("DocumentArea"));
    m_mdi->setViewMode(QMdiArea::TabbedView);
    m_mdi->setDocumentMode(true);
    m_mdi->setTabsClosable(true);
    m_mdi->setTabsMovable(true);
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        // The area reports no window while the main window is inactive (a dialog or a popup is
        // up); the current document stays what it was then.
        if (auto* child = qobject_cast<CChildFrame*>(window); child && IsOpenWindow(child))
            m_current = child;
        OnCurrentChanged();
    });

    CreatePanes();
    CreateFrameCommands();
    m_recovery = std::make_unique<CRecoveryKeeper>(CRecoveryEntry::FolderIn(m_app.Platform().StateFolder()),
                                                   SWriterInfo{m_app.Runtime().systemVersionText,
                                                               m_app.Runtime().programFolder});
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setSingleShot(true);
    connect(m_recoveryTimer, &QTimer::timeout, this, &CMainFrame::KeepRecoveryCopies);
    m_recoveryTimer->start(static_cast<int>(CRecoveryKeeper::kIdleTick.count()));
    connect(m_actions, &CCommandActions::CommandExecuted, this, [this] { ShowCurrentDocument(); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, m_actions, &CCommandActions::UpdateStates);
    OnCurrentChanged();
    // Every command is one undo step of the active document, named by UndoStepName: what it
    // changes there is taken back by one Undo.
    m_router.SetAround([this](int id, const std::function<bool()>& run) {
        CChildFrame* child = CurrentChild();
        // The Loans page returns items of any open document: each Return click makes a step in
        // each document it returned items of.
        if (!child || id == C::EditUndo || id == C::EditRedo || id == C::LoansOverview)
            return run();
        if (child->Document().History().Recording())
            return run();  // a command run by another one: part of its step
        std::string name = UndoStepName(id, OnlySelectedTitle(child->View().Grid()));
        // The step ends however the command ends, also when the command closed the window: the
        // document lives on while this holds it.
        struct SStep {
            std::shared_ptr<CInvenarioDoc> document;
            ~SStep() { document->EndUndoStep(); }
        } step{child->SharedDocument()};
        child->Document().BeginUndoStep(std::move(name));
        return run();
    });
    WatchMedia(QDBusConnection::systemBus());
}

void CMainFrame::WatchMedia(const QDBusConnection& bus) {
    delete m_media;
    m_media = new CMediaWatcher(bus, this);
    const auto arrived = [this](const SMediaArrival& arrival) {
        RunMediaImport(
            arrival, m_current != nullptr, m_app.Settings(),
            [this] { return ExecuteCommand(C::ImportCddb) ? 0 : -1; },
            [this] { return ExecuteCommand(C::ImportFolderScan) ? 0 : -1; });
    };
    connect(m_media, &CMediaWatcher::volumeMounted, this,
            [arrived](const QString& folder) { arrived({false, folder.toStdString()}); });
    connect(m_media, &CMediaWatcher::audioCdInserted, this, [arrived] { arrived({true, {}}); });
}

CMainFrame::~CMainFrame() {
    // Documents still open did not close cleanly: their recovery copies stay for the next start.
    m_recovery.reset();
    // The documents go first, while the command maps their windows' signals reach still exist.
    disconnect(m_mdi, nullptr, this, nullptr);
    m_router.SetChain({});
    m_children.clear();
    delete m_mdi;
}

void CMainFrame::CreatePanes() {
    // The status bar's logo pane: the product word in the program's blue, the maker in black.
    auto* logo = new QLabel(QStringLiteral("<b><span style=\"color:#365f91\">Invenario</span> Tallowby</b>"), this);
    logo->setObjectName(QStringLiteral("ApplicationLogoPane"));
    statusBar()->addWidget(logo);
    // The current document's item count; a label of its own so that it never covers the logo.
    m_itemsLabel = new QLabel(this);
    m_itemsLabel->setObjectName(QStringLiteral("ItemCountPane"));
    statusBar()->addWidget(m_itemsLabel);
    // Command tips go to a pane of their own, so the logo and the count stay in sight.
    m_tipLabel = new QLabel(this);
    m_tipLabel->setObjectName(QStringLiteral("MessagePane"));
    m_tipLabel->setMinimumWidth(1);
    statusBar()->addWidget(m_tipLabel, 1);
    // The docking pane that shows the focused item's picture; its content is made the first time
    // it shows, and until then no picture is loaded.
    m_preview->setObjectName(QStringLiteral("Pane4001"));
    m_preview->setMinimumWidth(150);
    connect(m_preview, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            PreviewPicturePane();
    });
    addDockWidget(Qt::LeftDockWidgetArea, m_preview);
    resizeDocks({m_preview}, {200}, Qt::Horizontal);
}

void CMainFrame::SetApplicationCommands(const CCommandMap* commands) {
    m_appCommands = commands;
    OnCurrentChanged();
}

bool CMainFrame::ExecuteCommand(int id) {
    return m_actions->Execute(id);
}

void CMainFrame::OnCurrentChanged() {
    CChildFrame* child = CurrentChild();
    if (child != m_previewSource) {
        // The preview follows the active view: emptied first, then that view's focused item.
        m_previewSource = child;
        ShowPreviewPicture({}, {}, {}, false);
        if (child)
            child->View().UpdatePreview();
    }
    if (child)
        m_router.SetChain({&child->View().Commands(), &child->DocumentCommands(), &child->FrameCommands(),
                           &m_frameCommands, m_appCommands});
    else
        m_router.SetChain({&m_frameCommands, m_appCommands});
    m_actions->SetDocumentOpen(child != nullptr);
    ShowCurrentDocument();
}

void CMainFrame::ShowCurrentDocument() {
    CChildFrame* child = CurrentChild();
    const QString title = child ? QString::fromStdString(child->Document().WindowTitle()) : QString();
    // Unsaved changes show as "*" after the title (Qt's "[*]"), as they do in the tab.
    setWindowTitle(title.isEmpty() ? QStringLiteral("Invenario") : title + QStringLiteral("[*] - Invenario"));
    setWindowModified(child && child->Document().IsModified());
    m_itemsLabel->setText(child ? ItemCountText(static_cast<long long>(child->Document().Items().size())) : QString());
    if (child)
        child->RefreshTitle();
    RefreshTabs();
    m_actions->UpdateStates();
}

void CMainFrame::RefreshTabs() {
    // Long titles are cut short in their tab, so every tab keeps its close button in reach; the
    // tooltip tells documents with the same title apart by their file.
    auto* bar = m_mdi->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar)
        return;
    bar->setElideMode(Qt::ElideRight);
    bar->setUsesScrollButtons(true);
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < bar->count() && i < windows.size(); ++i) {
        const auto* child = qobject_cast<const CChildFrame*>(windows[i]);
        if (!child || !IsOpenWindow(child))
            continue;
        const std::string& path = child->Document().PathName();
        QString title = QString::fromStdString(child->Document().WindowTitle());
        if (child->WindowNumber() > 0)
            title += QStringLiteral(":%1").arg(child->WindowNumber());
        const QString mark = child->Document().IsModified() ? QStringLiteral("*") : QString();
        bar->setTabText(i, bar->fontMetrics().elidedText(title, Qt::ElideRight, kTabTextWidth) + mark);
        bar->setTabToolTip(i, path.empty() ? title : title + QLatin1Char('\n') + QString::fromStdString(path));
    }
}

bool CMainFrame::IsOpenWindow(const CChildFrame* window) const {
    return window && std::find(m_windows.begin(), m_windows.end(), window) != m_windows.end();
}

CChildFrame* CMainFrame::CurrentChild() const {
    // A window that is closing has left the list already, though the area may still show it.
    if (IsOpenWindow(m_current))
        return m_current;
    auto* child = qobject_cast<CChildFrame*>(m_mdi->currentSubWindow());
    return IsOpenWindow(child) ? child : nullptr;
}

CChildFrame* CMainFrame::DocumentWindow(const CChildFrame* window) const {
    if (!window)
        return nullptr;
    for (CChildFrame* child : m_children)
        if (&child->Document() == &window->Document())
            return child;
    return nullptr;
}

std::vector<CChildFrame*> CMainFrame::WindowsOf(const CInvenarioDoc& document) const {
    std::vector<CChildFrame*> windows;
    for (CChildFrame* window : m_windows)
        if (&window->Document() == &document)
            windows.push_back(window);
    return windows;
}

void CMainFrame::NumberWindows(const CInvenarioDoc& document) {
    const std::vector<CChildFrame*> windows = WindowsOf(document);
    for (std::size_t i = 0; i < windows.size(); ++i)
        windows[i]->SetWindowNumber(windows.size() > 1 ? static_cast<int>(i) + 1 : 0);
    RefreshTabs();
}

void CMainFrame::CloseOtherWindows(CChildFrame* window) {
    for (CChildFrame* other : WindowsOf(window->Document()))
        if (other != window)
            other->close();
}

CChildFrame* CMainFrame::NewWindow(CChildFrame* of) {
    CChildFrame* window = AddWindow(of->SharedDocument());
    NumberWindows(window->Document());
    return window;
}

int CMainFrame::IndexOf(const CChildFrame* child) const {
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i] == child)
            return static_cast<int>(i);
    return -1;
}

int CMainFrame::CurrentDocument() const {
    return IndexOf(DocumentWindow(CurrentChild()));
}

CInvenarioDoc* CMainFrame::Document(int index) {
    if (index < 0 || index >= DocumentCount())
        return nullptr;
    return &m_children[static_cast<std::size_t>(index)]->Document();
}

const CInvenarioDoc* CMainFrame::Document(int index) const {
    if (index < 0 || index >= DocumentCount())
        return nullptr;
    return &m_children[static_cast<std::size_t>(index)]->Document();
}

CChildFrame* CMainFrame::AddChild(std::unique_ptr<CInvenarioDoc> document) {
    CChildFrame* child = AddWindow(std::move(document));
    m_children.push_back(child);
    m_recovery->Watch(child->Document(), {});
    OnCurrentChanged();
    return child;
}

CChildFrame* CMainFrame::AddWindow(std::shared_ptr<CInvenarioDoc> document) {
    auto* child = new CChildFrame(std::move(document), m_app, Ui());
    m_windows.push_back(child);
    AddDocumentCommands(child);
    CReportSampleView& view = child->View();
    connect(&view, &CReportSampleView::PreviewChanged, this,
            [this, child](const QString& title, const QString& picture, const QString& folder, bool valid) {
                if (child == CurrentChild())
                    ShowPreviewPicture(title.toStdString(), picture.toStdString(), folder.toStdString(), valid);
            });
    connect(&view, &CReportSampleView::RowMenuRequested, this, [this](const QPoint& pos, bool groupRow) {
        std::unique_ptr<QMenu> menu(BuildRowMenu(groupRow));
        menu->exec(pos);
    });
    connect(&view, &CReportSampleView::ItemsChanged, this, [this, child] {
        // The document's other windows show the change too.
        for (CChildFrame* other : WindowsOf(child->Document())) {
            if (other == child)
                continue;
            other->View().Grid().ClearSelection();  // its rows may now be other items
            other->View().Grid().InvalidateSort();
            other->View().Repopulate();
            other->RefreshTitle();
        }
        ShowCurrentDocument();
    });
    connect(&view, &CReportSampleView::LateReturnsMayWait, this, &CMainFrame::ShowLateReturnNotice);
    connect(&view, &CReportSampleView::UndoStepRecorded, m_actions, &CCommandActions::UpdateStates);
    connect(&view.GridWidget(), &CGridWidget::SelectionChanged, m_actions, &CCommandActions::UpdateStates);
    // " X" hides the filter bar outside the command routing: the View tab's box follows.
    connect(&child->FilterBar(), &CFilterBar::CloseRequested, m_actions, &CCommandActions::UpdateStates);
    child->SetCloseQuery([this, child] {
        const std::vector<CChildFrame*> windows = WindowsOf(child->Document());
        const auto forget = [this, child] {
            m_windows.erase(std::find(m_windows.begin(), m_windows.end(), child));
            // The area picks the next tab once the window is gone; until then there is none.
            QMetaObject::invokeMethod(this, [this] { OnCurrentChanged(); }, Qt::QueuedConnection);
        };
        const int index = IndexOf(child);
        if (windows.size() > 1) {
            // Another window keeps the document open: it takes over the file's lock and stamp.
            if (index >= 0) {
                CChildFrame* heir = windows.front() == child ? windows[1] : windows.front();
                heir->SetFileState(child->TakeLock(), child->Stamp(), child->ReadOnly());
                m_children[static_cast<std::size_t>(index)] = heir;
            }
            forget();
            const CInvenarioDoc* document = &child->Document();
            QMetaObject::invokeMethod(this, [this, document] {
                if (!WindowsOf(*document).empty())
                    NumberWindows(*document);
            }, Qt::QueuedConnection);
            return true;
        }
        if (!QuerySave(child))
            return false;
        if (index >= 0)
            m_children.erase(m_children.begin() + index);
        child->ReleaseLock();  // now, not when the window is gone: the file may open again at once
        m_recovery->Forget(child->Document());  // closed as the user chose: nothing to recover
        forget();
        return true;
    });
    // Maximising a window of the cascade or the tiles goes back to tabs.
    connect(child, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates, Qt::WindowStates now) {
        if ((now & Qt::WindowMaximized) && m_mdi->viewMode() == QMdiArea::SubWindowView) {
            m_mdi->setViewMode(QMdiArea::TabbedView);
            RefreshTabs();  // the area made a new tab bar
        }
    });
    m_mdi->addSubWindow(child);
    child->showMaximized();
    m_mdi->setActiveSubWindow(child);
    m_current = child;
    return child;
}

bool CMainFrame::NewDocument() {
    // A new document exists only once its properties are confirmed.
    auto document = std::make_unique<CInvenarioDoc>(m_app.Settings(), m_app.Runtime().currencySymbol,
                                                    m_app.Platform().UserName());
    CDocumentPropertiesEditor editor(*document, true);
    CDocumentPropertiesDialog dialog(editor, 0, Ui(), this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    editor.Apply();
    AddChild(std::move(document));
    return true;
}

void CMainFrame::EditDocumentProperties(CChildFrame* child, int startPage) {
    CDocumentPropertiesEditor editor(child->Document(), false);
    CDocumentPropertiesDialog dialog(editor, startPage, Ui(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (editor.Apply()) {
        child->View().Grid().ApplyDocumentHeaders();
        child->View().Refresh();
    }
    child->RefreshTitle();
    ShowCurrentDocument();
}

void CMainFrame::EditAssociations(int startPage, const std::string& stepName) {
    std::vector<CInvenarioDoc*> documents;
    for (CChildFrame* child : m_children) documents.push_back(&child->Document());
    CChildFrame* current = m_current;
    const SAssociationsResult result =
        ::EditAssociations(this, m_app, Ui(), startPage, current ? &current->Document() : nullptr, documents,
                           stepName);
    if (result.itemsChanged) {
        for (CChildFrame* child : m_windows) {  // borrowers renamed in their items
            child->View().Grid().InvalidateSort();
            child->View().Repopulate();
            child->RefreshTitle();  // the modified mark
        }
        m_actions->UpdateStates();  // Undo names the rename
    }
    if (current && result.listsChanged)
        current->RefreshTitle();
    ShowCurrentDocument();
}

bool CMainFrame::QuerySave(CChildFrame* child) {
    const int index = IndexOf(child);
    if (index < 0 || !child->Document().IsModified())
        return true;
    m_mdi->setActiveSubWindow(child);
    // The file name tells apart documents that have the same title.
    const CInvenarioDoc& doc = child->Document();
    const std::string named = doc.PathName().empty()
                                  ? doc.WindowTitle()
                                  : doc.WindowTitle() + " (" + QFileInfo(QString::fromStdString(doc.PathName())).fileName().toStdString() + ")";
    switch (Ui().Message(60001, {named}, CUiPort::EButtons::YesNoCancel, CUiPort::EIcon::Warning)) {
        case CUiPort::EAnswer::Yes:
            return SaveDocument(index, false);
        case CUiPort::EAnswer::No:
            return true;
        default:
            return false;
    }
}

bool CMainFrame::CloseDocument(int index) {
    if (index < 0 || index >= DocumentCount())
        return false;
    // With several windows the question about unsaved changes comes first (Cancel keeps them
    // all); then the others close, and the last one without asking again.
    CChildFrame* child = m_children[static_cast<std::size_t>(index)];
    const std::vector<CChildFrame*> windows = WindowsOf(child->Document());
    if (windows.size() > 1) {
        if (!QuerySave(child))
            return false;
        CloseOtherWindows(child);
        child->Document().SetModifiedFlag(false);  // answered: saved, or left as the user chose
    }
    child->close();
    if (IndexOf(child) >= 0)
        return false;  // the user kept it
    OnCurrentChanged();
    return true;
}

std::vector<std::string> CMainFrame::DocumentPaths() const {
    std::vector<std::string> paths;
    for (const CChildFrame* child : m_children)
        if (!child->Document().PathName().empty())
            paths.push_back(child->Document().PathName());
    return paths;
}

void CMainFrame::RestoreDefaultSettings() {
    if (Ui().Message(260, {}, CUiPort::EButtons::YesNo, CUiPort::EIcon::Error) != CUiPort::EAnswer::Yes)
        return;
    m_app.SetDefaultSettings();
    // The open grids take the default lend colours at once.
    for (CChildFrame* child : m_windows) child->View().Refresh();
    Ui().Message(261, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Information);
}

void CMainFrame::ImportPictures() {
    // The active document's pictures folder, or the default one.
    const CInvenarioDoc* doc = Document(CurrentDocument());
    const std::string documentFolder = doc ? doc->PicturesFolderPath() : std::string();
    SPictureImport import;
    import.destination = documentFolder.empty() ? m_app.Settings().PathPictures : documentFolder;
    import.documentFolder = documentFolder;
    import.showSummary = m_app.Settings().ImportShowSummary != 0;
    import.files = Ui().ChooseFilesToOpen(LoadString(770), LoadString(771), import.destination);
    ImportPictureFiles(import, Ui());
}

void CMainFrame::ShowPreviewPicture(const std::string& title, const std::string& picture, const std::string& folder,
                                    bool valid) {
    m_previewPicture = picture;
    m_previewPath = PicturePath(folder, picture);  // empty for a name that leads out of the folder
    if (m_previewPane)
        m_previewPane->Refresh(QString::fromStdString(picture), QString::fromStdString(m_previewPath), valid);
    m_preview->setWindowTitle(title.empty() ? LoadQString(4001)
                                            : QString::fromStdString(title));
    m_actions->UpdateStates();
}

CPreviewPane* CMainFrame::PreviewPicturePane() {
    if (!m_previewPane) {
        m_previewPane = new CPreviewPane(m_preview);
        m_preview->setWidget(m_previewPane);
        resizeDocks({m_preview}, {300}, Qt::Horizontal);
        m_previewPane->Refresh(QString::fromStdString(m_previewPicture), QString::fromStdString(m_previewPath), true);
        m_actions->UpdateStates();  // Copy Picture follows the picture just shown
    }
    return m_previewPane;
}

bool CMainFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // The status bar's own message would hide its panes while a tip shows.
        m_tipLabel->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Every document with unsaved changes is offered for saving; Cancel keeps the window open.
    for (CChildFrame* child : m_children) {
        if (!QuerySave(child)) {
            event->ignore();
            return;
        }
    }
    if (m_closeHandler) {
        auto handler = std::move(m_closeHandler);
        m_closeHandler = nullptr;
        handler();
    }
    // A clean close: saved or left unsaved as the user chose, nothing of it is offered again.
    for (CChildFrame* child : m_children) m_recovery->Forget(child->Document());
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    // Catalogue files dropped on the window open as documents.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            OpenDocument(url.toLocalFile());
    event->acceptProposedAction();
}
