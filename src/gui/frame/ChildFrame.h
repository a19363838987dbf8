#pragma once

#include <QMdiSubWindow>
#include <functional>
#include <memory>

#include "catalog/CatalogueLock.h"
#include "catalog/InvenarioDoc.h"
#include "commands/CommandRouter.h"
#include "files/FileStamp.h"

class CFilterBar;
class CInvenarioAppCore;
class CReportSampleView;
class CUiPort;

// A window of a document in the main frame: it shares the document with the document's other
// windows (New Window), has its own filter bar and view, and holds the commands of the document
// and of the frame itself (the group-by box, group shading and bold, the horizontal scroll bar,
// the filter bar), which the main frame routes to.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    CChildFrame(std::shared_ptr<CInvenarioDoc> document, CInvenarioAppCore& app, CUiPort& ui, QWidget* parent = nullptr);
    ~CChildFrame() override;

    CInvenarioDoc& Document() { return *m_document; }
    const CInvenarioDoc& Document() const { return *m_document; }
    const std::shared_ptr<CInvenarioDoc>& SharedDocument() const { return m_document; }
    // With several windows on one document each tab says which it is ("Title:2"); 0 for none.
    void SetWindowNumber(int number);
    int WindowNumber() const { return m_windowNumber; }
    CReportSampleView& View() { return *m_view; }
    CFilterBar& FilterBar() { return *m_filterBar; }
    CCommandMap& DocumentCommands() { return m_documentCommands; }
    CCommandMap& FrameCommands() { return m_frameCommands; }

    // Shows or hides the filter bar; hiding it empties the filter, so every row shows again.
    void ShowFilterBar(bool show);

    // Asked before the window closes (for unsaved changes); false keeps it open.
    void SetCloseQuery(std::function<bool()> query) { m_closeQuery = std::move(query); }
    // The tab and caption text: the document's window title ("[read-only]" after it when so).
    void RefreshTitle();

    // The document's file as this window last read or wrote it, the lock that tells others it
    // is open here (a null lock keeps the one held), and whether it may only be read (another
    // program had it open, and the user chose to only read it).
    void SetFileState(std::unique_ptr<CCatalogueLock> lock, const SFileStamp& stamp, bool readOnly);
    const SFileStamp& Stamp() const { return m_stamp; }
    bool ReadOnly() const { return m_readOnly; }
    void ReleaseLock();
    // The lock, handed to another window of the document when this one closes before it.
    std::unique_ptr<CCatalogueLock> TakeLock() { return std::move(m_lock); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateFrameCommands();

    std::shared_ptr<CInvenarioDoc> m_document;
    CFilterBar* m_filterBar;
    CReportSampleView* m_view;
    CCommandMap m_documentCommands;
    CCommandMap m_frameCommands;
    std::function<bool()> m_closeQuery;
    std::unique_ptr<CCatalogueLock> m_lock;
    SFileStamp m_stamp;
    bool m_readOnly = false;
    int m_windowNumber = 0;
};
