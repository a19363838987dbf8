#pragma once

#include <QPointer>
#include <QWidget>

// The borderless picture shown at start-up (3.5 s) and by the About command (10 s). It closes
// when its time is up or at the first key press or mouse button press anywhere in the program.
// Only one exists at a time.
class CSplashWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kStartupMilliseconds = 3500;
    static constexpr int kAboutMilliseconds = 10000;
    static constexpr QSize kSize{550, 342};

    // Shows the splash centred on `mainWindow`, or on the screen and above every window when
    // there is none yet. A splash already shown is replaced.
    static CSplashWindow* Show(QWidget* mainWindow, int milliseconds);
    static CSplashWindow* Current() { return s_current; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CSplashWindow(QWidget* mainWindow, int milliseconds);
    ~CSplashWindow() override;
    void Dismiss();

    QPointer<QWidget> m_mainWindow;
    static QPointer<CSplashWindow> s_current;
};
