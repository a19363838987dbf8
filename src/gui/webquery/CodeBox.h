#pragma once

#include <QLineEdit>

// The box codes are typed or scanned into: Enter hands its text over and empties it at once,
// so a barcode scanner never waits; a pasted list (several lines or codes) is handed over
// whole instead of being run together on one line.
class CCodeBox : public QLineEdit {
    Q_OBJECT

public:
    explicit CCodeBox(QWidget* parent);

signals:
    void codesEntered(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
