/*
 * Places and paints a picture in a frame; the fitting itself is worked out without Qt types and
 * only converted here.
 */
#include "pictures/PictureLoader.h"

#include <QIcon>
#include <QPainter>

#include "commands/CommandActions.h"
#include "pictures/PictureFit.h"

QRect FittedRect(const QSize& picture, const QSize& frame) {
    const SPictureRect r = FitPicture(picture.width(), picture.height(), frame.width(), frame.height());
    return QRect(r.x, r.y, r.width, r.height);
}

void PaintPictureFrame(QPainter& painter, const QRect& frame, const QImage& picture, EEmptyFrame empty) {
    painter.fillRect(frame, Qt::white);
    if (!picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The fitted rectangle counts from the frame's own corner, so it is moved to where the
        // frame lies in the widget.
        painter.drawImage(FittedRect(picture.size(), frame.size()).translated(frame.topLeft()), picture);
    } else if (empty == EEmptyFrame::Placeholder) {
        constexpr int kSize = 64;
        // The centre of an even-sized rectangle is rounded down, hence the minus 1. In a 196 pixel
        // frame at 0 the centre is 97, the image starts at 66 and ends before 130, leaving 66 on
        // both sides.
        const QRect place(frame.center() - QPoint(kSize / 2 - 1, kSize / 2 - 1), QSize(kSize, kSize));
        painter.drawPixmap(place, CommandIcon("image-x-generic").pixmap(kSize, kSize));
    }
}
