#include "pictures/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>

#include "pictures/PicturePath.h"
#include "files/FileIo.h"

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
    // A format that tells no size beforehand or cannot decode scaled (a GIF, say) is scaled after.
    if (image.width() > maxSide || image.height() > maxSide)
        image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

