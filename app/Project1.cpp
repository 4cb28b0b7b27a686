// The program: the application object with its fonts, icon and title, the windows that
// live for the whole run, created once in this order, and the message loop.
#include "app/FName.h"
#include "app/FOpt.h"
#include "app/GamePictures.h"
#include "app/ProgramConfig.h"
#include "app/Texts.h"
#include "app/Unit1.h"
#include "app/Unit3.h"
#include "common/Zor_FAbout.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

namespace {

// The windows that live as long as the main window, created once after it in this order;
// each is a dialog of the main window, so it opens centred over it.
void CreateLastingWindows(TForm1* main)
{
    FormAbout = new TFormAbout(AboutSettingsOf(ProgramConfig()), &Unit1::Background.Image(), main);
    FormName = new TFormName(main);
    FormOpt = new TFormOpt(main);
    FormCh = new TFormCh(main);
}

void CentreOnDesktop(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

} // namespace

int main(int /*argc*/, char** argv)
{
    // The game takes nothing from its command line: Qt sees only the program's name.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    InstallFontSubstitutions();
    app.setWindowIcon(QIcon(QPixmap::fromImage(ResourcePicture(QStringLiteral("Icon48")))));
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(tp::Moxaline[0]));

    TForm1 form;
    CreateLastingWindows(&form);
    CentreOnDesktop(form);
    form.show();
    return app.exec();
}
