#pragma once

#include <QMdiSubWindow>
#include <functional>
#include <memory>

#include "catalog/InvenarioDoc.h"
#include "commands/CommandRouter.h"

class CReportSampleView;

// The window of one document in the main frame: it owns the document and its view, and holds
// the commands of the document and of the frame itself, which the main frame routes to.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit CChildFrame(std::unique_ptr<CInvenarioDoc> document, QWidget* parent = nullptr);
    ~CChildFrame() override;

    CInvenarioDoc& Document() { return *m_document; }
    const CInvenarioDoc& Document() const { return *m_document; }
    CReportSampleView& View() { return *m_view; }
    CCommandMap& DocumentCommands() { return m_documentCommands; }
    CCommandMap& FrameCommands() { return m_frameCommands; }

    // Asked before the window closes (for unsaved changes); false keeps it open.
    void SetCloseQuery(std::function<bool()> query) { m_closeQuery = std::move(query); }
    // The tab and caption text: the document's window title.
    void RefreshTitle();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<CInvenarioDoc> m_document;
    CReportSampleView* m_view;
    CCommandMap m_documentCommands;
    CCommandMap m_frameCommands;
    std::function<bool()> m_closeQuery;
};
