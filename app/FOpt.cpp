/*
 * Builds the options dialog: a flag picture, a board size list and a language list with their
 * labels, and an Ok button. Showing it sets the fonts and selects the current board size. Each
 * choice a user makes in a list is written straight into the shared state: the size list sets
 * Unit1::BoardSize, and the language list sets the language index and redraws both score panels.
 * ApplyLanguageTexts renames the caption, labels and language items and repaints the flag after
 * each language change.
 */
#include "app/FOpt.h"

#include "app/GamePictures.h"
#include "app/Language.h"
#include "app/Panels.h"
#include "app/Texts.h"
#include "app/Unit1.h"
#include "common/ZorSuperButton.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

void SetComicFont(QWidget* widget, int points)
{
    TFont font;
    font.Name = QStringLiteral("Comic Sans MS");
    font.SetSize(points);
    widget->setFont(MakeQFont(font));
}

// Sets the text roles that labels and lists use. When a valid field colour is given it also fills
// the edit and button backgrounds; the default invalid QColor leaves them unchanged.
void SetColours(QWidget* widget, TColor text, const QColor& field = QColor())
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(text));
    palette.setColor(QPalette::Text, ToQColor(text));
    palette.setColor(QPalette::ButtonText, ToQColor(text));
    if (field.isValid()) {
        palette.setColor(QPalette::Base, field);
        palette.setColor(QPalette::Button, field);
    }
    widget->setPalette(palette);
}

} // namespace

TFormOpt::TFormOpt(QWidget* parent)
    : TGameDialog(parent, &Unit1::Background.Image())
{
    setFixedSize(330, 200);
    PlaceControls();
    // activated fires only on a user's choice, not on setCurrentIndex, so FormShow and
    // ApplyLanguageTexts can select items without running these handlers.
    connect(ComboBox1, &QComboBox::activated, this, &TFormOpt::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TFormOpt::ComboBox2Change);
    connect(Button1, &QPushButton::clicked, this, &TFormOpt::Button1Click);
}

void TFormOpt::PlaceControls()
{
    Image1 = new ImageBox(this);
    Image1->setGeometry(5, 5, 170, 130);
    Label1 = new QLabel(this);
    Label1->move(180, 8);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setGeometry(180, 33, 145, 31);
    Label2 = new QLabel(this);
    Label2->move(180, 73);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setGeometry(180, 98, 145, 31);
    Button1 = new TZorSuperButton(this);
    Button1->setGeometry(5, 145, 320, 45);

    ComboBox1->addItems({"4x4", "5x5", "6x6", "7x7", "8x8"});
    ComboBox2->addItems({Tx(tp::English), Tx(tp::Russian)});
    Button1->setText(QStringLiteral("Ok"));
    const QColor field(240, 250, 255);
    for (QLabel* label : {Label1, Label2})
        SetColours(label, clr::Aqua);
    for (QComboBox* list : {ComboBox1, ComboBox2})
        SetColours(list, clr::Red, field);
}

void TFormOpt::FormShow()
{
    setWindowTitle(Tx(tp::Options));
    for (QWidget* widget : std::initializer_list<QWidget*>{Label1, Label2, ComboBox1, ComboBox2})
        SetComicFont(widget, 12);
    ApplyOkButtonLook(Button1, 28);
    // The list index is the board size minus four, so size 6 selects index 2, "6x6".
    ComboBox1->setCurrentIndex(Unit1::BoardSize - 4);
    ApplyLanguageTexts();
}

void TFormOpt::ComboBox1Change(int index)
{
    // The inverse of the mapping in FormShow: index 3, "7x7", gives size 7.
    Unit1::BoardSize = index + 4;
}

void TFormOpt::ComboBox2Change(int index)
{
    // Index 0 is English and 1 Russian, the order of the list's items.
    Texts::LanguageIndex = std::uint8_t(index);
    ApplyLanguage();
    DrawMovesPanel();
    DrawScorePanel();
}

void TFormOpt::Button1Click()
{
    close();
}

void TFormOpt::PaintFlag(bool english)
{
    PaintOverBackground(Image1, ResourcePicture(english ? QStringLiteral("FlagEng") : QStringLiteral("FlagRus")));
}

void TFormOpt::ApplyLanguageTexts()
{
    setWindowTitle(Tx(tp::Options));
    Label1->setText(Tx(tp::Field) + u':');
    Label1->adjustSize();
    Label2->setText(Tx(tp::Language) + u':');
    Label2->adjustSize();
    // Keeps the language list's signals quiet while its items are renamed and reselected; the
    // blocker is released when the function returns.
    const QSignalBlocker quiet(ComboBox2);
    ComboBox2->setItemText(0, Tx(tp::English));
    ComboBox2->setItemText(1, Tx(tp::Russian));
    ComboBox2->setCurrentIndex(Texts::LanguageIndex);
    // Only index 0 shows the English flag; any other index paints the Russian one.
    PaintFlag(Texts::LanguageIndex == 0);
}
