#include "platform/JpegPicture.h"

#include "platform/PictureLimits.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Data that stops short ends the decoding: libjpeg would warn and fill the rest of the picture
// with grey, so that a few hundred bytes claiming 4096 x 4096 pixels cost a whole decoding.
void onMessage(j_common_ptr cinfo, int level)
{
    if (level < 0 && (cinfo->err->msg_code == JWRN_JPEG_EOF || cinfo->err->msg_code == JWRN_HIT_MARKER))
        cinfo->err->error_exit(cinfo);
}

// libjpeg writes the rows of an RGB picture straight into the picture's own rows: 0xffRRGGBB
// words, whose bytes lie in memory as blue, green, red, 0xff on a little-endian machine.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE Rgb32Space = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE Rgb32Space = JCS_EXT_ARGB;
#endif

// State touched after setjmp, kept on the heap so a longjmp leaves it defined.
struct Decoding {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    std::vector<unsigned char> row;
    QImage image;
};

} // namespace

bool JpegPicture::loadFromBytes(const QByteArray& bytes, QString* error)
{
    image_ = QImage();
    if (bytes.size() < 3 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8) {
        if (error)
            *error = bytes.isEmpty() ? QStringLiteral("JPEG error #42: Empty input file")
                                     : QStringLiteral("Not a JPEG file: starts with 0x%1 0x%2")
                                           .arg(static_cast<unsigned char>(bytes[0]), 2, 16, QLatin1Char('0'))
                                           .arg(bytes.size() > 1 ? static_cast<unsigned char>(bytes[1]) : 0, 2, 16,
                                                QLatin1Char('0'));
        return false;
    }
    auto d = std::make_unique<Decoding>();
    d->cinfo.err = jpeg_std_error(&d->err.pub);
    d->err.pub.error_exit = onError;
    d->err.pub.emit_message = onMessage;
    d->err.message[0] = 0;
    if (setjmp(d->err.jump)) {
        jpeg_destroy_decompress(&d->cinfo);
        if (error)
            *error = QString::fromLocal8Bit(d->err.message);
        return false;
    }
    jpeg_create_decompress(&d->cinfo);
    jpeg_mem_src(&d->cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d->cinfo, TRUE);
    // Refuse a claimed size before libjpeg allocates anything for it, and bound what it may take.
    if (d->cinfo.image_width == 0 || d->cinfo.image_height == 0 || d->cinfo.image_width > JDIMENSION(MaxPictureSide) ||
        d->cinfo.image_height > JDIMENSION(MaxPictureSide) || int(d->cinfo.image_width) > limitWidth_ ||
        int(d->cinfo.image_height) > limitHeight_) {
        jpeg_destroy_decompress(&d->cinfo);
        if (error)
            *error = QStringLiteral("JPEG picture too large: %1 x %2")
                         .arg(d->cinfo.image_width)
                         .arg(d->cinfo.image_height);
        return false;
    }
    d->cinfo.mem->max_memory_to_use = MaxJpegDecoderMemory;
    // CMYK pictures (Adobe's inverted form) are converted here; everything else by libjpeg.
    const bool cmyk = d->cinfo.jpeg_color_space == JCS_CMYK || d->cinfo.jpeg_color_space == JCS_YCCK;
    d->cinfo.out_color_space = cmyk ? JCS_CMYK : Rgb32Space;
    jpeg_start_decompress(&d->cinfo);
    const int w = int(d->cinfo.output_width), h = int(d->cinfo.output_height);
    const int components = 4;
    if (w <= 0 || h <= 0 || w > MaxPictureSide || h > MaxPictureSide || w > limitWidth_ || h > limitHeight_ ||
        d->cinfo.output_components != components) {
        jpeg_destroy_decompress(&d->cinfo);
        if (error)
            *error = QStringLiteral("Unsupported JPEG picture");
        return false;
    }
    d->image = QImage(w, h, QImage::Format_RGB32);
    if (d->image.isNull()) {
        jpeg_destroy_decompress(&d->cinfo);
        if (error)
            *error = QStringLiteral("Not enough memory for a %1 x %2 picture").arg(w).arg(h);
        return false;
    }
    const bool inverted = cmyk && d->cinfo.saw_Adobe_marker;
    if (cmyk)
        d->row.resize(std::size_t(w) * std::size_t(components));
    while (d->cinfo.output_scanline < d->cinfo.output_height) {
        const int y = int(d->cinfo.output_scanline);
        QRgb* line = reinterpret_cast<QRgb*>(d->image.scanLine(y));
        JSAMPROW rows[1] = {cmyk ? d->row.data() : reinterpret_cast<JSAMPROW>(line)};
        if (jpeg_read_scanlines(&d->cinfo, rows, 1) != 1)
            break; // nothing more to read: finishing reports the short picture
        if (!cmyk)
            continue;
        const unsigned char* src = d->row.data();
        for (int x = 0; x < w; ++x, src += 4) {
            const int c = inverted ? src[0] : 255 - src[0], m = inverted ? src[1] : 255 - src[1];
            const int yl = inverted ? src[2] : 255 - src[2], k = inverted ? src[3] : 255 - src[3];
            line[x] = qRgb(c * k / 255, m * k / 255, yl * k / 255);
        }
    }
    jpeg_finish_decompress(&d->cinfo);
    jpeg_destroy_decompress(&d->cinfo);
    image_ = d->image;
    return true;
}

bool JpegPicture::loadFromFile(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        image_ = QImage();
        if (error)
            *error = QStringLiteral("Cannot open file: %1").arg(path);
        return false;
    }
    return loadFromBytes(f.readAll(), error);
}
