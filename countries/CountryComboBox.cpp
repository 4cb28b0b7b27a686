/*
 * Draws country items with one routine, used both by the drop-down's delegate and by paintEvent
 * for the closed box, so the two look alike. The routine reads an item's flag from FlagBitmapRole,
 * makes its transparent-colour pixels see-through and writes the text after it. itemHeight_ sets
 * the delegate's row height and the box's minimum height.
 */
#include "countries/CountryComboBox.h"
#include "countries/FlagBitmaps.h"
#include <QAbstractItemDelegate>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

constexpr int FlagMargin = 2;
constexpr int TextGap = 8;

// The bitmap with its pixels of the transparent colour made see-through.
QImage withListTransparency(const QImage& bitmap)
{
    // The image is converted to ARGB32 so a pixel can be cleared to fully transparent. The test
    // ORs in full alpha, so it matches #FF0000 against QColor::rgb(), which carries alpha 255,
    // whatever the source alpha.
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = toQColor(ListTransparentColor).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000u) == transparent)
                line[x] = 0;
    }
    return image;
}

// Draws the items of the drop-down through drawCountryItem, each itemHeight high.
class CountryItemDelegate : public QAbstractItemDelegate {
public:
    // The delegate's parent is the list, so Qt deletes it with the list.
    explicit CountryItemDelegate(CountryComboBox* list) : QAbstractItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        drawCountryItem(*painter, *list_, index.row(), option.rect,
                          option.state.testFlag(QStyle::State_Selected));
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // Rows take the list's itemHeight rather than a font-based height, so setItemHeight
        // changes the drop-down's rows.
        return {option.rect.width(), list_->itemHeight()};
    }

private:
    CountryComboBox* list_;
};

} // namespace

void drawCountryItem(QPainter& canvas, const QComboBox& list, int index, const QRect& rect,
                       bool selected)
{
    const QPalette& palette = list.palette();
    // save and restore keep the clip, font and pen set here out of the caller's painter, which
    // paintEvent also uses for the style drawing.
    canvas.save();
    canvas.setClipRect(rect);
    canvas.fillRect(rect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    if (index >= 0 && index < list.count()) {
        int textOffset = 0;
        const QVariant data = list.itemData(index, FlagBitmapRole);
        // An item without a QImage in the role, or with a null one, gets no flag, and its text
        // starts at the left edge.
        if (data.canConvert<QImage>()) {
            const QImage bitmap = data.value<QImage>();
            if (!bitmap.isNull()) {
                canvas.drawImage(rect.left() + FlagMargin, rect.top() + FlagMargin,
                                 withListTransparency(bitmap));
                // Example: a 14-pixel flag gives 14 + 8 = 22.
                textOffset = bitmap.width() + TextGap;
            }
        }
        canvas.setFont(list.font());
        canvas.setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect textRect(rect.left() + textOffset, rect.top(),
                             std::max(0, rect.width() - textOffset), rect.height());
        canvas.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                        list.itemText(index));
    }
    canvas.restore();
}

CountryComboBox::CountryComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new CountryItemDelegate(this));
}

void CountryComboBox::setItemHeight(int height)
{
    if (height == itemHeight_)
        return;
    itemHeight_ = height;
    // updateGeometry makes layouts ask for the new size hints, and update repaints the closed box.
    updateGeometry();
    update();
}

QSize CountryComboBox::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    // The box stays at least 6 pixels taller than an item: with the default 18 it is 24 or more.
    size.setHeight(std::max(size.height(), itemHeight_ + 6));
    return size;
}

QSize CountryComboBox::minimumSizeHint() const
{
    QSize size = QComboBox::minimumSizeHint();
    size.setHeight(std::max(size.height(), itemHeight_ + 6));
    return size;
}

void CountryComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are cleared so the style draws only the frame and the arrow. drawCountryItem
    // then draws the current item into the edit field.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                QStyle::SC_ComboBoxEditField, this);
    // hasFocus selects the highlight colours, so the closed box looks selected only while it has
    // the focus. An index of -1 draws the background only.
    drawCountryItem(painter, *this, currentIndex(), field, hasFocus());
}
