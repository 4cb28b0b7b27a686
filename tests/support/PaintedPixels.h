#pragma once
// Pixel checks for drawing tests: a sheet of one known colour, and the set of pixels that
// drawing changed on it (as (x, y) pairs, so a failure lists the pixels that differ).
#include "platform/Color.h"

#include <QImage>
#include <set>
#include <utility>

namespace testpaper {

constexpr Color kPaper = hexColor(0x204060);

inline QImage paper(int w = 40, int h = 40)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(toQColor(kPaper));
    return img;
}

inline std::set<std::pair<int, int>> paintedPixels(const QImage& img)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (fromQColor(QColor(img.pixel(x, y))) != kPaper)
                out.insert({x, y});
    return out;
}

} // namespace testpaper
