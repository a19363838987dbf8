#pragma once

#include <QWidget>

// The rating stars (`CIEStarControl`): 16-pixel stars 18 pixels apart; while the mouse is over
// them the stars up to the hover value light up; a left click sets that value, a right click
// clears it.
class CIEStarControl : public QWidget {
    Q_OBJECT

public:
    explicit CIEStarControl(QWidget* parent, int maximum = 5);

    int Value() const { return m_value; }
    void SetValue(int value);
    int Maximum() const { return m_maximum; }
    int HoverValue() const { return m_hover ? m_hoverValue : -1; }
    QSize sizeHint() const override;

signals:
    void ValueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_maximum;
    int m_value = 0;
    int m_hoverValue = 0;
    bool m_hover = false;
};
