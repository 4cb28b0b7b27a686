/*
 * Draws the splash's still picture once, then draws one frame of the moving parts on each timer
 * tick. DrawSplash restarts the SplashAnimation state. AnimateSplash draws the letters and squares
 * from the current state and only then steps the colours and the squares. So each frame shows the
 * state from before that frame's step.
 */
#include "app/Splash.h"

#include "app/GamePictures.h"
#include "common/MediaHelpers.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"

namespace {

constexpr Color SquareBackground = clr::Silver;
// The outer panel's left and right edges, between which each text line is centred.
constexpr int TextLeft = 165, TextRight = 685;

void writeCentred(Canvas& canvas, const QString& text, int y, Color colour)
{
    canvas.font.color = colour;
    Media::TextOutCentered(text, TextLeft, TextRight, y, canvas);
}

// A square of the image list drawn as an opaque block on silver, so it covers its last place.
void drawSquare(Canvas& canvas, SquarePos at, const QImage& picture)
{
    canvas.brush.color = SquareBackground;
    // The fill covers the picture's own size at its position, hiding the square's previous spot.
    canvas.fillRect({at.x, at.y, at.x + picture.width(), at.y + picture.height()});
    canvas.draw(at.x, at.y, picture);
}

} // namespace

void DrawSplash(ImageBox& target, QSize client, const SplashTexts& texts, SplashAnimation& animation)
{
    sizeImageBox(&target, 0, 0, client.width(), client.height());
    Canvas& canvas = target.canvas();
    canvas.brush = {clr::Black, BrushStyle::Solid};
    canvas.pen.color = clr::Black;
    canvas.rectangle(0, 0, client.width(), client.height());

    Media::DrawBevelPanel(165, 150, 685, 450, canvas);
    Media::DrawBevelPanel(225, 210, 625, 390, canvas);

    canvas.font = gameFont(24);
    // With a clear brush the text does not paint its own background; the brush is made solid again
    // afterwards.
    canvas.brush.style = BrushStyle::Clear;
    writeCentred(canvas, texts.releaseDate, 290, clr::Red);
    writeCentred(canvas, texts.credit, 320, clr::Blue);
    writeCentred(canvas, texts.version, 350, rgbColor(0, 100, 100));
    canvas.brush.style = BrushStyle::Solid;

    const QImage logo = resourcePicture(QStringLiteral("Logo"));
    canvas.draw(255, 300, logo);
    canvas.draw(530, 300, logo);

    animation.squares = startSquares();
    animation.colours = startLogoColours();
    target.update();
}

void AnimateSplash(ImageBox& target, const QString& caption, const std::vector<QImage>& squares,
                   SplashAnimation& animation)
{
    Canvas& canvas = target.canvas();
    canvas.brush.style = BrushStyle::Clear;

    const LogoLayout layout = layoutLogo(caption);
    canvas.font = Font{};
    canvas.font.name = QStringLiteral("Arial");
    canvas.font.bold = true;
    canvas.font.height = layout.fontHeight;
    for (int k = 0; k < int(layout.letterX.size()); ++k) {
        canvas.font.color = letterColour(animation.colours, k + 1);
        canvas.textOut(layout.letterX[k], LogoTop, caption.mid(k, 1));
    }

    stepLogoColours(animation.colours);

    // Only as many squares are drawn as both the state and the picture list hold.
    for (int j = 0; j < int(animation.squares.size()) && j < int(squares.size()); ++j)
        drawSquare(canvas, animation.squares[j], squares[j]);
    target.refresh();
    for (SquarePos& p : animation.squares)
        p = stepSquare(p);

    canvas.brush.style = BrushStyle::Solid;
}
