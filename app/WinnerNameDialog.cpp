/*
 * Builds the winner's name dialog's controls once in the constructor and connects the edit and the
 * button to it. Each showing resets the close guard and refills the edit with the last name,
 * cleaned to one line and cut to the table's name width. The edit's own signals keep its text on
 * one line. closeEvent lets a close through only once Enter or "Ok" has set closing_, and stores
 * the name just before the dialog closes.
 */
#include "app/WinnerNameDialog.h"

#include "app/ChampionFiles.h"
#include "app/ChampionRules.h"
#include "app/GamePictures.h"
#include "common/Texts.h"
#include "common/PillButton.h"
#include "common/SingleLine.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"

#include <QCloseEvent>
#include <QLineEdit>

WinnerNameDialog::WinnerNameDialog(const QImage* background, QWidget* parent)
    : GameDialog(parent, background,
                  Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // The fixed height fits the stacked controls: the picture covers 5 to 255, the edit 260 to 288
    // and the button 295 to 340, which leaves a 10 px margin below.
    setFixedSize(260, 350);
    // Escape does not close the dialog; Enter is the edit's.
    setEscapeCloses(false);
    placeControls();
    connect(nameEdit, &QLineEdit::returnPressed, this, &WinnerNameDialog::onNameEntered);
    // setText inside keepNameOnOneLine raises textChanged again, but the cleaned text then equals
    // itself, so that second call returns at once.
    connect(nameEdit, &QLineEdit::textChanged, this, &WinnerNameDialog::keepNameOnOneLine);
    connect(okButton, &QPushButton::clicked, this, &WinnerNameDialog::onOkClick);
}

void WinnerNameDialog::placeControls()
{
    trophyPicture = new ImageBox(this);
    trophyPicture->setGeometry(5, 5, 250, 250);
    nameEdit = new QLineEdit(this);
    nameEdit->setGeometry(5, 260, 250, 28);
    okButton = new PillButton(this);
    okButton->setGeometry(5, 295, 250, 45);

    nameEdit->setMaxLength(Champions::NameWidth);
    okButton->setText(QStringLiteral("Ok"));
    okButton->setAutoDefault(false);
}

void WinnerNameDialog::onShow()
{
    // Reset on every showing, so a dialog closed earlier with Enter again refuses a close from its
    // frame.
    closing_ = false;
    setWindowTitle(Tx(tp::Congratulations));
    proposedName_ = singleLineText(lastName_).left(Champions::NameWidth);
    nameEdit->setText(proposedName_);

    Font font = gameFont(16, true);
    font.italic = true;
    nameEdit->setFont(makeQFont(font));
    QPalette palette = nameEdit->palette();
    palette.setColor(QPalette::Text, toQColor(clr::Red));
    palette.setColor(QPalette::Base, QColor(210, 240, 240));
    nameEdit->setPalette(palette);

    applyOkButtonLook(okButton, 28);
    paintOverBackground(trophyPicture, resourcePicture(QStringLiteral("Win")));
    nameEdit->setFocus();
}

void WinnerNameDialog::onClose()
{
    // An empty name would leave an empty line in the settings file, which ends its reading at
    // the next start: the proposed name stays instead.
    const QString name = singleLineText(nameEdit->text());
    winnerName_ = name.isEmpty() ? proposedName_ : name;
    nameEntered_ = true;
}

// A pasted line break or other control character never reaches the name.
void WinnerNameDialog::keepNameOnOneLine(const QString& text)
{
    const QString line = singleLineText(text);
    if (line == text)
        return;
    // The cursor keeps its place among the characters that stay. For "ab\ncd" with the cursor at
    // 5, the five characters before it clean to "abcd", so it goes to 4.
    const int cursor = int(singleLineText(text.left(nameEdit->cursorPosition())).size());
    nameEdit->setText(line);
    nameEdit->setCursorPosition(cursor);
}

void WinnerNameDialog::onNameEntered()
{
    closing_ = true;
    close();
}

void WinnerNameDialog::onOkClick()
{
    closing_ = true;
    close();
}

void WinnerNameDialog::closeEvent(QCloseEvent* e)
{
    // A close from the frame, the system menu or any other source than Enter and "Ok" is ignored.
    if (!closing_) {
        e->ignore();
        return;
    }
    // The name is stored before QDialog closes, so it is in place when exec() returns.
    onClose();
    QDialog::closeEvent(e);
}
