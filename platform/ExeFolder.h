#pragma once
#include <QString>
// The folder of the running program file, ending in "/".
QString ExeFolderPath();
// The folder part of a program file's full path, ending in exactly one "/" ("/moxaline" gives "/").
QString FolderOfProgram(const QString& programPath);
