/*
 * Paints a pill-shaped push button from PNG pieces: two end caps, two-pixel tiles along the top
 * and bottom edges, and a body drawn as one horizontal line per row, coloured from per-size
 * tables. Every piece and body colour passes through TintColor, which rebuilds the channels for
 * the scheme and lightens toward white. paintEvent renders into a fresh transparent image through
 * drawButton. drawButton composes the pieces and glyph off screen, copies them in (one pixel down
 * and right when pressed), then writes the caption and focus outline straight onto the image.
 * Hover, focus and press events only set flags and call update, and the look is worked out anew at
 * each paint.
 */
#include "common/PillButton.h"

#include "platform/Fonts.h"
#include "platform/PngPicture.h"

#include <QEnterEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Body colours as #RRGGBB, one per row from index 2.
// Indices 2..27
constexpr std::uint32_t k30Normal[] = {
    0x120000, 0x847676, 0xDED9D9, 0xD0C7C7, 0xC4B5B5, 0xB9A3A3, 0xAF9090, 0xA78080,
    0xA06E6E, 0x995B5B, 0x954949, 0x913737, 0x8F2525, 0x880909, 0x8C0000, 0x950000,
    0x9E0000, 0xA70000, 0xB00000, 0xB80000, 0xC10000, 0xCA0000, 0xD30000, 0xDC0000,
    0xE50000, 0xED0000,
};
// Indices 2..28
constexpr std::uint32_t k30Lit[] = {
    0xFFC0C0, 0xC29090, 0x140000, 0x857575, 0xDAD3D3, 0xCABEBE, 0xBEAAAA, 0xB09393,
    0xA78080, 0x9F6B6B, 0x965555, 0x914040, 0x8D2B2B, 0x850B0B, 0x890000, 0x930000,
    0x9D0000, 0xA60000, 0xB00000, 0xBA0000, 0xC40000, 0xCE0000, 0xD80000, 0xE10000,
    0xEB0000, 0xFD9090, 0xFFC0C0,
};
// Indices 2..42
constexpr std::uint32_t k45Normal[] = {
    0x0C0000, 0x827979, 0xE8E6E6, 0xDDD9D9, 0xD4CDCD, 0xCBC1C1, 0xC2B5B5, 0xBBAAAA,
    0xB39D9D, 0xAC9090, 0xA68585, 0xA27A7A, 0x9C6E6E, 0x986262, 0x935555, 0x904949,
    0x8D3D3D, 0x8B3131, 0x882525, 0x871818, 0x830606, 0x850000, 0x8B0000, 0x900000,
    0x960000, 0x9C0000, 0xA20000, 0xA80000, 0xAE0000, 0xB30000, 0xB90000, 0xBF0000,
    0xC50000, 0xCB0000, 0xD00000, 0xD60000, 0xDC0000, 0xE20000, 0xE80000, 0xEE0000,
    0xF30000,
};
// Indices 2..43
constexpr std::uint32_t k45Lit[] = {
    0xFFC0C0, 0xC19090, 0x0C0000, 0x837979, 0xE7E4E4, 0xDDD8D8, 0xD3CCCC, 0xC9BEBE,
    0xC0B1B1, 0xB8A4A4, 0xB19898, 0xAA8B8B, 0xA58080, 0x9F7373, 0x9A6666, 0x975A5A,
    0x934D4D, 0x8F4040, 0x8D3333, 0x8B2626, 0x8A1A1A, 0x860707, 0x890000, 0x8F0000,
    0x950000, 0x9B0000, 0xA10000, 0xA80000, 0xAE0000, 0xB40000, 0xBA0000, 0xC10000,
    0xC70000, 0xCD0000, 0xD30000, 0xDA0000, 0xE00000, 0xE60000, 0xEC0000, 0xF30000,
    0xFE9090, 0xFFC0C0,
};
// Indices 2..57
constexpr std::uint32_t k60Normal[] = {
    0x090000, 0x827B7B, 0xEDECEC, 0xE6EEEE, 0xDFDBDB, 0xD7D2D2, 0xD0C9C9, 0xC9C0C0,
    0xC3B7B7, 0xBEAFAF, 0xB8A6A6, 0xB29D9D, 0xAD9494, 0xA88B8B, 0xA48383, 0xA27C7C,
    0x9E7373, 0x9A6A6A, 0x976161, 0x945858, 0x915050, 0x8F4747, 0x8D3E3E, 0x8B3535,
    0x8A2C2C, 0x882323, 0x871B1B, 0x871212, 0x840505, 0x860000, 0x8A0000, 0x8E0000,
    0x930000, 0x970000, 0x9B0000, 0xA00000, 0xA40000, 0xA80000, 0xAD0000, 0xB10000,
    0xB50000, 0xBA0000, 0xBE0000, 0xC20000, 0xC70000, 0xCB0000, 0xCF0000, 0xD40000,
    0xD80000, 0xDC0000, 0xE10000, 0xE50000, 0xE90000, 0xEE0000, 0xF20000, 0xF60000,
};
// Indices 2..58
constexpr std::uint32_t k60Lit[] = {
    0xFFC0C0, 0xC19090, 0x090000, 0x827B7B, 0xECEBEB, 0xE5E2E2, 0xDCD8D8, 0xD5CFCF,
    0xCDC5C5, 0xC7BCBC, 0xC0B2B2, 0xBBAAAA, 0xB4A0A0, 0xAE9696, 0xA98C8C, 0xA48383,
    0xA17B7B, 0x9D7272, 0x996868, 0x965F5F, 0x925555, 0x8F4C4C, 0x8D4242, 0x8B3939,
    0x892F2F, 0x872626, 0x861D1D, 0x851313, 0x820505, 0x840000, 0x890000, 0x8D0000,
    0x910000, 0x960000, 0x9A0000, 0x9F0000, 0xA40000, 0xA80000, 0xAD0000, 0xB10000,
    0xB60000, 0xBA0000, 0xBF0000, 0xC40000, 0xC80000, 0xCD0000, 0xD10000, 0xD60000,
    0xDA0000, 0xDF0000, 0xE40000, 0xE80000, 0xED0000, 0xF10000, 0xF60000, 0xFE9090,
    0xFFC0C0,
};

