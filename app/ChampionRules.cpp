#include "app/ChampionRules.h"

#include "platform/TextCodec.h"

namespace Champions {
namespace {

constexpr int SummedLength = ChampionEntryCount * 20 + 18; // 218

// Each position 1..218 lies in at least one selection, so any changed character shows.
bool inSelection(int sum, int position)
{
    // Selection 0 takes odd positions, 1 takes even ones, and 2 takes those where 7p mod 11 is
    // below 6: position 2 gives 14 mod 11 = 3 and is in, while position 1 gives 7 and is out.
    switch (sum) {
    case 0: return position % 2 == 1;
    case 1: return position % 2 == 0;
    default: return (position * 7) % 11 < 6;
    }
}

bool parseDigits(QStringView text, int& value)
{
    if (text.isEmpty())
        return false;
    value = 0;
    for (const QChar c : text) {
        // Only ASCII digits are accepted, so a sign, an inner blank or empty text fails.
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return true;
}

QStringView lineAt(const QStringList& lines, int index)
{
    return index < lines.size() ? QStringView(lines.at(index)) : QStringView();
}

} // namespace

QStringList championLinesOf(const std::vector<std::string>& fileLines)
{
    QStringList lines;
    lines.reserve(ChampionLineCount);
    for (std::size_t i = 0; i < fileLines.size() && i < std::size_t(ChampionLineCount); ++i)
        lines.append(fromAnsi(fileLines[i]));
    while (lines.size() < ChampionLineCount)
        lines.append(QString());
    return lines;
}

QString championFileName(int boardSize)
{
    return QStringLiteral("Moxaline.cl") + QString::number(boardSize);
}

QString championEntry(const QString& name, int score, int boardSize)
{
    return name.leftJustified(NameWidth, u' ') + u' ' + QString::number(score).rightJustified(6, u' ')
        + QString::number(boardSize);
}

int entryScore(const QString& line)
{
    int value = 0;
    // Characters 14-19 are trimmed at both ends: "   950" gives 950, while "9 50" or an all-blank
    // field gives 0.
    return parseDigits(QStringView(line).mid(13, 6).trimmed(), value) ? value : 0;
}

std::array<int, 3> championCheckSums(const QStringList& lines)
{
    // Positions run on over the lines as if they were joined.
    std::array<int, 3> sums{0, 0, 0};
    int position = 0;
    for (int i = 0; i < ChampionEntryCount + 1 && position < SummedLength; ++i)
        for (const QChar c : lineAt(lines, i)) {
            if (++position > SummedLength)
                break;
            for (int s = 0; s < 3; ++s)
                if (inSelection(s, position))
                    sums[s] += c.unicode();
        }
    return sums;
}

bool championLinesValid(const QStringList& lines, QChar sizeDigit)
{
    const QStringView seal = lineAt(lines, 11);
    const auto sums = championCheckSums(lines);
    for (int s = 0; s < 3; ++s) {
        int stored = 0;
        if (!parseDigits(seal.mid(10 + 6 * s, 6), stored) || stored != sums[s])
            return false;
    }
    const QStringView tagLine = lineAt(lines, 10);
    return tagLine.left(2) == ChampionTag && tagLine.size() >= 3 && tagLine.at(2) == sizeDigit;
}

QString distributionLabelOf(const QStringList& lines)
{
    return lineAt(lines, 11).mid(6, 3).toString();
}

void SealChampionFile(QStringList& lines)
{
    while (lines.size() < ChampionLineCount)
        lines.append(QString());
    // A line 12 shorter than 10 characters is filled with blanks, so the sums stand at 11-28.
    QString seal = lines[11].left(10).leftJustified(10, u' ');
    for (const int sum : championCheckSums(lines))
        seal += QString::number(sum).rightJustified(6, u'0');
    lines[11] = seal;
}

int placeChampion(QStringList& lines, const QString& entry, int score)
{
    while (lines.size() < ChampionLineCount)
        lines.append(QString());
    int place = 0;
    // The first entry scoring at or below the new score is taken, so a tie goes above the old
    // entry: with scores 900, 800, ... a new 800 gets place 2.
    for (int p = 1; p <= ChampionEntryCount && place == 0; ++p)
        if (entryScore(lines.at(p - 1)) <= score)
            place = p;
    if (place > 0) {
        // Entries from place onward move one line down, overwriting entry 10.
        for (int i = ChampionEntryCount - 1; i >= place; --i)
            lines[i] = lines[i - 1];
        lines[place - 1] = entry;
    }
    SealChampionFile(lines);
    return place;
}

} // namespace Champions
