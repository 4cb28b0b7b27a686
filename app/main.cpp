// The program: the application object with its fonts, icon and title, the windows that
// live for the whole run, created once in this order, and the message loop.
#include "app/GamePictures.h"
#include "app/SaveLeftovers.h"
#include "common/Texts.h"
#include "app/MainWindow.h"
#include "app/ProgramConfig.h"
#include "platform/ExeFolder.h"
#include "platform/Fonts.h"
#include "platform/GameApplication.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

namespace {

void centreOnDesktop(QWidget& window)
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
    GameApplication app(qtArgc, qtArgv);
#ifdef MOXALINE_INSTALLED
    // The installed game: its launcher made the player's own program folder the working folder;
    // Moxaline.conf is the installation's, with the administrator's settings over it.
    useProgramFolder(QDir::currentPath());
    useInstallationConfig(installationConfigFiles(QCoreApplication::applicationFilePath()));
#endif
    // A save cut short by a kill or a crash left its finished temporary file beside the file.
    removeSaveLeftovers(exeFolderPath());
    installFontSubstitutions();
    app.setWindowIcon(QIcon(QPixmap::fromImage(resourcePicture(QStringLiteral("Icon48")))));
    // The window class on X11 in every language: the desktop entry's StartupWMClass.
    QCoreApplication::setApplicationName(QStringLiteral("Moxaline"));
    setApplicationTitle(QString::fromUtf8(tp::Moxaline[0]));
    // On Wayland the window's app id: the desktop entry's name, as desktops match them.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.moxaline.Moxaline"));

    MainWindow window;
    window.createLastingWindows();
    window.runStartAtFirstPaint();
    centreOnDesktop(window);
    window.show();
    return app.exec();
}
