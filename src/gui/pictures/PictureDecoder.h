#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Reads a picture file whatever its extension says, decoding a very large picture scaled down
// (to at most `maxSide` pixels a side) so that it never holds the window for seconds or takes
// gigabytes. Only a regular file of at most 256 MB is read, without blocking. A null image when
// the file is not a picture Qt can read.
QImage LoadPicture(const QString& path, int maxSide = 4096);
// The same for the bytes of a picture file.
QImage LoadPictureBytes(const QByteArray& bytes, int maxSide = 4096);
