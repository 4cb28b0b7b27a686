#include "app/SaveLeftovers.h"

#include "app/ChampionRules.h"
#include "app/Settings.h"
#include "club/UserFile.h"
#include "platform/TextFile.h"

QStringList savedFiles(const QString& programFolder)
{
    QStringList files{settingsFilePath(programFolder), userFilePath(programFolder)};
    for (int size = 4; size <= 8; ++size)
        files << programFolder + Champions::championFileName(size);
    return files;
}

int removeSaveLeftovers(const QString& programFolder)
{
    int removed = 0;
    for (const QString& file : savedFiles(programFolder))
        removed += removeInterruptedSaves(file);
    return removed;
}
