// gameart: paints the game's own pictures and synthesizes its sounds into resources/.
//
//   gameart [group ...]
//
// With no group every group is made; the groups are listed by `gameart --list`. Pictures that
// only serve to check the artwork by eye go to tools/gameart/preview/.
#include "ArtSink.h"
#include "ButtonPieces.h"
#include "ButtonPreview.h"
#include "Background.h"
#include "Boards.h"
#include "Emblem.h"
#include "Figures.h"
#include "LanguageFlags.h"
#include "Lettering.h"
#include "Scrolls.h"
#include "Sounds.h"
#include "Trophy.h"
#include "WindowPreview.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QString SourceRoot = QStringLiteral(GAMEART_SOURCE_ROOT);

// The shared window background, read back from where the generator wrote it; checks compose
// over it, so they show the pieces on the surface the game shows them on.
QImage windowBackground()
{
    QImage background(SourceRoot + QStringLiteral("/resources/jpeg/BGB.jpg"));
    if (background.isNull()) {
        background = QImage(850, 600, QImage::Format_ARGB32);
        background.fill(QColor(20, 40, 60));
    }
    return background.convertToFormat(QImage::Format_ARGB32);
}

struct Group
{
    const char *name;
    const char *what;
    std::function<void(ArtSink &)> make;
};

std::vector<Group> groups()
{
    return {
        {"background", "the shared window background", Background::paint},
        {"figures", "free figures, locked tiles and the splash squares", Figures::paint},
        {"scrolls", "the parchment page and the panel card", Scrolls::paint},
        {"lettering", "picture digits, panel headings and the title", Lettering::paint},
        {"flags", "the flags of the two interface languages", LanguageFlags::paint},
        {"emblem", "the logo and the window icon", Emblem::paint},
        {"trophy", "the picture of a won game", Trophy::paint},
        {"boards", "the framed boards and the empty cell", Boards::paint},
        {"buttons", "push button pieces and their preview", [](ArtSink &sink) {
             ButtonPieces::paint(sink);
             ButtonPreview::paint(sink, windowBackground());
         }},
        {"sounds", "the five sounds", Sounds::paint},
        {"preview", "check pictures of the main window and the scroll pages", WindowPreview::paint},
    };
}

} // namespace

int main(int argc, char **argv)
{
    // The generator paints off screen; it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList wanted = app.arguments().mid(1);
    if (wanted == QStringList{QStringLiteral("--list")}) {
        for (const Group &group : groups())
            std::printf("%-10s %s\n", group.name, group.what);
        return 0;
    }
    for (const QString &name : wanted) {
        bool known = false;
        for (const Group &group : groups())
            known = known || name == QLatin1String(group.name);
        if (!known) {
            std::fprintf(stderr, "gameart: unknown group %s (see gameart --list)\n", qPrintable(name));
            return 2;
        }
    }

    ArtSink sink(SourceRoot + QStringLiteral("/resources"), SourceRoot + QStringLiteral("/tools/gameart/preview"));
    for (const Group &group : groups()) {
        if (wanted.isEmpty() || wanted.contains(QLatin1String(group.name)))
            group.make(sink);
    }
    std::printf("%lld files written\n", static_cast<long long>(sink.written().size()));
    return 0;
}
