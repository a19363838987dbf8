#include "frame/MainFrame.h"

#include <QStatusBar>

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Invenario"));
    setObjectName(QStringLiteral("MainFrame"));
    resize(1024, 700);
    statusBar();
}