// Entry k of colors holds index k + 2, and last is the array length plus one: the highest index
// BodyColors reads.
struct BodyTable {
    const std::uint32_t* colors;
    int last; // highest index
};

BodyTable tableOf(int sizeClass, bool lit)
{
    // Any sizeClass other than 1 or 2 takes the 60-pixel tables.
    switch (sizeClass) {
    case 1:
        return lit ? BodyTable{k30Lit, 28} : BodyTable{k30Normal, 27};
    case 2:
        return lit ? BodyTable{k45Lit, 43} : BodyTable{k45Normal, 42};
    default:
        return lit ? BodyTable{k60Lit, 58} : BodyTable{k60Normal, 57};
    }
}

int roundEven(double v)
{
    // nearbyint in the default rounding mode gives ties to even: 2.5 becomes 2 and 3.5 becomes 4.
    return int(std::nearbyint(v));
}

// n / d rounded to the nearest integer, a half to the even neighbour, for n >= 0 and d > 0.
// Exact where a binary fraction is not: 0.7 x 45 is 31.5 and rounds to 32.
int roundRatio(int n, int d)
{
    // Integer arithmetic only. For 105 / 10, q is 10 and twice equals d with q even, so it stays
    // 10. For 315 / 10, q is 31 and odd, so it becomes 32.
    int q = n / d;
    const int twice = 2 * (n % d);
    if (twice > d || (twice == d && q % 2 == 1))
        ++q;
    return q;
}

