#pragma once

// Where a picture of w x h goes in a frame of W x H: as large as fits with its proportions kept
// (scaled up as well as down), centred; the strips left over stay white.
struct SPictureRect {
    int x = 0, y = 0, width = 0, height = 0;
};

inline SPictureRect FitPicture(int w, int h, int frameWidth, int frameHeight) {
    if (w <= 0 || h <= 0 || frameWidth <= 0 || frameHeight <= 0)
        return {};
    long long width, height;
    if (w < h) {
        // Portrait: the full height first, the full width when that is too wide.
        height = frameHeight;
        width = static_cast<long long>(w) * frameHeight / h;
        if (width > frameWidth) {
            width = frameWidth;
            height = static_cast<long long>(h) * frameWidth / w;
        }
    } else {
        // Landscape or square: the full width first, the full height when that is too high.
        width = frameWidth;
        height = static_cast<long long>(h) * frameWidth / w;
        if (height > frameHeight) {
            height = frameHeight;
            width = static_cast<long long>(w) * frameHeight / h;
        }
    }
    return {static_cast<int>((frameWidth - width) / 2), static_cast<int>((frameHeight - height) / 2),
            static_cast<int>(width), static_cast<int>(height)};
}
