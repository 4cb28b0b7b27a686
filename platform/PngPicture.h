#pragma once
// A PNG picture decoded with libpng: it remembers the colour type of its header and
// holds its pixels as BGR scan lines (three bytes a pixel, blue first) with a separate
// alpha scan line when the picture has alpha.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

class PngPicture {
public:
    enum ColorType { COLOR_GRAYSCALE = 0, COLOR_RGB = 2, COLOR_PALETTE = 3,
                     COLOR_GRAYSCALEALPHA = 4, COLOR_RGBALPHA = 6 };

    PngPicture() = default;

    // Decodes PNG bytes; false (and the picture left empty) for anything that is not a PNG.
    bool loadFromBytes(const QByteArray& bytes, QString* error = nullptr);
    // Loads the raw-data resource of that name (case-insensitive); false when missing or not a PNG.
    bool loadFromResource(const QString& name);
    // Builds an RGBA (or RGB when the image has no alpha) picture from a QImage.
    static PngPicture fromImage(const QImage& image);

    bool empty() const { return width_ == 0 || height_ == 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    int headerColorType() const { return colorType_; }
    bool hasAlpha() const { return !alpha_.empty(); }

    // BGR bytes of row y; the pixel x is at 3 * x.
    std::uint8_t* scanLine(int y) { return bgr_.data() + std::size_t(y) * width_ * 3; }
    const std::uint8_t* scanLine(int y) const { return bgr_.data() + std::size_t(y) * width_ * 3; }
    // Alpha bytes of row y, or nullptr when the picture has no alpha.
    std::uint8_t* alphaScanLine(int y) { return alpha_.empty() ? nullptr : alpha_.data() + std::size_t(y) * width_; }
    const std::uint8_t* alphaScanLine(int y) const { return alpha_.empty() ? nullptr : alpha_.data() + std::size_t(y) * width_; }

    // The library's own resize: a blank of w x h of the same colour type, fully transparent.
    void setSize(int w, int h);

    // The picture as an ARGB image for drawing (opaque when the picture has no alpha).
    QImage toImage() const;
    // Encodes the picture as PNG bytes of its colour type (RGB or RGBA).
    QByteArray save() const;

private:
    int width_ = 0, height_ = 0;
    int colorType_ = COLOR_RGBALPHA;
    std::vector<std::uint8_t> bgr_;
    std::vector<std::uint8_t> alpha_;
};
