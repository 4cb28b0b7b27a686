/*
 * Lists the files the game saves and adds up how many leftovers of interrupted saves
 * removeInterruptedSaves clears beside each of them.
 */
#include "app/SaveLeftovers.h"

#include "app/ChampionRules.h"
#include "app/Settings.h"
#include "club/UserFile.h"
#include "platform/TextFile.h"

QStringList savedFiles(const QString& programFolder)
{
    // Moxaline.conf: the installed game rewrites a player's copy of an installation's file once.
    QStringList files{settingsFilePath(programFolder), userFilePath(programFolder),
                      programFolder + QStringLiteral("Moxaline.conf")};
    // One champion table per board size from 4 to 8, which makes five files.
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
