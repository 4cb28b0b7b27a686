// The JPEG reader (window backgrounds, members' photos): any bytes decode or are refused.
#include "platform/JpegPicture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    JpegPicture picture;
    picture.loadFromBytes(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
