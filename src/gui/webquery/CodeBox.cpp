/*
 * Turns Enter, and a paste holding a newline or comma, into one codesEntered signal; other keys
 * keep their normal editing.
 */
#include "webquery/CodeBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

CCodeBox::CCodeBox(QWidget* parent) : QLineEdit(parent) {}

void CCodeBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QString text = this->text();
        // Emptied before the signal, so the next scan starts in an empty box even if a slot opens
        // a message.
        clear();
        if (!text.trimmed().isEmpty())
            emit codesEntered(text);
        event->accept();  // never the sheet's default button
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        const QString pasted = QGuiApplication::clipboard()->text();
        if (pasted.contains(QLatin1Char('\n')) || pasted.contains(QLatin1Char(','))) {
            emit codesEntered(text() + pasted);
            clear();
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
