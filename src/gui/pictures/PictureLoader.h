#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

// Reads a picture file whatever its extension says, decoding a very large picture scaled down
// (to at most `maxSide` pixels a side) so that it never holds the window for seconds or takes
// gigabytes. A null image when the file is not a picture Qt can read.
QImage LoadPicture(const QString& path, int maxSide = 4096);
// The same for the bytes of a picture file.
QImage LoadPictureBytes(const QByteArray& bytes, int maxSide = 4096);

// The rectangle a picture takes in a frame (the program's fit rule).
QRect FittedRect(const QSize& picture, const QSize& frame);

// Paints a frame: white, with the picture fitted into it; without a picture, white only or the
// placeholder image centred.
enum class EEmptyFrame { White, Placeholder };
void PaintPictureFrame(QPainter& painter, const QRect& frame, const QImage& picture, EEmptyFrame empty);
