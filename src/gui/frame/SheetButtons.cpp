#include "frame/SheetButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

QDialogButtonBox* LayOutSheet(QDialog& dialog, QWidget* content, QSize size) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(content, 1);
    layout->addWidget(buttons);
    dialog.resize(size);
    return buttons;
}
