#pragma once
// The largest picture the game decodes: pictures come from the service and from the
// player's disk, so a header that claims more is refused before any pixel memory is taken.
// The game's own pictures and members' photos are far smaller (a photo is 200 x 250).
constexpr int MaxPictureSide = 4096;
// The most memory a JPEG decoder may take for its own buffers (a progressive picture at the
// largest size above needs about 100 MB of coefficients).
constexpr long MaxJpegDecoderMemory = 160L * 1024 * 1024;
