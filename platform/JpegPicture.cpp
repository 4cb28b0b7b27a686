#include "platform/JpegPicture.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>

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

void onMessage(j_common_ptr, int) {}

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
    if (int(d->cinfo.image_width) > limitWidth_ || int(d->cinfo.image_height) > limitHeight_) {
        jpeg_destroy_decompress(&d->cinfo);
        if (error)
            *error = QStringLiteral("JPEG picture too large");
        return false;
    }
    d->cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d->cinfo);
    const int w = int(d->cinfo.output_width), h = int(d->cinfo.output_height);
    if (w <= 0 || h <= 0 || w > limitWidth_ || h > limitHeight_ || d->cinfo.output_components != 3) {
        jpeg_destroy_decompress(&d->cinfo);
        if (error)
            *error = QStringLiteral("Unsupported JPEG picture");
        return false;
    }
    d->image = QImage(w, h, QImage::Format_RGB32);
    d->row.resize(std::size_t(w) * 3);
    while (d->cinfo.output_scanline < d->cinfo.output_height) {
        const int y = int(d->cinfo.output_scanline);
        JSAMPROW rows[1] = {d->row.data()};
        jpeg_read_scanlines(&d->cinfo, rows, 1);
        QRgb* line = reinterpret_cast<QRgb*>(d->image.scanLine(y));
        const unsigned char* src = d->row.data();
        for (int x = 0; x < w; ++x, src += 3)
            line[x] = qRgb(src[0], src[1], src[2]);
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
