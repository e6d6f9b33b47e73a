#pragma once

#include <QImage>

#include <utility>

// The first and the last row of picture that hold a pixel other than paper,
// or -1 for both when every pixel is paper.
inline std::pair<int, int> InkRowSpan(const QImage& picture, QRgb paper)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != paper) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}