// The pieces of one size class.
struct PieceSet {
    const char* left;
    const char* right;
    const char* leftLit;
    const char* rightLit;
    const char* bottom;
    int endWidth;
    int glyphInset; // glyph distance from the end (glyph left / right)
    int captionGap; // glyph inset + gap before the caption when Margin is set
};

const PieceSet& piecesOf(int sizeClass)
{
    static const PieceSet sets[3] = {
        {"R29_Left", "R29_Right", "R29_LeftL", "R29_RightL", "R29_Telo2", 16, 15, 25},
        {"R44_Left", "R44_Right", "R44_LeftL", "R44_RightL", "R44_Telo2", 26, 18, 28},
        {"R59_Left", "R59_Right", "R59_LeftL", "R59_RightL", "R59_Telo2", 34, 20, 30},
    };
    // An out-of-range class clamps: 0 takes the 30-pixel set and 4 takes the 60-pixel one.
    return sets[std::clamp(sizeClass, 1, 3) - 1];
}

// The decoded piece (the resources do not change while the program runs).
const PngPicture& piece(const char* name)
{
    // Filled on the first request for each name and never emptied. The load result is not checked,
    // so whatever png holds after loading is what every later call gets.
    static QHash<QString, PngPicture> cache;
    const QString key = QString::fromLatin1(name);
    auto it = cache.find(key);
    if (it == cache.end()) {
        PngPicture png;
        png.loadFromResource(key);
        it = cache.insert(key, png);
    }
    return it.value();
}

// The piece as an image, tinted for the scheme when it is not plain red.
QImage tintedPiece(const char* name, ButtonScheme scheme, int light)
{
    const PngPicture& picture = piece(name);
    if (picture.empty())
        return {};
    // ZRed with light 0 leaves every channel unchanged in TintColor, so the cached picture is used
    // without a copy.
    if (scheme == ZRed && light == 0)
        return picture.toImage();
    // Tinting works on a copy so the cached piece keeps its own colours.
    PngPicture copy = picture;
    TintPng(copy, scheme, light);
    return copy.toImage();
}

// A glyph without alpha takes its bottom-left pixel as the transparent colour.
QImage transparentGlyph(const QImage& glyph)
{
    if (glyph.hasAlphaChannel())
        return glyph;
    QImage out = glyph.convertToFormat(QImage::Format_ARGB32);
    // Every pixel equal to the bottom-left one becomes 0, that is transparent black. The others
    // keep the opaque alpha the conversion gave them.
    const QRgb key = out.pixel(0, out.height() - 1);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    return out;
}

// The caption as drawn: "&x" marks a mnemonic (not shown), "&&" is one "&".
QString visibleCaption(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // A '&' followed by a character is dropped and that character kept: "&File" draws as
        // "File" and "A&&B" as "A&B". A lone trailing '&' stays.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out.append(text.at(i));
    }
    return out;
}

Color outlineColor(ButtonScheme scheme)
{
    // ZRed, ZYellow and any other value share the default outline colour.
    switch (scheme) {
    case ZGreen:
        return hexColor(0xC8C8FF);
    case ZBlue:
    case ZNavy:
        return hexColor(0xC8FFC8);
    case ZViolet:
        return hexColor(0xFFFFC8);
    case ZOrang:
        return hexColor(0xFF8040);
    case ZRed:
    case ZYellow:
    default:
        return hexColor(0xFFC8C8);
    }
}

} // namespace

