#pragma once

#include <QColor>

// A colour of the settings and the charts (0x00BBGGRR) for Qt, with its alpha.
inline QColor ToQColor(unsigned colour, int alpha = 255) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF), alpha);
}
