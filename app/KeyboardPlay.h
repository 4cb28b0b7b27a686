#pragma once
// Keyboard play on the main window: the four arrow keys slide a figure into the empty cell
// (Left the figure right of it leftwards, and so on), Ctrl+N and F2 start a new game. The keys
// work while the main window is the active window, whichever of its controls has the focus.
class MainWindow;

void installKeyboardPlay(MainWindow& window);
