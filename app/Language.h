#pragma once
// Applying the interface language to the windows that stay open: the main window (its
// caption, title picture and six buttons) and the options dialog. Every other window sets
// its texts from their pairs each time it is shown.

class MainWindow;

// Re-applies Texts::languageIndex: the title picture CAPTIONE / CAPTIONR over the background,
// the options dialog's flag FlagEng / FlagRus, the application title, the captions of the
// six buttons and of both windows, and the options dialog's labels and language list.
// Qt's own texts (message box buttons, the file dialog) follow the language too.
void ApplyLanguage(MainWindow& window);