Color TintColor(Color color, ButtonScheme Scheme, int Light)
{
    int R = redOf(color), G = greenOf(color), B = blueOf(color);
    int r = R, g = G, b = B;
    // The scheme rebuilds the channels from the source ones. ZBlue, for example, turns (200, 50,
    // 100) into (100, 200, 200).
    switch (Scheme) {
    case ZRed:
        break;
    case ZGreen:
        r = G, g = R, b = B;
        break;
    case ZBlue:
        r = B, g = R, b = R;
        break;
    case ZNavy:
        r = B, g = G, b = R;
        break;
    case ZYellow:
        r = R, g = R, b = B;
        break;
    case ZViolet:
        r = R, g = G, b = R;
        break;
    case ZOrang:
        // Only colours where red leads change. For (200, 50, 100), b = round(70.0) = 70 and g = 70
        // + round(260 / 5) = 122, giving (200, 122, 70). The difference is taken between R and the
        // new b.
        if (R > G && R > B) {
            b = roundRatio(7 * B, 10);               // Round(0.7 x B)
            g = b + roundRatio(2 * std::abs(R - b), 5); // Round(0.4 x abs(R - B))
        }
        break;
    }
    // Each channel moves Light percent of the way toward 255: v 100 at Light 50 gives 177.5,
    // rounded to 178. A negative Light moves channels down instead, and the clamp keeps each
    // result a byte.
    if (Light != 0) {
        const auto lighten = [Light](int v) {
            return std::clamp(roundEven((255 - v) * double(Light) / 100.0 + v), 0, 255);
        };
        r = lighten(r), g = lighten(g), b = lighten(b);
    }
    return rgbColor(r, g, b);
}

void TintPng(PngPicture& Png, ButtonScheme Scheme, int Light)
{
    for (int y = 0; y < Png.height(); ++y) {
        std::uint8_t* line = Png.scanLine(y);
        for (int x = 0; x < Png.width(); ++x) {
            // Pixels are three bytes, blue first. Alpha lines are not touched, so tinting keeps
            // the shape of a piece.
            std::uint8_t* p = line + 3 * x; // blue, green, red
            const Color c = TintColor(rgbColor(p[2], p[1], p[0]), Scheme, Light);
            p[0] = std::uint8_t(blueOf(c));
            p[1] = std::uint8_t(greenOf(c));
            p[2] = std::uint8_t(redOf(c));
        }
    }
}

Color BodyColors(int sizeClass, bool lit, int index)
{
    const BodyTable t = tableOf(sizeClass, lit);
    // An index below 2 reads the first entry, and one above last reads the final entry.
    return hexColor(t.colors[std::clamp(index, 2, t.last) - 2]);
}

int bodyColorsLast(int sizeClass, bool lit)
{
    return tableOf(sizeClass, lit).last;
}

int sizeClassForHeight(int height)
{
    // Heights up to 30 are class 1, heights up to 45 are class 2, and anything taller is class 3.
    return height <= 30 ? 1 : height <= 45 ? 2 : 3;
}

int edgeTileCount(int W, int s)
{
    // Tiles are two pixels wide and fill the span between the end caps. W 100 with s 16 gives 34
    // tiles covering 16 to 83. W 101 gives 34.5, rounded to even 34. A span shorter than the caps
    // gives 0.
    return std::max(0, roundEven((W - 2 * s) / 2.0));
}

PillButton::PillButton(QWidget* parent) : QPushButton(parent)
{
    // No background of its own: the parent shows through the transparent corners of the pieces.
    setAutoFillBackground(false);
    // WA_Hover makes Qt repaint the widget when the pointer enters or leaves it.
    setAttribute(Qt::WA_Hover, true);
    resize(100, 30);
}

PillButton::~PillButton() = default;

void PillButton::setColorScheme(ButtonScheme value)
{
    // The look setters skip equal values so they don't repaint. setHoverColor, setLightFont,
    // setLightRect, setGreyWhenDisabled and setFocusOutline never repaint, and their values show
    // at the next paint.
    if (value == colorScheme_)
        return;
    colorScheme_ = value;
    update();
}

void PillButton::setHoverColor(Color value)
{
    hoverColor_ = value;
}

void PillButton::setLightFont(bool value)
{
    lightFont_ = value;
}

void PillButton::setLightRect(bool value)
{
    lightRect_ = value;
}

