#pragma once

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>
#include <functional>

// Runs `drive` on the next modal dialog once it is open (the code under test is inside exec()).
inline void WhenDialogOpens(std::function<void(QDialog*)> drive) {
    QTimer::singleShot(0, [drive] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        drive(dialog);
    });
}

inline void PressOk(QDialog* dialog) {
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// Presses OK and expects the dialog to close; one that stays open is cancelled, so that the test
// fails instead of waiting for ever.
inline void PressOkToClose(QDialog* dialog) {
    PressOk(dialog);
    if (dialog->isVisible()) {
        dialog->reject();
        QFAIL("the dialog refused OK");
    }
}
