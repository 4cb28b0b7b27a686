#include "platform/TextFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool readTextLines(const QString& path, std::vector<std::string>& lines, std::size_t maxLines)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = f.readAll();
    lines = textLinesOf(std::string_view(all.constData(), std::size_t(all.size())), maxLines);
    return true;
}

std::vector<std::string> textLinesOf(std::string_view bytes, std::size_t maxLines)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size() && lines.size() < maxLines) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::size_t stop = end;
        if (stop > start && bytes[stop - 1] == '\r')
            --stop;
        lines.emplace_back(bytes.substr(start, stop - start));
        start = end + 1;
    }
    return lines;
}

bool writeTextLinesSafely(const QString& path, const std::vector<std::string>& lines, bool ownerOnly)
{
    QByteArray data;
    for (const std::string& line : lines) {
        data.append(line.data(), qsizetype(line.size()));
        data.append("\r\n");
    }
    // A file its owner may not write is left alone, as a file opened for writing would refuse;
    // this holds for an administrator too, whom the system would let through.
    const QFileInfo existing(path);
    if (existing.exists() && !(existing.permissions() & QFileDevice::WriteOwner))
        return false;
    struct stat before {};
    const QByteArray target = QFile::encodeName(path);
    const bool hadFile = ::stat(target.constData(), &before) == 0;
    // QSaveFile writes beside the file with its permissions, syncs, and renames over it only
    // when everything was written.
    // Unbuffered, so a short write (a full disk) shows in what write() returns.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // A file with a secret in it is its owner's alone from its first byte on.
    if (ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    if (file.write(data) != data.size() || file.error() != QFileDevice::NoError || !file.commit())
        return false; // the temporary file is removed, the old file stays whole
    // The new file is the writer's: give it back to the old file's owner where the system allows.
    if (hadFile) {
        struct stat after {};
        const bool otherOwner = ::stat(target.constData(), &after) == 0 &&
                                (after.st_uid != before.st_uid || after.st_gid != before.st_gid);
        if (otherOwner && ::chown(target.constData(), before.st_uid, before.st_gid) != 0) {
            // Not allowed to the writer: the content is saved all the same.
        }
        ::chmod(target.constData(), ownerOnly ? 0600 : before.st_mode & 07777);
    }
    // Make the rename itself durable; a failure here no longer endangers the file.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int dfd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

int removeInterruptedSaves(const QString& path)
{
    const QFileInfo target(path);
    QDir folder = target.absoluteDir();
    const QRegularExpression leftover(QStringLiteral("^%1\\.[A-Za-z]{6}$")
                                          .arg(QRegularExpression::escape(target.fileName())));
    int removed = 0;
    folder.setNameFilters({target.fileName() + QStringLiteral(".??????")});
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (file.isSymLink() || !file.isFile() || !leftover.match(file.fileName()).hasMatch())
            continue;
        if (QFile::remove(file.absoluteFilePath()))
            ++removed;
    }
    return removed;
}
