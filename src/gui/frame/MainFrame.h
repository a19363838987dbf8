#pragma once

#include <QMainWindow>

// The program's main window. It holds the command bar, the document tabs, the preview pane and
// the status bar as they are built.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);
};
