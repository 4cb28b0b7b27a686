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
    Art::SetOutputRoot(args.size() > 1 ? args.at(1) : QString(ONLINEART_DEFAULT_ROOT));

    Art::MakeMainRowIcons();
    Art::MakeLampsAndFaces();
    Art::MakeProfileIcons();
    Art::MakeProfilePhotos();
    Art::MakeZorsArt();
    Art::MakeClubBackground();
    Art::MakeAccountStar();
    Art::MakeDeskGlobe();
    Art::MakeAboutAnimations();
    Art::MakeAuthorPortrait();

    for (const QString& file : Art::WrittenFiles())
        std::printf("%s\n", qPrintable(file));
    return 0;
}
