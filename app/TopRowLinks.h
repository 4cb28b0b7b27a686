#pragma once
// The links of the top row's help, store and download icons: the help page, the store page
// and the installable package, each with the notice the player gets when it is not known.
#include <QString>

class QWidget;

// One of the two help pages, chosen at random, in the browser.
void openHelpPage();
// The store page in the browser, or a notice that the store is unavailable when there is no link.
void openStorePage(const QString& storeLink);
// Offers to save the package of the link in a file the player chooses (named as the link's
// last part, in the program's folder at first) and downloads it there; a notice when there is
// no link or the download failed.
void offerPackageDownload(const QString& downloadLink, QWidget* parent);
