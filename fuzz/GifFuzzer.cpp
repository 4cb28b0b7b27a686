// The GIF outline the animated GIF control reads before it hands a GIF to Qt's player: any
// bytes give an outline within the bounds or are refused.
#include "platform/GifOutline.h"
#include "platform/PictureLimits.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto outline = outlineGif(data, size);
    if (!outline)
        return 0;
    const std::int64_t screen = std::int64_t(outline->width) * outline->height;
    if (outline->frames < 1 || screen < 1 || outline->width > MaxPictureSide || outline->height > MaxPictureSide ||
        outline->frames * screen > MaxGifFramePixels || outline->brokenFrames > outline->frames ||
        outline->pixels < 0 || outline->pixels > std::int64_t(outline->frames) * MaxPictureSide * MaxPictureSide)
        std::abort();
    return 0;
}
