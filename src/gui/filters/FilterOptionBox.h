#pragma once

#include <QCheckBox>

// A check box of a filter page showing an integer setting (non-zero: checked), named for tests.
inline QCheckBox* FilterOptionBox(const QString& text, int value, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(value != 0);
    return box;
}
