/*
 * Loads each continent's flags by resource name when the lists are made, and hands them out by
 * continent digit and index. A picture that fails to decode stays a null QImage in its slot, so
 * indexes keep matching country indexes and image() reports that slot as null.
 */
#include "countries/FlagImageLists.h"
#include "platform/Resources.h"
#include <QPainter>

namespace {

QImage loadFlag(const QString& name)
{
    QImage image;
    image.loadFromData(loadResource(name, ResourceType::RawData), "PNG");
    if (image.isNull())
        return image;
    // The conversion gives every loaded flag the same pixel format, with alpha.
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

FlagImageList::FlagImageList(const QString& name, int count)
{
    images_.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        images_.push_back(loadFlag(name + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'))));
}

const QImage* FlagImageList::image(int index) const
{
    if (index < 0 || index >= count() || images_[std::size_t(index)].isNull())
        return nullptr;
    return &images_[std::size_t(index)];
}

void FlagImageList::draw(QPainter& painter, int x, int y, int index) const
{
    if (const QImage* picture = image(index))
        painter.drawImage(x, y, *picture);
}

// Each list has continentSize(digit) images, so Africa loads Afri00 to Afri54.
FlagImageLists::FlagImageLists()
    : ilEuro(flagListName(1), continentSize(1)),
      ilAsia(flagListName(2), continentSize(2)),
      ilnAme(flagListName(3), continentSize(3)),
      ilsAme(flagListName(4), continentSize(4)),
      ilOcea(flagListName(5), continentSize(5)),
      ilAfri(flagListName(6), continentSize(6))
{
}

const FlagImageList* FlagImageLists::forContinent(int digit) const
{
    switch (digit) {
    case 1: return &ilEuro;
    case 2: return &ilAsia;
    case 3: return &ilnAme;
    case 4: return &ilsAme;
    case 5: return &ilOcea;
    case 6: return &ilAfri;
    default: return nullptr;
    }
}
