// The main frame's catalogue files: opening (each file once, by its canonical path, with the
// lock that tells other programs it is open), saving (never over a change someone else made
// unasked), and watching the open files for changes made behind the program's back.
#include <unistd.h>

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMdiArea>
#include <QTimer>

#include <optional>

#include "base/Platform.h"
#include "base/StringTable.h"
#include "catalog/CatalogueFile.h"
#include "catalog/CatalogueVersions.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "files/FileIo.h"
#include "files/FileStamp.h"
#include "text/TextHelpers.h"
#include "view/GridWidget.h"
#include "view/ReportSampleView.h"

namespace {

constexpr int kWatchRetries = 10;
constexpr int kWatchRetryMilliseconds = 500;

SLockOwner LockOwner(const CInvenarioAppCore& app) {
    return {app.Platform().UserName(), app.Platform().HostName(), static_cast<long>(getpid()),
            app.Platform().Now().Format("%Y/%m/%d %H:%M")};
}

}  // namespace

CChildFrame* CMainFrame::ChildOfFile(const std::string& path) const {
    if (path.empty())
        return nullptr;
    for (CChildFrame* child : m_children) {
        const std::string& open = child->Document().PathName();
        if (!open.empty() && (open == path || IsSameFile(open, path)))
            return child;
    }
    return nullptr;
}

bool CMainFrame::OpenDocument(const QString& path) {
    return OpenFile(path) == EOpened::Opened;
}

CMainFrame::EOpened CMainFrame::OpenFile(const QString& path) {
    // One document per file, whatever path names it: relative, through links, or already open.
    const std::string file = CanonicalPath(path.toStdString());
    if (CChildFrame* open = ChildOfFile(file)) {
        m_mdi->setActiveSubWindow(open);
        m_current = open;
        OnCurrentChanged();
        return EOpened::Opened;
    }
    std::optional<SFileLock> lock = LockFile(file, std::nullopt);
    if (!lock)
        return EOpened::Cancelled;
    const SFileStamp stamp = ReadFileStamp(file);
    std::unique_ptr<CInvenarioDoc> document = LoadFile(file);
    if (!document)
        return EOpened::Failed;
    CChildFrame* child = AddChild(std::move(document));
    child->SetFileState(std::move(lock->lock), stamp, lock->readOnly);
    m_recovery->Watch(child->Document(), stamp);
    Watch(child);
    RememberRecentFile(file);
    return EOpened::Opened;
}

std::optional<CMainFrame::SFileLock> CMainFrame::LockFile(const std::string& file, std::optional<bool> readOnly) {
    SFileLock taken{std::make_unique<CCatalogueLock>(), readOnly.value_or(false)};
    if (taken.readOnly)
        return taken;  // reading takes no lock
    if (taken.lock->Take(file, LockOwner(m_app)) != CCatalogueLock::EResult::HeldByOther || readOnly)
        return taken;  // a reload of a document being edited here goes on as before
    // Another program (or person) with the file open is told before anything is read.
    const SLockOwner& holder = taken.lock->Holder();
    switch (Ui().Message(60056, {file, holder.user, holder.host, holder.since}, CUiPort::EButtons::YesNoCancel,
                         CUiPort::EIcon::Warning)) {
        case CUiPort::EAnswer::Yes:
            taken.readOnly = true;
            return taken;
        case CUiPort::EAnswer::No:
            // Edited here anyway: the lock says so from now on (its old holder leaves it alone).
            taken.lock->TakeOver(file, LockOwner(m_app));
            return taken;
        default:
            return std::nullopt;
    }
}