void PillButton::setGreyWhenDisabled(bool value)
{
    greyWhenDisabled_ = value;
}

void PillButton::setHeightClass(ButtonHeight value)
{
    if (value == heightClass_)
        return;
    heightClass_ = value;
    // The width is kept, and the height becomes the class height, which sizeClassForHeight maps
    // back to the same class.
    resize(width(), value == Z30 ? 30 : value == Z45 ? 45 : 60);
    update();
}

void PillButton::setLightening(int value)
{
    // Clamped to 0..100 before the comparison, so setting 150 when the value is already 100 does
    // nothing.
    value = std::clamp(value, 0, 100);
    if (value == lightening_)
        return;
    lightening_ = value;
    update();
}

void PillButton::setFocusOutline(bool value)
{
    focusOutline_ = value;
}

void PillButton::setCaptionFont(const Font& font)
{
    captionFont_ = font;
    setFont(makeQFont(font)); // a font change repaints (changeEvent)
    update();
}

void PillButton::setGlyph(const QImage& glyph)
{
    glyph_ = glyph;
    update();
}

void PillButton::setGlyphLayout(GlyphLayout layout)
{
    glyphLayout_ = layout;
    update();
}

void PillButton::setGlyphMargin(int margin)
{
    glyphMargin_ = margin;
    update();
}

void PillButton::setButtonStyle(bool ADefault)
{
    // focused_ follows focusIn and focusOut. It lights or outlines the button only together with
    // the odFocus bit of the state.
    if (ADefault == focused_)
        return;
    focused_ = ADefault;
    update();
}

unsigned PillButton::currentState() const
{
    // Bits come from Qt's own state: down, disabled and focused. Hover is not a bit; drawButton
    // reads mouseInside_ directly.
    unsigned state = 0;
    if (isDown())
        state |= odSelected;
    if (!isEnabled())
        state |= odDisabled;
    if (hasFocus())
        state |= odFocus;
    return state;
}

