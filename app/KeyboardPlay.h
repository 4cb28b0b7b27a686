#pragma once
// Keyboard play on the main window: the four arrow keys play the board (Left slides the
// figure right of the empty cell leftwards, and so on), Ctrl+N and F2 click New Game while it
// can be clicked. The keys work while the window is the active window, whichever of its
// controls has the focus.
class BoardScene;
class QAbstractButton;
class QWidget;

void installKeyboardPlay(QWidget& window, BoardScene& scene, QAbstractButton& newGameButton);
