#pragma once

#include <QKeySequence>
#include <QLineEdit>

// A field that takes one key combination as it is pressed (Ctrl+J) and shows it. Tab and
// Shift+Tab still move the focus on, so that the keyboard is never caught in it; Backspace and
// Delete on their own empty it.
class CShortcutField : public QLineEdit {
    Q_OBJECT

public:
    explicit CShortcutField(QWidget* parent = nullptr);
    // The key taken, empty when none.
    QKeySequence Keys() const { return m_keys; }
    void Clear();

signals:
    void keysChanged(const QKeySequence& keys);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QKeySequence m_keys;
};
