#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include "pictures/PictureDecoder.h"

class QPainter;

// The rectangle a picture takes in a frame (the program's fit rule).
QRect FittedRect(const QSize& picture, const QSize& frame);

// Paints a frame: white, with the picture fitted into it; without a picture, white only or the
// placeholder image centred.
enum class EEmptyFrame { White, Placeholder };
void PaintPictureFrame(QPainter& painter, const QRect& frame, const QImage& picture, EEmptyFrame empty);
