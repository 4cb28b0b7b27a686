/*
 * Finds the program folder. A folder set through useProgramFolder wins. Otherwise it is the folder
 * of the running executable, read from /proc/self/exe, or from Qt's application path when that
 * link cannot be read.
 */
#include "platform/ExeFolder.h"

#include <QCoreApplication>
#include <climits>
#include <unistd.h>

namespace {
// Set once at start by the installed game; empty: the program file's own folder.
QString& programFolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

void useProgramFolder(const QString& folder)
{
    // Stores the folder with one trailing "/" added, so "/home/p" becomes "/home/p/"; an empty
    // folder clears the override.
    programFolderOverride() = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString exeFolderPath()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    char buf[PATH_MAX + 1];
    // readlink writes no terminating zero, so only the n bytes it reports are converted.
    const ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
    QString path;
    if (n > 0)
        path = QString::fromLocal8Bit(buf, int(n));
    else if (QCoreApplication::instance())
        path = QCoreApplication::applicationFilePath();
    return folderOfProgram(path);
}

QString folderOfProgram(const QString& programPath)
{
    const qsizetype slash = programPath.lastIndexOf(QLatin1Char('/'));
    // With no slash, or with an empty path when neither source worked, the folder becomes "/".
    QString folder = slash >= 0 ? programPath.left(slash) : QString();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
