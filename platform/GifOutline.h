#pragma once
// What a GIF holds, read before the animated GIF control hands it to Qt's player: its screen
// and its frames, every block walked and every frame's LZW data decoded (to a count of
// pixels, not to a picture). The player keeps each frame it has shown as a picture of the whole
// screen, so a GIF whose frames could not all be kept at once is refused here, before the
// player takes memory for any of them. Plain C++: it is fuzzed without Qt.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct GifOutline {
    int width = 0, height = 0;   // the logical screen
    int frames = 0;              // image descriptors read whole
    std::int64_t pixels = 0;     // pixels the frames' data decodes to (within each frame's area)
    int brokenFrames = 0;        // frames whose LZW data has a code no decoder can follow
    bool complete = false;       // the trailer was reached
};

// The most screen pixels the frames of one GIF may take together (the player keeps every
// frame as an ARGB picture of the screen: 64 MB).
constexpr std::int64_t MaxGifFramePixels = 16 * 1024 * 1024;

// The outline of the GIF in data, or nothing (with the reason in error, when given) for bytes
// that are no GIF, a screen or frame beyond MaxPictureSide, no frame at all, or frames beyond
// MaxGifFramePixels. Data cut short gives the outline of what is there.
std::optional<GifOutline> outlineGif(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);
