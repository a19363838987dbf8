#pragma once

#include <QPointer>
#include <QWidget>

// The borderless picture shown at start-up (3.5 s) and by the About command (10 s). It closes
// when its time is up or at the first key press or mouse button press anywhere in the program.
// Only one exists at a time.
class QTimer;

class CSplashWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kStartupMilliseconds = 3500;
    static constexpr int kAboutMilliseconds = 10000;
    static constexpr int kUntilTimed = -1;  // shown until DismissAfter says how long
    static constexpr QSize kSize{550, 342};

    // Shows the splash centred on `mainWindow`, or on the screen and above every window when
    // there is none yet, for that long (or kUntilTimed). A splash already shown is replaced.
    static CSplashWindow* Show(QWidget* mainWindow, int milliseconds);
    static CSplashWindow* Current() { return s_current; }
    // Closes the splash that much later (a key or a click still closes it at once).
    void DismissAfter(int milliseconds);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CSplashWindow(QWidget* mainWindow, int milliseconds);
    ~CSplashWindow() override;
    void Dismiss();

    QPointer<QWidget> m_mainWindow;
    QTimer* m_timer;
    static QPointer<CSplashWindow> s_current;
};
