/*
 * Builds the winner's name dialog at a fixed size, fills it each time it is shown, and stores the
 * typed name when it closes. The edit is offered the saved player name, cut to the champion
 * table's name width. Enter in the edit and the Ok button both set closing_ before calling
 * close(), and closeEvent refuses every other close. A permitted close copies the text to the
 * winner's name and the saved player name, and marks a name as entered.
 */
#include "app/FName.h"

#include "app/ChampionFiles.h"
#include "app/ChampionRules.h"
#include "app/GamePictures.h"
#include "app/Settings.h"
#include "app/Texts.h"
#include "app/Unit1.h"
#include "common/ZorSuperButton.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"

#include <QCloseEvent>
#include <QLineEdit>

TFormName::TFormName(QWidget* parent)
    : TGameDialog(parent, &Unit1::Background.Image(),
                  Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setFixedSize(260, 350);
    // Escape does not close the dialog; Enter is the edit's.
    SetEscapeCloses(false);
    PlaceControls();
    connect(Edit1, &QLineEdit::returnPressed, this, &TFormName::Edit1Enter);
    connect(Button1, &QPushButton::clicked, this, &TFormName::Button1Click);
}

void TFormName::PlaceControls()
{
    Image1 = new ImageBox(this);
    Image1->setGeometry(5, 5, 250, 250);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(5, 260, 250, 28);
    Button1 = new TZorSuperButton(this);
    Button1->setGeometry(5, 295, 250, 45);

    // The edit accepts no more characters than a champion table name holds, and FormShow cuts the
    // proposed name to the same width.
    Edit1->setMaxLength(Champions::NameWidth);
    Button1->setText(QStringLiteral("Ok"));
    Button1->setAutoDefault(false);
}

void TFormName::FormShow()
{
    // Reset on every show, so a close from the frame is refused again even after the previous
    // showing ended with Enter or Ok.
    closing_ = false;
    setWindowTitle(Tx(tp::Congratulations));
    Edit1->setText(Settings::PlayerName.left(Champions::NameWidth));

    TFont font;
    font.Name = QStringLiteral("Comic Sans MS");
    font.Height = 16;
    font.Bold = true;
    font.Italic = true;
    Edit1->setFont(MakeQFont(font));
    QPalette palette = Edit1->palette();
    palette.setColor(QPalette::Text, ToQColor(clr::Red));
    palette.setColor(QPalette::Base, QColor(210, 240, 240));
    Edit1->setPalette(palette);

    ApplyOkButtonLook(Button1, 28);
    PaintOverBackground(Image1, ResourcePicture(QStringLiteral("Win")));
    Edit1->setFocus();
}

void TFormName::FormClose()
{
    Champions::WinnerName = Edit1->text();
    Settings::PlayerName = Edit1->text();
    Champions::NameEntered = true;
}

void TFormName::Edit1Enter()
{
    closing_ = true;
    close();
}

void TFormName::Button1Click()
{
    closing_ = true;
    close();
}

void TFormName::closeEvent(QCloseEvent* e)
{
    // A close not started by Edit1Enter or Button1Click, such as the frame's close button, is
    // ignored, and nothing is stored.
    if (!closing_) {
        e->ignore();
        return;
    }
    // The name is stored before the base handler closes the dialog, so it is already set when the
    // dialog's caller resumes.
    FormClose();
    QDialog::closeEvent(e);
}
