// The PNG reader: any bytes decode to a picture or are refused; a picture drawn out of it
// has its size.
#include "platform/PngPicture.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PngPicture picture;
    if (!picture.loadFromBytes(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    const QImage image = picture.toImage();
    if (image.width() != picture.width() || image.height() != picture.height())
        std::abort();
    return 0;
}
