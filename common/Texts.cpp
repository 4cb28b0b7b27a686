/*
 * Picks a pair's UTF-8 text: slot 0 for language 0, otherwise slot 1.
 */
#include "common/Texts.h"

QString TxIn(const TextPair& pair, int language)
{
    return QString::fromUtf8(pair[language == 0 ? 0 : 1]);
}

QString Tx(const TextPair& pair)
{
    return TxIn(pair, Texts::languageIndex);
}
