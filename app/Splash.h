#pragma once
// The splash of the main window: a black picture over the whole client area with two
// bevelled silver panels, the release date, a credit line, the version and two logos; then,
// every 10 ms, the logo caption in cycling colours and nine squares travelling clockwise.
#include "app/SplashLayout.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

class ImageBox;

struct SplashTexts {
    QString releaseDate;
    QString credit;
    QString version;
};

// The animation state, kept between frames by the window that shows the splash.
struct SplashAnimation {
    std::array<SquarePos, 9> squares{};
    LogoColours colours{};
};

// Places target at (0, 0) with the size of the client area, draws the still part and
// starts the animation afresh.
void DrawSplash(ImageBox& target, QSize client, const SplashTexts& texts, SplashAnimation& animation);
// Draws one frame: the caption's letters, then the squares (the nine 38 x 38 pictures of the
// image list, each on silver), then moves the squares and colours on.
void AnimateSplash(ImageBox& target, const QString& caption, const std::vector<QImage>& squares,
                   SplashAnimation& animation);
