#include "platform/GifOutline.h"

#include "platform/PictureLimits.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool has(std::size_t n) const { return size_ - pos_ >= n; }
    std::uint8_t byte() { return data_[pos_++]; }
    int le16()
    {
        const int v = data_[pos_] | data_[pos_ + 1] << 8;
        pos_ += 2;
        return v;
    }
    // Skips n bytes; false when fewer are left.
    bool skip(std::size_t n)
    {
        if (!has(n))
            return false;
        pos_ += n;
        return true;
    }
    const std::uint8_t* here() const { return data_ + pos_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// GIF's variable-width LZW, fed one data sub-block at a time. It counts the pixels each code
// stands for (a table of string lengths) instead of writing them out.
class LzwCounter {
public:
    // Starts on a frame's data (the table of lengths is set up to its clear code; entries
    // beyond are written before they are read).
    void start(int minCodeSize)
    {
        minCodeSize_ = minCodeSize;
        ended_ = false;
        bits_ = 0;
        bitCount_ = 0;
        reset();
    }

    // Reads the codes of one sub-block; false once a code breaks the stream (the rest of the
    // frame's data is then not decoded).
    bool feed(const std::uint8_t* bytes, std::size_t n, std::int64_t& pixels)
    {
        for (std::size_t i = 0; i < n && !ended_; ++i) {
            bits_ |= std::uint32_t(bytes[i]) << bitCount_;
            bitCount_ += 8;
            while (bitCount_ >= codeSize_ && !ended_) {
                const int code = int(bits_ & ((1u << codeSize_) - 1));
                bits_ >>= codeSize_;
                bitCount_ -= codeSize_;
                if (!take(code, pixels))
                    return false;
            }
        }
        return true;
    }

private:
    static constexpr int MaxCodes = 4096;

    void reset()
    {
        for (int c = 0; c < clear(); ++c)
            length_[std::size_t(c)] = 1;
        codeSize_ = minCodeSize_ + 1;
        next_ = clear() + 2;
        previous_ = -1;
    }
    int clear() const { return 1 << minCodeSize_; }

    bool take(int code, std::int64_t& pixels)
    {
        if (code == clear()) {
            reset();
            return true;
        }
        if (code == clear() + 1) {
            ended_ = true;
            return true;
        }
        if (code > next_ || (code == next_ && previous_ < 0) || (code == next_ && next_ == MaxCodes))
            return false;
        const int length = code == next_ ? length_[std::size_t(previous_)] + 1 : length_[std::size_t(code)];
        if (previous_ >= 0 && next_ < MaxCodes) {
            length_[std::size_t(next_)] = std::uint16_t(length_[std::size_t(previous_)] + 1);
            ++next_;
            if (next_ == 1 << codeSize_ && codeSize_ < 12)
                ++codeSize_;
        }
        previous_ = code;
        pixels += length;
        return true;
    }

    int minCodeSize_ = 2;
    int codeSize_ = 0;
    int next_ = 0;
    int previous_ = -1;
    bool ended_ = false;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;
    std::array<std::uint16_t, MaxCodes> length_; // at most 4096: each code adds one pixel
};

std::size_t colorTableBytes(std::uint8_t flags)
{
    return (flags & 0x80) ? 3u << ((flags & 7) + 1) : 0;
}

// Skips data sub-blocks up to and with their terminator; false when the data ends first.
bool skipSubBlocks(Bytes& in)
{
    while (in.has(1)) {
        const std::uint8_t n = in.byte();
        if (n == 0)
            return true;
        if (!in.skip(n))
            return false;
    }
    return false;
}

std::optional<GifOutline> refuse(std::string* error, const char* reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

} // namespace

std::optional<GifOutline> outlineGif(const std::uint8_t* data, std::size_t size, std::string* error)
{
    Bytes in(data, size);
    if (size < 13 || (std::memcmp(data, "GIF87a", 6) != 0 && std::memcmp(data, "GIF89a", 6) != 0))
        return refuse(error, "Not a GIF picture");
    in.skip(6);
    GifOutline outline;
    outline.width = in.le16();
    outline.height = in.le16();
    if (outline.width == 0 || outline.height == 0 || outline.width > MaxPictureSide || outline.height > MaxPictureSide)
        return refuse(error, "GIF screen beyond the picture bound");
    const std::uint8_t screenFlags = in.byte();
    in.skip(2); // background colour, aspect
    const std::int64_t screenPixels = std::int64_t(outline.width) * outline.height;
    bool cut = !in.skip(colorTableBytes(screenFlags));
    LzwCounter lzw; // its table needs no zeroing: every entry is written before it is read
    while (!cut && in.has(1)) {
        const std::uint8_t introducer = in.byte();
        if (introducer == 0x3B) {
            outline.complete = true;
            break;
        }
        if (introducer == 0x21) { // an extension: its label, then sub-blocks
            cut = !in.skip(1) || !skipSubBlocks(in);
            continue;
        }
        if (introducer != 0x2C)
            break; // what follows is no block: the player stops here as well
        if (!in.has(9))
            break;
        in.skip(4); // left, top
        const int w = in.le16(), h = in.le16();
        const std::uint8_t flags = in.byte();
        if (w == 0 || h == 0 || w > MaxPictureSide || h > MaxPictureSide)
            return refuse(error, "GIF frame beyond the picture bound");
        if (!in.skip(colorTableBytes(flags)) || !in.has(1))
            break;
        const int minCodeSize = in.byte();
        if (minCodeSize < 2 || minCodeSize > 8)
            return refuse(error, "GIF frame with an invalid code size");
        ++outline.frames;
        if (outline.frames * screenPixels > MaxGifFramePixels)
            return refuse(error, "GIF frames beyond the memory bound");
        lzw.start(minCodeSize);
        std::int64_t pixels = 0;
        bool broken = false;
        while (true) {
            if (!in.has(1)) {
                cut = true;
                break;
            }
            const std::uint8_t n = in.byte();
            if (n == 0)
                break;
            if (!in.has(n)) {
                cut = true;
                break;
            }
            if (!broken && !lzw.feed(in.here(), n, pixels))
                broken = true;
            in.skip(n);
        }
        outline.pixels += std::min<std::int64_t>(pixels, std::int64_t(w) * h);
        if (broken)
            ++outline.brokenFrames;
    }
    if (outline.frames == 0)
        return refuse(error, "GIF without a frame");
    return outline;
}
