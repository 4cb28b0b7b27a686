/*
 * Paints the emblem at any side length, with every measure scaled from it. A gold rounded rim with
 * a diagonal gradient frames a wooden face inset by 5 % of the side. A dark well inset by 13 % is
 * split into 3 × 3 cells by thin lines. A fixed layout then fills the cells: the top row with
 * square tiles, the lower rows with discs at 90 % of a cell, and one cell left empty. paint writes
 * the same picture at 64, 48 and 256 pixels.
 */
#include "Emblem.h"

#include "ArtSink.h"
#include "ColorMath.h"
#include "Figures.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using ColorMath::hex;

namespace Emblem {

namespace {

unsigned colourOf(char letter)
{
    for (const Palette::FigureColour &colour : Palette::figureColours()) {
        if (colour.letter == letter)
            return colour.base;
    }
    // A letter missing from the palette yields 0, which paints as black.
    return 0;
}

} // namespace

QImage emblem(int side)
{
    // Painted premultiplied and converted to straight ARGB32 only when returned.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    // A gold-rimmed wooden tray.
    const double s = side;
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so the whole stroke stays
    // inside the picture.
    const QRectF outer(0.5, 0.5, s - 1, s - 1);
    QLinearGradient rim(outer.topLeft(), outer.bottomRight());
    rim.setColorAt(0.0, hex(0xFFF0B0));
    rim.setColorAt(0.5, hex(0xC8922E));
    rim.setColorAt(1.0, hex(0x6A4410));
    painter.setPen(QPen(hex(0x3A2006), 1.0));
    painter.setBrush(rim);
    painter.drawRoundedRect(outer, s * 0.18, s * 0.18);
    const QRectF wood = outer.adjusted(s * 0.05, s * 0.05, -s * 0.05, -s * 0.05);
    QLinearGradient grain(wood.topLeft(), wood.bottomLeft());
    grain.setColorAt(0.0, hex(0x8A4A20));
    grain.setColorAt(1.0, hex(0x4A1F0C));
    painter.setPen(Qt::NoPen);
    painter.setBrush(grain);
    painter.drawRoundedRect(wood, s * 0.14, s * 0.14);

    // The well with its 3 x 3 cells.
    const double margin = s * 0.13;
    const QRectF well(margin, margin, s - 2 * margin, s - 2 * margin);
    QRadialGradient deep(well.center(), well.width() * 0.75);
    deep.setColorAt(0.0, hex(0x26364C));
    deep.setColorAt(1.0, hex(0x0E1620));
    painter.setBrush(deep);
    painter.drawRect(well);
    const double cell = well.width() / 3;
    // The grid line widens with the side, never below 0.6: at 256 it is about 2.8 pixels.
    painter.setPen(QPen(QColor(90, 115, 145, 150), std::max(0.6, s / 90)));
    for (int i = 1; i < 3; ++i) {
        painter.drawLine(QPointF(well.left() + i * cell, well.top()), QPointF(well.left() + i * cell, well.bottom()));
        painter.drawLine(QPointF(well.left(), well.top() + i * cell), QPointF(well.right(), well.top() + i * cell));
    }

    // A locked red row on top; loose figures below, and the one empty cell.
    static const char *layout[3] = {"RRR", "NYG", "A.O"};
    // Example, side 64: margin 8.32, well 47.36, cell ≈ 15.79, tileSide 16 and discSide 14. The
    // figures are rendered at twice these sizes and drawn scaled down into the cell.
    const int tileSide = int(cell + 0.5);
    const int discSide = int(cell * 0.9 + 0.5);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const char code = layout[r][c];
            if (code == '.')
                continue;
            const QPointF corner(well.left() + c * cell, well.top() + r * cell);
            if (r == 0) {
                painter.drawImage(QRectF(corner, QSizeF(cell, cell)), Figures::tile(colourOf(code), tileSide * 2));
            } else {
                // Centres the disc in its cell: at side 64 the inset is about 0.89 pixels on each
                // side.
                const QPointF inset((cell - discSide) / 2, (cell - discSide) / 2);
                painter.drawImage(QRectF(corner + inset, QSizeF(discSide, discSide)),
                                  Figures::disc(colourOf(code), discSide * 2));
            }
        }
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void paint(ArtSink &sink)
{
    sink.png(QStringLiteral("Logo"), emblem(64), {64, 64});
    sink.png(QStringLiteral("Icon48"), emblem(48), {48, 48});
    // The desktop menu's icon at its larger size (the 48 x 48 one is Icon48).
    sink.icon(QStringLiteral("moxaline-256"), emblem(256), {256, 256});
}

} // namespace Emblem