std::unique_ptr<CInvenarioDoc> CMainFrame::LoadFile(const std::string& file) {
    auto document = std::make_unique<CInvenarioDoc>(m_app.Settings(), m_app.Runtime().currencySymbol,
                                                    m_app.Platform().UserName());
    const SCatalogueResult result = LoadCatalogue(*document, file, Ui(), m_app.Platform().Today());
    if (!result.ok) {
        Ui().Message(60002, {file, result.error}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return nullptr;
    }
    if (!result.isCatalogue) {
        // Opened as an empty document, a file opened by mistake would be replaced by the next save.
        Ui().Message(60005, {file}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return nullptr;
    }
    if (result.endedEarly)
        Ui().Message(60015, {file, std::to_string(document->Items().size())}, CUiPort::EButtons::Ok,
                     CUiPort::EIcon::Warning);
    document->ShowTitleProperty();
    if (document->WindowTitle().empty())
        document->SetUntitledTitle(QFileInfo(QString::fromStdString(file)).fileName().toStdString());
    return document;
}

bool CMainFrame::SaveDocument(int index, bool askForName) {
    CInvenarioDoc* doc = Document(index);
    if (!doc)
        return false;
    CChildFrame* child = m_children[static_cast<std::size_t>(index)];
    std::string path = doc->PathName();
    // A document opened read-only is saved under another name only.
    bool ask = askForName || child->ReadOnly() || path.empty();
    std::unique_ptr<CCatalogueLock> newLock;
    for (;;) {
        if (ask) {
            const std::string proposed = path.empty() ? ProposedFileName(doc->WindowTitle(), ".invx") : path;
            auto chosen = Ui().ChooseFileToSave("Save As", LoadString(60004), ".invx", proposed);
            if (!chosen)
                return false;
            path = CanonicalPath(*chosen);
            // Another tab's file, or the file this one may only read, is not written over.
            const CChildFrame* owner = ChildOfFile(path);
            if ((owner && owner != child) || (owner == child && child->ReadOnly())) {
                Ui().Message(60057, {path}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
                return false;
            }
        }
        if (path != doc->PathName()) {
            // Nor is a file another program has open.
            newLock = std::make_unique<CCatalogueLock>();
            if (newLock->Take(path, LockOwner(m_app)) == CCatalogueLock::EResult::HeldByOther) {
                const SLockOwner& holder = newLock->Holder();
                Ui().Message(60058, {path, holder.user, holder.host, holder.since}, CUiPort::EButtons::Ok,
                             CUiPort::EIcon::Warning);
                return false;
            }
            break;
        }
        // The document's own file, changed on disk since it was read or saved here, is not
        // overwritten unasked.
        const SFileStamp now = ReadFileStamp(path);
        if (!now.exists || !child->Stamp().exists || now == child->Stamp())
            break;
        const CUiPort::EAnswer answer =
            Ui().Message(60054, {path}, CUiPort::EButtons::YesNoCancel, CUiPort::EIcon::Warning);
        if (answer == CUiPort::EAnswer::Yes)
            break;
        if (answer != CUiPort::EAnswer::No)
            return false;
        ask = true;
    }
    child->View().Grid().StoreLayoutInDocument();
    const SVersionRules versions = SVersionRules::FromSettings(m_app.Settings(), m_app.Platform().StateFolder());
    const SCatalogueResult result = SaveCatalogue(
        *doc, path, Ui(), {m_app.Runtime().systemVersionText, m_app.Runtime().programFolder}, &versions);
    if (!result.ok) {
        Ui().Message(60003, {path, result.error}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return false;
    }
    // The lock moves with the document to a new file; the stamp is the file as written now.
    const bool readOnly = newLock ? false : child->ReadOnly();
    child->SetFileState(std::move(newLock), ReadFileStamp(path), readOnly);
    m_recovery->Saved(*doc, child->Stamp());
    Watch(child);
    child->RefreshTitle();
    RememberRecentFile(path);
    ShowCurrentDocument();
    // Where the earlier versions could not go as usual, it is said once a catalogue: only now,
    // since the message's own event loop would take the save's change of the file for another
    // program's while the document still had the old file's stamp.
    if ((result.versionInFallback || !result.versionError.empty()) && m_versionTroubleTold.insert(path).second) {
        if (result.versionInFallback)
            Ui().Message(60069, {path, versions.fallbackFolder + "versions/"}, CUiPort::EButtons::Ok,
                         CUiPort::EIcon::Information);
        else
            Ui().Message(60070, {path, result.versionError}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
    }
    return true;
}

void CMainFrame::Watch(CChildFrame* child) {
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this,
                [this](const QString& path) { FileChangedOnDisk(path, kWatchRetries); });
    }
    const QString path = QString::fromStdString(child->Document().PathName());
    // A file replaced by rename (every safe save, ours too) drops out of the watch: added again.
    if (!path.isEmpty() && !m_watcher->files().contains(path))
        m_watcher->addPath(path);
    QStringList stale;
    for (const QString& watched : m_watcher->files())
        if (!ChildOfFile(watched.toStdString()))
            stale << watched;
    if (!stale.isEmpty())
        m_watcher->removePaths(stale);
}

void CMainFrame::FileChangedOnDisk(const QString& path, int retries) {
    CChildFrame* child = ChildOfFile(path.toStdString());
    if (!child)
        return;
    Watch(child);
    const SFileStamp now = ReadFileStamp(path.toStdString());
    // A program that removes the file before it writes the new one: looked at again shortly,
    // so the new file is watched (and offered) too.
    if (!now.exists && retries > 0)
        QTimer::singleShot(kWatchRetryMilliseconds, this, [this, path, retries] { FileChangedOnDisk(path, retries - 1); });
    // Gone for a moment, our own save, or a document with edits of its own (its next save asks).
    if (!now.exists || now == child->Stamp() || child->Document().IsModified() || m_askingReload)
        return;
    m_askingReload = true;
    const bool reload = Ui().Message(60055, {path.toStdString()}, CUiPort::EButtons::YesNo,
                                     CUiPort::EIcon::Question) == CUiPort::EAnswer::Yes;
    m_askingReload = false;
    if (!reload || IndexOf(child) < 0 || child->Document().IsModified())
        return;
    ReloadDocument(child);
}

CChildFrame* CMainFrame::ReloadDocument(CChildFrame* child) {
    // The new contents are read first: a file that cannot be read leaves the document as it is.
    const std::string file = child->Document().PathName();
    const SFileStamp stamp = ReadFileStamp(file);
    std::unique_ptr<CInvenarioDoc> document = LoadFile(file);
    if (!document)
        return nullptr;
    const bool readOnly = child->ReadOnly();
    CloseOtherWindows(child);  // they show the old contents
    child->close();
    if (IndexOf(child) >= 0)
        return nullptr;
    std::optional<SFileLock> lock = LockFile(file, readOnly);
    CChildFrame* reloaded = AddChild(std::move(document));
    reloaded->SetFileState(std::move(lock->lock), stamp, readOnly);
    m_recovery->Watch(reloaded->Document(), stamp);
    Watch(reloaded);
    return reloaded;
}
