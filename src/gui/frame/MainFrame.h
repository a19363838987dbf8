#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "app/InvenarioAppCore.h"
#include "catalog/InvenarioDoc.h"
#include "platform/QtUiPort.h"

class QDockWidget;
class QLabel;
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
    // A new document with the initial values and the "Default" headers, titled "Invenario<n>".
    void NewDocument();
    // Save and Save As of the current document; false when it was not saved.
    bool SaveDocument(int index, bool askForName);
    // Closes a document, asking first when it has unsaved changes; false when the user cancels.
    bool CloseDocument(int index);
    int CurrentDocument() const;
    int DocumentCount() const { return static_cast<int>(m_documents.size()); }
    const CInvenarioDoc* Document(int index = 0) const;
    CInvenarioDoc* Document(int index = 0);
    // The paths of the open documents that have one, in the order they were opened.
    std::vector<std::string> DocumentPaths() const;

    // "Restore default settings...": asks (260), restores, confirms (261).
    void RestoreDefaultSettings();
    QDockWidget* PreviewPane() const { return m_preview; }

    // Called once when the window closes, before it goes (the application saves its state there).
    void SetCloseHandler(std::function<void()> handler) { m_closeHandler = std::move(handler); }

    CUiPort& Ui() { return *m_activeUi; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateCommands();
    void CreatePanes();
    void AddTab(std::unique_ptr<CInvenarioDoc> document, const QString& title);
    void ShowCurrentDocument();
    // Asks whether to save a document with unsaved changes; false when the user cancels.
    bool QuerySave(int index);

    CInvenarioAppCore& m_app;
    CQtUiPort m_ui;
    CUiPort* m_activeUi;
    QTabWidget* m_tabs;
    QDockWidget* m_preview;
    QLabel* m_itemsLabel = nullptr;
    std::vector<std::unique_ptr<CInvenarioDoc>> m_documents;
    std::function<void()> m_closeHandler;
    int m_untitledCount = 0;
};
