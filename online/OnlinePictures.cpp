/*
 * Loads named PNG resources and turns them into images for the online windows, reading the
 * resource afresh on each call; a missing or unreadable resource gives a null image rather than an
 * error.
 */
#include "online/OnlinePictures.h"

#include "common/MediaHelpers.h"
#include "platform/Canvas.h"
#include "platform/PngPicture.h"

namespace MoxOnline {

QImage onlinePicture(const QString& name)
{
    PngPicture png;
    if (!png.loadFromResource(name))
        return {};
    return png.toImage();
}

QImage resizedOnlinePicture(const QString& name, int width, int height)
{
    PngPicture png;
    if (!png.loadFromResource(name))
        return {};
    // The resize works on the PNG before conversion, so the image comes out at width x height.
    Media::ResizePng(png, width, height);
    return png.toImage();
}

QString lampPictureName(int kind)
{
    switch (kind) {
    case 2: return QStringLiteral("LampY24");
    case 3: return QStringLiteral("LampG24");
    default: return QStringLiteral("LampR24");
    }
}

void DrawSexFace(const std::string& letter, int x, int y, Canvas& canvas)
{
    canvas.draw(x, y, onlinePicture(letter == "M" ? QStringLiteral("FaceMan16") : QStringLiteral("FaceWoman16")));
}

} // namespace MoxOnline
