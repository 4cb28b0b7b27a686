#pragma once
// PillButton: the push button of every window. It paints itself from small PNG pieces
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

enum ButtonScheme { ZRed, ZGreen, ZBlue, ZNavy, ZYellow, ZViolet, ZOrang };
enum ButtonHeight { Z30, Z45, Z60 };
// Where the glyph sits beside the caption.
enum GlyphLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
// Owner-draw state flags handed to drawButton and onDrawButton.
enum OwnerDrawState : unsigned { odSelected = 0x0001, odDisabled = 0x0004, odFocus = 0x0010 };

// The red-scheme colour Color turned into Scheme and lightened by Light percent, each channel
// Round((255 - v) * Light / 100 + v) with ties to even, clamped to 255. ZRed with Light 0 keeps Color.
Color TintColor(Color color, ButtonScheme Scheme, int Light);
// TintColor on the red, green and blue bytes of every pixel; alpha is untouched.
void TintPng(PngPicture& Png, ButtonScheme Scheme, int Light);

// The shared body colour tables: one colour per body row, index 2 upward (row y = index - 1).
// sizeClass is 1 (height 30), 2 (45) or 3 (60); lit selects the lit look.
Color BodyColors(int sizeClass, bool lit, int index);
// The last index of that table (27, 28, 42, 43, 57 or 58).
int bodyColorsLast(int sizeClass, bool lit);
// The piece set for a button height: 1 up to 30, 2 from 31 to 45, 3 above 45.
int sizeClassForHeight(int height);
// The number of 2-pixel edge tiles along a button of width W with ends s wide: Round((W - 2s) / 2),
// ties to even.
int edgeTileCount(int W, int s);

class PillButton : public QPushButton {
    Q_OBJECT
public:
    // Fired after each paint with the caption rectangle (moved when pressed) and the state flags.
    using DrawButtonEvent = std::function<void(PillButton* button, const Rect& caption, unsigned state)>;

    explicit PillButton(QWidget* parent = nullptr);
    ~PillButton() override;

    // The surface of the paint in progress; valid inside drawButton and onDrawButton.
    ::Canvas* canvas() const { return canvas_.get(); }

    DrawButtonEvent onDrawButton;

    ButtonScheme colorScheme() const { return colorScheme_; }
    void setColorScheme(ButtonScheme value);
    Color hoverColor() const { return hoverColor_; }
    void setHoverColor(Color value);
    bool lightFont() const { return lightFont_; }
    void setLightFont(bool value);
    bool lightRect() const { return lightRect_; }
    void setLightRect(bool value);
    bool greyWhenDisabled() const { return greyWhenDisabled_; }
    void setGreyWhenDisabled(bool value);
    ButtonHeight heightClass() const { return heightClass_; }
    // Stores the class and resizes the control to height 30, 45 or 60 at once.
    void setHeightClass(ButtonHeight value);
    int lightening() const { return lightening_; }
    // 0 to 100; larger values are taken as 100.
    void setLightening(int value);
    bool focusOutline() const { return focusOutline_; }
    void setFocusOutline(bool value);

    // The caption font: family name, pixel height, style and colour.
    const Font& captionFont() const { return captionFont_; }
    void setCaptionFont(const Font& font);

    // The bitmap button's glyph (an empty image draws nothing), its layout and the margin
    // (-1: caption centred; otherwise caption left-aligned beside the glyph).
    const QImage& glyph() const { return glyph_; }
    void setGlyph(const QImage& glyph);
    GlyphLayout glyphLayout() const { return glyphLayout_; }
    void setGlyphLayout(GlyphLayout layout);
    int glyphMargin() const { return glyphMargin_; }
    void setGlyphMargin(int margin);

    bool mouseInside() const { return mouseInside_; }
    // The focus state the window hands the button: true while it is the active button.
    // Repaints when it changes.
    void setButtonStyle(bool ADefault);
    bool focused() const { return focused_; }

    // Paints the button into target (which holds what the button's area shows) for the item
    // rectangle Rect and the owner-draw State; the button's own height chooses the pieces.
    void drawButton(QImage& target, const Rect& itemRect, unsigned state);
    // The owner-draw state of the control now: pressed, disabled, focused.
    unsigned currentState() const;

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
    // Enter (either key) presses the focused button in every window, as Space does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::unique_ptr<::Canvas> canvas_;
    bool focused_ = false;
    Color hoverColor_ = clr::Black;
    bool lightFont_ = false;
    bool lightRect_ = false;
    ButtonScheme colorScheme_ = ZRed;
    int lightening_ = 0;
    ButtonHeight heightClass_ = Z30;
    bool greyWhenDisabled_ = false;
    bool mouseInside_ = false;
    bool focusOutline_ = true;

    Font captionFont_;
    QImage glyph_;
    GlyphLayout glyphLayout_ = blGlyphLeft;
    int glyphMargin_ = -1;
};

// The look every window gives its buttons: ZRed, lime under the mouse, lit font and body,
// no lightening, focus outline on, hand cursor, "Comic Sans MS" in yellow at fontHeight pixels,
// height 45.
void applyGameButtonLook(PillButton* button, int fontHeight = 16);
