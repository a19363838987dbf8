#pragma once

#include <QPainterPath>
#include <QPixmap>

// The grid's 16 x 16 images by their index in the item image list: column header images,
// the lend states (16 to 18), the ratings (20 to 25, none to five stars) and the 98 item icons
// from 27 on. An index without an image gives a null pixmap.
const QPixmap& GridImage(int index);

// The first image of the item icons in the list.
constexpr int kFirstItemImage = 27;

// A five-pointed star for a 16 x 16 image, its points `outer` pixels from the centre.
QPainterPath StarShape(double outer, double inner);
