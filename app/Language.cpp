#include "app/Language.h"

#include "app/GamePictures.h"
#include "app/MainWindow.h"
#include "app/OptionsDialog.h"
#include "common/Texts.h"
#include "common/PillButton.h"
#include "platform/ImageBox.h"
#include "platform/Shell.h"


void ApplyLanguage(MainWindow& window)
{
    const bool english = Texts::languageIndex == 0;
    if (window.optionsDialog)
        window.optionsDialog->paintFlag(english);
    paintBackgroundBehind(*window.titlePicture, window.background());
    window.titlePicture->canvas().draw(0, 0, resourcePicture(languagePictureName(QStringLiteral("CAPTION"))));
    window.titlePicture->update();
    setApplicationTitle(Tx(tp::Moxaline));
    useQtTranslations(!english);
    window.newGameButton->setText(Tx(tp::NewGame));
    window.championsButton->setText(Tx(tp::Champions));
    window.optionsButton->setText(Tx(tp::Options));
    window.aboutButton->setText(Tx(tp::About));
    window.exitButton->setText(Tx(tp::Exit));
    window.rulesButton->setText(Tx(tp::Rules));
    window.setWindowTitle(Tx(tp::Moxaline));
    if (window.optionsDialog)
        window.optionsDialog->applyLanguageTexts();
}
