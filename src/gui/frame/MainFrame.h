#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "app/InvenarioAppCore.h"
#include "catalog/InvenarioDoc.h"
#include "platform/QtUiPort.h"

class QTabWidget;

// The program's main window: documents in tabs, the status bar with its progress pane. The
// command bar and the preview pane join it as they are built.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    // `ui` answers the frame's messages; the frame's own Qt boxes when it is null.
    explicit CMainFrame(CInvenarioAppCore& app, CUiPort* ui = nullptr, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Opens a catalogue in a new tab; false (after telling the user) when it cannot be read.
    bool OpenDocument(const QString& path);
    int DocumentCount() const { return static_cast<int>(m_documents.size()); }
    const CInvenarioDoc* Document(int index = 0) const;
    // The paths of the open documents that have one, in the order they were opened.
    std::vector<std::string> DocumentPaths() const;

    // Called once when the window closes, before it goes (the application saves its state there).
    void SetCloseHandler(std::function<void()> handler) { m_closeHandler = std::move(handler); }

    CUiPort& Ui() { return *m_activeUi; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CInvenarioAppCore& m_app;
    CQtUiPort m_ui;
    CUiPort* m_activeUi;
    QTabWidget* m_tabs;
    std::vector<std::unique_ptr<CInvenarioDoc>> m_documents;
    std::function<void()> m_closeHandler;
};
