/*
 * Copies a text character by character, dropping each control, line-separator or
 * paragraph-separator character and keeping the rest in order.
 */
#include "common/SingleLine.h"

namespace {

bool breaksALine(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

} // namespace

QString singleLineText(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (QChar c : text)
        if (!breaksALine(c))
            line += c;
    return line;
}
