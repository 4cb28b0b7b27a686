#pragma once
// The desktop around the game: addresses and mail links, the clipboard, message boxes,
// file dialogs, the mouse pointer, file attributes and the message loop.
#include <QPoint>
#include <QString>

class QWidget;

// Whether address is one the game may hand to the desktop: an http or https address with a
// host, or a "mailto:" link. Addresses come from outside (the service directory travels over
// plain HTTP), so a file, a program or any other scheme is never opened.
bool isOpenableAddress(const QString& address);
// Opens a web address or a "mailto:" link with the desktop's handler; false, with nothing
// opened, for any other address, and when the desktop reports that it could not.
bool openAddress(const QString& address);
void setClipboardText(const QString& text);
QString clipboardText();

// The application's title: the caption of message boxes that name none. Window titles stay
// exactly as each window sets them (nothing is appended to them).
void setApplicationTitle(const QString& title);
// Qt's own texts (the buttons of message boxes, the file dialog) in Russian when russian is
// set, from Qt's installed translations (Debian's qt6-translations-l10n), else in English.
// Open windows get a language change event.
void useQtTranslations(bool russian);
QString applicationTitle();

// A Windows line end in either order ("\r\n", "\n\r") or a lone "\r" as one "\n": what a
// message box shows as one line break.
QString oneBreakPerLineEnd(const QString& text);

// Error box with an OK button; each line end of text is one line break.
void showErrorBox(QWidget* parent, const QString& text, const QString& caption = QString());
// Confirmation box with Yes and No; true for Yes.
bool askYesNo(QWidget* parent, const QString& text, const QString& caption = QString());
// Input box; returns the text entered, or defaultText when cancelled.
QString inputBox(QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText);
// File dialogs; empty when cancelled. filter as Qt writes it ("Pictures (*.jpg *.jpeg)").
// Starts in the player's pictures folder (the user's XDG_PICTURES_DIR, ~/Pictures by default),
// or in their home folder when there is none.
QString openFileDialog(QWidget* parent, const QString& caption, const QString& filter);
QString saveFileDialog(QWidget* parent, const QString& caption, const QString& filter, const QString& defaultName);

QPoint mousePos();
void setMousePos(const QPoint& p);

struct FileAttributes {
    bool exists = false;
    bool readOnly = false; // not writable by its owner
    bool hidden = false;   // name begins with a dot
    bool system = false;   // never set here
};
FileAttributes getFileAttributes(const QString& path);

// The 1 ms timer resolution of the original platform: nothing to do here.
inline void setTimerResolution1ms() {}
void sleepMs(int ms);
// Lets the window handle pending messages (paints, clicks).
void processMessages();
