/*
 * Wraps the desktop for the game with Qt: address checks before links reach the desktop, the
 * clipboard, message and input boxes captioned by the stored application title, file dialogs, the
 * pointer, file attributes, a sleep and event pumping. Message text passes through
 * oneBreakPerLineEnd before a box shows it.
 */
#include "platform/Shell.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>
#include <QInputDialog>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

#include <cerrno>
#include <ctime>
#include <unistd.h>

bool isOpenableAddress(const QString& address)
{
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid())
        return false;
    // A mailto link needs something after the scheme, and a web address needs a host, so
    // "http:foo" is refused.
    if (scheme == u"mailto")
        return !url.path().isEmpty();
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool openAddress(const QString& address)
{
    if (!isOpenableAddress(address))
        return false;
    // The address is parsed again the same tolerant way as in the check, so the desktop gets the
    // address that was checked.
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void setClipboardText(const QString& text)
{
    // When no clipboard is returned, setting does nothing and reading gives an empty string.
    if (QClipboard* c = QGuiApplication::clipboard())
        c->setText(text);
}

QString clipboardText()
{
    if (QClipboard* c = QGuiApplication::clipboard())
        return c->text();
    return {};
}

namespace {
QString captionOr(const QString& caption)
{
    return caption.isEmpty() ? applicationTitle() : caption;
}
} // namespace

QString oneBreakPerLineEnd(const QString& text)
{
    QString out = text;
    // "\r\n" and "\n\r" are replaced before a lone "\r", else each Windows line end would turn
    // into two breaks; "a\r\nb\rc" becomes "a\nb\nc".
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

namespace {
// Kept apart from the application's name, which is the window class on X11 and must not follow
// the language, and from its display name, which the desktop would append to every window title.
QString& storedTitle()
{
    static QString title;
    return title;
}
} // namespace

void setApplicationTitle(const QString& title)
{
    storedTitle() = title;
}

void useQtTranslations(bool russian)
{
    static QTranslator qtTexts;
    static bool installed = false;
    // The previous translator is removed first, so repeated calls never stack; when russian is
    // false or the file does not load, Qt's texts stay English.
    if (installed) {
        QCoreApplication::removeTranslator(&qtTexts);
        installed = false;
    }
    if (russian && qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installed = QCoreApplication::installTranslator(&qtTexts);
}

QString applicationTitle()
{
    // An empty stored title falls back to the application's name.
    return storedTitle().isEmpty() ? QCoreApplication::applicationName() : storedTitle();
}

void showErrorBox(QWidget* parent, const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Critical, captionOr(caption), oneBreakPerLineEnd(text), QMessageBox::Ok, parent);
    box.exec();
}

bool askYesNo(QWidget* parent, const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Question, captionOr(caption), oneBreakPerLineEnd(text), QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString inputBox(QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, defaultText, &ok);
    // Cancelling returns defaultText, so a caller cannot tell a cancel from accepting the default
    // unchanged.
    return ok ? text : defaultText;
}

QString openFileDialog(QWidget* parent, const QString& caption, const QString& filter)
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString start = !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

QString saveFileDialog(QWidget* parent, const QString& caption, const QString& filter, const QString& defaultName)
{
    // defaultName is the dialog's starting path, so it may carry a folder as well as a file name.
    return QFileDialog::getSaveFileName(parent, caption, defaultName, filter);
}

QPoint mousePos()
{
    return QCursor::pos();
}

void setMousePos(const QPoint& p)
{
    QCursor::setPos(p);
}

FileAttributes getFileAttributes(const QString& path)
{
    FileAttributes a;
    const QFileInfo info(path);
    a.exists = info.exists();
    if (!a.exists)
        return a;
    // Only the owner's write bit counts, whoever runs the program.
    a.readOnly = !(info.permissions() & QFileDevice::WriteOwner);
    a.hidden = info.fileName().startsWith(QLatin1Char('.'));
    return a;
}

void sleepMs(int ms)
{
    if (ms <= 0)
        return;
    // 1500 ms becomes 1 s and 500000000 ns; on EINTR nanosleep has stored the time left in ts, so
    // the loop sleeps only the remainder.
    timespec ts{ms / 1000, long(ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

void processMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
