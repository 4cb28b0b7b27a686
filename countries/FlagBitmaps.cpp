/*
 * Keeps fixed flag-sized RGB32 bitmaps that drawList repaints for each continent, clearing each to
 * the transparent colour first.
 */
#include "countries/FlagBitmaps.h"
#include "countries/FlagImageLists.h"
#include <QPainter>

FlagBitmaps::FlagBitmaps()
{
    for (QImage& bitmap : bitmaps_) {
        bitmap = QImage(FlagWidth, FlagHeight, QImage::Format_RGB32);
        bitmap.fill(toQColor(ListTransparentColor));
    }
}

void FlagBitmaps::drawList(const FlagImageList& list)
{
    // Bitmaps past a shorter list's count keep their earlier contents.
    const int shared = std::min(list.count(), count());
    for (int i = 0; i < shared; ++i) {
        QImage& bitmap = bitmaps_[std::size_t(i)];
        bitmap.fill(toQColor(ListTransparentColor));
        QPainter painter(&bitmap);
        list.draw(painter, 0, 0, i);
    }
}
