#pragma once
// The raw-data PNG pictures the online windows draw, loaded from the program's resources at
// each use.
#include <QImage>
#include <QString>

class Canvas;

namespace MoxOnline {

// The picture with its alpha; a null image when the resource is missing or not a PNG.
QImage onlinePicture(const QString& name);
// The picture resized to width x height by ResizePng, as the platform icons of the tables are.
QImage resizedOnlinePicture(const QString& name, int width, int height);
// The lamp of a CheckText result: 2 yellow (LampY24), 3 green (LampG24), anything else red (LampR24).
QString lampPictureName(int kind);
// DrawSexFace: FaceMan16 for the letter "M", FaceWoman16 for anything else, at (x, y).
void DrawSexFace(const std::string& letter, int x, int y, Canvas& canvas);

} // namespace MoxOnline
