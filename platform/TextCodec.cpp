/*
 * Converts between QString and Windows-1251 bytes one character at a time through the Cp1251
 * table, with one byte per character each way.
 */
#include "platform/TextCodec.h"

#include "wire/Cp1251Table.h"

std::string toAnsi(const QString& text)
{
    std::string out;
    out.reserve(std::size_t(text.size()));
    for (int i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // A surrogate pair is one character (and none of them is in the code page).
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        const auto byte = Cp1251::codePointToCp1251(c);
        // A surrogate pair gives one '?', not two.
        out.push_back(byte ? char(*byte) : '?');
    }
    return out;
}

QString fromAnsi(std::string_view bytes)
{
    QString out;
    out.reserve(qsizetype(bytes.size()));
    for (const char ch : bytes)
        out.append(QChar(char16_t(Cp1251::cp1251ToCodePoint(static_cast<unsigned char>(ch)))));
    return out;
}
