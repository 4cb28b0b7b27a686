/*
 * Passes every event through QApplication::notify inside a try block, so an exception thrown by a
 * handler becomes an error box and the event counts as unhandled.
 */
#include "platform/GameApplication.h"

#include "platform/Shell.h"

#include <exception>

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GameApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportError(QString::fromUtf8(error.what()));
    } catch (...) {
        reportError(QStringLiteral("Unknown error"));
    }
    return false;
}

void reportError(const QString& message)
{
    showErrorBox(QApplication::activeWindow(), message);
}
