/*
 * Reads, tests and updates the champion files in a given folder, using the line rules of
 * ChampionRules. CheckChampionFile reads the twelve lines and tests their sums, tag and size
 * digit; on failure it reports and closes the main window. AddChampion reads the table, places the
 * result and reseals the lines, then writes them back unless the file's attributes forbid it. Each
 * line passes through the 8-bit code page on reading and on writing.
 */
#include "app/ChampionFiles.h"

#include "app/ChampionRules.h"
#include "app/ProgramConfig.h"
#include "common/SingleLine.h"
#include "common/Texts.h"
#include "platform/Shell.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QWidget>
#include <string>
#include <vector>

namespace Champions {

bool isMakersOwnCopy(const QString& distributionLabel)
{
    return distributionLabel == programConfig().makersLabel;
}

bool readChampionLines(const QString& path, QStringList& lines)
{
    std::vector<std::string> raw;
    if (!readTextLines(path, raw, std::size_t(ChampionLineCount)))
        return false;
    lines = championLinesOf(raw);
    return true;
}

} // namespace Champions

namespace {

QString quoted(const QString& fileName)
{
    return u'"' + fileName + u'"';
}

bool notWritable(const QString& path)
{
    const FileAttributes attributes = getFileAttributes(path);
    return attributes.readOnly || attributes.hidden || attributes.system;
}

void stopProgram(bool report, QWidget* mainWindow, const QString& message)
{
    if (report)
        showErrorBox(mainWindow, message);
    if (mainWindow)
        mainWindow->close();
}

} // namespace

std::optional<Champions::FileState> CheckChampionFile(const QString& fileName, bool report, QWidget* mainWindow,
                                                     const QString& folder)
{
    using namespace Champions;
    const QString path = folder + fileName;
    QStringList lines;
    // A path that is not a plain file and lines that cannot be read are both reported as a missing
    // file.
    if (!QFileInfo(path).isFile() || !readChampionLines(path, lines)) {
        stopProgram(report, mainWindow, Tx(tp::CantFindFile) + u' ' + quoted(fileName) + u'!');
        return std::nullopt;
    }
    // The size digit is the file name's last character, so Moxaline.cl6 gives '6'.
    const QChar sizeDigit = fileName.isEmpty() ? QChar() : fileName.back();
    if (!championLinesValid(lines, sizeDigit)) {
        stopProgram(report, mainWindow, Tx(tp::InvalidFile) + u' ' + quoted(fileName) + u'!');
        return std::nullopt;
    }
    FileState state{distributionLabelOf(lines), notWritable(path)};
    // An unwritable file still passes and its state is returned; the warning is shown only when
    // report is set.
    if (state.notWritable && report)
        showErrorBox(mainWindow, Tx(tp::File) + u' ' + fileName + u' ' + Tx(tp::HasInvalidAttributes));
    return state;
}

int TenthChampionScore(const QString& fileName, const QString& folder)
{
    QStringList lines;
    // A failed read is not checked: the lines stay empty, lines.value gives an empty entry, and
    // the tenth score reads as 0.
    Champions::readChampionLines(folder + fileName, lines);
    return Champions::entryScore(lines.value(Champions::ChampionEntryCount - 1));
}

int AddChampion(const QString& name, int score, const QString& fileName, QWidget* parent, const QString& folder)
{
    using namespace Champions;
    const QString path = folder + fileName;
    QStringList lines;
    readChampionLines(path, lines);
    const int boardSize = fileName.right(1).toInt();
    // The name as the file's code page holds it (a letter it lacks becomes '?'), so that the
    // sums are those of the text written.
    const QString storable = fromAnsi(toAnsi(singleLineText(name))).left(NameWidth);
    // Even at place 0 the lines have been resealed, and they are written back all the same.
    const int place = placeChampion(lines, championEntry(storable, score, boardSize), score);
    if (!notWritable(path)) {
        std::vector<std::string> raw;
        for (const QString& line : lines)
            raw.push_back(toAnsi(line));
        if (!writeTextLinesSafely(path, raw))
            showErrorBox(parent, Tx(tp::CantWriteFile));
    }
    return place;
}
