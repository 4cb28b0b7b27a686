#include "countries/FlagBitmaps.h"
#include "countries/FlagImageLists.h"
#include <QPainter>

TFlagBitmaps::TFlagBitmaps()
{
    for (QImage& bitmap : bitmaps_) {
        bitmap = QImage(FlagWidth, FlagHeight, QImage::Format_RGB32);
        bitmap.fill(ToQColor(ListTransparentColor));
    }
}

void TFlagBitmaps::DrawList(const TFlagImageList& list)
{
    const int count = std::min(list.Count(), Count());
    for (int i = 0; i < count; ++i) {
        QImage& bitmap = bitmaps_[std::size_t(i)];
        bitmap.fill(ToQColor(ListTransparentColor));
        QPainter painter(&bitmap);
        list.Draw(painter, 0, 0, i);
    }
}
