#include "countries/FlagImageLists.h"
#include "platform/Resources.h"
#include <QPainter>

namespace {

QImage LoadFlag(const QString& name)
{
    QImage image;
    image.loadFromData(LoadResource(name, ResourceType::RawData), "PNG");
    if (image.isNull())
        return image;
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TFlagImageList::TFlagImageList(const QString& name, int count)
{
    images_.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        images_.push_back(LoadFlag(name + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'))));
}

const QImage* TFlagImageList::Image(int index) const
{
    if (index < 0 || index >= Count() || images_[std::size_t(index)].isNull())
        return nullptr;
    return &images_[std::size_t(index)];
}

void TFlagImageList::Draw(QPainter& painter, int x, int y, int index) const
{
    if (const QImage* image = Image(index))
        painter.drawImage(x, y, *image);
}

TFlagImageLists::TFlagImageLists()
    : ILEuro(FlagListName(1), ContinentSize(1)),
      ILAsia(FlagListName(2), ContinentSize(2)),
      ILNAme(FlagListName(3), ContinentSize(3)),
      ILSAme(FlagListName(4), ContinentSize(4)),
      ILOcea(FlagListName(5), ContinentSize(5)),
      ILAfri(FlagListName(6), ContinentSize(6))
{
}

const TFlagImageList* TFlagImageLists::ForContinent(int digit) const
{
    switch (digit) {
    case 1: return &ILEuro;
    case 2: return &ILAsia;
    case 3: return &ILNAme;
    case 4: return &ILSAme;
    case 5: return &ILOcea;
    case 6: return &ILAfri;
    default: return nullptr;
    }
}
