#include "app/Splash.h"

#include "app/GamePictures.h"
#include "common/UGames.h"
#include "platform/ImageBox.h"

namespace {

constexpr TColor SquareBackground = clr::Silver;
constexpr int TextLeft = 165, TextRight = 685;

void WriteCentred(Canvas& canvas, const QString& text, int y, TColor colour)
{
    canvas.Font.Color = colour;
    UGames::TextOutCentered(text, TextLeft, TextRight, y, canvas);
}

// A square of the image list drawn as an opaque block on silver, so it covers its last place.
void DrawSquare(Canvas& canvas, SquarePos at, const QImage& picture)
{
    canvas.Brush.Color = SquareBackground;
    canvas.FillRect({at.X, at.Y, at.X + picture.width(), at.Y + picture.height()});
    canvas.Draw(at.X, at.Y, picture);
}

} // namespace

void DrawSplash(ImageBox& target, QSize client, const SplashTexts& texts)
{
    SizeImageBox(&target, 0, 0, client.width(), client.height());
    Canvas& canvas = target.GetCanvas();
    canvas.Brush = {clr::Black, BrushStyle::Solid};
    canvas.Pen.Color = clr::Black;
    canvas.Rectangle(0, 0, client.width(), client.height());

    UGames::DrawBevelPanel(165, 150, 685, 450, canvas);
    UGames::DrawBevelPanel(225, 210, 625, 390, canvas);

    canvas.Font = TFont{};
    canvas.Font.Name = QStringLiteral("Comic Sans MS");
    canvas.Font.Height = 24;
    canvas.Brush.Style = BrushStyle::Clear;
    WriteCentred(canvas, texts.ReleaseDate, 290, clr::Red);
    WriteCentred(canvas, texts.Credit, 320, clr::Blue);
    WriteCentred(canvas, texts.Version, 350, RGBColor(0, 100, 100));
    canvas.Brush.Style = BrushStyle::Solid;

    const QImage logo = ResourcePicture(QStringLiteral("Logo"));
    canvas.Draw(255, 300, logo);
    canvas.Draw(530, 300, logo);

    Splash::Squares = StartSquares();
    Splash::Colours = StartLogoColours();
    target.update();
}

void AnimateSplash(ImageBox& target, const QString& caption, const std::vector<QImage>& squares)
{
    Canvas& canvas = target.GetCanvas();
    canvas.Brush.Style = BrushStyle::Clear;

    const LogoLayout layout = LayoutLogo(caption);
    canvas.Font = TFont{};
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.Bold = true;
    canvas.Font.Height = layout.FontHeight;
    for (int k = 0; k < int(layout.LetterX.size()); ++k) {
        canvas.Font.Color = LetterColour(Splash::Colours, k + 1);
        canvas.TextOut(layout.LetterX[k], LogoTop, caption.mid(k, 1));
    }

    StepLogoColours(Splash::Colours);

    for (int j = 0; j < int(Splash::Squares.size()) && j < int(squares.size()); ++j)
        DrawSquare(canvas, Splash::Squares[j], squares[j]);
    target.Refresh();
    for (SquarePos& p : Splash::Squares)
        p = StepSquare(p);

    canvas.Brush.Style = BrushStyle::Solid;
}
