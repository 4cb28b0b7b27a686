#pragma once
#include <QString>
// The program folder, ending in "/": where the game keeps the files it reads and writes beside
// itself (settings, champion tables, Moxaline.conf). It is the folder of the running program
// file, unless the program was started as the installed game (useProgramFolder below).
QString exeFolderPath();
// The folder part of a program file's full path, ending in exactly one "/" ("/moxaline" gives "/").
QString folderOfProgram(const QString& programPath);
// Makes folder the program folder for the rest of the run. The installed game calls it once,
// before any window opens, with the player's own folder that its launcher prepared (the
// program file itself lies in a read-only system folder). An empty folder goes back to the
// program file's own folder.
void useProgramFolder(const QString& folder);
