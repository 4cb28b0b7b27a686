/*
 * Finds, reads, writes and removes the saved-login file. Its path is one folder above the program
 * folder. Reading and writing go through readUserFileLines and userFileLines, which keep the
 * three-line format apart from disk access and strip control characters from the nick and the
 * hidden password both ways.
 */
#include "club/UserFile.h"

#include "wire/AccountFieldCheck.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

QString userFileFolder(const QString& programFolder)
{
    QString folder = programFolder;
    // Trailing slashes go first, so "/a/b/" becomes "/a/b": the last slash is at 2 and left(3)
    // gives "/a/". A result of -1 (no slash) or 0 ("/a") means the root.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return QStringLiteral("/");
    return folder.left(slash + 1);
}

QString userFilePath(const QString& programFolder)
{
    return userFileFolder(programFolder) + QLatin1String(UserFileName);
}

std::optional<SavedLogin> readUserFileLines(const std::vector<std::string>& lines)
{
    // Lines after the third are ignored.
    if (lines.size() < 3 || lines[0] != UserFileHeading)
        return std::nullopt;
    return SavedLogin{MoxOnline::withoutControlCharacters(lines[1]), MoxOnline::withoutControlCharacters(lines[2])};
}

std::vector<std::string> userFileLines(const SavedLogin& login)
{
    return {UserFileHeading, MoxOnline::withoutControlCharacters(login.nick),
            MoxOnline::withoutControlCharacters(login.pwC)};
}

std::optional<SavedLogin> ReadUserFile(const QString& path)
{
    std::vector<std::string> lines;
    if (!readTextLines(path, lines) && !readTextLines(path, lines))
        return std::nullopt;
    return readUserFileLines(lines);
}

bool SaveUserFile(const QString& path, const SavedLogin& login)
{
    return writeTextLinesSafely(path, userFileLines(login), true);
}

bool DeleteUserFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    // The result of remove is not used; the existence check after it decides.
    QFile::remove(path);
    return !QFileInfo::exists(path);
}

bool userFileExists(const QString& path)
{
    return QFileInfo::exists(path);
}
