#pragma once

#include <QString>

#include "base/StringTable.h"

// The program's UTF-8 text, for Qt.
inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A numbered text of the string table, for Qt.
inline QString LoadQString(int id) {
    return QString::fromStdString(LoadString(id));
}
