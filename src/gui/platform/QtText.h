#pragma once

#include <QString>

#include "app/StringTable.h"

// A numbered text of the string table, for Qt.
inline QString LoadQString(int id) {
    return QString::fromStdString(LoadString(id));
}
