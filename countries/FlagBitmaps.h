#pragma once
// The flag bitmaps of one window's country list: 55 bitmaps of 14 x 12, made with the
// window and freed with it. FillCountries draws a continent's flags into them and hands
// them to the list's items; pure red (#FF0000) in a bitmap shows the list's background.
#include "countries/Continents.h"
#include "platform/Color.h"
#include <QImage>
#include <array>

class FlagImageList;

// The colour of a flag bitmap that the country list draws as its own background.
constexpr Color ListTransparentColor = hexColor(0xFF0000);

class FlagBitmaps {
public:
    // 55 bitmaps of FlagWidth x FlagHeight, all of the transparent colour.
    FlagBitmaps();

    int count() const { return int(bitmaps_.size()); }
    // Bitmap `index` (0..54).
    const QImage& operator[](int index) const { return bitmaps_[std::size_t(index)]; }

    // Bitmap i becomes the transparent colour with image i of the list drawn over it at
    // (0, 0), for every image of the list (at most 55); a transparent pixel of the image
    // thus shows the list's background.
    void drawList(const FlagImageList& list);

private:
    std::array<QImage, MaxCountries> bitmaps_;
};
