// Writes the online, club and about-window pictures and animations into the resources
// folder: rcdata/*.png, jpeg/BGAccount.jpg and gif/*.gif.
// Usage: onlineart [resources folder]; needs ImageMagick's convert for the GIF files.
#include "ArtKit.h"
#include "Artworks.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    Art::setOutputRoot(args.size() > 1 ? args.at(1) : QString(ONLINEART_DEFAULT_ROOT));

    Art::makeMainRowIcons();
    Art::makeLampsAndFaces();
    Art::makeProfileIcons();
    Art::makeProfilePhotos();
    Art::makeZorsArt();
    Art::makeClubBackground();
    Art::makeAccountStar();
    Art::makeDeskGlobe();
    Art::makeAboutAnimations();
    Art::makeAuthorPortrait();

    for (const QString& file : Art::writtenFiles())
        std::printf("%s\n", qPrintable(file));
    return 0;
}
