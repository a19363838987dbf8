#pragma once

#include "app/UiPort.h"

class QMainWindow;
class QProgressBar;

// The user interface port on Qt: message boxes owned by the main window and the progress bar
// of its status bar.
class CQtUiPort : public CUiPort {
public:
    explicit CQtUiPort(QMainWindow* window);

    EAnswer ShowMessage(const SMessage& message) override;
    void ProgressStart(long long range) override;
    void ProgressStep() override;
    void ProgressEnd() override;

private:
    QMainWindow* m_window;
    QProgressBar* m_progress;
    long long m_range = 0;
    long long m_position = 0;
};
