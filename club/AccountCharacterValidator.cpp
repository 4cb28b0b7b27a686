/*
 * Refuses typed account text if any character's Cp1251 form gets a red lamp, or a yellow one
 * without allowRussian.
 */
#include "club/AccountCharacterValidator.h"

#include "club/AccountLamp.h"
#include "wire/Cp1251.h"

using namespace MoxOnline;

QValidator::State AccountCharacterValidator::validate(QString& input, int&) const
{
    for (const QChar ch : input) {
        const auto byte = Utf8ToCp1251(QString(ch).toStdString());
        // A character with no Cp1251 form counts as red; empty input stays Acceptable.
        const Lamp lamp = byte ? fieldLamp(*byte, TypedCharacter) : Lamp::Red;
        if (lamp == Lamp::Red || (lamp == Lamp::Yellow && !allowRussian_))
            return Invalid;
    }
    return Acceptable;
}
