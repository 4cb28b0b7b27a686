#include "club/AnsiText.h"

#include "online/AccountFieldCheck.h"
#include "online/Cp1251.h"

QString fromAnsi(const std::string& text)
{
    return QString::fromStdString(MoxOnline::Cp1251ToUtf8(text));
}

std::string toAnsi(const QString& text)
{
    std::string out;
    for (const QChar ch : text)
        if (const auto byte = MoxOnline::Utf8ToCp1251(QString(ch).toStdString()))
            out += *byte;
    return MoxOnline::withoutControlCharacters(out);
}
