#pragma once
#include <QString>
// The folder of the running program file, ending in "/".
QString ExeFolderPath();
