#include "platform/Fonts.h"

#include <QStringList>

namespace {
const QString kComicStandIn = QStringLiteral("Comic Neue");
const QString kCyrillicFallback = QStringLiteral("Comfortaa");
} // namespace

QString MapFontFamily(const QString& designName)
{
    const QString n = designName.trimmed().toLower();
    if (n == QLatin1String("comic sans ms"))
        return kComicStandIn;
    if (n == QLatin1String("ms sans serif") || n == QLatin1String("tahoma"))
        return QStringLiteral("DejaVu Sans");
    if (n == QLatin1String("arial"))
        return QStringLiteral("Liberation Sans");
    if (n == QLatin1String("times new roman"))
        return QStringLiteral("Liberation Serif");
    return designName;
}

QFont MakeQFont(const TFont& font)
{
    const QString family = MapFontFamily(font.Name);
    QFont f;
    if (family == kComicStandIn)
        f.setFamilies({family, kCyrillicFallback});
    else
        f.setFamilies({family});
    f.setPixelSize(font.Height > 0 ? font.Height : 1);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    // The same glyph shapes on every machine: no hinting, no sub-pixel colour fringes.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return f;
}

void InstallFontSubstitutions()
{
    QFont::insertSubstitutions(kComicStandIn, {kCyrillicFallback});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {kComicStandIn, kCyrillicFallback});
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}
