#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <set>
#include <optional>
#include <vector>

#include "app/InvenarioAppCore.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/RecoveryKeeper.h"
#include "catalog/RecoveryOffer.h"
#include "commands/CommandRouter.h"
#include "commands/RecentFileList.h"
#include "lending/Lending.h"
#include "desktop/QtUiPort.h"

class CCatalogueLock;
class CChildFrame;
class CNotificationPopup;
class CPreviewPane;
class CCommandActions;
class CRibbonBar;
class CSettingsStore;
class QDockWidget;
class QFileSystemWatcher;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;

// The program's main window: the command bar, documents in tabs (each in a child frame), the
// status bar with its logo and progress panes, and the "Preview" dock. Commands go to the
// current document's view, the document, its child frame, this frame and the application, in
// that order.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    // `ui` answers the frame's messages; the frame's own Qt boxes when it is null.
    explicit CMainFrame(CInvenarioAppCore& app, CUiPort* ui = nullptr, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Opens a catalogue in a new tab, or shows it when its file is open already (the path made
    // absolute and canonical); false (after telling the user) when it cannot be read or the user
    // leaves it to the program that has it open.
    bool OpenDocument(const QString& path);
    // A new document through the properties sheet ("New Invenario Document"); nothing when the
    // user cancels. False then.
    bool NewDocument();
    // "&Document Properties..." (page 0) and "Customi&ze Headers..." (page 1).
    void EditDocumentProperties(CChildFrame* child, int startPage);
    // The "Associations" sheet on a page (0 lists, 1 links, 2 borrowers), on the current document.
    void EditAssociations(int startPage, const std::string& stepName);
    // Save and Save As of a document; false when it was not saved. A file changed on disk since
    // it was read asks first; a read-only document and another tab's file are never written.
    bool SaveDocument(int index, bool askForName);
    // Closes a document, asking first when it has unsaved changes; false when it stays open.
    bool CloseDocument(int index);
    int CurrentDocument() const;
    int DocumentCount() const { return static_cast<int>(m_children.size()); }
    const CInvenarioDoc* Document(int index = 0) const;
    CInvenarioDoc* Document(int index = 0);
    // The paths of the open documents that have one, in the order they were opened.
    std::vector<std::string> DocumentPaths() const;

    // The unsaved work that programs which did not close their documents left behind: offered
    // in a sheet (recover, keep for later, discard); the documents recovered open modified, with
    // their own files' paths. Nothing when there is none, or another program offers it already.
    void OfferRecovery();
    // Codes entered in Add by Code that a program left unadded (a crash, a Close): offered once.
    void OfferKeptCodes();
    // Recovery copies of the documents with unsaved changes (the keeper's timer drives it).
    CRecoveryKeeper& Recovery() { return *m_recovery; }

    // "Restore default settings...": asks (260), restores, confirms (261).
    void RestoreDefaultSettings();
    // "Import pictures...": chosen picture files copied into the pictures folder.
    void ImportPictures();

    // The picture of the item the view focuses: its name and folder, and whether the preview may
    // show it. The dock takes the item's title, or "Preview" when it has none.
    void ShowPreviewPicture(const std::string& title, const std::string& picture, const std::string& folder,
                            bool valid);
    const std::string& PreviewPicturePath() const { return m_previewPath; }
    QDockWidget* PreviewPane() const { return m_preview; }
    // The dock's picture pane, made when the dock first shows (nothing is loaded before).
    CPreviewPane* PreviewPicturePane();

    // The late-return notice for the pending late returns (nothing when there are none).
    void ShowLateReturnNotice();
    // The notice of the late reminders that went out by themselves: how many, and to whom
    // ("borrower: title" each), with the link to the lend log.
    void ShowRemindersNotice(const std::vector<std::string>& reminded);
    // Recomputes the lend states of every open document and shows the lending report when
    // something is lent, late or due today, or always when asked. Returns the counters.
    SLendCounters ShowLendingReport(bool refresh, bool always);
    QWidget* Notification() const { return m_popup; }

    // The commands: the application's map joins the routing at its end.
    void SetApplicationCommands(const CCommandMap* commands);
    CCommandActions& Actions() { return *m_actions; }
    CRibbonBar& Ribbon() { return *m_ribbon; }
    QMdiArea& DocumentArea() { return *m_mdi; }
    bool ExecuteCommand(int id);
    // Listens for media arriving on a bus (the system bus from the start; tests give another):
    // with a document active and AutoImportOnMediaInsertion on, an audio CD starts the CD import
    // and a mounted volume the folder scan at its folder, without the filter's sheet.
    void WatchMedia(const class QDBusConnection& bus);
    // The menu of a grid row (menu 130 for a group row, 146 for an item row); the caller owns it.
    QMenu* BuildRowMenu(bool groupRow);
    SCommandState CommandState(int id) const { return m_router.State(id); }

    // Window placement, dock layout, command bar state and recent files, kept in the store.
    void RestoreLayout(const CSettingsStore& store);
    void SaveLayout(CSettingsStore& store) const;
    const CRecentFileList& RecentFiles() const { return m_recent; }

    // Called once when the window closes, before it goes (the application saves its state there).
    void SetCloseHandler(std::function<void()> handler) { m_closeHandler = std::move(handler); }

    CUiPort& Ui() { return *m_activeUi; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateFrameCommands();
    void CreatePanes();
    // A document's first window, and a window on a document (its own view and filter).
    CChildFrame* AddChild(std::unique_ptr<CInvenarioDoc> document);
    CChildFrame* AddWindow(std::shared_ptr<CInvenarioDoc> document);
    // The window that stands for a window's document in the document list (the first one open).
    CChildFrame* DocumentWindow(const CChildFrame* window) const;
    // Whether a window is one of the open document windows (a closing one no longer is).
    bool IsOpenWindow(const CChildFrame* window) const;
    std::vector<CChildFrame*> WindowsOf(const CInvenarioDoc& document) const;
    void NumberWindows(const CInvenarioDoc& document);
    // Closes the document's windows but this one (they ask nothing: it still shows the document).
    void CloseOtherWindows(CChildFrame* window);
    // New Window: another window on the document of `of`, in a tab of its own.
    CChildFrame* NewWindow(CChildFrame* of);
    // Arrange Icons: the minimised windows of the cascade or the tiles in rows along the bottom.
    void ArrangeIcons();
    void AddDocumentCommands(CChildFrame* child);
    // Routing, captions, accelerators and command states after the current document changed.
    void OnCurrentChanged();
    void ShowCurrentDocument();
    void RefreshTabs();
    void RememberRecentFile(const std::string& path);
    void OpenRecentFile(int id);
    void FocusNextPane(bool forward);
    void ShowPopup(CNotificationPopup* popup);
    CChildFrame* CurrentChild() const;
    int IndexOf(const CChildFrame* child) const;
    // Asks whether to save a document with unsaved changes; false when the user cancels.
    bool QuerySave(CChildFrame* child);
    enum class EOpened { Opened, Cancelled, Failed };
    EOpened OpenFile(const QString& path);
    // The lock of a file about to open: taken, or (when another program holds it) the user's
    // choice of reading it only or editing it anyway; nothing when the user cancels. A known
    // choice (a reload) asks nothing.
    struct SFileLock {
        std::unique_ptr<CCatalogueLock> lock;
        bool readOnly = false;
    };
    std::optional<SFileLock> LockFile(const std::string& file, std::optional<bool> readOnly);
    // A catalogue read into a new document; null (the user told) when it cannot be read or is none.
    std::unique_ptr<CInvenarioDoc> LoadFile(const std::string& file);
    // The open document of a file, however the path names it; null when none is.
    CChildFrame* ChildOfFile(const std::string& path) const;
    // Watches the child's file (again, after a save replaced it) and no longer-open ones not.
    void Watch(CChildFrame* child);
    // A watched file changed: a document without unsaved changes offers to reload it. A file
    // gone for the moment is looked at again, `retries` times at the most.
    void FileChangedOnDisk(const QString& path, int retries);
    // Reads the child's file again into a new window in its place (nothing changes when the
    // file cannot be read); the new window.
    CChildFrame* ReloadDocument(CChildFrame* child);
    // File > "Versions..." of a document: its earlier versions, to compare, open as a copy or restore.
    void ShowVersions(CChildFrame* child);
    // Opens a recovered document; false (its copy kept for later) when its file is open here
    // with changes of its own, or the user leaves it to the program that has it open.
    bool RecoverDocument(SRecoveryCandidate& candidate);
    // One round of the recovery copies, then the timer set for the next.
    void KeepRecoveryCopies();

    CInvenarioAppCore& m_app;
    CQtUiPort m_ui;
    CUiPort* m_activeUi;
    CCommandRouter m_router;
    CCommandMap m_frameCommands;
    const CCommandMap* m_appCommands = nullptr;
    CCommandActions* m_actions;
    CRibbonBar* m_ribbon;
    QMdiArea* m_mdi;
    QDockWidget* m_preview;
    QLabel* m_itemsLabel = nullptr;
    QLabel* m_tipLabel = nullptr;
    std::vector<CChildFrame*> m_children;  // a window per document, in the order they were opened
    std::vector<CChildFrame*> m_windows;   // every document window, New Window's included
    QPointer<CChildFrame> m_current;        // the document the commands go to
    class CMediaWatcher* m_media = nullptr;
    CRecentFileList m_recent;
    const CChildFrame* m_previewSource = nullptr;  // the child whose view the preview follows
    QPointer<QWidget> m_popup;  // the notification on screen
    CPreviewPane* m_previewPane = nullptr;
    std::string m_previewPicture;
    std::string m_previewPath;
    std::function<void()> m_closeHandler;
    std::set<std::string> m_versionTroubleTold;  // catalogues whose earlier versions' trouble was said
    QFileSystemWatcher* m_watcher = nullptr;
    bool m_askingReload = false;
    std::unique_ptr<CRecoveryKeeper> m_recovery;
    QTimer* m_recoveryTimer = nullptr;
};
