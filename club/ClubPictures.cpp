/*
 * Loads the club's pictures from resources, resized on request, paints the account icon with its
 * lamp, and fills vertical colour gradients; a picture that fails to load comes back as a null
 * QImage.
 */
#include "club/ClubPictures.h"

#include "club/AccountLamp.h"

#include "common/MediaHelpers.h"
#include "platform/ImageBox.h"
#include "platform/PngPicture.h"

#include <cmath>

QImage clubPicture(const QString& name)
{
    PngPicture png;
    if (!png.loadFromResource(name))
        return QImage();
    return png.toImage();
}

QImage scaledClubPicture(const QString& name, int width, int height)
{
    PngPicture png;
    if (!png.loadFromResource(name))
        return QImage();
    // If ResizePng throws, Qt's smooth scaling makes the size instead, stretching the picture to
    // exactly width by height.
    try {
        Media::ResizePng(png, width, height);
    } catch (const std::exception&) {
        return png.toImage().scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return png.toImage();
}

void paintAccountIcon(ImageBox& icon, const QImage& background, Lamp lamp)
{
    paintBackgroundBehind(icon, background);
    icon.canvas().draw(0, 0, clubPicture(QStringLiteral("Account48")));
    icon.canvas().draw(24, 0, clubPicture(lampPicture(lamp)));
    icon.update();
}

void GradientFill(Color colour1, Color colour2, int x1, int y1, int x2, int y2, Canvas& canvas)
{
    // Rows y1 to y2 - 1 get one colour each, the first colour1 and the last colour2; with y1 0 and
    // y2 11 there are 10 steps, and a red going from 0 to 200 is 100 on row 5. Fewer than two rows
    // draw nothing.
    const int steps = y2 - y1 - 1;
    if (steps < 1)
        return;
    const Pen oldPen = canvas.pen;
    const Brush oldBrush = canvas.brush;
    auto channel = [steps](int a, int b, int r) {
        return int(std::nearbyint(a - double(a - b) / steps * r));
    };
    for (int r = 0; r <= steps; ++r) {
        const Color c = rgbColor(channel(redOf(colour1), redOf(colour2), r),
                                 channel(greenOf(colour1), greenOf(colour2), r),
                                 channel(blueOf(colour1), blueOf(colour2), r));
        canvas.pen = Pen{c, 1, PenStyle::Solid};
        canvas.brush = Brush{c, BrushStyle::Solid};
        canvas.fillRect(Rect{x1, y1 + r, x2, y1 + r + 1});
    }
    // Pen and brush are put back so the caller keeps drawing with its own.
    canvas.pen = oldPen;
    canvas.brush = oldBrush;
}
