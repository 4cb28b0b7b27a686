#pragma once
// The top row of the main window: picture buttons over the window's background, the
// tournament, statistics and account icons on the left, the store, help and download icons on
// the right. Hidden until the splash is dismissed; the account icon shows the account's lamp.
#include <QImage>

class ImageBox;
class QWidget;

struct TopRowIcons {
    // The six icons, hidden, as children of window; background is the window's.
    TopRowIcons(QWidget* window, const QImage& background);

    // Shows the row with its pictures and hints in the interface language; the store icon only
    // when a store link is known.
    void show(bool storeLinkKnown);
    // The account icon with the lamp of the account state, shown.
    void showAccountLamp(int accState);

    const QImage& background;
    ImageBox* tournament;
    ImageBox* statistics;
    ImageBox* account;
    ImageBox* store;
    ImageBox* help;
    ImageBox* download;
};
