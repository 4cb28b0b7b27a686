#pragma once
// The program-wide share of the interface language: the application's title and Qt's own
// texts (message box buttons, the file dialog). Each window shows its own texts: the main
// window and the options dialog re-apply theirs when the language changes, every other window
// sets its texts from their pairs each time it is shown.

// Follows Texts::languageIndex.
void applyProgramLanguage();
