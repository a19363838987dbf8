#pragma once

#include <QString>

#include "base/StringTable.h"

// The program's UTF-8 text, for Qt.
inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A value shown on one line of a list: its line breaks as " / ".
inline QString OneLineQ(const std::string& text) {
    return Q(text).replace(QLatin1String("\r\n"), QLatin1String(" / ")).replace(QLatin1Char('\n'), QLatin1String(" / "));
}

// A numbered text of the string table, for Qt.
inline QString LoadQString(int id) {
    return QString::fromStdString(LoadString(id));
}
