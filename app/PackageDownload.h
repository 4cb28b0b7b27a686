#pragma once
// The download icon's transfer of the installable package: the file is streamed into a
// temporary file beside the chosen name while a progress dialog with Cancel shows, and takes
// the chosen name only when it arrived whole; a failed or cancelled download leaves nothing
// behind (a file that was there before stays as it was).
#include <QString>
#include <QtGlobal>

class QWidget;

// The largest package the game downloads.
constexpr qint64 MaxPackageBytes = 256LL * 1024 * 1024;

struct PackageDownload {
    enum Outcome { Done, Cancelled, Failed };
    Outcome outcome = Failed;
    QString error;  // why it failed
};

// Downloads address to target, with a progress dialog over parent.
PackageDownload downloadPackage(const QString& address, const QString& target, QWidget* parent,
                                qint64 maxBytes = MaxPackageBytes);
