#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;

// The small window of a network transfer: its status text and a Cancel button. It appears when
// a transfer has run a moment (a quick one never flashes) and blocks the other windows while the
// transfer, which runs on this thread, lets the application paint between its polls. Until it
// shows, user input waits, so no command can start inside a running transfer.
class CTransferWindow : public QDialog {
    Q_OBJECT

public:
    explicit CTransferWindow(QWidget* parent);
    // Shows `status`, painting and handling input; false once Cancel was pressed.
    bool Update(const QString& status);

protected:
    void reject() override;  // Escape and the close button cancel as Cancel does

private:
    static constexpr int kShowAfterMilliseconds = 300;
    QLabel* m_status;
    QElapsedTimer m_running;
    bool m_cancelled = false;
};
