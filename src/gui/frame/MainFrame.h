#pragma once

#include <QMainWindow>
#include <memory>

#include "app/InvenarioAppCore.h"
#include "catalog/InvenarioDoc.h"
#include "platform/QtUiPort.h"

// The program's main window. It holds the command bar, the document tabs, the preview pane and
// the status bar as they are built.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(CInvenarioAppCore& app, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Opens a catalogue; false (after telling the user) when the file cannot be read.
    bool OpenDocument(const QString& path);
    const CInvenarioDoc* Document() const { return m_document.get(); }

private:
    CInvenarioAppCore& m_app;
    CQtUiPort m_ui;
    std::unique_ptr<CInvenarioDoc> m_document;
};
