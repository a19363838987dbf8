/*
 * Shows a fixed-size splash that paints itself and ends on a timer, on a key or mouse press, or
 * when a modal window appears. Presses and modal windows are noticed by an event filter on the
 * whole application, installed in the constructor. Timer and filter both end in Dismiss, which
 * closes the window, and closing also deletes it. The static QPointer then becomes null by itself,
 * so Current gives null once the splash is gone.
 */
#include "frame/SplashWindow.h"

#include <algorithm>

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "base/Version.h"
#include "commands/CommandActions.h"

QPointer<CSplashWindow> CSplashWindow::s_current;

CSplashWindow* CSplashWindow::Show(QWidget* mainWindow, int milliseconds) {
    // Closing only schedules the old splash for deletion, so it still exists here and s_current is
    // overwritten rather than waited for.
    if (s_current)
        s_current->Dismiss();
    auto* splash = new CSplashWindow(mainWindow, milliseconds);
    s_current = splash;
    splash->show();
    return splash;
}

CSplashWindow::CSplashWindow(QWidget* mainWindow, int milliseconds)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint |
                           (mainWindow ? Qt::WindowFlags() : Qt::WindowStaysOnTopHint)),
      m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("SplashWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kSize);
    // A main window that exists but is still hidden counts as none for the position, so the splash
    // goes to the primary screen.
    const QRect area = mainWindow && mainWindow->isVisible() ? mainWindow->frameGeometry()
                                                             : QApplication::primaryScreen()->availableGeometry();
    // With a free area of 1920 x 1040 at the origin the centres are (959, 519) and (274, 170),
    // which puts the top left corner at (685, 349).
    move(area.center() - rect().center());
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CSplashWindow::Dismiss);
    if (milliseconds != kUntilTimed)
        DismissAfter(milliseconds);
    qApp->installEventFilter(this);
}

// Starting a running timer restarts it, so a later call replaces the time left instead of adding
// to it. A negative time counts as 0 and closes the splash at the next turn of the event loop.
void CSplashWindow::DismissAfter(int milliseconds) {
    m_timer->start(std::max(milliseconds, 0));
}

CSplashWindow::~CSplashWindow() {
    qApp->removeEventFilter(this);
}

void CSplashWindow::Dismiss() {
    // Removed first, so that events arriving between the close and the deferred deletion can't
    // dismiss the splash a second time. The destructor removes it again for a splash that ends
    // without Dismiss.
    qApp->removeEventFilter(this);
    close();
    if (m_mainWindow)
        m_mainWindow->update();
}

// Returns false in every case, so the press that closes the splash still reaches the widget it was
// meant for.
bool CSplashWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            Dismiss();
            return false;
        case QEvent::Show: {
            // A question or message asked while the program starts must not open behind the splash.
            const auto* window = qobject_cast<QWidget*>(watched);
            if (window && window != this && window->isWindow() && window->isModal())
                Dismiss();
            return false;
        }
        default:
            return false;
    }
}

void CSplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(0xdb, 0xe5, 0xf1));
    background.setColorAt(1, Qt::white);
    painter.fillRect(rect(), background);
    painter.setPen(QColor(0x36, 0x5f, 0x91));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are
    // reduced by 1 to keep the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    painter.drawPixmap(40, 60, CommandIcon("package-x-generic").pixmap(64, 64));
    QFont title = font();
    title.setPointSize(34);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(120, 52, width() - 140, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Invenario"));

    QFont body = font();
    body.setPointSize(11);
    painter.setFont(body);
    painter.setPen(Qt::black);
    painter.drawText(QRect(40, 160, width() - 80, 80), Qt::AlignLeft | Qt::TextWordWrap,
                     tr("Catalogue and inventory manager for your collections of films, music, software, "
                        "books and collectibles."));
    painter.setPen(Qt::darkGray);
    painter.drawText(QRect(40, height() - 60, width() - 80, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("Release %1 — Tallowby").arg(QString::fromStdString(GetProgramVersion())));
}
