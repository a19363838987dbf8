#include "pictures/PictureLoader.h"

#include <QImageReader>

#include "pictures/PictureFit.h"

QImage LoadPicture(const QString& path, int maxSide) {
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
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
