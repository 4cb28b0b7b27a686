#include "common/FittedLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace {

constexpr int NarrowestStretch = 50;

// The lines of text broken at word boundaries to width, without the blanks at the breaks.
QStringList wrappedLines(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString part = text.mid(line.textStart(), line.textLength());
        while (!part.isEmpty() && part.back().isSpace())
            part.chop(1);
        lines.append(part);
    }
    layout.endLayout();
    return lines;
}

bool linesFit(const QStringList& lines, const QFont& font, const QSize& box, int lineCount)
{
    if (lines.size() > lineCount)
        return false;
    const QFontMetrics metrics(font);
    return std::all_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return metrics.horizontalAdvance(line) <= box.width(); });
}

// The font's own baseline when capitals and descenders of both alphabets fit in the pitch;
// else moved just enough, and with their ink taller than the pitch, the overhang shared top and
// bottom. The same for every text of the font, so labels set one under the other keep even steps.
int fontBaseline(const QFont& font, int pitch)
{
    const QFontMetrics metrics(font);
    const QRect ink = metrics.tightBoundingRect(QStringLiteral("HgyБЦру"));
    const int minBaseline = -ink.top();               // the capitals' tops at the line's top
    const int maxBaseline = pitch - 1 - ink.bottom(); // the descenders' ends at the line's bottom
    if (minBaseline > maxBaseline)
        return (minBaseline + maxBaseline + 1) / 2;
    return std::clamp(metrics.ascent(), minBaseline, maxBaseline);
}

} // namespace

FittedText fitText(const QString& text, const QFont& font, const QSize& box, bool wordWrap)
{
    const QFontMetrics metrics(font);
    const int fontHeight = std::max(1, metrics.height());
    const int lineCount = wordWrap ? std::max(1, (box.height() + fontHeight - 1) / fontHeight) : 1;
    FittedText fitted;
    fitted.pitch = std::max(1, box.height() / lineCount);
    for (int stretch = 100; stretch >= NarrowestStretch; --stretch) {
        fitted.font = font;
        if (stretch < 100)
            fitted.font.setStretch(stretch);
        fitted.lines = wordWrap ? wrappedLines(text, fitted.font, box.width()) : QStringList{text};
        if (linesFit(fitted.lines, fitted.font, box, lineCount))
            break;
    }
    fitted.baseline = fontBaseline(fitted.font, fitted.pitch);
    return fitted;
}

void FittedLabel::paintEvent(QPaintEvent*)
{
    const FittedText fitted = fitText(text(), font(), size(), wordWrap());
    QPainter painter(this);
    painter.setFont(fitted.font);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(fitted.font);
    for (int i = 0; i < fitted.lines.size(); ++i) {
        const QString& line = fitted.lines.at(i);
        const int free = width() - metrics.horizontalAdvance(line);
        int x = 0;
        if (alignment() & Qt::AlignHCenter)
            x = free / 2;
        else if (alignment() & Qt::AlignRight)
            x = free;
        painter.drawText(x, i * fitted.pitch + fitted.baseline, line);
    }
}
