#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

class QPropertyAnimation;

// A small non-modal popup in the main window's lower right corner: texts placed at fixed
// rectangles, an optional link, the program's icon and a close button. It shows for five
// seconds, slightly transparent, then fades out.
class CNotificationPopup : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDisplayMilliseconds = 5000;
    static constexpr int kFadeMilliseconds = 500;
    static constexpr int kTransparency = 200;  // of 255

    CNotificationPopup(const QSize& size, QWidget* owner);

    // A rectangle given as left, top, right, bottom in window pixels.
    static QRect Edges(int left, int top, int right, int bottom);
    // A text at a rectangle.
    QWidget* AddText(const QRect& rect, const QString& text, const QColor& colour = QColor(), bool bold = false,
                     bool wrap = false);
    // A link at a rectangle; clicking it emits LinkClicked and closes the popup.
    QWidget* AddLink(const QRect& rect, const QString& text);
    // Shows the popup in the owner's lower right corner and starts its time.
    void Popup();

signals:
    void LinkClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kCloseMargin = 30;  // room kept right of a line for the close button
    void FadeOut();
    void FitLine(class QLabel* label);

    QWidget* m_owner;
    class QToolButton* m_close = nullptr;
    QPropertyAnimation* m_fade = nullptr;
};
