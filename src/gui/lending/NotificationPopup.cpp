/*
 * Builds a small always-on-top window from labels placed at fixed positions, and runs its life
 * from showing to fading out. Texts are added first and may widen the window, then Popup places it
 * from its final size and starts the timer. When the time is up FadeOut animates the opacity to
 * zero and closes it. The link and the close button close it earlier, and each close also deletes
 * the object.
 */
#include "lending/NotificationPopup.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
#include <QToolButton>

#include "commands/CommandActions.h"

// A QRect built from two points includes both corners, hence the minus 1. Edges(308, 14, 324, 30)
// is 16 x 16 pixels.
QRect CNotificationPopup::Edges(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

CNotificationPopup::CNotificationPopup(const QSize& size, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_owner(owner) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Keeps the keyboard focus where the user is typing when the popup appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(size);
    setWindowOpacity(kTransparency / 255.0);

    auto* icon = new QLabel(this);
    icon->setPixmap(CommandIcon("package-x-generic").pixmap(32, 32));
    icon->setGeometry(5, 12, 32, 32);
    auto* close = m_close = new QToolButton(this);
    close->setObjectName(QStringLiteral("PopupClose"));
    close->setIcon(CommandIcon("process-stop"));
    close->setAutoRaise(true);
    // Two pixels more on each side of the 16 x 16 square give a 20 x 20 button at (306, 12).
    close->setGeometry(Edges(308, 14, 324, 30).adjusted(-2, -2, 2, 2));
    connect(close, &QToolButton::clicked, this, &QWidget::close);
}

QWidget* CNotificationPopup::AddText(const QRect& rect, const QString& text, const QColor& colour, bool bold,
                                     bool wrap) {
    auto* label = new QLabel(text, this);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wrap);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    // The default QColor() is invalid and leaves the label in its normal text colour.
    if (colour.isValid())
        label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    // Done after the font is set, because bold text needs more width. Wrapped text keeps its
    // rectangle and breaks into lines instead.
    if (!wrap)
        FitLine(label);
    return label;
}

void CNotificationPopup::FitLine(QLabel* label) {
    // A line wider than its rectangle in the font in use widens the popup rather than being cut.
    const int needed = label->sizeHint().width();
    if (needed <= label->width())
        return;
    label->resize(needed, label->height());
    // A label at x = 50 that needs 300 pixels ends at 349, so with the margin the popup must be
    // 379 wide. One of 330 grows by 49, and the close button moves right by the same 49.
    const int right = label->geometry().right() + kCloseMargin;
    if (right > width()) {
        const int grow = right - width();
        setFixedSize(width() + grow, height());
        m_close->move(m_close->x() + grow, m_close->y());
    }
}

// The text is escaped, so characters such as < and & appear as written. The href is only a
// placeholder: the label opens nothing itself, it just reports the click.
QWidget* CNotificationPopup::AddLink(const QRect& rect, const QString& text) {
    auto* label = new QLabel(QStringLiteral("<a href=\"log\" style=\"color:#003db2\">%1</a>").arg(text.toHtmlEscaped()), this);
    label->setObjectName(QStringLiteral("PopupLink"));
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(label, &QLabel::linkActivated, this, [this] {
        emit LinkClicked();
        close();
    });
    return label;
}

// Needs an owner, whose geometry gives the corner. For an owner of 1000 x 700 at the origin, a 330
// x 100 popup goes to (653, 567).
void CNotificationPopup::Popup() {
    const QRect area = m_owner->geometry();
    move(area.right() - width() - 16, area.bottom() - height() - 32);
    show();
    // With the popup as its context, the call is dropped if the popup has been closed and deleted
    // before then.
    QTimer::singleShot(kDisplayMilliseconds, this, &CNotificationPopup::FadeOut);
}

void CNotificationPopup::FadeOut() {
    m_fade = new QPropertyAnimation(this, "windowOpacity", this);
    m_fade->setDuration(kFadeMilliseconds);
    // Starts from the present opacity, about 0.78, so the fade begins without a jump.
    m_fade->setStartValue(windowOpacity());
    m_fade->setEndValue(0.0);
    connect(m_fade, &QPropertyAnimation::finished, this, &QWidget::close);
    m_fade->start();
}

void CNotificationPopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(0xe3, 0xef, 0xff));
    background.setColorAt(1, QColor(0xc0, 0xd8, 0xf4));
    painter.fillRect(rect(), background);
    painter.setPen(QColor(0x65, 0x8a, 0xbf));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
