#pragma once
// The application object of the game: a QApplication that reports an error thrown out of an
// event handler in a message box (the caption is the application's title, the text the
// error's message) and goes on with the next event, instead of ending the program.
#include <QApplication>

class GameApplication : public QApplication {
    Q_OBJECT
public:
    GameApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The error report of the game: a message box with the error icon, the application's title
// and message, modal over the active window.
void reportError(const QString& message);
