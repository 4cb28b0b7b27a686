/*
 * Reads a JPEG's declared picture size by walking its markers from just after the start marker.
 * Fill bytes and markers without a length are skipped, and every other segment is stepped over by
 * its declared length until a frame header is reached. Reaching the picture data, the end or a
 * second start first, or any irregular or overrunning byte, gives nothing.
 */
#include "service/JpegFrame.h"

namespace MoxService {
namespace {

bool isFrameMarker(unsigned char marker)
{
    // SOF0-SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

std::optional<ImageSize> jpegFrameSize(std::string_view bytes)
{
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (!bytes.starts_with("\xFF\xD8\xFF"))
        return std::nullopt;
    // The start marker takes two bytes, so the walk begins at the 0xFF already seen at index 2.
    std::size_t position = 2;
    while (position + 1 < bytes.size()) {
        if (at(position) != 0xFF)
            return std::nullopt;
        const unsigned char marker = at(position + 1);
        if (marker == 0xFF) { // fill byte
            ++position;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length follows
            position += 2;
            continue;
        }
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) // a second start, the end, the picture data
            return std::nullopt;
        if (position + 4 > bytes.size())
            return std::nullopt;
        // The big-endian length counts its own two bytes but not the marker: bytes 00 11 give 17,
        // so the next marker sits at position + 2 + 17.
        const std::size_t length = std::size_t(at(position + 2)) << 8 | at(position + 3);
        if (length < 2 || position + 2 + length > bytes.size())
            return std::nullopt;
        if (isFrameMarker(marker)) {
            if (length < 8)
                return std::nullopt;
            // After the length comes one precision byte at position + 4, then height and width. A
            // length of at least 8, already bounded by the file's size, keeps position + 8 inside
            // the bytes.
            const int height = at(position + 5) << 8 | at(position + 6);
            const int width = at(position + 7) << 8 | at(position + 8);
            if (width == 0 || height == 0)
                return std::nullopt;
            return ImageSize{width, height};
        }
        position += 2 + length;
    }
    return std::nullopt;
}

} // namespace MoxService
