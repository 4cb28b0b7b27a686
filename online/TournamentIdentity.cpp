/*
 * Checks typed nick and town text by converting it to Windows-1251 and running CheckText on it,
 * and strips control and line-separator characters from text.
 */
#include "online/TournamentIdentity.h"

#include "wire/CheckText.h"
#include "wire/Cp1251.h"

namespace MoxOnline {

int checkTypedText(const QString& text, int mode)
{
    const auto ansi = Utf8ToCp1251(text.toStdString());
    // A text that Utf8ToCp1251 cannot convert gets 1, the invalid verdict, without reaching
    // CheckText.
    return ansi ? CheckText(*ansi, mode) : 1;
}

bool acceptsTypedText(const QString& typed)
{
    if (typed.isEmpty())
        return true;
    for (const QChar c : typed)
        if (c.category() == QChar::Other_Control)
            return true;
    // Each character is checked alone, so a single invalid character refuses the whole typed
    // string.
    for (const QChar c : typed)
        if (checkTypedText(QString(c), CheckCharacter) == 1)
            return false;
    return true;
}

QString withoutControlCharacters(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control && c != QChar::LineSeparator && c != QChar::ParagraphSeparator)
            out += c;
    return out;
}

} // namespace MoxOnline
