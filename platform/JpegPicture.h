#pragma once
// A JPEG picture decoded with libjpeg-turbo.
#include <QByteArray>
#include <QImage>
#include <QString>

class JpegPicture {
public:
    // Decodes JPEG bytes; false with a message in *error for anything that is not a JPEG.
    bool loadFromBytes(const QByteArray& bytes, QString* error = nullptr);
    bool loadFromFile(const QString& path, QString* error = nullptr);
    // A smaller bound than the general one for a picture of known size (a photo): a larger one is
    // refused from its header, before any pixel memory is taken.
    void setSizeLimit(int width, int height) { limitWidth_ = width; limitHeight_ = height; }
    bool empty() const { return image_.isNull(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage& image() const { return image_; }

private:
    QImage image_;
    int limitWidth_ = 16384;
    int limitHeight_ = 16384;
};
