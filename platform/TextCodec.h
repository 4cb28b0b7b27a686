#pragma once
// 8-bit text as the game stores and sends it: Windows-1251 on both sides of every conversion.
#include <QString>
#include <string>
#include <string_view>

// Characters with no Windows-1251 code become '?'.
std::string toAnsi(const QString& text);
QString fromAnsi(std::string_view bytes);
