/*
 * Turns a key press into a one-chord key sequence in two stages: event() claims the press at the
 * override stage, then keyPressEvent() stores it, shows it and emits keysChanged. Both ask the
 * same helper about Tab, so a press that moves the focus goes to QLineEdit untouched.
 */
#include "commands/ShortcutField.h"

#include <QKeyEvent>

namespace {

// Shift is masked out because Shift+Tab still carries it; Ctrl+Tab keeps a modifier, so it is
// taken as a shortcut.
bool MovesTheFocus(const QKeyEvent* key) {
    const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::ShiftModifier;
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && others == Qt::NoModifier;
}

bool IsModifierAlone(int key) {
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_unknown;
}

}  // namespace

CShortcutField::CShortcutField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setPlaceholderText(tr("Press the keys"));
}

void CShortcutField::Clear() {
    m_keys = QKeySequence();
    clear();
    emit keysChanged(m_keys);
}

bool CShortcutField::event(QEvent* event) {
    // The window's own shortcuts must not fire while a key is being taken.
    if (event->type() == QEvent::ShortcutOverride && !MovesTheFocus(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void CShortcutField::keyPressEvent(QKeyEvent* event) {
    if (MovesTheFocus(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    // Ctrl is pressed before J and arrives on its own; the keys held so far stay until the whole
    // combination comes.
    if (IsModifierAlone(event->key()))
        return;
    if ((event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) && event->modifiers() == Qt::NoModifier) {
        Clear();
        return;
    }
    m_keys = QKeySequence(event->keyCombination());
    setText(m_keys.toString(QKeySequence::NativeText));
    emit keysChanged(m_keys);
}
