#pragma once
// A drawing surface over a QImage that keeps the classic desktop canvas rules the
// game's drawing code relies on: a pen, a brush and a font that stay set between
// calls; lines that leave out their end pixel; rectangles whose right and bottom
// edges are exclusive; text placed by its top-left corner, on a solid or clear brush.
#include "platform/Color.h"
#include <QImage>
#include <QString>

class PngPicture;

// A rectangle with exclusive Right and Bottom, as the design writes them.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

struct TPen {
    TColor Color = clr::Black;
    int Width = 1;
    PenStyle Style = PenStyle::Solid;
};

struct TBrush {
    TColor Color = clr::White;
    BrushStyle Style = BrushStyle::Solid;
};

// Font.Name is the design's family name ("Comic Sans MS", "Tahoma", ...); the canvas maps it
// to an installed stand-in. Height is the character height in pixels.
struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    int Height = 13;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TColor Color = clr::Black;
    // Sets Height from a size in points at 96 dpi.
    void SetSize(int points);
};

// Flags for TextRect, the subset the game uses.
enum TextFormat : unsigned {
    DT_LEFT = 0, DT_CENTER = 1, DT_RIGHT = 2, DT_VCENTER = 4, DT_SINGLELINE = 32
};

class Canvas {
public:
    // Draws on Target, which must outlive the canvas. A null image gives a canvas that draws nothing.
    explicit Canvas(QImage* target);

    TPen Pen;
    TBrush Brush;
    TFont Font;

    QImage* Target() const { return target_; }

    void MoveTo(int x, int y);
    // Draws from the pen position to (x, y), leaving out the end pixel; the pen position becomes (x, y).
    // A 1-pixel pen sets exact pixels (Bresenham); wider pens draw through QPainter.
    void LineTo(int x, int y);
    // Border with the pen over Left..Right-1, Top..Bottom-1, inside filled with the brush.
    // With a clear pen the fill covers Left..Right-2, Top..Bottom-2.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Fills Left..Right-1, Top..Bottom-1 with the brush colour (whatever the brush style).
    void FillRect(const TRect& r);
    // Rectangle with rounded corners, the four quarters of a cw x ch ellipse. Like Rectangle, the
    // outline covers Left..Right-1 and Top..Bottom-1, and a clear pen fills one pixel less.
    void RoundRect(int x1, int y1, int x2, int y2, int cw, int ch);
    void Ellipse(int x1, int y1, int x2, int y2);

    // Draws a picture with its alpha at (x, y).
    void Draw(int x, int y, const QImage& picture);
    void Draw(int x, int y, const PngPicture& picture);
    // Draws a picture scaled into r.
    void StretchDraw(const TRect& r, const QImage& picture);
    // Copies srcRect of source into dest (scaled when the sizes differ).
    void CopyRect(const TRect& dest, const Canvas& source, const TRect& srcRect);

    // Writes text with its top-left corner at (x, y) (baseline at y + ascent) in the font; a solid
    // brush paints the text cell (TextWidth x TextHeight) first. The pen position does not move.
    void TextOut(int x, int y, const QString& text);
    // Writes text inside r with the given TextFormat flags, clipped to r. A solid brush fills all
    // of r first; with a clear brush only the glyphs are drawn.
    void TextRect(const TRect& r, const QString& text, unsigned format);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);

private:
    QImage* target_;
    int penX_ = 0, penY_ = 0;
};