void PillButton::drawButton(QImage& target, const Rect& itemRect, unsigned state)
{
    if (target.isNull() || itemRect.width() <= 0 || itemRect.height() <= 0)
        return;
    Rect caption = itemRect;
    const int W = caption.width();
    const int H = height();
    // Pieces and body rows follow the widget's height, not itemRect's.
    const int sizeClass = sizeClassForHeight(H);
    const bool pressed = state & odSelected;
    // Lit needs lightRect_ and either the pointer over the button or the focus.
    const bool lit = lightRect_ && ((focused_ && (state & odFocus)) || mouseInside_);

    // The picture is composed off screen over what the button's area shows now.
    QImage off = target.copy(0, 0, W, caption.height()).convertToFormat(QImage::Format_ARGB32);
    ::Canvas oc(&off);
    const PieceSet& set = piecesOf(sizeClass);
    const int s = set.endWidth;

    const QImage left = tintedPiece(lit ? set.leftLit : set.left, colorScheme_, lightening_);
    const QImage right = tintedPiece(lit ? set.rightLit : set.right, colorScheme_, lightening_);
    // The caps are stretched to the full height, and the right cap ends at W - 1.
    oc.stretchDraw({0, 0, s, H - 1}, left);
    oc.stretchDraw({W - s - 1, 0, W - 1, H - 1}, right);

    const int tiles = edgeTileCount(W, s);
    // Edge tiles always come from the 30-pixel pieces, whatever the class. Unlit, the bottom row
    // uses the class's own tile three pixels from the bottom. Lit, it repeats the edge tile two
    // pixels from the bottom.
    const QImage edge = tintedPiece(lit ? "R29_TeloL1" : "R29_Telo1", colorScheme_, lightening_);
    const QImage bottom = lit ? edge : tintedPiece(set.bottom, colorScheme_, lightening_);
    const int bottomY = lit ? H - 2 : H - 3;
    for (int k = 0; k < tiles; ++k)
        oc.draw(s + 2 * k, 0, edge);
    for (int k = 0; k < tiles; ++k)
        oc.draw(s + 2 * k, bottomY, bottom);

    // Body rows: one colour per row; a height between the three classes spreads its class's rows.
    const int a = lit ? 1 : 2;
    const int classHeight = sizeClass == 1 ? 30 : sizeClass == 2 ? 45 : 60;
    const int rows = H - a - 2, classRows = classHeight - a - 2;
    oc.pen = Pen{};
    // Rows run from y 1 to H - a - 2. When H is not a class height, the index is stretched over
    // the class table. H 40 unlit is class 2, with rows 36 and classRows 41: i 2 reads index 2,
    // and the last i, 37, reads 2 + 35 x 40 / 35 = 42, the table's end. Lit, the last i, 38, reads
    // 43.
    for (int i = 2; i <= H - a - 1; ++i) {
        const int index = rows == classRows || rows <= 1 ? i : 2 + (i - 2) * (classRows - 1) / (rows - 1);
        oc.pen.color = TintColor(BodyColors(sizeClass, lit, index), colorScheme_, lightening_);
        oc.moveTo(s, i - 1);
        oc.lineTo(W - s - 1, i - 1); // covers s .. W - s - 2
    }

    const int gw = glyph_.isNull() ? 0 : glyph_.width();
    if (!glyph_.isNull() && glyphLayout_ != blGlyphTop) {
        // The glyph is centred vertically, rounded to even: H 45 and a 16-pixel glyph give 14.
        // Left and right layouts sit glyphInset from their end, blGlyphBottom centres
        // horizontally, and blGlyphTop draws no glyph.
        const int top = roundEven((H - 1 - glyph_.height()) / 2.0);
        int x = set.glyphInset;
        if (glyphLayout_ == blGlyphRight)
            x = W - gw - set.glyphInset;
        else if (glyphLayout_ == blGlyphBottom)
            x = roundEven((W - gw) / 2.0);
        oc.draw(x, top, transparentGlyph(glyph_));
    }

    {
        QPainter p(&target);
        // Source mode writes off's pixels, alpha included, over target without blending. When
        // pressed, the whole picture moves one pixel down and right.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(pressed ? 1 : 0, pressed ? 1 : 0, off);
    }

    // Caption: drawn straight on the surface, never on a filled background.
    canvas_ = std::make_unique<::Canvas>(&target);
    canvas_->font = captionFont_;
    canvas_->brush.color = fromQColor(palette().color(QPalette::Button));
    const Rect outline = caption;
    if (pressed)
        caption = {caption.left + 1, caption.top + 1, caption.right + 1, caption.bottom + 1};
    Color fontColor = captionFont_.color;
    if (lightFont_ && mouseInside_)
        fontColor = hoverColor_;
    unsigned format = DT_SINGLELINE | DT_VCENTER;
    // glyphMargin_ -1 centres the caption across the whole button. Any other value moves the
    // caption's glyph side in by the glyph width plus captionGap.
    if (glyphMargin_ == -1) {
        format |= DT_CENTER;
    } else {
        if (glyphLayout_ == blGlyphLeft)
            caption.left += gw + set.captionGap;
        else if (glyphLayout_ == blGlyphRight)
            caption.right -= gw + set.captionGap;
    }
    // Disabled overrides the hover colour: silver with greyWhenDisabled_, otherwise the font's own
    // colour.
    if (state & odDisabled)
        fontColor = greyWhenDisabled_ ? clr::Silver : captionFont_.color;
    canvas_->font.color = fontColor;
    const BrushStyle savedStyle = canvas_->brush.style;
    canvas_->brush.style = BrushStyle::Clear;
    canvas_->textRect(caption, visibleCaption(text()), format);
    // With lightFont_ the brush is left clear after the text; otherwise it goes back to its saved
    // style, and the outline sets it clear again.
    canvas_->brush.style = lightFont_ ? BrushStyle::Clear : savedStyle;

    // The hook sees the caption rectangle after the press shift and the glyph narrowing.
    if (onDrawButton)
        onDrawButton(this, caption, state);

    // The outline appears only when lit styling is off. Its insets and corner radii grow with the
    // class, and it follows the press shift.
    if (focused_ && (state & odFocus) && !lightRect_ && focusOutline_) {
        canvas_->pen = Pen{outlineColor(colorScheme_), 1, PenStyle::Solid};
        canvas_->brush.style = BrushStyle::Clear;
        const int p = pressed ? 1 : 0;
        const int w = outline.width();
        if (sizeClass == 1)
            canvas_->roundRect(10 + p, 4 + p, w - 10 + p, H - 4 + p, 7, 7);
        else if (sizeClass == 2)
            canvas_->roundRect(20 + p, 6 + p, w - 20 + p, H - 6 + p, 9, 9);
        else
            canvas_->roundRect(25 + p, 7 + p, w - 25 + p, H - 7 + p, 11, 11);
    }
    canvas_.reset();
}

