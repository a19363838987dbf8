/*
 * Drives a modal progress window from inside the work itself: the transfer calls Update between
 * its steps and stops when that returns false.
 */
#include "desktop/TransferWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/QtText.h"

CTransferWindow::CTransferWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TransferWindow"));
    setWindowTitle(LoadQString(60025));
    setWindowModality(Qt::ApplicationModal);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("TransferStatus"));
    m_status->setMinimumWidth(360);
    auto* busy = new QProgressBar(this);
    busy->setRange(0, 0);  // no end known: the bar moves to show the work goes on
    busy->setTextVisible(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &CTransferWindow::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(busy);
    layout->addWidget(buttons);
    m_running.start();
}

bool CTransferWindow::Update(const QString& status) {
    m_status->setText(status);
    if (isHidden() && !m_cancelled && m_running.elapsed() >= kShowAfterMilliseconds)
        show();
    // A hidden window leaves clicks and keys in the queue; a visible one lets them through, or
    // Cancel could never be pressed.
    QApplication::processEvents(isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents, 20);
    return !m_cancelled;
}

void CTransferWindow::reject() {
    // Nothing is stopped here: the flag makes the Update in progress or the next one return false,
    // and keeps it from showing the window again.
    m_cancelled = true;
    hide();
}
