#include "app/ChampionFiles.h"

#include "app/ChampionRules.h"
#include "app/ProgramConfig.h"
#include "app/Texts.h"
#include "platform/Shell.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QWidget>
#include <string>
#include <vector>

namespace Champions {

bool IsMakersOwnCopy()
{
    return DistributionLabel == ProgramConfig().MakersLabel;
}

bool ReadChampionLines(const QString& path, QStringList& lines)
{
    std::vector<std::string> raw;
    if (!ReadTextLines(path, raw))
        return false;
    lines.clear();
    for (std::size_t i = 0; i < raw.size() && i < std::size_t(ChampionLineCount); ++i)
        lines.append(FromAnsi(raw[i]));
    while (lines.size() < ChampionLineCount)
        lines.append(QString());
    return true;
}

} // namespace Champions

namespace {

QString Quoted(const QString& fileName)
{
    return u'"' + fileName + u'"';
}

void StopProgram(bool report, QWidget* mainWindow, const QString& message)
{
    if (report)
        ShowErrorBox(mainWindow, message);
    if (mainWindow)
        mainWindow->close();
}

} // namespace

bool CheckChampionFile(const QString& fileName, bool report, QWidget* mainWindow, const QString& folder)
{
    using namespace Champions;
    const QString path = folder + fileName;
    QStringList lines;
    if (!QFileInfo(path).isFile() || !ReadChampionLines(path, lines)) {
        StopProgram(report, mainWindow, Tx(tp::CantFindFile) + u' ' + Quoted(fileName) + u'!');
        return false;
    }
    const QChar sizeDigit = fileName.isEmpty() ? QChar() : fileName.back();
    if (!ChampionLinesValid(lines, sizeDigit)) {
        StopProgram(report, mainWindow, Tx(tp::InvalidFile) + u' ' + Quoted(fileName) + u'!');
        return false;
    }
    DistributionLabel = DistributionLabelOf(lines);
    const FileAttributes attributes = GetFileAttributes(path);
    FileNotWritable = attributes.readOnly || attributes.hidden || attributes.system;
    if (FileNotWritable && report)
        ShowErrorBox(mainWindow, Tx(tp::File) + u' ' + fileName + u' ' + Tx(tp::HasInvalidAttributes));
    return true;
}

int TenthChampionScore(const QString& fileName, const QString& folder)
{
    QStringList lines;
    Champions::ReadChampionLines(folder + fileName, lines);
    return Champions::EntryScore(lines.value(Champions::ChampionEntryCount - 1));
}

int AddChampion(const QString& name, int score, const QString& fileName, QWidget* parent, const QString& folder)
{
    using namespace Champions;
    const QString path = folder + fileName;
    QStringList lines;
    ReadChampionLines(path, lines);
    const int boardSize = fileName.right(1).toInt();
    // The name as the file's code page holds it (a letter it lacks becomes '?'), so that the
    // sums are those of the text written.
    const QString storable = FromAnsi(ToAnsi(name)).left(NameWidth);
    const int place = PlaceChampion(lines, ChampionEntry(storable, score, boardSize), score);
    if (!FileNotWritable) {
        std::vector<std::string> raw;
        for (const QString& line : lines)
            raw.push_back(ToAnsi(line));
        if (!WriteTextLinesSafely(path, raw))
            ShowErrorBox(parent, Tx(tp::CantWriteFile));
    }
    return place;
}
