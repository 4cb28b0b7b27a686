#pragma once
// The PNG pictures of the main window, loaded from the program's resources at each use,
// and the names of the figure pictures by cell code.
#include <QImage>
#include <QString>

// The raw-data PNG resource as an image with its alpha; a null image when it is missing.
QImage resourcePicture(const QString& name);

// The picture of the interface language: the stem followed by E for English or R for Russian
// (CAPTIONE / CAPTIONR, MOVESE / MOVESR, SCOREE / SCORER).
QString languagePictureName(const QString& stem);

// The free figure of colour 1..9 (CIA .. CIX) and its locked tile (SQA .. SQX).
QString freeFigureName(int colour);
QString lockedFigureName(int colour);

// Sets the image control's size and its picture's size together, whether or not it is shown.
class ImageBox;
void sizeImageBox(ImageBox* box, int left, int top, int width, int height);
