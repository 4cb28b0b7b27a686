#pragma once
// A JPEG picture decoded with libjpeg-turbo.
#include <QByteArray>
#include <QImage>
#include <QString>

class JpegPicture {
public:
    // Decodes JPEG bytes; false with a message in *error for anything that is not a JPEG.
    bool LoadFromBytes(const QByteArray& bytes, QString* error = nullptr);
    bool LoadFromFile(const QString& path, QString* error = nullptr);
    bool Empty() const { return image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};
