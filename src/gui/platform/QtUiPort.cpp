/*
 * Carries out the program's messages and progress display with Qt widgets on the main window.
 * Messages are modal boxes whose icon, buttons and answer are translated between the port's own
 * enums and Qt's. Progress is a bar in the status bar that stays hidden outside a run: a start
 * sets the range, steps move it and an end hides it.
 */
#include "platform/QtUiPort.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>

namespace {

constexpr int kProgressScale = 1000;  // the bar counts in thousandths of the range

}  // namespace

CQtUiPort::CQtUiPort(QMainWindow* window) : m_window(window), m_progress(new QProgressBar(window)) {
    m_progress->setRange(0, kProgressScale);
    m_progress->setMaximumWidth(200);
    m_progress->setTextVisible(false);
    m_progress->hide();
    window->statusBar()->addPermanentWidget(m_progress);
}

CUiPort::EAnswer CQtUiPort::ShowMessage(const SMessage& message) {
    QMessageBox box(m_window);
    box.setWindowTitle(QStringLiteral("Invenario"));
    box.setText(QString::fromStdString(message.text));
    switch (message.icon) {
        case EIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case EIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case EIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case EIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    switch (message.buttons) {
        case EButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case EButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case EButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case EButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case EButtons::RetryCancel:
            box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Ok:
            return EAnswer::Ok;
        case QMessageBox::Yes:
            return EAnswer::Yes;
        case QMessageBox::No:
            return EAnswer::No;
        case QMessageBox::Retry:
            return EAnswer::Retry;
        // Cancel and any result not listed above count as Cancel, the answer that goes no further.
        default:
            return EAnswer::Cancel;
    }
}

void CQtUiPort::ProgressStart(long long range) {
    // An empty or negative range becomes 1, as each step divides by it.
    m_range = range > 0 ? range : 1;
    m_position = 0;
    m_progress->setValue(0);
    m_progress->show();
}

void CQtUiPort::ProgressStep() {
    ++m_position;
    // Steps beyond the range keep the bar full. With a range of 4000, steps 1 to 3 give 0 and step
    // 4 gives 1, so the bar moves on every fourth step.
    const int value = static_cast<int>(std::min<long long>(m_position, m_range) * kProgressScale / m_range);
    if (value != m_progress->value()) {
        m_progress->setValue(value);
        // The work runs in the window's own thread, so events are handled here to get the bar
        // drawn. User input is held back so that no click starts another command midway. Doing
        // this only when the value changes limits it to 1000 times a run, however many steps there
        // are.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void CQtUiPort::ProgressEnd() {
    // The counters are left as they are; the next start resets them.
    m_progress->hide();
}
