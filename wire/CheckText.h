#pragma once
// The check of a Darad Aru Vad nick or town (8-bit Windows-1251 text), shared by the result
// window, the like and the service that stores them.
#include <string_view>

namespace MoxOnline {

enum CheckTextMode { CheckCharacter = 0, CheckNick = 1, CheckTown = 2 };

// The characters a nick, town or account field may hold: Latin letters, digits,
// ! ( ) , - . ? @ _ and the Russian letters (Windows-1251 bytes); no space.
bool isAllowedCharacter(unsigned char c);

// 1 invalid, 2 valid with Russian letters, 3 valid with Latin letters only. Allowed: Latin
// letters, digits, ! ( ) , - . ? @ _ and the Russian letters; no space. A nick has 2 to 12
// characters, a town 2 to 15.
int CheckText(std::string_view text, int mode);

} // namespace MoxOnline
