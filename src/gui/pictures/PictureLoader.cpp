#include "pictures/PictureLoader.h"

#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QPainter>

#include "commands/CommandActions.h"

#include "pictures/PictureFit.h"
#include "platform/FileIo.h"

namespace {

constexpr std::size_t kMaxPictureBytes = std::size_t{256} << 20;

}  // namespace

QImage LoadPicture(const QString& path, int maxSide) {
    if (path.isEmpty())
        return {};
    // Only a regular file is read, without blocking (a FIFO named as a picture would freeze the
    // window) and within a bound.
    std::string bytes;
    if (!ReadWholeFile(path.toStdString(), bytes, nullptr, 1, kMaxPictureBytes))
        return {};
    return LoadPictureBytes(QByteArray::fromStdString(bytes), maxSide);
}

QImage LoadPictureBytes(const QByteArray& bytes, int maxSide) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);  // a PNG named .jpg still reads
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > maxSide || size.height() > maxSide))
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio));
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

QRect FittedRect(const QSize& picture, const QSize& frame) {
    const SPictureRect r = FitPicture(picture.width(), picture.height(), frame.width(), frame.height());
    return QRect(r.x, r.y, r.width, r.height);
}

void PaintPictureFrame(QPainter& painter, const QRect& frame, const QImage& picture, EEmptyFrame empty) {
    painter.fillRect(frame, Qt::white);
    if (!picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(FittedRect(picture.size(), frame.size()).translated(frame.topLeft()), picture);
    } else if (empty == EEmptyFrame::Placeholder) {
        constexpr int kSize = 64;
        const QRect place(frame.center() - QPoint(kSize / 2 - 1, kSize / 2 - 1), QSize(kSize, kSize));
        painter.drawPixmap(place, CommandIcon("image-x-generic").pixmap(kSize, kSize));
    }
}
