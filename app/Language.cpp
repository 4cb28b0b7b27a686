/*
 * Sets the application title, and turns Qt's translations on for any non-English index.
 */
#include "app/Language.h"

#include "common/Texts.h"
#include "platform/Shell.h"

void applyProgramLanguage()
{
    setApplicationTitle(Tx(tp::Moxaline));
    useQtTranslations(Texts::languageIndex != 0);
}
