#pragma once
// The owner-drawn country list: a combo box whose items (the closed box and the drop-down
// alike) show the item's flag bitmap beside its name. FillCountries fills it.
//
// Colours come from the list's palette: Base and Text for a plain item, Highlight and
// HighlightedText for the selected one (and for the closed box while it has the focus).
// The text is written in the list's font.
#include <QComboBox>
#include <QRect>

class QPainter;

// The item data role that holds an item's flag bitmap (a QImage); an item without one has
// no flag.
constexpr int FlagBitmapRole = Qt::UserRole + 1;

// Draws item `index` of a country list into `rect`: fills the rectangle with the item's
// background, copies its flag bitmap to (left + 2, top + 2) at its own size with pure red
// (#FF0000) showing the background, and writes the item's text at (left + text offset, top),
// the offset being the bitmap's width + 8 (22 for a flag) or 0 without a bitmap. An index
// outside the list draws the background only.
void drawCountryItem(QPainter& canvas, const QComboBox& list, int index, const QRect& rect,
                       bool selected);

class CountryComboBox : public QComboBox {
public:
    explicit CountryComboBox(QWidget* parent = nullptr);

    // The height of an item in the drop-down and of the closed box's text field.
    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int itemHeight_ = 18;
};
