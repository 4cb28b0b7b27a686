/*
 * Converts typed text to Windows-1251 one character at a time, then strips control characters.
 */
#include "club/AnsiText.h"

#include "wire/AccountFieldCheck.h"
#include "wire/Cp1251.h"

std::string typedToAnsi(const QString& text)
{
    std::string out;
    for (const QChar ch : text)
        if (const auto byte = MoxOnline::Utf8ToCp1251(QString(ch).toStdString()))
            out += *byte;
    return MoxOnline::withoutControlCharacters(out);
}
