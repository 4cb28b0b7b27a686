#include "app/KeyboardPlay.h"

#include "app/MainWindow.h"

#include <QKeySequence>
#include <QShortcut>

namespace {

void addShortcut(MainWindow& window, const QKeySequence& keys, auto action)
{
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false); // one press, one move: as one click
    QObject::connect(shortcut, &QShortcut::activated, &window, action);
}

} // namespace

void installKeyboardPlay(MainWindow& window)
{
    struct ArrowKey {
        Qt::Key key;
        MoveDirection direction;
    };
    for (const ArrowKey arrow : {ArrowKey{Qt::Key_Left, MoveDirection::Left}, ArrowKey{Qt::Key_Right, MoveDirection::Right},
                                 ArrowKey{Qt::Key_Up, MoveDirection::Up}, ArrowKey{Qt::Key_Down, MoveDirection::Down}})
        addShortcut(window, QKeySequence(arrow.key), [&window, d = arrow.direction] { window.arrowKeyPressed(d); });
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_N), [&window] { window.newGameKeyPressed(); });
    addShortcut(window, QKeySequence(Qt::Key_F2), [&window] { window.newGameKeyPressed(); });
}
