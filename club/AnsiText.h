#pragma once
// What a player types, as the club keeps it.
#include "platform/TextCodec.h"

#include <QString>
#include <string>

// Windows-1251 without control characters; characters the code page lacks are dropped.
std::string typedToAnsi(const QString& text);