void PillButton::paintEvent(QPaintEvent*)
{
    // A fresh transparent frame each time, so nothing from an earlier paint remains. The frame is
    // then blended over the parent, which shows through the clear parts.
    QImage frame(size(), QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    drawButton(frame, Rect{0, 0, width(), height()}, currentState());
    QPainter p(this);
    p.drawImage(0, 0, frame);
}

void PillButton::enterEvent(QEnterEvent* e)
{
    QPushButton::enterEvent(e);
    // mouseInside_ drives both the lit pieces and the hover font colour.
    mouseInside_ = true;
    update();
}

void PillButton::leaveEvent(QEvent* e)
{
    QPushButton::leaveEvent(e);
    mouseInside_ = false;
    update();
}

void PillButton::changeEvent(QEvent* e)
{
    QPushButton::changeEvent(e);
    // Enabling or disabling changes the caption colour and a font change alters the caption, so
    // both repaint.
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange)
        update();
}

void PillButton::focusInEvent(QFocusEvent* e)
{
    QPushButton::focusInEvent(e);
    // setButtonStyle repaints only when focused_ actually changes.
    setButtonStyle(true);
}

void PillButton::focusOutEvent(QFocusEvent* e)
{
    QPushButton::focusOutEvent(e);
    setButtonStyle(false);
}

void PillButton::mousePressEvent(QMouseEvent* e)
{
    QPushButton::mousePressEvent(e);
    // update runs after the base handler has set the down state, so the pressed shift shows.
    update();
}

void PillButton::mouseReleaseEvent(QMouseEvent* e)
{
    QPushButton::mouseReleaseEvent(e);
    update();
}

void PillButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A second press, so that a double click gives two clicks.
    mousePressEvent(e);
}

void PillButton::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter presses the button in every window; with Ctrl, Alt or Shift it is not a press
        // (a dialog's own push buttons would take it as one).
        if ((e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            e->accept();
        } else {
            // Enter with a modifier never reaches the base handler. Ignoring it passes the key on
            // to the parent.
            e->ignore();
        }
        return;
    }
    QPushButton::keyPressEvent(e);
}

void applyGameButtonLook(PillButton* button, int fontHeight)
{
    // A null button is ignored. The height class is set last and resizes the button to 45 pixels
    // high, keeping its width.
    if (!button)
        return;
    button->setColorScheme(ZRed);
    button->setHoverColor(clr::Lime);
    button->setLightFont(true);
    button->setLightRect(true);
    button->setLightening(0);
    button->setFocusOutline(true);
    button->setCursor(Qt::PointingHandCursor);
    Font font = gameFont(fontHeight);
    font.color = clr::Yellow;
    button->setCaptionFont(font);
    button->setHeightClass(Z45);
}
