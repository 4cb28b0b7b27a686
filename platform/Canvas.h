#pragma once
// A drawing surface over a QImage that keeps the classic desktop canvas rules the
// game's drawing code relies on: a pen, a brush and a font that stay set between
// calls; lines that leave out their end pixel; rectangles whose right and bottom
// edges are exclusive; text placed by its top-left corner, on a solid or clear brush.
#include "platform/Color.h"
#include <QImage>
#include <QString>

class PngPicture;

// A rectangle with exclusive right and bottom edges.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

struct Pen {
    Color color = clr::Black;
    int width = 1;
    PenStyle style = PenStyle::Solid;
};

struct Brush {
    Color color = clr::White;
    BrushStyle style = BrushStyle::Solid;
};

// name is the family a window asks for ("Comic Sans MS", "Tahoma", ...); the canvas maps it
// to an installed stand-in. height is the character height in pixels.
struct Font {
    QString name = QStringLiteral("MS Sans Serif");
    int height = 13;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = clr::Black;
    // Sets Height from a size in points at 96 dpi.
    void setSize(int points);
};

// Flags for textRect, the subset the game uses.
enum TextFormat : unsigned {
    DT_LEFT = 0, DT_CENTER = 1, DT_RIGHT = 2, DT_VCENTER = 4, DT_SINGLELINE = 32
};

class Canvas {
public:
    // Draws on Target, which must outlive the canvas. A null image gives a canvas that draws nothing.
    explicit Canvas(QImage* target);

    Pen pen;
    Brush brush;
    Font font;

    QImage* target() const { return target_; }

    void moveTo(int x, int y);
    // Draws from the pen position to (x, y), leaving out the end pixel; the pen position becomes (x, y).
    // A 1-pixel pen sets exact pixels (Bresenham); wider pens draw through QPainter.
    void lineTo(int x, int y);
    // Border with the pen over Left..Right-1, Top..Bottom-1, inside filled with the brush.
    // With a clear pen the fill covers Left..Right-2, Top..Bottom-2.
    void rectangle(int x1, int y1, int x2, int y2);
    // Fills Left..Right-1, Top..Bottom-1 with the brush colour (whatever the brush style).
    void fillRect(const Rect& r);
    // Rectangle with rounded corners, the four quarters of a cw x ch ellipse. Like Rectangle, the
    // outline covers Left..Right-1 and Top..Bottom-1, and a clear pen fills one pixel less.
    void roundRect(int x1, int y1, int x2, int y2, int cw, int ch);
    void ellipse(int x1, int y1, int x2, int y2);

    // Draws a picture with its alpha at (x, y).
    void draw(int x, int y, const QImage& picture);
    void draw(int x, int y, const PngPicture& picture);
    // Draws a picture scaled into r.
    void stretchDraw(const Rect& r, const QImage& picture);
    // Copies srcRect of source into dest (scaled when the sizes differ).
    void copyRect(const Rect& dest, const Canvas& source, const Rect& srcRect);

    // Writes text with its top-left corner at (x, y) (baseline at y + ascent) in the font; a solid
    // brush paints the text cell (textWidth x textHeight) first. The pen position does not move.
    void textOut(int x, int y, const QString& text);
    // Writes text inside r with the given TextFormat flags, clipped to r. A solid brush fills all
    // of r first; with a clear brush only the glyphs are drawn.
    void textRect(const Rect& r, const QString& text, unsigned format);
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;

    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);

private:
    QImage* target_;
    int penX_ = 0, penY_ = 0;
};
