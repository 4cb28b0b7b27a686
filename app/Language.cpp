#include "app/Language.h"

#include "app/FOpt.h"
#include "app/GamePictures.h"
#include "app/Texts.h"
#include "app/Unit1.h"
#include "common/ZorSuperButton.h"
#include "platform/ImageBox.h"

#include <QGuiApplication>

namespace {

// Paints a picture over the part of the window background that lies behind the control.
void PaintOverBackground(ImageBox& box, const QString& picture)
{
    Unit1::PaintBackgroundBehind(box);
    box.GetCanvas().Draw(0, 0, ResourcePicture(picture));
    box.update();
}

// The options dialog's flag over its background.
void PaintOptionsFlag(bool english)
{
    if (FormOpt)
        FormOpt->PaintFlag(english);
}

// The options dialog's caption, labels and language list.
void ApplyLanguageToOptionsTexts()
{
    if (FormOpt)
        FormOpt->ApplyLanguageTexts();
}

} // namespace

void ApplyLanguage()
{
    const bool english = Texts::LanguageIndex == 0;
    PaintOptionsFlag(english);
    if (Form1)
        PaintOverBackground(*Form1->ImCaption, LanguagePictureName(QStringLiteral("CAPTION")));
    QGuiApplication::setApplicationDisplayName(Tx(tp::Moxaline));
    if (!Form1)
        return ApplyLanguageToOptionsTexts();
    Form1->Button1->setText(Tx(tp::NewGame));
    Form1->Button2->setText(Tx(tp::Champions));
    Form1->Button3->setText(Tx(tp::Options));
    Form1->Button4->setText(Tx(tp::About));
    Form1->Button6->setText(Tx(tp::Exit));
    Form1->ButtonW->setText(Tx(tp::Rules));
    Form1->setWindowTitle(Tx(tp::Moxaline));
    ApplyLanguageToOptionsTexts();
}
