/*
 * Builds the options dialog's controls at fixed positions and writes each pick straight into the
 * shared state: the board size into the game state and the language into Texts::languageIndex.
 * onShow brings fonts, the OK button's look, the size list's selection and every language text up
 * to date each time the dialog opens. A language pick re-applies the texts and then emits
 * languageChanged, so the main window can follow.
 */
#include "app/OptionsDialog.h"

#include "app/GamePictures.h"
#include "common/Texts.h"
#include "app/GameState.h"
#include "common/PillButton.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

void setComicFont(QWidget* widget, int points)
{
    Font font = gameFont(0);
    font.setSize(points);
    widget->setFont(makeQFont(font));
}

// Text takes all three text roles so labels, list entries and captions show it alike; a default
// QColor is invalid, so labels keep their own field colours.
void setColours(QWidget* widget, Color text, const QColor& field = QColor())
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(text));
    palette.setColor(QPalette::Text, toQColor(text));
    palette.setColor(QPalette::ButtonText, toQColor(text));
    if (field.isValid()) {
        palette.setColor(QPalette::Base, field);
        palette.setColor(QPalette::Button, field);
    }
    widget->setPalette(palette);
}

} // namespace

OptionsDialog::OptionsDialog(GameState& game, const QImage* background, QWidget* parent)
    : GameDialog(parent, background)
    , game_(game)
{
    setFixedSize(330, 200);
    placeControls();
    connect(boardSizeList, &QComboBox::activated, this, &OptionsDialog::onBoardSizeChange);
    connect(languageList, &QComboBox::activated, this, &OptionsDialog::onLanguageChange);
    connect(okButton, &QPushButton::clicked, this, &OptionsDialog::onOkClick);
}

void OptionsDialog::placeControls()
{
    languageFlag = new ImageBox(this);
    languageFlag->setGeometry(5, 5, 170, 130);
    boardSizeLabel = new QLabel(this);
    boardSizeLabel->move(180, 8);
    boardSizeList = new QComboBox(this);
    boardSizeList->setGeometry(180, 33, 145, 31);
    languageLabel = new QLabel(this);
    languageLabel->move(180, 73);
    languageList = new QComboBox(this);
    languageList->setGeometry(180, 98, 145, 31);
    okButton = new PillButton(this);
    okButton->setGeometry(5, 145, 320, 45);

    // The order makes index i an (i+4) x (i+4) board; onShow and onBoardSizeChange both rely on
    // that offset of 4.
    boardSizeList->addItems({"4x4", "5x5", "6x6", "7x7", "8x8"});
    languageList->addItems({Tx(tp::English), Tx(tp::Russian)});
    okButton->setText(QStringLiteral("Ok"));
    const QColor field(240, 250, 255);
    for (QLabel* label : {boardSizeLabel, languageLabel})
        setColours(label, clr::Aqua);
    for (QComboBox* list : {boardSizeList, languageList})
        setColours(list, clr::Red, field);
}

void OptionsDialog::onShow()
{
    setWindowTitle(Tx(tp::Options));
    for (QWidget* widget : std::initializer_list<QWidget*>{boardSizeLabel, languageLabel, boardSizeList, languageList})
        setComicFont(widget, 12);
    applyOkButtonLook(okButton, 28);
    // A boardSize of 6 selects index 2, "6x6"; QComboBox::activated fires only on the player's
    // picks, so this does not write back.
    boardSizeList->setCurrentIndex(game_.boardSize - 4);
    applyLanguageTexts();
}

void OptionsDialog::onBoardSizeChange(int index)
{
    // Index 3 sets a 7 x 7 board, in effect at once; there is no cancel.
    game_.boardSize = index + 4;
}

void OptionsDialog::onLanguageChange(int index)
{
    // Set before the texts are applied, so every Tx call below already answers in the new
    // language.
    Texts::languageIndex = std::uint8_t(index);
    applyLanguageTexts();
    emit languageChanged();
}

void OptionsDialog::onOkClick()
{
    // Only closes: both choices were applied when they were picked.
    close();
}

void OptionsDialog::paintFlag(bool english)
{
    paintOverBackground(languageFlag, resourcePicture(english ? QStringLiteral("FlagEng") : QStringLiteral("FlagRus")));
}

void OptionsDialog::applyLanguageTexts()
{
    setWindowTitle(Tx(tp::Options));
    boardSizeLabel->setText(Tx(tp::Field) + u':');
    boardSizeLabel->adjustSize();
    languageLabel->setText(Tx(tp::Language) + u':');
    languageLabel->adjustSize();
    // Keeps the language list's signals quiet while its item texts and selection are rewritten, up
    // to the end of the method.
    const QSignalBlocker quiet(languageList);
    languageList->setItemText(0, Tx(tp::English));
    languageList->setItemText(1, Tx(tp::Russian));
    languageList->setCurrentIndex(Texts::languageIndex);
    // Index 0 is English (FlagEng); any other index shows FlagRus.
    paintFlag(Texts::languageIndex == 0);
}
