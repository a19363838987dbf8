/*
 * Builds the table of small images on first use and hands them out by index. Most entries are PNG
 * resources, while the ratings are painted here on a star outline from StarShape. Slots that
 * BuildImages leaves unfilled stay null pixmaps, the same answer as for an index out of range.
 */
#include "view/GridImages.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

namespace {

// The last item icon sits at 27 + 97 = 124, so every index BuildImages writes is within this size.
constexpr int kImageCount = 126;

QPixmap Resource(const QString& path) {
    return QPixmap(path);
}

// The number is padded to two digits: 7 asks for 07.png.
QPixmap ItemImage(int number) {
    return Resource(QStringLiteral(":/icons/items16/%1.png").arg(number, 2, 10, QLatin1Char('0')));
}

QPixmap CommandImage(const char* name) {
    return Resource(QStringLiteral(":/icons/16/%1.png").arg(QLatin1String(name)));
}

// A rating as a gold star carrying its number of stars.
QPixmap RatingImage(int stars) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath star = StarShape(7.5, 3.4);
    painter.setPen(QPen(QColor(0xc4, 0xa0, 0x00), 1));
    painter.setBrush(QColor(0xfc, 0xe9, 0x4f));
    painter.drawPath(star);
    QFont font;
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x5c, 0x35, 0x66));
    // The text box starts 2 pixels down, which centres the digit at about y = 9, near the star's
    // own centre.
    painter.drawText(QRect(0, 2, 16, 14), Qt::AlignCenter, QString::number(stars));
    return pixmap;
}

std::vector<QPixmap> BuildImages() {
    std::vector<QPixmap> images(kImageCount);
    images[0] = ItemImage(0);                  // the Icon column
    images[10] = CommandImage("text-x-generic");  // Reference
    images[11] = CommandImage("x-office-calendar");  // Date
    images[12] = ItemImage(43);                // Length: a clock
    images[13] = CommandImage("image-x-generic");  // Picture
    images[15] = CommandImage("go-next");      // the Lend_State column
    images[16] = ItemImage(83);                // reserved: a calendar
    images[17] = CommandImage("go-next");      // lent
    images[18] = ItemImage(92);                // late: a warning
    images[19] = CommandImage("rating");       // the Rating column
    // One star goes to index 21 and five to 25; index 20 stays null.
    for (int stars = 1; stars <= 5; ++stars) images[static_cast<std::size_t>(20 + stars)] = RatingImage(stars);
    for (int icon = 0; icon < 98; ++icon) images[static_cast<std::size_t>(kFirstItemImage + icon)] = ItemImage(icon);
    return images;
}

}  // namespace

const QPixmap& GridImage(int index) {
    // Built on the first call and not at program start, because a QPixmap needs the application
    // object to exist.
    static const std::vector<QPixmap> images = BuildImages();
    static const QPixmap none;
    if (index < 0 || index >= kImageCount)
        return none;
    return images[static_cast<std::size_t>(index)];
}

QPainterPath StarShape(double outer, double inner) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        // Starts at -90 degrees, which is straight up as y grows downwards, and turns 36 degrees
        // per step, so tips and notches alternate.
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(8 + radius * std::cos(angle), 8.5 + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}
