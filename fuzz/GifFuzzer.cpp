// The GIF reader the animated pictures play through (Qt's GIF image reader, as the animated
// GIF control uses it): every frame of any bytes decodes or the reading stops.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    reader.setAllocationLimit(64); // megabytes: a picture claiming more is refused
    for (int frame = 0; frame < 64 && reader.canRead(); ++frame)
        if (reader.read().isNull())
            break;
    return 0;
}
