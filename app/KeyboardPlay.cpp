/*
 * Binds shortcuts to the main window. Each arrow key plays its direction on the board only while
 * the board is shown. Ctrl+N and F2 share one action that clicks New Game only when it is visible
 * and enabled, so the button's own handlers run.
 */
#include "app/KeyboardPlay.h"

#include "app/BoardScene.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>

namespace {

// The shortcut is a child of the window, and action is connected with the window as its context,
// so both end with the window.
void addShortcut(QWidget& window, const QKeySequence& keys, auto action)
{
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false); // one press, one move: as one click
    QObject::connect(shortcut, &QShortcut::activated, &window, action);
}

} // namespace

void installKeyboardPlay(QWidget& window, BoardScene& scene, QAbstractButton& newGameButton)
{
    struct ArrowKey {
        Qt::Key key;
        MoveDirection direction;
    };
    for (const ArrowKey arrow : {ArrowKey{Qt::Key_Left, MoveDirection::Left}, ArrowKey{Qt::Key_Right, MoveDirection::Right},
                                 ArrowKey{Qt::Key_Up, MoveDirection::Up}, ArrowKey{Qt::Key_Down, MoveDirection::Down}})
        addShortcut(window, QKeySequence(arrow.key), [&scene, d = arrow.direction] {
            if (!scene.isHidden()) // the splash is gone
                scene.playArrowKey(d);
        });
    const auto newGame = [&newGameButton] {
        if (newGameButton.isVisible() && newGameButton.isEnabled())
            newGameButton.click();
    };
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_N), newGame);
    addShortcut(window, QKeySequence(Qt::Key_F2), newGame);
}
