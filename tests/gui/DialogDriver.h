#pragma once

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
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

// Runs `use` on the popup menu once it is open (the code under test is inside exec()), then
// closes the menu unless `use` chose an entry.
inline void WhenMenuOpens(std::function<void(QMenu*)> use) {
    QTimer::singleShot(0, [use] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        use(menu);
        if (menu->isVisible())
            menu->close();
    });
}

// Clicks a menu's entry where it shows.
inline void ClickEntry(QMenu* menu, QAction* entry) {
    QVERIFY(entry && menu->actions().contains(entry));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

// The entry of a menu with a text, "&" marks ignored; null when there is none.
inline QAction* EntryNamed(QMenu* menu, QString text) {
    text.remove(QLatin1Char('&'));
    for (QAction* action : menu->actions())
        if (action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0) == text)
            return action;
    return nullptr;
}
