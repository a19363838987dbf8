#include "frame/SheetButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

QDialogButtonBox* LayOutSheet(QDialog& dialog, QWidget* content, QSize size) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(content, 1);
    layout->addWidget(buttons);
    // On a free area of 1920 x 1040 the limit is 1728 x 936.
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    dialog.resize(size);
    return buttons;
}

QWidget* ScrollingPage(QWidget* page) {
    auto* area = new QScrollArea(page->parentWidget());
    area->setObjectName(page->objectName());  // the tab shows its page by the page's name
    page->setObjectName(page->objectName() + QStringLiteral("Content"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(page);
    // The page scrolls up and down only, so the sheet is made as wide as the page needs: a long
    // label in another language widens it instead of pushing the buttons beside it out of sight.
    area->setMinimumWidth(page->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width());
    return area;
}
