#pragma once
// Pictures of the club windows: PNG resources as images, the account icon with its lamp,
// and the vertical gradient every tab is painted on.
#include "platform/Color.h"

#include <QImage>
#include <QString>

class Canvas;
enum class Lamp;
class ImageBox;

// The raw-data PNG resource as an image with its alpha; null when missing.
QImage clubPicture(const QString& name);
// The PNG resource scaled to width x height (ResizePng), as the cards draw their icons.
QImage scaledClubPicture(const QString& name, int width, int height);

// The account icon: the background under the box, Account48, the lamp at (24, 0).
void paintAccountIcon(ImageBox& icon, const QImage& background, Lamp lamp);

// Rows 0 .. y2 - y1 - 1 from colour1 to colour2, channel by channel, rounded half to even;
// each row a rectangle from x1 to x2. y2 - y1 must be at least 2.
void GradientFill(Color colour1, Color colour2, int x1, int y1, int x2, int y2, Canvas& canvas);
