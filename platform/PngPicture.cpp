#include "platform/PngPicture.h"

#include "platform/PictureLimits.h"
#include "platform/Resources.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Everything the decoder touches after setjmp lives here, on the heap, so that a longjmp
// out of libpng leaves it in a defined state.
struct Decoder {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;
    std::string error;
    int width = 0, height = 0, colorType = 0, channels = 0;
    std::vector<std::uint8_t> rows;
    std::vector<png_bytep> rowPointers;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    auto* d = static_cast<Decoder*>(png_get_io_ptr(png));
    if (length > d->size - d->pos)
        png_error(png, "unexpected end of PNG data");
    std::memcpy(out, d->data + d->pos, length);
    d->pos += length;
}

void onError(png_structp png, png_const_charp message)
{
    auto* d = static_cast<Decoder*>(png_get_error_ptr(png));
    d->error = message ? message : "PNG error";
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// The most a single chunk may make the library allocate (the chunks read are at most a palette,
// its transparency and the compressed rows, which are read in pieces).
constexpr png_alloc_size_t MaxPngChunk = 8 * 1024 * 1024;
// Deflate's largest ratio of output to input bytes (258-byte matches of one-bit codes).
constexpr int MaxDeflateRatio = 1032;

// Every chunk the library knows that the picture does not need.
constexpr png_byte unusedChunks[] = {
    'b', 'K', 'G', 'D', 0, 'c', 'H', 'R', 'M', 0, 'e', 'X', 'I', 'f', 0, 'g', 'A', 'M', 'A', 0,
    'h', 'I', 'S', 'T', 0, 'i', 'C', 'C', 'P', 0, 'i', 'T', 'X', 't', 0, 'o', 'F', 'F', 's', 0,
    'p', 'C', 'A', 'L', 0, 'p', 'H', 'Y', 's', 0, 's', 'B', 'I', 'T', 0, 's', 'C', 'A', 'L', 0,
    's', 'P', 'L', 'T', 0, 's', 'R', 'G', 'B', 0, 't', 'E', 'X', 't', 0, 't', 'I', 'M', 'E', 0,
    'z', 'T', 'X', 't', 0};

// Decodes into d: 8-bit BGR or BGRA rows. Returns false with d->error set on failure.
bool decode(Decoder* d)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, d, onError, onWarning);
    if (!png) {
        d->error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        d->error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, d, readFromMemory);
    // A claimed size beyond the bound is refused by png_read_info, before any row is allocated.
    png_set_user_limits(png, MaxPictureSide, MaxPictureSide);
    png_set_chunk_malloc_max(png, MaxPngChunk);
    // Only the chunks that make the pixels are read; every other one is skipped unread. The
    // library's own check of an ancillary chunk's length is only a warning: it went on to allocate
    // the length an sPLT chunk declared (1.9 GB from a 118-byte file).
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, unusedChunks, int(sizeof unusedChunks / 5));
    png_read_info(png, info);
    d->width = int(png_get_image_width(png, info));
    d->height = int(png_get_image_height(png, info));
    d->colorType = png_get_color_type(png, info);
    // Deflate inflates at most 1032 bytes from one: a header that claims more pixel bits than
    // the file's bytes can carry is refused before the rows are allocated for it.
    const std::uint64_t pixelBits = std::uint64_t(d->width) * std::uint64_t(d->height) *
                                    png_get_bit_depth(png, info) * png_get_channels(png, info);
    if (pixelBits / 8 > std::uint64_t(MaxDeflateRatio) * d->size)
        png_error(png, "PNG picture larger than its data");
    // Every colour type becomes 8-bit BGR(A): palettes expand, grey becomes RGB, tRNS becomes alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    d->channels = png_get_channels(png, info);
    if (d->channels != 3 && d->channels != 4)
        png_error(png, "unsupported PNG layout");
    const std::size_t stride = png_get_rowbytes(png, info);
    d->rows.resize(stride * std::size_t(d->height));
    d->rowPointers.resize(std::size_t(d->height));
    for (int y = 0; y < d->height; ++y)
        d->rowPointers[std::size_t(y)] = d->rows.data() + stride * std::size_t(y);
    png_read_image(png, d->rowPointers.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

struct Encoder {
    std::vector<std::uint8_t> out;
    std::string error;
    std::vector<std::uint8_t> row;
};

void writeToMemory(png_structp png, png_bytep data, png_size_t length)
{
    auto* e = static_cast<Encoder*>(png_get_io_ptr(png));
    e->out.insert(e->out.end(), data, data + length);
}

void flushNothing(png_structp) {}

void onWriteError(png_structp png, png_const_charp message)
{
    auto* e = static_cast<Encoder*>(png_get_error_ptr(png));
    e->error = message ? message : "PNG error";
    png_longjmp(png, 1);
}

} // namespace

