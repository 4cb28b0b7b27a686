#pragma once
// TZorSuperButton: the push button of every window. It paints itself from small PNG pieces
// (rounded ends and edge tiles) and per-row body colours, in one of seven colour schemes and
// three heights, lit while the mouse is over it or while it has the focus, shifted one pixel
// right and down while pressed. A double click counts as two clicks.
#include "platform/Canvas.h"
#include "platform/Color.h"

#include <QImage>
#include <QPushButton>

#include <functional>
#include <memory>

class PngPicture;

enum TColorSB { ZRed, ZGreen, ZBlue, ZNavy, ZYellow, ZViolet, ZOrang };
enum THeightSB { Z30, Z45, Z60 };
// Where the glyph sits beside the caption.
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
// Owner-draw state flags handed to DrawButton and OnDrawButton.
enum TOwnerDrawState : unsigned { odSelected = 0x0001, odDisabled = 0x0004, odFocus = 0x0010 };

// The red-scheme colour Color turned into Scheme and lightened by Light percent, each channel
// Round((255 - v) * Light / 100 + v) with ties to even, clamped to 255. ZRed with Light 0 keeps Color.
TColor TintColor(TColor Color, TColorSB Scheme, int Light);
// TintColor on the red, green and blue bytes of every pixel; alpha is untouched.
void TintPng(PngPicture& Png, TColorSB Scheme, int Light);

// The shared body colour tables: one colour per body row, index 2 upward (row y = index - 1).
// sizeClass is 1 (height 30), 2 (45) or 3 (60); lit selects the lit look.
TColor BodyColors(int sizeClass, bool lit, int index);
// The last index of that table (27, 28, 42, 43, 57 or 58).
int BodyColorsLast(int sizeClass, bool lit);
// The piece set for a button height: 1 up to 30, 2 from 31 to 45, 3 above 45.
int SizeClassForHeight(int height);
// The number of 2-pixel edge tiles along a button of width W with ends s wide: Round((W - 2s) / 2),
// ties to even.
int EdgeTileCount(int W, int s);

class TZorSuperButton : public QPushButton {
    Q_OBJECT
public:
    // Fired after each paint with the caption rectangle (moved when pressed) and the state flags.
    using TDrawButtonEvent = std::function<void(TZorSuperButton* Control, const TRect& Rect, unsigned State)>;

    explicit TZorSuperButton(QWidget* parent = nullptr);
    ~TZorSuperButton() override;

    // The surface of the paint in progress; valid inside DrawButton and OnDrawButton.
    ::Canvas* GetCanvas() const { return FCanvas.get(); }

    TDrawButtonEvent OnDrawButton;

    TColorSB ColorSB() const { return FColorSB; }
    void SetColorSB(TColorSB value);
    TColor ColorMouse() const { return FColorMouse; }
    void SetColorMouse(TColor value);
    bool LightFont() const { return FLightFont; }
    void SetLightFont(bool value);
    bool LightRect() const { return FLightRect; }
    void SetLightRect(bool value);
    bool GrayDis() const { return FGrayDis; }
    void SetGrayDis(bool value);
    THeightSB HeightSB() const { return FHeightSB; }
    // Stores the class and resizes the control to height 30, 45 or 60 at once.
    void SetHeightSB(THeightSB value);
    int KLightSB() const { return FKLightSB; }
    // 0 to 100; larger values are taken as 100.
    void SetKLightSB(int value);
    bool Kontur() const { return FKontur; }
    void SetKontur(bool value);

    // The caption font: design family name, pixel height, style and colour.
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& font);

    // The bitmap button's glyph (an empty image draws nothing), its layout and the margin
    // (-1: caption centred; otherwise caption left-aligned beside the glyph).
    const QImage& Glyph() const { return FGlyph; }
    void SetGlyph(const QImage& glyph);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout layout);
    int Margin() const { return FMargin; }
    void SetMargin(int margin);

    bool MouseInPos() const { return FMouseInPos; }
    // The focus state the window hands the button: true while it is the active button.
    // Repaints when it changes.
    void SetButtonStyle(bool ADefault);
    bool Focused() const { return IsFocused; }

    // Paints the button into target (which holds what the button's area shows) for the item
    // rectangle Rect and the owner-draw State; the button's own height chooses the pieces.
    void DrawButton(QImage& target, const TRect& Rect, unsigned State);
    // The owner-draw state of the control now: pressed, disabled, focused.
    unsigned CurrentState() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    std::unique_ptr<::Canvas> FCanvas;
    bool IsFocused = false;
    TColor FColorMouse = clr::Black;
    bool FLightFont = false;
    bool FLightRect = false;
    TColorSB FColorSB = ZRed;
    int FKLightSB = 0;
    THeightSB FHeightSB = Z30;
    bool FGrayDis = false;
    bool FMouseInPos = false;
    bool FKontur = true;

    TFont FFont;
    QImage FGlyph;
    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = -1;
};

// The look every window gives its buttons: ZRed, lime under the mouse, lit font and body,
// no lightening, focus outline on, hand cursor, "Comic Sans MS" in yellow at fontHeight pixels,
// height 45.
void ApplyGameButtonLook(TZorSuperButton* button, int fontHeight = 16);
