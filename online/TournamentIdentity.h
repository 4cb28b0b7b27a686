#pragma once
// The player's Darad Aru Vad identity as the settings keep it, and the typing rules of its
// nick and town.
#include <QString>

namespace MoxOnline {

struct TournamentIdentity {
    QString nick = QStringLiteral("Incognito"); // at most 12 characters
    QString city = QStringLiteral("Moscow");    // at most 10 characters
    QString country = QStringLiteral("1-001");  // country code c-nnn
    QString sex = QStringLiteral("M");          // "M" or "W"
};

constexpr int NickMaxLength = 12;
constexpr int TownEditMaxLength = 10;

// CheckText over the text as Windows-1251: 1 invalid, 2 valid with Russian letters, 3 valid
// with Latin letters only. A character Windows-1251 lacks makes the text invalid.
int checkTypedText(const QString& text, int mode);
// Whether a typed character may enter a nick or town edit: it must pass CheckText's character
// check. Keys that carry control characters (backspace, delete, the editing shortcuts) are
// the edit's own and always pass; what they paste is cleaned by withoutControlCharacters.
bool acceptsTypedText(const QString& typed);
// The text without line breaks and other control characters (the rule of every typed text).
QString withoutControlCharacters(const QString& text);

} // namespace MoxOnline
