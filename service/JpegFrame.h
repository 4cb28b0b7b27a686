#pragma once
// The size a JPEG file declares, read without decoding it: what the service needs to take or
// refuse a photo, bounded by the file's length and never more.
#include <optional>
#include <string_view>

namespace MoxService {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The picture size a JPEG file declares in its frame header (SOF), read by walking the
// markers before it without decoding anything; nothing when the bytes do not start like a
// JPEG file, a marker runs past the end, or no frame header comes before the picture data.
std::optional<ImageSize> jpegFrameSize(std::string_view bytes);

} // namespace MoxService
