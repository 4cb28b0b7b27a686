#pragma once
#include <QString>
// The folder of the running program file, ending in "/".
QString exeFolderPath();
// The folder part of a program file's full path, ending in exactly one "/" ("/moxaline" gives "/").
QString folderOfProgram(const QString& programPath);
