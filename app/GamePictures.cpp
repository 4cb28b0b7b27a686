#include "app/GamePictures.h"

#include "common/Texts.h"
#include "platform/ImageBox.h"
#include "platform/PngPicture.h"

namespace {
// The letter of each colour in its picture names: aqua, green, red, blue, yellow, violet,
// orange, lime, grey.
constexpr char ColourLetters[] = "AGRNYVOLX";
}

QImage resourcePicture(const QString& name)
{
    PngPicture png;
    if (!png.loadFromResource(name))
        return {};
    return png.toImage();
}

QString languagePictureName(const QString& stem)
{
    return stem + (Texts::languageIndex == 0 ? QLatin1Char('E') : QLatin1Char('R'));
}

QString freeFigureName(int colour)
{
    return QStringLiteral("CI") + QLatin1Char(ColourLetters[colour - 1]);
}

QString lockedFigureName(int colour)
{
    return QStringLiteral("SQ") + QLatin1Char(ColourLetters[colour - 1]);
}

void sizeImageBox(ImageBox* box, int left, int top, int width, int height)
{
    box->setGeometry(left, top, width, height);
    // A hidden control gets its resize event only when shown; the picture follows at once.
    if (box->picture().size() != QSize(width, height)) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::black);
        box->picture() = picture;
    }
}
