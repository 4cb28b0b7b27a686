#include "platform/Fonts.h"

#include <QStringList>

namespace {
const QString kComicStandIn = QStringLiteral("Comic Neue");
// PT Sans Narrow (fonts-paratype): drawn for Russian, and narrow enough that every Russian text
// of the club, result and tables windows fits its box beside Comic Neue's Latin letters; the
// rounded faces with Cyrillic in Debian (Comfortaa, eurofurence) are too wide for them.
const QString kCyrillicFallback = QStringLiteral("PT Sans Narrow");
} // namespace

QString mapFontFamily(const QString& familyName)
{
    const QString n = familyName.trimmed().toLower();
    if (n == QLatin1String("comic sans ms"))
        return kComicStandIn;
    if (n == QLatin1String("ms sans serif") || n == QLatin1String("tahoma"))
        return QStringLiteral("DejaVu Sans");
    if (n == QLatin1String("arial"))
        return QStringLiteral("Liberation Sans");
    if (n == QLatin1String("times new roman"))
        return QStringLiteral("Liberation Serif");
    return familyName;
}

QString cyrillicFace()
{
    return kCyrillicFallback;
}

QFont makeQFont(const Font& font)
{
    const QString family = mapFontFamily(font.name);
    QFont f;
    if (family == kComicStandIn)
        f.setFamilies({family, kCyrillicFallback});
    else
        f.setFamilies({family});
    f.setPixelSize(font.height > 0 ? font.height : 1);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    // The same glyph shapes on every machine: no hinting, no sub-pixel colour fringes.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return f;
}

void installFontSubstitutions()
{
    QFont::insertSubstitutions(kComicStandIn, {kCyrillicFallback});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {kComicStandIn, kCyrillicFallback});
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

Font gameFont(int height, bool bold)
{
    Font font;
    font.name = QStringLiteral("Comic Sans MS");
    font.height = height;
    font.bold = bold;
    return font;
}
