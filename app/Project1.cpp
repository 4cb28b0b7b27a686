// The program: the application object with its fonts, icon and title, the windows that
// live for the whole run, created once in this order, and the message loop.
#include "app/Texts.h"
#include "app/Unit1.h"
#include "app/GamePictures.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

namespace {

// The windows created once after the main window: TFormAbout, TFormName, TFormOpt and TFormCh.
// The about window, the winner's name dialog, the options dialog and the champions window plug in here.
void CreateLastingWindows() {}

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
    CreateLastingWindows();
    CentreOnDesktop(form);
    form.show();
    return app.exec();
}
