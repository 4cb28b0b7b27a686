#pragma once
// The checks of what a player types into the club's account fields (8-bit Windows-1251 text).
// Typed texts lose their control characters by wire/PrintableText.h.
#include "wire/PrintableText.h"

#include <string>
#include <string_view>

namespace MoxOnline {

enum AccountFieldKind { TypedCharacter = 0, NickField = 1, CityField = 2, PasswordField = 3, EMailField = 4 };

// 1 refused (red lamp), 2 accepted with Russian letters (yellow: only a city or a typed
// character), 3 accepted (green). Allowed: Latin letters, digits, ! ( ) , - . ? @ _ and the
// Russian letters. Limits: nick 2..12, city 2..15, password 4..12, e-mail 2..30 with one "@"
// neither first nor last (the first "@" counts).
int CheckAccountField(std::string_view text, int kind);

} // namespace MoxOnline
