#pragma once

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QTimer>
#include <QtTest/QtTest>
#include <QScrollBar>
#include <functional>

#include "catalog/InvenarioDoc.h"
#include "view/GridWidget.h"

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

// Runs `drive` on the modal dialog named `name` (its object name, or its class for the
// library's dialogs) once it is the active one: the dialogs of a long command open one after the
// other, with work between them.
inline void WhenModalOpens(const QString& name, std::function<void(QDialog*)> drive, int tries = 500) {
    QTimer::singleShot(10, [=] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && (dialog->objectName() == name || QLatin1String(dialog->metaObject()->className()) == name) &&
            dialog->isVisible()) {
            drive(dialog);
            return;
        }
        if (tries > 0)
            WhenModalOpens(name, drive, tries - 1);
        else if (dialog)
            dialog->reject();  // not the expected dialog: end the run instead of waiting
    });
}

// A click at the middle of a row of a list, on its viewport, with the keys held.
inline void ClickRow(QTreeWidget* list, int row, Qt::KeyboardModifiers keys = {}) {
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, rect.center());
}

// The middle of a shown row of the item grid, in its viewport's coordinates.
inline QPoint RowPoint(CGridWidget& grid, int shownIndex) {
    return QPoint(grid.viewport()->width() / 3,
                  shownIndex * grid.RowHeight() - grid.verticalScrollBar()->value() + grid.RowHeight() / 2);
}

// Activates the window (the offscreen platform does not give the activation back when a dialog
// closes, and shortcuts need it), then focuses the row of the item with this title by a click
// where it shows; false when no shown row holds it.
inline bool ClickItemTitled(QWidget& window, CGridWidget& grid, const CInvenarioDoc& doc, std::string_view title) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    for (std::size_t i = 0; i < grid.Rows().size(); ++i) {
        const SGridRow& row = grid.Rows()[i];
        if (!row.group && doc.Items()[static_cast<std::size_t>(row.index)]->Text(kFieldTitle) == title) {
            grid.ScrollToRow(static_cast<int>(i));
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, RowPoint(grid, static_cast<int>(i)));
            return true;
        }
    }
    return false;
}
