#pragma once
// The six flag image lists the main window owns, one per continent (ILEuro .. ILAfri):
// image i of a list is the 14 x 12 flag of that continent's country index i, image 0 the
// picture of the "Unknown" entry. The pictures are the program's raw-data resources
// Euro00 .. Afri54; they are loaded once, when the lists are made.
#include "countries/Continents.h"
#include <QImage>
#include <vector>

class QPainter;

class TFlagImageList {
public:
    TFlagImageList() = default;
    // Loads the pictures NAME00 .. NAME(count - 1); a missing one stays a null image.
    TFlagImageList(const QString& name, int count);

    int Count() const { return int(images_.size()); }
    // Image `index`, or nullptr outside the list or when its picture could not be loaded.
    const QImage* Image(int index) const;
    // Draws image `index` with its top-left corner at (x, y); nothing outside the list.
    void Draw(QPainter& painter, int x, int y, int index) const;

private:
    std::vector<QImage> images_;
};

class TFlagImageLists {
public:
    // Loads all six lists.
    TFlagImageLists();

    // The list of continent digit 1..6, or nullptr for any other digit.
    const TFlagImageList* ForContinent(int digit) const;

    TFlagImageList ILEuro, ILAsia, ILNAme, ILSAme, ILOcea, ILAfri;
};