bool PngPicture::loadFromBytes(const QByteArray& bytes, QString* error)
{
    *this = PngPicture();
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.constData()), 0, 8) != 0) {
        if (error)
            *error = QStringLiteral("Not a PNG picture");
        return false;
    }
    auto d = std::make_unique<Decoder>();
    d->data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    d->size = std::size_t(bytes.size());
    if (!decode(d.get()) || d->width <= 0 || d->height <= 0) {
        if (error)
            *error = QString::fromStdString(d->error.empty() ? std::string("Invalid PNG picture") : d->error);
        return false;
    }
    width_ = d->width;
    height_ = d->height;
    colorType_ = d->colorType;
    const std::size_t n = std::size_t(width_) * std::size_t(height_);
    bgr_.resize(n * 3);
    if (d->channels == 4)
        alpha_.resize(n);
    const std::size_t stride = std::size_t(width_) * std::size_t(d->channels);
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* src = d->rows.data() + stride * std::size_t(y);
        std::uint8_t* dst = scanLine(y);
        std::uint8_t* a = alphaScanLine(y);
        for (int x = 0; x < width_; ++x) {
            dst[3 * x] = src[0];
            dst[3 * x + 1] = src[1];
            dst[3 * x + 2] = src[2];
            if (a)
                a[x] = src[3];
            src += d->channels;
        }
    }
    return true;
}

bool PngPicture::loadFromResource(const QString& name)
{
    const QByteArray bytes = loadResource(name, ResourceType::RawData);
    if (bytes.isEmpty()) {
        *this = PngPicture();
        return false;
    }
    return loadFromBytes(bytes);
}

PngPicture PngPicture::fromImage(const QImage& image)
{
    PngPicture p;
    if (image.isNull())
        return p;
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    p.width_ = src.width();
    p.height_ = src.height();
    const bool alpha = image.hasAlphaChannel();
    p.colorType_ = alpha ? COLOR_RGBALPHA : COLOR_RGB;
    const std::size_t n = std::size_t(p.width_) * std::size_t(p.height_);
    p.bgr_.resize(n * 3);
    if (alpha)
        p.alpha_.resize(n);
    for (int y = 0; y < p.height_; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        std::uint8_t* dst = p.scanLine(y);
        std::uint8_t* a = p.alphaScanLine(y);
        for (int x = 0; x < p.width_; ++x) {
            dst[3 * x] = std::uint8_t(qBlue(line[x]));
            dst[3 * x + 1] = std::uint8_t(qGreen(line[x]));
            dst[3 * x + 2] = std::uint8_t(qRed(line[x]));
            if (a)
                a[x] = std::uint8_t(qAlpha(line[x]));
        }
    }
    return p;
}

void PngPicture::setSize(int w, int h)
{
    const bool alpha = hasAlpha() || colorType_ == COLOR_RGBALPHA || colorType_ == COLOR_GRAYSCALEALPHA;
    width_ = w > 0 ? w : 0;
    height_ = h > 0 ? h : 0;
    const std::size_t n = std::size_t(width_) * std::size_t(height_);
    bgr_.assign(n * 3, 0);
    alpha_.clear();
    if (alpha)
        alpha_.assign(n, 0);
}

QImage PngPicture::toImage() const
{
    if (empty())
        return {};
    QImage img(width_, height_, QImage::Format_ARGB32);
    for (int y = 0; y < height_; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const std::uint8_t* src = scanLine(y);
        const std::uint8_t* a = alphaScanLine(y);
        for (int x = 0; x < width_; ++x)
            line[x] = qRgba(src[3 * x + 2], src[3 * x + 1], src[3 * x], a ? a[x] : 255);
    }
    return img;
}

QByteArray PngPicture::save() const
{
    if (empty())
        return {};
    auto e = std::make_unique<Encoder>();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, e.get(), onWriteError, onWarning);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    const bool alpha = hasAlpha();
    const int channels = alpha ? 4 : 3;
    e->row.resize(std::size_t(width_) * std::size_t(channels));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, e.get(), writeToMemory, flushNothing);
    png_set_IHDR(png, info, png_uint_32(width_), png_uint_32(height_), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* src = scanLine(y);
        const std::uint8_t* a = alphaScanLine(y);
        std::uint8_t* dst = e->row.data();
        for (int x = 0; x < width_; ++x) {
            *dst++ = src[3 * x];
            *dst++ = src[3 * x + 1];
            *dst++ = src[3 * x + 2];
            if (a)
                *dst++ = a[x];
        }
        png_write_row(png, e->row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return QByteArray(reinterpret_cast<const char*>(e->out.data()), qsizetype(e->out.size()));
}
